#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/services/clock.h"
#include "platform/stores/commit_journal.h"
#include "platform/stores/file_system.h"
#include "platform/stores/save_health.h"

namespace ruvi {

// The data folder as both file stores see it: one JSON object per file, read once and cached;
// writes put on disk at once, or together as one commit between BeginCommit and EndCommit.
// A write that fails never throws: the new object stays in memory, Health() says why nothing is
// being saved, and every later write (and RetryIfDue) tries all unsaved files again, always as
// one commit, so the disk never holds half of a change. A file that cannot be parsed reads as
// empty and is moved aside as NAME.corrupt-<UTC stamp>.
class StoreFolder {
public:
    // How long RetryIfDue waits after a failed attempt.
    static constexpr int RETRY_SECONDS = 5;

    // Opens `folder`: removes temporary files of interrupted writes and finishes a commit a crash
    // interrupted (see commit_journal.h). `clock` stamps files kept aside and paces retries; it
    // and `files` must outlive this object. Throws std::system_error when the journal exists but
    // cannot be read.
    StoreFolder(std::filesystem::path folder, const IClock& clock, IFileSystem& files = RealFileSystem());
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;
    // Makes one last attempt at unsaved files.
    ~StoreFolder();

    const std::filesystem::path& Path() const { return path_; }
    // The object of `file` ({} when absent or unreadable). Reads the disk only the first time;
    // throws std::system_error when the file exists but cannot be read.
    const nlohmann::json& Object(const std::string& file);
    // Makes `object` the content of `file`.
    void Write(const std::string& file, nlohmann::json object);
    // Removes `file` (it reads as {} afterwards).
    void Remove(const std::string& file);
    // Logs a value of the wrong type and, the first time per file, keeps a copy of the file
    // aside: the value stays until the game overwrites it, and the copy keeps it after that.
    void ReportWrongType(const std::string& file, const std::string& key, const std::string& what);

    // Writes between the two (pairs nest) reach the disk as one commit at the outer EndCommit.
    void BeginCommit() { ++commitDepth_; }
    void EndCommit();
    // Tries unsaved files again when the last attempt is RETRY_SECONDS old.
    void RetryIfDue();

    // Forgets the writes that have not reached the disk (a command that reports a failure must
    // not complete later, on the way out).
    void DiscardUnsaved();

    const SaveHealth& Health() const { return health_; }
    // True once the last commit is decided: the journal of every unsaved file is on disk, so the
    // next start completes it even though putting the files in place failed.
    bool UnsavedFilesAreJournaled() const { return journalOnDisk_ && journaledAll_; }

private:
    struct File {
        std::optional<nlohmann::json> object;  // what the game sees; empty until first read
        bool unsaved = false;
        bool removed = false;
        bool copyKept = false;
    };

    File& Entry(const std::string& file);
    void Recover();
    void CommitUnsaved();
    void WriteJournal(const FileChanges& changes);
    void Failed(const std::string& problem);
    void Saved();
    void CountUnsaved();
    // Moves (or copies) `file` to a fresh NAME.corrupt-<stamp>; answers the new name.
    std::optional<std::filesystem::path> KeepAside(const std::string& file, bool move);
    void NoteKeptAside(std::string line);

    std::filesystem::path path_;
    const IClock& clock_;
    IFileSystem& files_;
    std::map<std::string, File> entries_;
    int commitDepth_ = 0;
    bool journalOnDisk_ = false;
    bool journaledAll_ = false;
    UtcTime lastAttempt_{};
    SaveHealth health_;
};

}  // namespace ruvi
