/*
 * Builds popups and animates them in and out. Activating the root starts the opening, and Close
 * starts the fade that ends in deactivation; both directions share one timer, advanced by Update,
 * and one Apply that sets transparency and scale. While active, the frame is in the scene's popup
 * stack if there is one. BuildPopup makes the objects, wires them into the frame and registers the
 * root with navigation under the category and name that closing uses.
 */
#include "screens/common/popup_frame.h"

#include <algorithm>

#include "hud/hud_widgets.h"
#include "hud/shadow_text.h"
#include "localization/ui/auto_localizator.h"
#include "platform/core/ease.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "screens/common/popup_stack.h"
#include "screens/common/screen_context.h"
#include "screens/common/screen_widgets.h"

namespace ruvi {

namespace {

constexpr float START_SCALE = 0.86f;
constexpr float TITLE_BAND = 130;
constexpr float MARGIN = 36;
constexpr float CLOSE_SIZE = 96;
constexpr Color BACKDROP = Color::Rgb(2, 12, 24, 170);
// Opaque: no text of the screen beneath may show through.
constexpr Color PANEL = Color::Rgb(0x0B, 0x36, 0x5A, 255);

}  // namespace

// Resets what an earlier close left behind, so the same popup can open again. It starts invisible
// at 0.86 scale, with the panel taking presses but not yet the backdrop.
void PopupFrame::OnEnable() {
    closing_ = false;
    elapsed_ = 0;
    if (group) group->interactable = true;
    CatchPointer(false, true);
    Apply(0);
    if (PopupStack* stack = PopupStack::Find(GetScene())) stack->Push(*this);
}

// Runs however the popup was hidden, with or without Close. The frame leaves the stack first, so
// listeners see the stack without it.
void PopupFrame::OnDisable() {
    closing_ = false;
    if (PopupStack* stack = PopupStack::Find(GetScene())) stack->Remove(*this);
    // Copied: a listener may add another (a screen wired up late).
    const auto listeners = hiddenListeners_;
    for (const auto& listener : listeners) listener();
}

// Only starts the fade: the object stays active until CLOSE_TIME has passed. A second call is
// ignored, so it cannot restart the timer.
void PopupFrame::Close() {
    if (!IsOpen()) return;
    closing_ = true;
    elapsed_ = 0;
    if (group) group->interactable = false;
    CatchPointer(false, false);
}

void PopupFrame::CatchPointer(bool backdropToo, bool panelToo) {
    if (group) group->blocksRaycasts = panelToo;
    if (backdrop) backdrop->raycastTarget = backdropToo;
}

bool PopupFrame::IsOpen() const {
    return GetGameObject().ActiveInHierarchy() && !closing_;
}

void PopupFrame::Update(float /*dt*/) {
    // Unscaled, so that popups still move while game time is slowed or stopped.
    const float real = GetScene().Time().unscaledDeltaTime;
    elapsed_ += real;
    if (!closing_) {
        Apply(std::min(1.0f, elapsed_ / OPEN_TIME));
        // Only from here on can a press beside the panel land on the backdrop.
        if (!IsOpening()) CatchPointer(true, true);
        return;
    }
    Apply(1 - std::min(1.0f, elapsed_ / CLOSE_TIME));
    if (elapsed_ >= CLOSE_TIME) {
        auto* navigation = GetScene().FindService<NavigationService>();
        // If navigation is absent or does not hide the popup, the root is switched off here;
        // otherwise it would stay active though invisible.
        if (navigation == nullptr || !navigation->Hide(category, name)) GetGameObject().SetActive(false);
    }
}

void PopupFrame::Apply(float progress) {
    if (group) group->alpha = std::clamp(progress, 0.0f, 1.0f);
    if (panel) {
        // OutBack overshoots, so the panel briefly grows past full size. On closing, progress 0.5
        // eases to 0.25, which gives a scale of 0.895.
        const float eased = Evaluate(closing_ ? Ease::InQuad : Ease::OutBack, progress);
        const float scale = START_SCALE + (1 - START_SCALE) * eased;
        panel->GetTransform().SetLocalScale({scale, scale, 1});
    }
}

Popup BuildPopup(const ScreenContext& context, const PopupLook& look) {
    GameObject& root = context.scene.CreateObject(look.name, &context.canvas, [](GameObject& o) {
        o.AddComponent<RectTransform>().Stretch();
        o.AddComponent<CanvasGroup>();
    });
    auto& frame = root.AddComponent<PopupFrame>();
    frame.category = look.category;
    frame.name = look.name;
    frame.group = root.GetComponent<CanvasGroup>();

    Image& backdrop = UiImage(root, "Backdrop", {}, "", BACKDROP);
    backdrop.Rect().Stretch();
    backdrop.raycastTarget = true;
    frame.backdrop = &backdrop;
    auto& backdropButton = backdrop.GetGameObject().AddComponent<Button>();
    backdropButton.disabledTint = Color::White();
    if (look.closeOnBackdrop) backdropButton.AddListener([&frame] { frame.Close(); });

    Image& panel = UiImage(root, "Panel", {{0.5f, 0.5f}, look.offset, look.size}, "", PANEL, 44);
    // The panel takes presses too, so a tap on it never counts as a tap beside it.
    panel.raycastTarget = true;
    frame.panel = &panel.GetGameObject();
    UiImage(panel.GetGameObject(), "Edge", {{0.5f, 1}, {0, -TITLE_BAND}, {look.size.x - 2 * MARGIN, 4}}, "",
            HudColors::AQUA.WithAlpha(0.5f));

    const std::string titleName = look.titleKey.empty() ? std::string("Title") : look.titleKey;
    // Leaves 132 free on both sides, though the button is only on the right, so the title stays
    // centred: a 900 wide panel gives it 636.
    ShadowText& title = UiLabel(panel.GetGameObject(), titleName,
                                {{0.5f, 1}, {0, -20}, {look.size.x - 2 * (CLOSE_SIZE + MARGIN), TITLE_BAND - 30}}, 58,
                                TextAlignment::MiddleCenter, HudColors::GOLD_LIGHT);
    title.outline = 3;
    if (!look.titleKey.empty()) title.GetGameObject().AddComponent<AutoLocalizator>();

    if (look.closeButton) {
        Button& close = UiIconButton(context, panel.GetGameObject(), "Close",
                                     {{1, 1}, {-18, -18}, {CLOSE_SIZE, CLOSE_SIZE}}, "icon_close");
        close.AddListener([&frame] { frame.Close(); });
    }

    GameObject& body = UiBox(panel.GetGameObject(), "Body", {});
    auto& bodyRect = *body.GetComponent<RectTransform>();
    // Stretched with insets: on a 1000 high panel the body is 798 high and, moved down by 65,
    // starts 166 below the top and ends 36 above the bottom.
    bodyRect.SetAnchors({0, 0}, {1, 1});
    bodyRect.SetPivot({0.5f, 0.5f});
    bodyRect.SetSizeDelta({-2 * MARGIN, -(TITLE_BAND + 2 * MARGIN)});
    bodyRect.SetAnchoredPosition({0, -TITLE_BAND / 2});

    context.navigation.Register(look.category, look.name, root);
    // Hidden until it is activated, which runs OnEnable and so the opening.
    root.SetActive(false);
    return {root, frame, panel.GetGameObject(), body, title};
}

}  // namespace ruvi
