/*
 * Writes, reads back and removes the JSON file that carries the changes of one commit. Writing
 * puts the changes under "files" beside a format tag, and reading undoes that mapping entry by
 * entry. A journal that is found counts as BROKEN until its tag, container, names and values have
 * passed, so each early return needs only to set the problem.
 */
#include "platform/stores/commit_journal.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/stores/atomic_file_writer.h"
#include "platform/stores/json_object_file.h"
#include "platform/stores/store_file_name.h"

namespace ruvi {
namespace {

constexpr const char* FORMAT = "ruvi-commit";

}  // namespace

std::string StoreFileText(const nlohmann::json& object) {
    return object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void WriteCommitJournal(IFileSystem& files, const std::filesystem::path& folder, const FileChanges& changes) {
    nlohmann::json listed = nlohmann::json::object();
    // A change without an object becomes JSON null, which ReadCommitJournal turns back into an
    // empty optional, so a removal survives the trip through the file.
    for (const auto& [name, object] : changes) listed[name] = object ? *object : nlohmann::json(nullptr);
    WriteFileAtomically(files, folder / COMMIT_JOURNAL_FILE, StoreFileText({{"format", FORMAT}, {"files", listed}}));
}

CommitJournal ReadCommitJournal(IFileSystem& files, const std::filesystem::path& folder) {
    CommitJournal journal;
    JsonObjectFile file = ReadJsonObjectFile(files, folder / COMMIT_JOURNAL_FILE, input_limits::MAX_SAVE_FILE_BYTES);
    if (file.state == JsonObjectFile::State::MISSING) return journal;
    journal.state = CommitJournal::State::BROKEN;
    if (file.state == JsonObjectFile::State::BROKEN) {
        journal.problem = file.problem;
        return journal;
    }
    const nlohmann::json& object = file.object;
    // The null default makes an absent tag, like one of another type, compare unequal instead of
    // throwing.
    if (object.value("format", nlohmann::json()) != FORMAT) {
        journal.problem = fmt::format("\"format\" must be \"{}\"", FORMAT);
        return journal;
    }
    const auto listed = object.find("files");
    if (listed == object.end() || !listed->is_object()) {
        journal.problem = "\"files\" must be an object of store files by name";
        return journal;
    }
    for (const auto& [name, change] : listed->items()) {
        try {
            CheckStoreFileName(name);
            // Applying such an entry would replace or remove the journal while it is still needed;
            // the throw shares the handling of a bad name.
            if (name == COMMIT_JOURNAL_FILE) throw std::invalid_argument("the journal cannot change itself");
        } catch (const std::invalid_argument& e) {
            journal.problem = e.what();
            return journal;
        }
        if (!change.is_object() && !change.is_null()) {
            journal.problem = fmt::format("the change of \"{}\" must be an object or null", name);
            return journal;
        }
        // Entries read before a bad one stay in the map, so it is complete only when the state is
        // LOADED.
        journal.changes.emplace(name, change.is_null() ? std::nullopt : std::optional(change));
    }
    journal.state = CommitJournal::State::LOADED;
    return journal;
}

void RemoveCommitJournal(IFileSystem& files, const std::filesystem::path& folder) {
    RemoveFileDurably(files, folder / COMMIT_JOURNAL_FILE);
}

}  // namespace ruvi
