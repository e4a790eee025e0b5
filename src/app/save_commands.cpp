/*
 * Shows, exports and imports a whole save. Show and export read the folder through one function
 * that applies a pending commit journal in memory, so neither has to finish the commit on disk.
 * Show then restores a player state from in-memory stores and describes it, listing faults beside
 * it, while export refuses a save with any fault. Import checks the whole export first, backs up
 * the old files, merges the purchase ledgers and replaces the rest in one commit. Refusals are
 * thrown as SaveCommandError with every problem gathered so far.
 */
#include "app/save_commands.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fmt/std.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "app/output_file_check.h"

#include "platform/services/local_store.h"
#include "platform/services/manual_clock.h"
#include "platform/services/seeded_random_source.h"
#include "platform/services/utc_time.h"
#include "platform/stores/atomic_file_writer.h"
#include "platform/stores/checked_json_parse.h"
#include "platform/stores/commit_journal.h"
#include "platform/stores/data_folder.h"
#include "platform/stores/in_memory_preference_store.h"
#include "platform/stores/in_memory_save_store.h"
#include "platform/stores/input_limits.h"
#include "platform/stores/json_object_file.h"
#include "platform/stores/read_file_bytes.h"
#include "platform/stores/store_folder.h"
#include "state/player_state.h"
#include "state/save_json.h"
#include "state/save_keys.h"
#include "state/save_limits.h"

