/*
 * Walks the loaded records list by list and notes each text key together with the content file and
 * JSON path it came from. Some keys stand in a record as written, while others are built from a
 * fixed prefix and the record's id or number. Nothing is looked up, sorted or merged here, so a
 * key used by two records appears twice, once per place.
 */
#include "state/content/content_text_keys.h"

#include <fmt/format.h>

#include "state/content/content_files.h"

namespace ruvi {

std::vector<ContentTextKey> ContentTextKeys(const GlobalConfig& config) {
    std::vector<ContentTextKey> keys;
    const auto add = [&](std::string key, const char* file, std::string place) {
        keys.push_back({std::move(key), file, std::move(place)});
    };
    // Pointers let both fish lists share one loop without copying them; the paired name becomes
    // the first path segment, as in "/bossFishes/0/fishName".
    for (const auto& [list, fishes] : {std::pair{"fishes", &config.fishes}, {"bossFishes", &config.bossFishes}}) {
        for (size_t i = 0; i < fishes->size(); ++i) {
            add((*fishes)[i].fishConfig.fishName, FISHES_FILE, fmt::format("/{}/{}/fishName", list, i));
            add((*fishes)[i].fishConfig.fishDesc, FISHES_FILE, fmt::format("/{}/{}/fishDesc", list, i));
        }
    }
    for (size_t i = 0; i < config.upgrades.size(); ++i) {
        add(config.upgrades[i].upgradeName, UPGRADES_FILE, fmt::format("/upgrades/{}/upgradeName", i));
    }
    // The item and member screens build "itemName"/"itemDesc" and "memberName"/"memberDesc" from ids.
    for (size_t i = 0; i < config.members.size(); ++i) {
        const TeamMemberConfig& member = config.members[i];
        add(member.memberName, MEMBERS_FILE, fmt::format("/members/{}/memberName", i));
        // The key uses the id but the path uses the array index: a first member with id 7 gives
        // "memberName7" and "memberDesc7", both placed at "/members/0/id".
        for (const char* prefix : {"memberName", "memberDesc"}) {
            add(fmt::format("{}{}", prefix, member.id), MEMBERS_FILE, fmt::format("/members/{}/id", i));
        }
    }
    for (size_t i = 0; i < config.items.size(); ++i) {
        for (const char* prefix : {"itemName", "itemDesc"}) {
            add(fmt::format("{}{}", prefix, config.items[i].id), ITEMS_FILE, fmt::format("/items/{}/id", i));
        }
    }
    // The quest screens build "taskDesc" from the quest number.
    for (size_t i = 0; i < config.quests.size(); ++i) {
        add(fmt::format("taskDesc{}", config.quests[i].number), QUESTS_FILE, fmt::format("/quests/{}/number", i));
    }
    for (size_t i = 0; i < config.tutorials.size(); ++i) {
        for (size_t k = 0; k < config.tutorials[i].texts.size(); ++k) {
            add(config.tutorials[i].texts[k], TUTORIALS_FILE, fmt::format("/tutorials/{}/texts/{}", i, k));
        }
    }
    return keys;
}

}  // namespace ruvi
