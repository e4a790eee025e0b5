/*
 * Keeps the JSON files of one folder in memory and puts changed ones on disk as one step. Write
 * and Remove change the cached entry and mark it unsaved; outside a commit they go straight on to
 * CommitOrPace, inside one that waits for the outermost EndCommit. CommitUnsaved then writes all
 * unsaved entries, under a journal when there are several, and drops the journal last. A journal
 * found at construction is replayed the same way. After a failure the entries stay unsaved for
 * RetryIfDue, and `health_` carries the outcome.
 */
#include "platform/stores/store_folder.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/services/utc_time.h"
#include "platform/stores/atomic_file_writer.h"
#include "platform/stores/json_object_file.h"
#include "platform/stores/read_file_bytes.h"
#include "platform/stores/store_file_name.h"

namespace ruvi {

StoreFolder::StoreFolder(std::filesystem::path folder, const IClock& clock, IFileSystem& files)
    : path_(std::move(folder)), clock_(clock), files_(files) {
    RemoveStaleTemporaryFiles(files_, path_);
    Recover();
}

StoreFolder::~StoreFolder() {
    try {
        CommitUnsaved();
    } catch (...) {
        // Nothing may leave a destructor; CommitUnsaved already reports its own failures.
    }
}

StoreFolder::File& StoreFolder::Entry(const std::string& file) {
    CheckStoreFileName(file);
    if (file == COMMIT_JOURNAL_FILE) {
        throw std::invalid_argument(fmt::format("save file name \"{}\" is the commit journal's", file));
    }
    // A new entry has no object yet, which Object takes to mean that the disk was not read.
    return entries_[file];
}

const nlohmann::json& StoreFolder::Object(const std::string& file) {
    File& entry = Entry(file);
    if (entry.object) return *entry.object;
    const std::filesystem::path path = path_ / file;
    const auto bytes = ReadFileBytes(files_, path);
    JsonObjectFile parsed = bytes ? ParseJsonObjectText(*bytes) : JsonObjectFile{};
    // Set only after the read succeeded: if ReadFileBytes throws, the entry stays unread and the
    // next call tries again. Absent and broken files are cached too, so they are not read twice.
    entry.object = std::move(parsed.object);
    if (parsed.state == JsonObjectFile::State::BROKEN) {
        try {
            const auto aside = KeepAside(file, true);
            spdlog::warn("'{}' is unreadable: {}. Its keys fall back to their defaults; the file is kept as '{}'",
                         path.string(), parsed.problem, aside->string());
            NoteKeptAside(aside->filename().string());
        } catch (const std::system_error& e) {
            spdlog::warn(
                "'{}' is unreadable: {}. Its keys fall back to their defaults; it cannot be kept aside "
                "({}) and the next save replaces it",
                path.string(), parsed.problem, e.what());
        }
    }
    return *entry.object;
}

void StoreFolder::Write(const std::string& file, nlohmann::json object) {
    File& entry = Entry(file);
    // Writing what the disk already holds would only wear it (a restore writes every file back).
    if (!entry.unsaved && entry.object && *entry.object == object) return;
    entry.object = std::move(object);
    entry.unsaved = true;
    // Cancels a Remove still waiting for the disk.
    entry.removed = false;
    if (commitDepth_ == 0) CommitOrPace();
}

void StoreFolder::Remove(const std::string& file) {
    File& entry = Entry(file);
    // Until the file is gone from the disk, readers must already see it as empty, so the entry
    // holds {} rather than nothing.
    entry.object = nlohmann::json::object();
    entry.unsaved = true;
    entry.removed = true;
    if (commitDepth_ == 0) CommitOrPace();
}

void StoreFolder::EndCommit() {
    // An unmatched call does nothing. With two nested commits the first call takes the depth from
    // 2 to 1 and returns; the second reaches 0 and writes.
    if (commitDepth_ == 0 || --commitDepth_ > 0) return;
    // The flag is cleared as it is read, so it does not carry over into the next commit.
    if (std::exchange(commitMustReachDisk_, false)) {
        CommitUnsaved();
    } else {
        CommitOrPace();
    }
}

void StoreFolder::MustReachDisk() {
    if (commitDepth_ > 0) {
        commitMustReachDisk_ = true;
    } else {
        CommitUnsaved();
    }
}

void StoreFolder::RetryIfDue() {
    // `unsavedFiles` counts paced writes as well as failed ones, so this can write either.
    if (commitDepth_ > 0 || health_.unsavedFiles == 0) return;
    if (clock_.UtcNow() - lastAttempt_ < std::chrono::seconds(RETRY_SECONDS)) return;
    CommitUnsaved();
}

void StoreFolder::PaceWrites(const IClock& wallClock, std::chrono::milliseconds interval) {
    pacingClock_ = &wallClock;
    pacingInterval_ = interval;
    // Dated one interval back, so that the first write after this call is let through at once.
    lastPacedAttempt_ = wallClock.UtcNow() - interval;
}

bool StoreFolder::PacingAllowsWrite() const {
    if (pacingClock_ == nullptr) return true;
    const auto since = pacingClock_->UtcNow() - lastPacedAttempt_;
    // A clock set back must not hold the writes back until the next quit.
    return since >= pacingInterval_ || since < std::chrono::microseconds::zero();
}

// With an interval of 1000 ms and an attempt at 0, a write at 300 ms only sets `pacedWrites_`;
// SaveIfDue puts it on disk when called at 1000 ms or later.
void StoreFolder::CommitOrPace() {
    if (PacingAllowsWrite()) {
        CommitUnsaved();
    } else {
        pacedWrites_ = true;
        CountUnsaved();
    }
}

void StoreFolder::SaveIfDue() {
    if (pacedWrites_ && commitDepth_ == 0 && PacingAllowsWrite()) CommitUnsaved();
}

void StoreFolder::SaveNow() {
    if (commitDepth_ == 0) CommitUnsaved();
}

void StoreFolder::CommitUnsaved() {
    // Cleared even when the attempt below fails: from then on RetryIfDue brings the files back,
    // and SaveIfDue does so only after another write is paced.
    pacedWrites_ = false;
    FileChanges changes;
    for (const auto& [name, entry] : entries_) {
        // An empty optional stands for a file to remove, in the journal as in the loop below.
        if (entry.unsaved) changes.emplace(name, entry.removed ? std::nullopt : entry.object);
    }
    if (changes.empty()) return;
    // Both times are taken before writing, so a failed attempt also starts its waiting time.
    lastAttempt_ = clock_.UtcNow();
    if (pacingClock_ != nullptr) lastPacedAttempt_ = pacingClock_->UtcNow();
    try {
        // One file needs no journal: its atomic write is the step. A journal left on disk must be
        // replaced even then, or the next start would roll its older content forward.
        if (changes.size() > 1 || journalOnDisk_) WriteJournal(changes);
        for (const auto& [name, object] : changes) {
            if (object) {
                WriteFileAtomically(files_, path_ / name, StoreFileText(*object));
            } else {
                RemoveFileDurably(files_, path_ / name);
            }
        }
    } catch (const std::system_error& e) {
        Failed(e.what(), fmt::format("{} ({})", e.code().message(), path_.string()));
        return;
    } catch (const std::exception& e) {
        Failed(e.what(), e.what());
        return;
    }
    // Reached only when every change is on disk. After a failure all flags stay set, even those of
    // files already written, so the retry repeats the whole set.
    for (auto& [name, entry] : entries_) entry.unsaved = false;
    // The journal may go only now. Had a crash come after the first of two files, the next start
    // would need it to write the second.
    if (journalOnDisk_) {
        try {
            RemoveCommitJournal(files_, path_);
            journalOnDisk_ = false;
        } catch (const std::system_error& e) {
            // Harmless: it holds what the files hold now, and the next commit replaces it.
            spdlog::warn("the commit journal in '{}' cannot be removed: {}", path_.string(), e.what());
        }
    }
    Saved();
}

void StoreFolder::WriteJournal(const FileChanges& changes) {
    journaledAll_ = false;
    try {
        WriteCommitJournal(files_, path_, changes);
    } catch (const std::system_error&) {
        // A failure after the rename (syncing the folder) leaves the journal in place: the commit
        // may be decided already, and the next start completes it.
        try {
            const CommitJournal onDisk = ReadCommitJournal(files_, path_);
            // The contents are compared because the journal found may be an older one that this
            // write did not replace.
            if (onDisk.state == CommitJournal::State::LOADED && onDisk.changes == changes) {
                journalOnDisk_ = true;
                journaledAll_ = true;
            }
        } catch (const std::system_error&) {
        }
        // Rethrows the write's error, so CommitUnsaved reports a failure and leaves the files
        // themselves untouched.
        throw;
    }
    journalOnDisk_ = true;
    journaledAll_ = true;
}

void StoreFolder::DiscardUnsaved() {
    // Erasing the entry, rather than clearing its flag, makes the next Object read the file from
    // disk again.
    std::erase_if(entries_, [](const auto& entry) { return entry.second.unsaved; });
    CountUnsaved();
}

void StoreFolder::Recover() {
    CommitJournal journal = ReadCommitJournal(files_, path_);
    if (journal.state == CommitJournal::State::BROKEN) {
        const std::filesystem::path path = path_ / COMMIT_JOURNAL_FILE;
        try {
            const auto aside = KeepAside(COMMIT_JOURNAL_FILE, true);
            spdlog::warn(
                "'{}' is unreadable: {}. The save stays as it was before that commit; the journal is kept "
                "as '{}'",
                path.string(), journal.problem, aside->string());
            NoteKeptAside(aside->filename().string());
        } catch (const std::system_error& e) {
            spdlog::warn("'{}' is unreadable: {}. The save stays as it was before that commit ({})", path.string(),
                         journal.problem, e.what());
        }
        return;
    }
    if (journal.state == CommitJournal::State::MISSING) return;
    spdlog::info("finishing a save of {} files that was interrupted in '{}'", journal.changes.size(), path_.string());
    // Set before CommitUnsaved, which then removes the journal once the files are written. If that
    // commit fails, the entries filled below still serve the journal's content from memory.
    journalOnDisk_ = true;
    journaledAll_ = true;
    for (auto& [name, object] : journal.changes) {
        File& entry = entries_[name];
        entry.removed = !object;
        entry.object = object ? std::move(*object) : nlohmann::json::object();
        entry.unsaved = true;
    }
    CommitUnsaved();
}

void StoreFolder::Failed(const std::string& problem, const std::string& reason) {
    CountUnsaved();
    if (health_.saving) {
        spdlog::error("progress cannot be saved: {}. The game goes on and tries again", problem);
    }
    // A retry that fails with the same problem text does not raise the version again.
    if (health_.saving || health_.problem != problem) ++health_.version;
    health_.saving = false;
    health_.problem = problem;
    health_.reason = reason;
}

void StoreFolder::Saved() {
    CountUnsaved();
    if (health_.saving) return;
    spdlog::info("progress is saved again in '{}'", path_.string());
    health_.saving = true;
    health_.problem.clear();
    health_.reason.clear();
    ++health_.version;
}

void StoreFolder::CountUnsaved() {
    int unsaved = 0;
    for (const auto& [name, entry] : entries_) unsaved += entry.unsaved ? 1 : 0;
    health_.unsavedFiles = unsaved;
}

bool StoreFolder::IsSaved(const std::string& file) const {
    const auto found = entries_.find(file);
    // A file without an entry has had no write here that could still be waiting.
    return found == entries_.end() || !found->second.unsaved;
}

void StoreFolder::ReportWrongType(const std::string& file, const std::string& key, const std::string& what) {
    File& entry = Entry(file);
    const std::string path = (path_ / file).string();
    if (entry.copyKept) {
        spdlog::warn("'{}', key \"{}\": {}. The default is used", path, key, what);
        return;
    }
    // Set before the attempt, so a copy that fails is not tried again at every further mismatch.
    entry.copyKept = true;
    try {
        if (const auto aside = KeepAside(file, false)) {
            spdlog::warn("'{}', key \"{}\": {}. The default is used; a copy of the file is kept as '{}'", path, key,
                         what, aside->string());
            return;
        }
    } catch (const std::system_error& e) {
        spdlog::warn("'{}', key \"{}\": {}. The default is used; no copy can be kept ({})", path, key, what, e.what());
        return;
    }
    spdlog::warn("'{}', key \"{}\": {}. The default is used", path, key, what);
}

// Nothing is returned only when copying a file that does not exist. A move either gives the new
// path or throws, which is why callers that move use the result unchecked.
std::optional<std::filesystem::path> StoreFolder::KeepAside(const std::string& file, bool move) {
    const std::filesystem::path path = path_ / file;
    const std::string base = fmt::format("{}.corrupt-{}", file, FormatUtcStamp(clock_.UtcNow()));
    std::filesystem::path aside = path_ / base;
    // A taken name gets "-2", then "-3" and so on, so an earlier copy with the same stamp is not
    // overwritten.
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = path_ / fmt::format("{}-{}", base, n);
    if (move) {
        if (const int result = files_.Rename(path, aside); result < 0) {
            throw std::system_error(-result, std::generic_category(),
                                    fmt::format("cannot move '{}' aside to '{}'", path.string(), aside.string()));
        }
        return aside;
    }
    const auto bytes = ReadFileBytes(files_, path);
    if (!bytes) return std::nullopt;
    WriteFileAtomically(files_, aside, *bytes);
    return aside;
}

void StoreFolder::NoteKeptAside(std::string line) {
    health_.keptAside.push_back(std::move(line));
    ++health_.version;
}

}  // namespace ruvi
