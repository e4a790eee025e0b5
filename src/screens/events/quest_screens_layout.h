#pragma once

namespace ruvi {

class GameObject;
class QuestMenu;
class RewardMenu;
struct ScreenContext;

// The quest screen and the reward screen: popups "Quest" and "Reward" of the Fisher category,
// each with its behaviour on an object of its own under `holder` that stays active.
QuestMenu& BuildQuestMenu(const ScreenContext& context, GameObject& holder);
RewardMenu& BuildRewardMenu(const ScreenContext& context, GameObject& holder);

}  // namespace ruvi
