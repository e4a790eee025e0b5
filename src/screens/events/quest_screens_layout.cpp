/*
 * Builds the popups of the quest screen and the reward screen and wires their widgets to the menu
 * components. Both start from the same panel and quest face, then add their own lower part: a
 * progress bar with OK and Skip, or a done line with the claim buttons. The component is added
 * last, because the widgets must exist before its fields can point at them, and its fields must be
 * set before it wakes.
 */
#include "screens/events/quest_screens_layout.h"

#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/common/screen_context.h"
#include "screens/events/quest_menu.h"
#include "screens/events/reward_menu.h"
#include "ui_kit/claim_buttons.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/progress_bar.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr Vec2 PANEL{900, 940};
constexpr float BODY_WIDTH = 828;
// OK and Skip stand at -210 and 210 when paired: 420 between them less a width of 380 leaves a gap
// of 40. A wider button needs both offsets changed, here and in QuestMenu's PAIRED_X.
constexpr Vec2 BUTTON{380, 132};

// The task in words and the pearls it pays, shared by both screens.
struct QuestFace {
    ShadowText& desc;
    ShadowText& reward;
};

QuestFace BuildQuestFace(GameObject& body) {
    ShadowText& desc = UiLabel(body, "Desc", {{0.5f, 1}, {0, -10}, {BODY_WIDTH, 210}}, 54, TextAlignment::MiddleCenter);
    desc.wrap = true;
    GameObject& row = UiBox(body, "Reward", {{0.5f, 1}, {0, -250}, {BODY_WIDTH, 130}});
    UiImage(row, "Pearl", {{0.5f, 0.5f}, {-80, 0}, {118, 118}}, "icon_pearl");
    // Placed 828 / 2 - 10 = 404 from the row's left edge, just short of its middle, and
    // left-aligned, so a longer number grows away from the pearl.
    ShadowText& reward = UiLabel(row, "Value", {{0, 0.5f}, {BODY_WIDTH / 2 - 10, 0}, {300, 120}}, 72,
                                 TextAlignment::MiddleLeft, HudColors::PEARL_LILAC);
    reward.outline = 3;
    return {desc, reward};
}

// The screen's component on an object of its own under `holder`, wired to the popup and the face
// both screens share; `more` sets the rest before the component wakes.
template <typename Menu, typename More>
Menu& AddQuestScreen(const ScreenContext& context, GameObject& holder, const char* name, const Popup& popup,
                     const QuestFace& face, More more) {
    // Set inside the setup callback and dereferenced after CreateObject, so the callback has to
    // run before that call returns.
    Menu* menu = nullptr;
    context.scene.CreateObject(name, &holder, [&](GameObject& o) {
        auto& m = o.AddComponent<Menu>();
        m.playerState = &context.state;
        m.navigation = &context.navigation;
        m.frame = &popup.frame;
        m.title = &popup.title;
        m.desc = &face.desc;
        m.rewardText = &face.reward;
        // Must stay inside the callback: RewardMenu's Awake hooks the claim buttons only if they
        // are already set.
        more(m);
        menu = &m;
    });
    return *menu;
}

}  // namespace

QuestMenu& BuildQuestMenu(const ScreenContext& context, GameObject& holder) {
    const Popup popup = BuildPopup(context, PopupLook{QuestMenu::NAME, PANEL, {0, -40}, "", true, true});
    const QuestFace face = BuildQuestFace(popup.body);
    ProgressBar& progress = UiProgressBar(popup.body, "Progress", {{0.5f, 1}, {0, -430}, {700, 72}}, 38);
    // The label starts empty because QuestMenu::UpdateData writes "OK" or "Rate" into it, and also
    // moves the button aside when Skip is shown.
    const TextButton ok = UiTextButton(context, popup.body, "OK", {{0.5f, 0}, {0, 10}, BUTTON}, "button_green", "", 50);
    const TextButton skip =
        UiTextButton(context, popup.body, "Skip", {{0.5f, 0}, {210, 10}, BUTTON}, "button_gray", "Skip", 44);

    QuestMenu& menu = AddQuestScreen<QuestMenu>(context, holder, "QuestMenu", popup, face, [&](QuestMenu& m) {
        m.claimText = &ok.label;
        m.progress = &progress;
        m.skipButton = &skip.face.GetGameObject();
        m.okButton = ok.face.GetGameObject().GetComponent<RectTransform>();
    });
    // The menu lives on a different object from the buttons, so the listeners hold a handle and a
    // press does nothing once the menu is gone.
    Handle<QuestMenu> target = &menu;
    ok.button.AddListener([target] {
        if (QuestMenu* m = target.Get()) m->OK();
    });
    skip.button.AddListener([target] {
        if (QuestMenu* m = target.Get()) m->Skip();
    });
    return menu;
}

RewardMenu& BuildRewardMenu(const ScreenContext& context, GameObject& holder) {
    const Popup popup = BuildPopup(context, PopupLook{RewardMenu::NAME, PANEL, {0, -40}, "", true, true});
    const QuestFace face = BuildQuestFace(popup.body);
    ShadowText& done = UiLocalizedLabel(popup.body, "taskDone", {{0.5f, 1}, {0, -410}, {BODY_WIDTH, 90}}, 46,
                                        TextAlignment::MiddleCenter, HudColors::SUN_YELLOW);
    done.outline = 3;
    // No listeners are added here: RewardMenu's Awake sets what the plain claim and the watched
    // video do.
    ClaimButtons& buttons = UiClaimButtons(context, popup.body, "Claim", {{0.5f, 0}, {0, 10}, {BODY_WIDTH, BUTTON.y}},
                                           RewardMenu::VIDEO_PLACEMENT, "");

    return AddQuestScreen<RewardMenu>(context, holder, "RewardMenu", popup, face,
                                      [&](RewardMenu& m) { m.buttons = &buttons; });
}

}  // namespace ruvi