namespace ruvi {

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

constexpr const char* EXPORT_FORMAT = "ruvi-save";
// ParseSaveExport accepts this exact number only, so raising it makes all earlier exports
// unreadable unless the check there changes too.
constexpr int EXPORT_VERSION = 1;

std::string JoinProblems(const std::vector<SaveProblem>& problems) {
    std::vector<std::string> lines;
    for (const SaveProblem& p : problems) lines.push_back(p.ToString());
    return fmt::format("{}", fmt::join(lines, "\n"));
}

// The save files of a folder as they are on disk.
struct SaveFolder {
    std::map<std::string, json> files;  // readable files by name
    std::vector<SaveProblem> broken;    // files that are not a JSON object
};

// The files as the next start of the game sees them: a commit a crash interrupted is completed
// in memory, as the game completes it on disk.
SaveFolder ReadSaveFolder(const fs::path& folder) {
    if (!fs::is_directory(folder)) {
        throw SaveCommandError(fmt::format("there is no save folder at '{}'", folder.string()));
    }
    SaveFolder save;
    // The journal is read before the files, because its changes take precedence over what is on
    // disk.
    const CommitJournal journal = ReadCommitJournal(RealFileSystem(), folder);
    if (journal.state == CommitJournal::State::BROKEN) {
        // A broken journal is reported as a problem, and the files are then read as they stand.
        save.broken.push_back({COMMIT_JOURNAL_FILE, "", "unreadable: " + journal.problem});
    }
    for (const std::string& name : SaveFileNames()) {
        // An entry with a value is the file's new content; one without a value is a removal, so
        // the file counts as absent even while it is still on disk.
        if (const auto change = journal.changes.find(name); change != journal.changes.end()) {
            if (change->second) save.files.emplace(name, *change->second);
            continue;
        }
        // A file that is neither loaded nor broken is missing, which is no fault: it simply does
        // not appear in the result.
        JsonObjectFile file = ReadJsonObjectFile(folder / name, input_limits::MAX_SAVE_FILE_BYTES);
        if (file.state == JsonObjectFile::State::LOADED) {
            save.files.emplace(name, std::move(file.object));
        } else if (file.state == JsonObjectFile::State::BROKEN) {
            save.broken.push_back({name, "", "unreadable: " + file.problem});
        }
    }
    return save;
}

UtcTime LastSeen(const InMemorySaveStore& saveStore) {
    const json& away = saveStore.FileJson(save_keys::AWAY_FILE);
    try {
        return away.at(save_keys::LAST_SEEN).get<UtcTime>();
    } catch (const json::exception&) {
        return ZERO_DATE;  // never seen, or unreadable: the restore says so itself
    }
}

// Turns a map keyed by config pointers into a list of objects that carry the config's id, in the
// map's own order.
template <typename Map, typename Entry>
ordered_json ListById(const Map& map, Entry entry) {
    ordered_json list = ordered_json::array();
    for (const auto& [config, value] : map) list.push_back(entry(config->id, value));
    return list;
}

// Built as ordered_json, so the keys are printed in the order they are set here and not
// alphabetically.
ordered_json Describe(const PlayerState& s, const IPreferenceStore& prefs) {
    ordered_json out;
    // The two stored preference values stand beside the restored amount, so that they can be
    // compared when the amount looks wrong.
    out["money"] = {{"value", s.mainResource},
                    {PlayerState::MAIN_RESOURCE_LOW_NAME, prefs.GetInt(PlayerState::MAIN_RESOURCE_LOW_NAME)},
                    {PlayerState::MAIN_RESOURCE_HI_NAME, prefs.GetInt(PlayerState::MAIN_RESOURCE_HI_NAME)}};
    out["pearls"] = s.pearlResource;
    out["level"] = s.levelNumber;
    out["bestLevel"] = s.bestLevel;
    out["wave"] = s.waveNumber;
    out["upgrades"] = ListById(s.purchasedUpgrades, [](int id, int level) {
        return ordered_json{{"id", id}, {"level", level}};
    });
    out["members"] = ListById(s.membersStates, [](int id, int level) {
        return ordered_json{{"id", id}, {"level", level}};
    });
    out["items"] = ListById(s.itemsStates, [](int id, const ItemState& item) {
        return ordered_json{{"id", id}, {"level", item.level}, {"count", item.count}};
    });
    ordered_json slots = ordered_json::array();
    // An empty slot is written as -1 to keep the positions: item 7 in the first of three slots
    // gives [7, -1, -1].
    for (const ItemConfig* item : s.itemSlots) slots.push_back(item != nullptr ? item->id : -1);
    out["slots"] = slots;
    ordered_json chests = ordered_json::array();
    for (const PlayerChestPtr& chest : s.playerChests) {
        chests.push_back({{"chestConfigId", chest->chestConfig ? ordered_json(chest->chestConfig->id)
                                                               : ordered_json(nullptr)},
                          {"time", chest->time},
                          {"itemsIds", chest->items}});
    }
    out["chests"] = chests;
    out["quests"] = {{"solved", s.questsSolved}, {"claimed", s.questsClaimed}, {"progress", s.questProgress}};
    out["exp"] = {{"exp", s.exp}, {"expNext", s.expNext}};
    out["roulette"] = {{"freeSpins", s.freeSpins}, {"jackpot", s.jackpot}};
    out["daily"] = {{"day", s.day},
                    {"dailyDays", s.dailyDays},
                    {"dailyReward", s.dailyReward},
                    {"dayCheckTime", FormatUtcTime(s.dayCheckTime)}};
    out["tutorial"] = ordered_json(json(s.tutorial));
    out["rated"] = s.isRate;
    out["facebook"] = {{"connected", s.isFacebookConnected}, {"friends", s.facebookFriends}};
    return out;
}

// The purchases of the store's ledger as they are kept: every entry of the export, and every
// purchase of the save's own ledger that the export does not know (paid after it was made, or an
// export from before the ledger was part of the save), since a payment is never forgotten.
json LedgerAfterImport(const std::map<std::string, json>& imported, StoreFolder& save) {
    json purchases = json::array();
    std::set<std::string> tokens;
    // Adds the purchases whose token has not been seen yet. Entries without a token are left out,
    // as they cannot be told apart.
    const auto add = [&](const json& ledger) {
        const auto list = ledger.find("purchases");
        if (list == ledger.end() || !list->is_array()) return;
        for (const json& entry : *list) {
            const std::string token = entry.is_object() ? entry.value("token", "") : "";
            if (!token.empty() && tokens.insert(token).second) purchases.push_back(entry);
        }
    };
    // The export goes first, so its entry wins when both ledgers hold a token. With t1 and t2 in
    // the export and t2 and t3 in the folder, the result is t1, t2, t3.
    if (const auto found = imported.find(LocalStore::LEDGER_FILE); found != imported.end()) add(found->second);
    add(save.Object(LocalStore::LEDGER_FILE));
    return {{"purchases", purchases}};
}

fs::path MakeBackupFolder(const fs::path& dataFolder, const IClock& clock) {
    const std::string base = "backup-" + FormatUtcStamp(clock.UtcNow());
    fs::path backup = dataFolder / base;
    // create_directory returns false when the folder exists, so a second backup with the same
    // stamp gets the ending -2, the next -3, and no earlier backup is written over.
    for (int n = 2; !fs::create_directory(backup); ++n) backup = dataFolder / fmt::format("{}-{}", base, n);
    return backup;
}

// The files of an export, checked whole; throws with every problem found.
std::map<std::string, json> ReadExport(const fs::path& file) {
    // A file name may hold any bytes, and this one goes into the problem messages, so it is made
    // valid UTF-8 first.
    const std::string source = ToValidUtf8(file.filename().string());
    std::optional<std::string> bytes;
    try {
        // The cap is given to the read itself, so an oversized file is refused before any parsing.
        bytes = ReadFileBytes(file, save_limits::MAX_IMPORT_BYTES);
    } catch (const FileTooLargeError&) {
        throw SaveCommandError(std::vector<SaveProblem>{
            {source, "", fmt::format("larger than its cap of {}, far more than any save; it is not read",
                                     input_limits::CapText(save_limits::MAX_IMPORT_BYTES))}});
    }
    if (!bytes) throw SaveCommandError(fmt::format("there is no file '{}'", file.string()));
    return ParseSaveExport(*bytes, source);
}

}  // namespace

