/*
 * Shows the reward of one money box and pays it out. OnEventCallback picks money boxes out of the
 * player's events, keeps the box in playerChest and opens the screen; Claim then pays that same
 * box through the player state. After paying it closes the popup, may open the reward menu and
 * spawns the money effect.
 */
#include "screens/events/money_box_menu.h"


#include "hud/hud_widgets.h"
#include "hud/shadow_text.h"
#include "platform/core/game_object.h"
#include "platform/ui/navigation_service.h"
#include "scene/effect_spawner.h"
#include "screens/common/claim_buttons.h"
#include "screens/common/popup_frame.h"
#include "screens/common/screen_context.h"
#include "screens/events/reward_menu.h"
#include "state/player_state.h"
#include "state/records/chest_config.h"
#include "state/util.h"

namespace ruvi {

void MoneyBoxMenu::Attach(PlayerState& state, NavigationService& navigationService) {
    playerState = &state;
    navigation = &navigationService;
    subs_.Add(state.eventObservers, static_cast<IEventObserver*>(this));
}

void MoneyBoxMenu::OnEventCallback(const PlayerEventPtr& e) {
    if (e->eventType != PlayerEventType::CHEST) return;
    auto chest = std::dynamic_pointer_cast<PlayerChest>(e->eventData);
    // The cast gives null when the event carries no chest, and chests of other types are ignored
    // here.
    if (chest == nullptr || chest->chestConfig == nullptr || chest->chestConfig->type != ChestType::Money) return;
    // Must be set before Show, which works out both labels from it through GetReward.
    playerChest = chest;
    Show();
}

double MoneyBoxMenu::GetReward() const {
    return playerChest != nullptr ? playerState->GetMoneyBoxReward(*playerChest) : 0;
}

void MoneyBoxMenu::Show() {
    rewardText->SetText(Util::MainResourceToString(GetReward()));
    claim->videoLabel->SetText("x2\n" + Util::MainResourceToString(GetReward() * 2));
    navigation->Show(FISHER_CATEGORY, NAME, true);
}

void MoneyBoxMenu::Claim(int bonus) {
    PlayerState& s = *playerState;
    if (!s.HoldsChest(playerChest)) return;
    // The local pointer keeps the box alive for the payment while the member is cleared first.
    // Anything that calls back during ClaimMoneyBox then finds no box on display, and GetReward
    // gives 0.
    const std::shared_ptr<PlayerChest> box = playerChest;
    playerChest = nullptr;
    s.ClaimMoneyBox(box, bonus);
    if (auto* frame = GetComponent<PopupFrame>()) frame->Close();
    // The reward menu opens after this popup has closed, and only while the count of claimed
    // quests is exactly one.
    if (s.questsClaimed == 1 && RewardMenu::instance != nullptr) RewardMenu::instance->Show();
    if (EffectSpawner::instance != nullptr) {
        EffectSpawner::instance->SpawnMoney(rewardText->GetTransform().Position(), rewardText->GetText());
    }
}

MoneyBoxMenu& BuildMoneyBoxMenu(const ScreenContext& context) {
    Popup popup = BuildPopup(context, {MoneyBoxMenu::NAME, {860, 900}, {0, -40}, "Money Box"});
    auto& menu = popup.root.AddComponent<MoneyBoxMenu>();
    menu.Attach(context.state, context.navigation);
    UiImage(popup.body, "Box", {{0.5f, 1}, {0, -20}, {340, 300}}, "chest_money");
    UiImage(popup.body, "Coin", {{0.5f, 1}, {-230, -380}, {90, 90}}, "icon_money");
    ShadowText& reward = UiLabel(popup.body, "Reward", {{0.5f, 1}, {40, -370}, {520, 110}}, 72,
                                 TextAlignment::MiddleCenter, HudColors::SUN_YELLOW);
    reward.outline = 3;
    menu.rewardText = &reward;
    ClaimButtons& claim = UiClaimButtons(context, popup.body, "Claims", {{0.5f, 0}, {0, 20}, {760, 150}}, "moneybox");
    claim.videoLabel->fontSize = 40;
    // The argument multiplies the reward: 1 for the plain claim, 2 after the video, matching the
    // x2 label set in Show.
    claim.onClaim = [&menu] { menu.Claim(1); };
    claim.onVideoReward = [&menu] { menu.Claim(2); };
    menu.claim = &claim;
    return menu;
}

}  // namespace ruvi
