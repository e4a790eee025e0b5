#include "app/screen_tour.h"

#include <set>
#include <vector>

#include "app/game_session.h"
#include "app/ui_query.h"
#include "hud/tutorial1.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_service.h"
#include "screens/common/screen_context.h"
#include "screens/events/away_menu.h"
#include "screens/progress/chest_menu.h"
#include "screens/progress/item_item_menu.h"
#include "screens/progress/map_menu.h"
#include "screens/progress/member_upgrade_menu.h"
#include "screens/progress/upgrade_menu.h"
#include "screens/services/social_login_sheet.h"
#include "screens/services/store_sheet.h"
#include "screens/settings/ankor_menu.h"
#include "state/fish_body.h"
#include "state/player_state.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/popup_stack.h"

namespace ruvi {

namespace {

// Longer than a popup takes to grow in or go.
constexpr double SETTLE_SECONDS = 0.4;
// Longer than an opened chest takes to lay out what it held.
constexpr double CHEST_OPENING_SECONDS = 3;
// Long enough for a banner to stand in full.
constexpr double BANNER_SECONDS = 0.6;
// Longer than the lucky wheel turns.
constexpr double WHEEL_SPIN_SECONDS = 7;

void Settle(GameSession& session, double seconds = SETTLE_SECONDS) {
    Engine& engine = session.GetEngine();
    double passed = 0;
    while (passed < seconds && engine.RunFrame()) passed += session.GetScene().Time().unscaledDeltaTime;
}

// A tap on the UI object at `path`, as a finger gives it; false when it is not on screen.
bool TapOn(GameSession& session, ScriptedPointer& pointer, const std::string& path, double settle = SETTLE_SECONDS) {
    const GameObject* object = ui_query::Find(session.GetScene(), path);
    if (object == nullptr) return false;
    pointer.TapUi(*object);
    Settle(session, settle);
    return true;
}

const PopupFrame* TopPopup(GameSession& session) {
    const PopupStack* stack = PopupStack::Find(session.GetScene());
    return stack != nullptr ? stack->Top() : nullptr;
}

// What a player has gathered by the middle of a game, so every button of the strip waits with
// something behind it: a chest of each kind, a solved quest, gold time and both bonuses of the
// wheel, a hired team and found items.
void FillTheStrip(GameSession& session) {
    PlayerState& state = session.State();
    for (const ChestType kind : {ChestType::Items, ChestType::Money, ChestType::Pearls}) {
        for (const ChestTemplate& chest : session.Config().chests) {
            if (chest.chestConfig.type != kind) continue;
            state.LandCaughtChest(chest.chestConfig, session.Screens().random);
            break;
        }
    }
    state.Gold();
    state.PayRoulette(RouletteReward::CRIT, 2);
    state.PayRoulette(RouletteReward::FISH, 2);
    state.AddQuestProgress(1e9);
    for (const TeamMemberConfig& member : session.Config().members) {
        if (state.CanPurchaseMember(member)) state.PurchaseMember(member);
    }
    for (std::size_t i = 0; i < session.Config().items.size() && i < 4; ++i) state.AddItem(static_cast<int>(i));
}

// The upgrade screen's tabs, and the member and item screens their rows open.
void TourUpgrades(GameSession& session, ScriptedPointer& pointer, const std::function<void(const std::string&)>& visit) {
    const std::string tabs = std::string(UpgradeMenu::NAME) + "/Panel/Body/Tabs/Tab";
    visit(UpgradeMenu::NAME);
    if (TapOn(session, pointer, tabs + "1")) {
        visit("Team");
        if (TapOn(session, pointer, "Tab1Content/Rows/Content/Row0")) visit(MemberUpgradeMenu::NAME);
        session.GetEngine().Navigation().Hide(FISHER_CATEGORY, MemberUpgradeMenu::NAME);
        Settle(session);
    }
    if (TapOn(session, pointer, tabs + "2")) {
        visit("Items");
        if (TapOn(session, pointer, "Tab2Content/Rows/Content/Row0/Cell0")) visit(ItemItemMenu::NAME);
    }
}

// The welcome back as a night away leaves it: eight hours, a full fishnet, two chests ready.
void TourAway(GameSession& session, const std::function<void(const std::string&)>& visit) {
    PlayerState& state = session.State();
    constexpr double NIGHT_SECONDS = 8 * 3600.0;
    state.away = AwayReport{NIGHT_SECONDS, state.netMax, 2};
    if (GameObject* root = ui_query::Find(session.GetScene(), AwayMenu::NAME)) {
        if (AwayMenu* menu = root->GetComponent<AwayMenu>()) menu->Show();
    }
    Settle(session);
    visit(AwayMenu::NAME);
    state.away = AwayReport{};
}

template <typename Sheet>
Sheet* SheetAtRoot(Scene& scene, const char* name) {
    GameObject* root = scene.Find(name);
    return root != nullptr ? root->GetComponent<Sheet>() : nullptr;
}

// The level's goal fish caught to its end, boss and all, for the banner of a finished level and
// the sea chart's sign to the next one.
void TourLevelEnd(GameSession& session, const std::function<void(const std::string&)>& visit) {
    PlayerState& state = session.State();
    constexpr int MOST_CATCHES = 10000;
    for (int caught = 0; caught < MOST_CATCHES && !state.isLevelComplete; ++caught) {
        FishBody fish;
        fish.fishConfig = &state.GetWave().GetGoalFish(session.Config()).fishConfig;
        fish.lives = 0;
        state.HitFish(fish);
    }
    Settle(session, BANNER_SECONDS);
    visit("Level complete");
    session.GetEngine().Navigation().Show(FISHER_CATEGORY, MapMenu::NAME, true);
    Settle(session);
    visit("Map next level");
}

}  // namespace

void TourScreens(GameSession& session, ScriptedPointer& pointer,
                 const std::function<void(const std::string& name)>& visit) {
    NavigationService& navigation = session.GetEngine().Navigation();
    // The state is restored at the first frame.
    Settle(session);
    FillTheStrip(session);
    Settle(session);
    // The solved quest's reward screen comes up by itself; the main screen is seen without it.
    navigation.HideAll(FISHER_CATEGORY);
    Settle(session);
    visit("Main");
    // First what the event strip's buttons open, as their taps open it: with its data.
    std::set<std::string> seen{Tutorial1::NAME, MemberUpgradeMenu::NAME, ItemItemMenu::NAME};
    const std::vector<PlayerEventPtr> events = session.State().playerEvents;
    for (const PlayerEventPtr& e : events) {
        session.State().DispatchEvent(e);
        Settle(session);
        const PopupFrame* top = TopPopup(session);
        if (top != nullptr && seen.insert(top->name).second) {
            visit(top->name);
            // An items chest opened at once, for what it held.
            const std::string open = top->name + "/Panel/Body/OpenButton";
            if (top->name.rfind("Chest", 0) == 0 && TapOn(session, pointer, open, CHEST_OPENING_SECONDS)) {
                if (const PopupFrame* opened = TopPopup(session); opened != nullptr && seen.insert(opened->name).second) {
                    visit(opened->name);
                }
            }
        }
        navigation.HideAll(FISHER_CATEGORY);
        Settle(session);
    }
    // The next quest, as its button opens it once the solved one is claimed.
    session.State().ClaimQuest(1);
    for (const PlayerEventPtr& e : session.State().playerEvents) {
        if (e->eventType != PlayerEventType::QUEST) continue;
        session.State().DispatchEvent(e);
        Settle(session);
        if (const PopupFrame* top = TopPopup(session); top != nullptr && seen.insert(top->name).second) visit(top->name);
        navigation.HideAll(FISHER_CATEGORY);
        Settle(session);
    }
    for (const std::string& name : navigation.Names(FISHER_CATEGORY)) {
        if (!seen.insert(name).second) continue;
        navigation.Show(FISHER_CATEGORY, name, true);
        Settle(session);
        if (name == AnkorMenu::ELEMENT_NAME) {
            // Each page as its tab shows it, with its title and its tab lit.
            for (std::size_t page = 0; page < AnkorMenu::pageNames.size(); ++page) {
                if (!TapOn(session, pointer, name + "/Panel/Body/Tabs/Tab" + std::to_string(page))) continue;
                // The friends page asks to log in first; the tour says yes.
                TapOn(session, pointer, "Sheet/socialConnectButton");
                visit(AnkorMenu::pageNames[page]);
                // The free spin, for what the wheel says it paid.
                if (page == 0 && TapOn(session, pointer, "Spin/ClaimButton", WHEEL_SPIN_SECONDS)) visit("Wheel won");
            }
        } else if (name == UpgradeMenu::NAME) {
            TourUpgrades(session, pointer, visit);
        } else if (name == AwayMenu::NAME) {
            TourAway(session, visit);
        } else {
            visit(name);
        }
        navigation.HideAll(FISHER_CATEGORY);
        Settle(session);
    }
    // Last, the outside services' own sheets over the main screen, as they ask: the store's
    // payment for its largest pack, then the social login; each is cancelled again.
    Scene& scene = session.GetScene();
    const std::vector<StoreProduct>& catalogue = session.Store().Catalogue();
    if (StoreSheet* sheet = SheetAtRoot<StoreSheet>(scene, "StoreSheet"); sheet != nullptr && !catalogue.empty()) {
        sheet->Ask(catalogue.back(), [](bool) {});
        Settle(session);
        visit("StoreSheet");
        sheet->CancelButton().Click();
        Settle(session);
    }
    if (SocialLoginSheet* sheet = SheetAtRoot<SocialLoginSheet>(scene, "SocialLoginSheet")) {
        sheet->Ask([](SocialLogin) {});
        Settle(session);
        visit("SocialLoginSheet");
        sheet->CancelButton().Click();
        Settle(session);
    }
    TourLevelEnd(session, visit);
}

}  // namespace ruvi
