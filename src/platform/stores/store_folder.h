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
// With PaceWrites, writes reach the disk at most once per interval (the game's money changes many
// times a second), a commit whole with the rest; one marked MustReachDisk is on disk when its
// EndCommit returns, and takes every paced write with it.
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

    // Writes between the two (pairs nest) reach the disk as one commit at the outer EndCommit
    // (paced like any write, see PaceWrites).
    void BeginCommit() { ++commitDepth_; }
    void EndCommit();
    // The commit under way goes to disk at its end whatever the pacing; outside a commit,
    // every unsaved write goes now.
    void MustReachDisk();
    // Tries unsaved files again when the last attempt is RETRY_SECONDS old.
    void RetryIfDue();

    // From now on a write (or a commit) goes to disk at once only when the last disk write is at
    // least `interval` old by `wallClock` (real time, also in recorded and replayed games);
    // otherwise it waits for SaveIfDue, SaveNow, MustReachDisk or the destructor, and then goes
    // with every other waiting write as one commit.
    // `wallClock` must outlive this object.
    void PaceWrites(const IClock& wallClock, std::chrono::milliseconds interval);
    // Puts paced writes on disk once the interval has passed since the last disk write.
    void SaveIfDue();
    // Puts every paced write on disk now (quitting, pausing, losing the focus, ending a run).
    void SaveNow();
    // True while paced writes wait for their turn.
    bool HasPacedWrites() const { return pacedWrites_; }

    // Forgets the writes that have not reached the disk (a command that reports a failure must
    // not complete later, on the way out).
    void DiscardUnsaved();

    const SaveHealth& Health() const { return health_; }
    // True when the last write of `file` is in place on disk (or `file` was never written).
    bool IsSaved(const std::string& file) const;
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
    // A write outside a commit: to disk now, or later when writes are paced and one was recent.
    void CommitOrPace();
    bool PacingAllowsWrite() const;
    void WriteJournal(const FileChanges& changes);
    void Failed(const std::string& problem, const std::string& reason);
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
    const IClock* pacingClock_ = nullptr;
    std::chrono::milliseconds pacingInterval_{0};
    UtcTime lastPacedAttempt_{};
    bool pacedWrites_ = false;
    bool commitMustReachDisk_ = false;
    SaveHealth health_;
};

}  // namespace ruvi
