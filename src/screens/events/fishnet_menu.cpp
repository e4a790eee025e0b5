/*
 * Shows the fishnet's contents, rate and price, and pays them out through the two claim buttons. A
 * fishnet event opens the screen through OnEventCallback; after that Update redraws it from the
 * player state about once a second. Both claims go through Pay, which empties the net in the state
 * and redraws at once. The builder creates one picture per fill stage, and UpdateValues leaves
 * just the matching one active.
 */
#include "screens/events/fishnet_menu.h"

#include <algorithm>
#include <cmath>

#include "hud/hud_widgets.h"
#include "hud/shadow_text.h"
#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/ui/navigation_service.h"
#include "screens/common/claim_buttons.h"
#include "screens/common/popup_frame.h"
#include "screens/common/progress_bar.h"
#include "screens/common/screen_context.h"
#include "state/player_state.h"
#include "state/util.h"

namespace ruvi {

namespace {

// Stage n draws n fish, so the last stage uses four entries of CATCH and CATCH_AT. A higher count
// needs both arrays extended.
constexpr int STAGES = 5;

}  // namespace

void FishnetMenu::Attach(PlayerState& state, NavigationService& navigationService) {
    playerState = &state;
    navigation = &navigationService;
    subs_.Add(state.eventObservers, static_cast<IEventObserver*>(this));
}

void FishnetMenu::OnEventCallback(const PlayerEventPtr& e) {
    if (e->eventType == PlayerEventType::FISHNET) Show();
}

void FishnetMenu::Show() {
    navigation->Show(FISHER_CATEGORY, NAME, true);
    UpdateValues();
    // The values are fresh now, so the next periodic redraw waits a full interval.
    sinceRefresh_ = 0;
}

void FishnetMenu::Update(float dt) {
    sinceRefresh_ += dt;
    if (sinceRefresh_ < REFRESH_TIME) return;
    // The time beyond the interval is dropped, not carried over; a long frame therefore gives one
    // redraw and not a burst.
    sinceRefresh_ = 0;
    UpdateValues();
}

int FishnetMenu::StageOf(double fill, int stages) {
    // Written as a negated comparison so that NaN ends here too, before the cast to int. The check
    // on `stages` also keeps the upper bound of std::clamp from falling below zero when there are
    // no pictures.
    if (!(fill > 0) || stages <= 1) return 0;
    const double clamped = std::min(fill, 1.0);
    // With five stages a fill of 0.3 gives floor(0.3 * 4 + 0.5) = 1 and a fill of 0.4 gives
    // floor(2.1) = 2. The first fish therefore appears at one eighth full, and the last picture at
    // seven eighths.
    return std::clamp(static_cast<int>(std::floor(clamped * (stages - 1) + 0.5)), 0, stages - 1);
}

void FishnetMenu::UpdateValues() {
    const PlayerState& s = *playerState;
    capacityText->SetText(Localization::GetString("Capacity:") + " " + Util::AnyResourceToString(s.netValue) + "/" +
                          Util::AnyResourceToString(s.netMax));
    // The rate is kept per second; the label says per hour, so the figure is the hour's.
    fillrateText->SetText(Localization::GetString("Fillrate:") + " " +
                          Util::AnyResourceToString(s.netIncome * SECONDS_PER_HOUR) + Localization::GetString("/hour"));
    priceText->SetText(Localization::GetString("Price:") + " " + Util::MainResourceToString(s.netPrice) +
                       Localization::GetString("/kg"));
    // This figure is for the labels; the payment itself is left to EmptyFishnet.
    const double amount = s.netPrice * s.netValue;
    claim->claimLabel->SetText(Localization::GetString("Claim") + "\n" + Util::MainResourceToString(amount));
    claim->videoLabel->SetText("x2\n" + Util::MainResourceToString(amount * 2));
    claim->SetInteractable(s.netValue > 0);
    // A net of no capacity is empty, not a fill of 0/0.
    const double fill = s.netMax > 0 ? s.netValue / s.netMax : 0.0;
    progressImage->SetFraction(fill);
    progressImage->SetLabel(Util::AnyResourceToString(s.netValue));
    // The stage count comes from the pictures actually built, so the index always fits the list.
    const int stage = StageOf(fill, static_cast<int>(progressSprites.size()));
    for (size_t i = 0; i < progressSprites.size(); ++i) {
        if (GameObject* picture = progressSprites[i].Get()) picture->SetActive(static_cast<int>(i) == stage);
    }
}

void FishnetMenu::Pay(double multiplier) {
    playerState->EmptyFishnet(multiplier);
    // Redraws at once, since the popup stays open and would otherwise show the old contents until
    // the next refresh.
    UpdateValues();
}

void FishnetMenu::Claim() {
    Pay(1);
}

void FishnetMenu::ClaimX2() {
    Pay(2);
}

FishnetMenu& BuildFishnetMenu(const ScreenContext& context) {
    Popup popup = BuildPopup(context, {FishnetMenu::NAME, {900, 1180}, {0, -40}, "Fishnet"});
    auto& menu = popup.root.AddComponent<FishnetMenu>();
    menu.Attach(context.state, context.navigation);
    GameObject& body = popup.body;

    // The net fills stage by stage: empty, then one fish more in it each quarter.
    GameObject& stages = UiBox(body, "Stages", {{0.5f, 1}, {0, -10}, {420, 360}});
    static constexpr const char* CATCH[] = {"fish_01", "fish_03", "fish_05", "fish_02"};
    static constexpr Vec2 CATCH_AT[] = {{-70, 20}, {60, -30}, {-20, -80}, {80, 60}};
    for (int stage = 0; stage < STAGES; ++stage) {
        GameObject& picture = UiBox(stages, "Stage" + std::to_string(stage), {{0.5f, 0.5f}, {0, 0}, {420, 360}});
        for (int fish = 0; fish < stage; ++fish) {
            UiImage(picture, std::string("Catch") + std::to_string(fish), {{0.5f, 0.5f}, CATCH_AT[fish], {130, 90}},
                    CATCH[fish]);
        }
        UiImage(picture, "Net", {{0.5f, 0.5f}, {0, 0}, {360, 360}}, "icon_fishnet");
        // The place in this list is the stage number that UpdateValues compares with StageOf, so
        // the pictures must be added in rising order.
        menu.progressSprites.push_back(&picture);
    }
    menu.progressImage = &UiProgressBar(body, "Progress", {{0.5f, 1}, {0, -400}, {760, 70}}, 36);
    const auto line = [&](const char* name, float y) {
        return &UiLabel(body, name, {{0.5f, 1}, {0, y}, {780, 70}}, 44, TextAlignment::MiddleCenter);
    };
    menu.capacityText = line("Capacity", -500);
    menu.fillrateText = line("Fillrate", -580);
    menu.priceText = line("Price", -660);
    ClaimButtons& claim = UiClaimButtons(context, body, "Claims", {{0.5f, 0}, {0, 20}, {800, 180}}, "fishnet", "");
    claim.claimLabel->fontSize = 40;
    claim.videoLabel->fontSize = 40;
    // Both callbacks hold a plain reference to the menu, so the buttons must not outlive it.
    claim.onClaim = [&menu] { menu.Claim(); };
    claim.onVideoReward = [&menu] { menu.ClaimX2(); };
    menu.claim = &claim;
    // Comes last because UpdateValues dereferences the labels, the bar and the claim buttons set
    // above.
    menu.UpdateValues();
    return menu;
}

}  // namespace ruvi
