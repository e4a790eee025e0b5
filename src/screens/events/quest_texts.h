#pragma once

#include <string>

namespace ruvi {

struct QuestConfig;

// The texts both quest screens show for a quest, in the current language.
// "taskTitle" carries the digit 1 as its number marker: every "1" becomes the quest's number.
std::string QuestTitle(const QuestConfig& quest);
// The text of "taskDesc" followed by the quest's number.
std::string QuestDescription(const QuestConfig& quest);
// "x" and the pearls it pays.
std::string QuestRewardText(const QuestConfig& quest);

}  // namespace ruvi
