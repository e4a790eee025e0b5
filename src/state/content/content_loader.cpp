/*
 * Turns the JSON files of a content folder into a GlobalConfig, gathering problems along the way
 * instead of stopping at the first one. LoadContent runs the stages in order: read the files,
 * check values and cross-references, check the pictures, match the map stops, and finally turn day
 * item indexes into pointers. The stages share one problem list, and later stages look at what
 * earlier ones put there. While reading, the loader also notes art references, day item indexes
 * and which files were read, because the later stages need them beside the config.
 */
#include "state/content/content_loader.h"

#include <algorithm>

#include "state/content/content_rules.h"
#include "state/content/json_text.h"
#include "state/content/map_stops.h"
#include "state/content/record_readers.h"

namespace ruvi {

namespace {

// Reads the records of every content file into one GlobalConfig built in place.
class ContentLoader {
public:
    // Folder, target and problem list are held by reference, so they must outlive the loader.
    ContentLoader(const std::filesystem::path& folder, GlobalConfig& target, std::vector<ContentProblem>& found)
        : contentDir(folder), config(target), problems(found) {}

    // Records are appended first and filled in place, so a record with a bad field still keeps its
    // position, and indexes in problem paths match the lists.
    void ReadAll() {
        ReadFile(WORLD_FILE, [this](ObjectReader& root) { ReadWorld(root); });
        ReadFile(FISHES_FILE, [this](ObjectReader& root) {
            root.ReadObjects("fishes", [this](ObjectReader& e, size_t) {
                ReadFishTemplate(e, config.fishes.emplace_back(), false);
            });
            root.ReadObjects("bossFishes", [this](ObjectReader& e, size_t) {
                ReadFishTemplate(e, config.bossFishes.emplace_back(), true);
            });
        });
        ReadList(LEVELS_FILE, "levels", config.levels, ReadLevel);
        ReadList(UPGRADES_FILE, "upgrades", config.upgrades, ReadUpgrade);
        ReadList(MEMBERS_FILE, "members", config.members, ReadMember);
        ReadList(ITEMS_FILE, "items", config.items, ReadItem);
        ReadList(CHESTS_FILE, "chests", config.chests, ReadChest);
        ReadList(QUESTS_FILE, "quests", config.quests, ReadQuest);
        ReadFile(DAYS_FILE, [this](ObjectReader& root) {
            root.ReadObjects("days", [this](ObjectReader& e, size_t) {
                // Each day adds one entry to both lists, keeping them parallel; an index of -1
                // stands for a day that names no item.
                ReadDay(e, config.days.emplace_back(), status.dayItemIndexes.emplace_back(-1));
            });
        });
        ReadList(BOOSTS_FILE, "boosts", config.boosts, ReadBoost);
        ReadList(TUTORIALS_FILE, "tutorials", config.tutorials, ReadTutorial);
    }

    // Day items become record addresses; only called once every index is known to be in range.
    void ResolveDayItems() {
        for (size_t i = 0; i < config.days.size(); ++i) {
            const int index = status.dayItemIndexes[i];
            // The pointer aims into the storage of config.items, so that vector must not grow or
            // be replaced afterwards.
            config.days[i].item = index >= 0 ? &config.items[static_cast<size_t>(index)] : nullptr;
        }
    }

    const ContentReadStatus& Status() const { return status; }
    const std::vector<ArtReference>& Art() const { return art; }

private:
    template <typename ReadRoot>
    void ReadFile(const char* name, ReadRoot&& readRoot) {
        // Without parsed JSON the file stays out of filesRead, and the rules for it are skipped
        // later.
        const std::optional<nlohmann::json> json = ReadJsonFile(contentDir / name, name, problems);
        if (!json) return;
        ContentFileContext file{name, problems, art};
        ObjectReader root(file, *json, "");
        readRoot(root);
        root.Finish();
        // An object root is enough to count as read, even if some of its fields failed; the rules
        // then still run on the rest.
        if (root.IsObject()) status.filesRead.insert(name);
    }

    // A file whose root holds one array of records under `key`.
    template <typename Record, typename ReadRecord>
    void ReadList(const char* name, const char* key, std::vector<Record>& records, ReadRecord readRecord) {
        // Capturing by reference works because ReadFile runs the lambda before it returns.
        ReadFile(name, [&](ObjectReader& root) {
            root.ReadObjects(key, [&](ObjectReader& e, size_t) { readRecord(e, records.emplace_back()); });
        });
    }

    void ReadWorld(ObjectReader& root) {
        root.Read("waterLine", config.waterLine, Presence::Optional);
        root.Read("swimingLine", config.swimingLine, Presence::Optional);
        root.Read("swimingBottomLine", config.swimingBottomLine, Presence::Optional);
        // The position in both lists is the map number that levels refer to, so reordering one of
        // them changes what existing levels point at.
        root.ReadArtList("backgrounds", config.backgrounds);
        root.ReadArtList("maps", config.maps);
        root.ReadObjects("boats", [this](ObjectReader& e, size_t) { ReadBoat(e, config.boats.emplace_back()); });
        root.Read("eventStripByKind", config.eventStripByKind, Presence::Optional);
        root.ReadObject("eventIcons", [this](ObjectReader& icons) {
            icons.ReadArt("FishnetEventIcon", config.FishnetEventIcon);
            icons.ReadArt("QuestEventIcon", config.QuestEventIcon);
            icons.ReadArt("FishValueEventIcon", config.FishValueEventIcon);
            icons.ReadArt("CritEventIcon", config.CritEventIcon);
            icons.ReadArt("dailyIcon", config.dailyIcon);
            icons.ReadArt("goldIcon", config.goldIcon);
        });
        root.ReadObject("economy", [this](ObjectReader& economy) { ReadEconomy(economy, config.economy); },
                        Presence::Optional);
    }

    const std::filesystem::path& contentDir;
    GlobalConfig& config;
    std::vector<ContentProblem>& problems;
    ContentReadStatus status;
    std::vector<ArtReference> art;
};

}  // namespace

ContentLoadResult LoadContent(const std::filesystem::path& contentDir, const std::filesystem::path& assetsDir) {
    ContentLoadResult result;
    auto config = std::make_unique<GlobalConfig>();
    ContentLoader loader(contentDir, *config, result.problems);
    loader.ReadAll();
    // Runs after all files are read, since rules compare records across files, and it needs the
    // read problems already in the list to avoid repeating them.
    CheckContentRules(*config, loader.Status(), result.problems);
    CheckArtPresent(loader.Art(), assetsDir / "art", result.problems);
    // The stops are matched against the levels only once the maps and the levels themselves are sound.
    const bool mapsSound = std::none_of(result.problems.begin(), result.problems.end(), [](const ContentProblem& p) {
        // Problems from reading, rules and pictures all count here, while one in another file,
        // such as the quests, does not hold the stops back.
        return p.file == WORLD_FILE || p.file == LEVELS_FILE;
    });
    if (mapsSound) LoadMapStops(*config, assetsDir / "art", result.problems);
    if (result.problems.empty()) {
        loader.ResolveDayItems();
        // Moving the unique_ptr leaves the GlobalConfig where it is, so the item pointers set just
        // before stay valid.
        result.config = std::move(config);
    }
    return result;
}

}  // namespace ruvi
