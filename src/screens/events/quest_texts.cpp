/*
 * Builds each text on demand from the quest's config and the current language, keeping nothing, so
 * a language change shows at the next call.
 */
#include "screens/events/quest_texts.h"

#include "localization/localization.h"
#include "state/records/quest_config.h"

namespace ruvi {

std::string QuestTitle(const QuestConfig& quest) {
    const std::string number = std::to_string(quest.number);
    std::string title;
    // The number goes into a separate string, so its digits are not scanned again: quest 12 turns
    // "No. 1" into "No. 12".
    for (const char c : Localization::GetString("taskTitle")) {
        if (c == '1') {
            title += number;
        } else {
            title += c;
        }
    }
    return title;
}

std::string QuestDescription(const QuestConfig& quest) {
    return Localization::GetString("taskDesc" + std::to_string(quest.number));
}

std::string QuestRewardText(const QuestConfig& quest) {
    return "x" + std::to_string(quest.reward);
}

}  // namespace ruvi