// Text that is not JSON, or not an object, ends the check at once, since nothing further can be
// looked up in it. Later faults are collected, so that one run reports them together.
std::map<std::string, json> ParseSaveExport(std::string_view text, const std::string& source) {
    JsonParseResult parsed = ParseJsonChecked(text);
    if (!parsed.value) {
        throw SaveCommandError(std::vector<SaveProblem>{{source, "", "not JSON: " + parsed.message}});
    }
    json document = std::move(*parsed.value);
    std::vector<SaveProblem> problems;
    if (!document.is_object()) {
        throw SaveCommandError(std::vector<SaveProblem>{{source, "", "expected a JSON object"}});
    }
    // The null default makes a missing key, or a value of another type, compare as unequal instead
    // of throwing.
    if (document.value("format", json()) != EXPORT_FORMAT) {
        problems.push_back({source, "format", fmt::format("must be \"{}\"", EXPORT_FORMAT)});
    }
    if (document.value("version", json()) != EXPORT_VERSION) {
        problems.push_back({source, "version", fmt::format("must be {}", EXPORT_VERSION)});
    }
    // An unknown key is refused and not ignored, so a misspelt one is noticed. The key exportedAt
    // is allowed but neither required nor checked.
    for (const auto& [key, value] : document.items()) {
        if (key != "format" && key != "version" && key != "exportedAt" && key != "files") {
            problems.push_back({source, key, "not a key of a save export"});
        }
    }
    const auto files = document.find("files");
    if (files == document.end() || !files->is_object()) {
        problems.push_back({source, "files", "expected an object of save files by name"});
        // Without the files there is nothing more to check, so this throws along with the faults
        // in the format, version and keys found above.
        throw SaveCommandError(problems);
    }
    std::map<std::string, json> result;
    for (const auto& [name, object] : files->items()) {
        auto found = CheckSaveFile(name, object);
        problems.insert(problems.end(), found.begin(), found.end());
        // Faulty files are added too, which does no harm: the result is returned only when there
        // are no problems.
        result.emplace(name, object);
    }
    if (!problems.empty()) throw SaveCommandError(problems);
    return result;
}

