#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/stores/file_system.h"

namespace ruvi {

// The small journal that turns a change of several store files into one step a crash can only
// see before or after. A commit writes the journal (atomically) with the new object of every file
// it changes, then puts each file in place, then removes the journal; the moment the journal is
// on disk the commit has happened. At the next start a journal found in the folder is applied
// again (rolled forward), which is harmless for the files already in place. Without a journal,
// files half written are only hidden temporary files, so the old state stands (rolled back).
inline constexpr const char* COMMIT_JOURNAL_FILE = "commit-journal.json";

// The new object of each file of a commit by name; nothing removes the file.
using FileChanges = std::map<std::string, std::optional<nlohmann::json>>;

// The text a store file holds for `object`: indented JSON and a newline. Invalid UTF-8 in a
// string is written as U+FFFD rather than refused, so a write never fails on content.
std::string StoreFileText(const nlohmann::json& object);

// Puts the journal of `changes` on disk in `folder`; throws std::system_error.
void WriteCommitJournal(IFileSystem& files, const std::filesystem::path& folder, const FileChanges& changes);

struct CommitJournal {
    enum class State { MISSING, LOADED, BROKEN };
    State state = State::MISSING;
    FileChanges changes;
    // Why it is BROKEN (valid UTF-8).
    std::string problem;
};

// The journal in `folder`, checked: every name a plain store file name, every change an object or
// null. Throws std::system_error when it exists but cannot be read.
CommitJournal ReadCommitJournal(IFileSystem& files, const std::filesystem::path& folder);

// Removes the journal, durably; throws std::system_error.
void RemoveCommitJournal(IFileSystem& files, const std::filesystem::path& folder);

}  // namespace ruvi