// The base class is initialized before the member, so the message is joined from the list before
// the list is moved away.
SaveCommandError::SaveCommandError(std::vector<SaveProblem> problems)
    : std::runtime_error(JoinProblems(problems)), problems_(std::move(problems)) {}

void ShowSave(const fs::path& dataFolder, GlobalConfig& config, IRemoteSettings& settings,
              std::ostream& out) {
    SaveFolder save = ReadSaveFolder(dataFolder);
    InMemorySaveStore saveStore;
    json prefsValues = json::object();
    // Unreadable files start the list of problems and do not stop the command, unlike in
    // ExportSave.
    std::vector<SaveProblem> problems = save.broken;
    json ledger = json::object();
    for (auto& [name, object] : save.files) {
        if (!IsRestoredFile(name)) {
            // Read by the services, not by the restore: checked as an import would check them.
            const auto found = CheckSaveFile(name, object);
            problems.insert(problems.end(), found.begin(), found.end());
            // Moved only after the check above, which still needs the object.
            if (name == LocalStore::LEDGER_FILE) ledger = std::move(object);
        } else if (name == PREFERENCES_FILE) {
            prefsValues = std::move(object);
        } else {
            saveStore.SetFileJson(name, std::move(object));
        }
    }
    InMemoryPreferenceStore prefs(std::move(prefsValues));
    // The restore draws nothing; its clock stands at the moment the game last saw the save, so a
    // look at the save lets no time away pass (the next start adds it).
    SeededRandomSource random(0);
    // The save store must be filled by now, because the last seen time is read from it.
    ManualClock clock(LastSeen(saveStore));
    PlayerState state(config, {&saveStore, &prefs, &settings, &random, &clock});
    state.RestoreState();
    const auto credited = saveStore.Load<std::vector<std::string>>(save_keys::PEARL_FILE,
                                                                   save_keys::DELIVERED_PURCHASES, {});

    // Collected after the restore and the load above, since a wrong type only shows when a value
    // is read as the type the game expects.
    for (const auto& report : saveStore.WrongTypeReports()) {
        problems.push_back({report.file, report.key, report.what + "; the game uses the default"});
    }
    for (const std::string& key : prefs.WrongTypeKeys()) {
        problems.push_back({PREFERENCES_FILE, key, "not of the type the game reads; the game uses the default"});
    }
    ordered_json shown;
    shown["dataFolder"] = dataFolder.string();
    shown.update(Describe(state, prefs));
    // What the store was paid for, and which of those the pearls already hold.
    const auto purchases = ledger.find("purchases");
    // A save without a ledger, or a ledger without the key, is shown with an empty list.
    shown["purchases"] = {
        {"ledger", purchases != ledger.end() ? ordered_json(*purchases) : ordered_json::array()},
        {"credited", credited}};
    ordered_json listed = ordered_json::array();
    for (const SaveProblem& p : problems) listed.push_back(p.ToString());
    shown["problems"] = listed;
    // Whatever the files hold, the output is valid JSON.
    out << shown.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
}

void ExportSave(const fs::path& dataFolder, const fs::path& file, const IClock& clock,
                std::ostream& out) {
    try {
        // The target is checked before the save is read. Its error becomes a SaveCommandError, so
        // the command line reports it as a refusal that changed nothing.
        CheckOutputFile(file, "save export", "", dataFolder);
    } catch (const OutputFileError& e) {
        throw SaveCommandError(e.what());
    }
    SaveFolder save = ReadSaveFolder(dataFolder);
    std::vector<SaveProblem> problems = save.broken;
    for (const auto& [name, object] : save.files) {
        // This is the same check that ParseSaveExport makes, so a save that the import would
        // refuse is refused here already.
        auto found = CheckSaveFile(name, object);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    if (!problems.empty()) throw SaveCommandError(problems);
    // A save file the folder does not have is left out of "files", and a later import removes it
    // from the folder it goes to.
    const json document = {{"format", EXPORT_FORMAT},
                           {"version", EXPORT_VERSION},
                           {"exportedAt", FormatUtcTime(clock.UtcNow())},
                           {"files", save.files}};
    WriteFileAtomically(file, document.dump(2) + "\n");
    out << fmt::format("exported {} save files from '{}' to '{}'\n", save.files.size(),
                       dataFolder.string(), file.string());
}

void ImportSave(const fs::path& dataFolder, const fs::path& file, const IClock& clock, std::ostream& out,
                IFileSystem& files) {
    // Read and checked in full before the data folder is touched, so a bad export leaves the
    // folder as it was.
    const std::map<std::string, json> imported = ReadExport(file);
    PrepareDataFolder(dataFolder);
    // Opening the folder first completes any commit a crash interrupted, so the backup holds the
    // save as the game would have started from it.
    StoreFolder save(dataFolder, clock, files);
    // The backup takes the raw bytes and not parsed JSON, so even a file the game cannot read is
    // kept exactly.
    std::map<std::string, std::string> previous;
    for (const std::string& name : SaveFileNames()) {
        if (auto bytes = ReadFileBytes(files, dataFolder / name)) previous.emplace(name, std::move(*bytes));
    }
    // A folder that held no save gets no backup: an empty one would claim to keep a save.
    std::optional<fs::path> backup;
    if (!previous.empty()) {
        backup = MakeBackupFolder(dataFolder, clock);
        // The backup is complete before the commit begins; if a write fails here, the exception
        // leaves the save files unchanged.
        for (const auto& [name, bytes] : previous) WriteFileAtomically(files, *backup / name, bytes);
    }
    const std::string kept = backup ? fmt::format("the previous save is kept in '{}'", backup->string())
                                    : std::string("the folder held no save before");
    // Merged before the commit, while the store still gives the folder's own ledger.
    const json ledger = LedgerAfterImport(imported, save);
    save.BeginCommit();
    // Goes through all known names and not only the imported ones, so no file of the old save is
    // left to mix with the new: a file that the export lacks is removed.
    for (const std::string& name : SaveFileNames()) {
        if (name == LocalStore::LEDGER_FILE) {
            // The ledger is never removed. When the merge finds no purchases, whatever the folder
            // holds stays as it is.
            if (!ledger["purchases"].empty()) save.Write(name, ledger);
        } else if (const auto found = imported.find(name); found != imported.end()) {
            save.Write(name, found->second);
        } else {
            save.Remove(name);
        }
    }
    save.EndCommit();
    // A failed commit shows in the store's health, so it has to be asked for before success is
    // reported.
    if (!save.Health().saving) {
        // Asked before the unsaved changes are discarded, because the answer is about those
        // changes.
        const bool journaled = save.UnsavedFilesAreJournaled();
        save.DiscardUnsaved();  // what is reported here must not change on the way out
        // Without a journal the old save still stands, so this is a SaveCommandError. With one,
        // the new save will take effect later, so the plain runtime_error below keeps the command
        // line from saying that nothing was changed.
        if (!journaled) {
            throw SaveCommandError(
                fmt::format("the import could not be written ({}); nothing of the save was changed; {}",
                            save.Health().problem, kept));
        }
        throw std::runtime_error(fmt::format(
            "the import is recorded in '{}' but not all files could be put in place ({}); the game, or the next "
            "save command, finishes it when it starts; {}",
            (dataFolder / COMMIT_JOURNAL_FILE).string(), save.Health().problem, kept));
    }
    // The count is that of the files in the export; removed files, and a ledger kept from the
    // folder alone, are not part of it.
    out << fmt::format("imported {} save files into '{}'; {}\n", imported.size(), dataFolder.string(), kept);
}

}  // namespace ruvi
