/*
 * Shows and hides a full-canvas dim by asking ScenePause on each Update, instead of being told
 * about changes. Create puts the component on the canvas root and the dim below it, and Update
 * switches the dim alone, so the root stays active and can bring it back. A tap lifts the player's
 * hold, and the next Update hides the dim if nothing else holds for the player.
 */
#include "screens/desktop/pause_layer.h"

#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/common/screen_context.h"
#include "services/scene_pause.h"
#include "services/video_overlay.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr Color DIM = Color::Rgb(4, 14, 28, 170);
constexpr Vec2 CENTRE{0.5f, 0.5f};

}  // namespace

PauseLayer& PauseLayer::Create(const ScreenContext& context, ScenePause& pause) {
    PauseLayer* layer = nullptr;
    context.scene.CreateObject("PauseCanvas", nullptr, [&](GameObject& root) {
        auto& canvas = root.AddComponent<Canvas>();
        canvas.sortingOrder = SORTING_ORDER;
        layer = &root.AddComponent<PauseLayer>();
        layer->pause_ = &pause;
        layer->canvas_ = &canvas;
        Image& dim = UiImage(root, "Paused", {}, "", DIM);
        dim.Rect().Stretch();
        // Takes every press, so nothing is played through the pause; a tap goes on.
        dim.raycastTarget = true;
        // Lifts the Player reason alone, so a hold by the window stays. The pause is captured by
        // reference and has to outlive the button.
        dim.GetGameObject().AddComponent<Button>().AddListener([&pause] { pause.Lift(PauseReason::Player); });
        ShadowText& word = UiLocalizedLabel(dim.GetGameObject(), "Paused", {CENTRE, {0, 80}, {1000, 200}}, 150,
                                            TextAlignment::MiddleCenter, HudColors::GOLD_LIGHT);
        word.outline = 4;
        UiLocalizedLabel(dim.GetGameObject(), "pausedHint", {CENTRE, {0, -70}, {1000, 90}}, 50,
                         TextAlignment::MiddleCenter);
        layer->panel_ = &dim.GetGameObject();
        dim.GetGameObject().SetActive(false);
    });
    return *layer;
}

bool PauseLayer::IsShown() const {
    return panel_ && panel_->ActiveSelf();
}

void PauseLayer::Update(float /*dt*/) {
    const bool shown = pause_->HeldForPlayer();
    if (panel_->ActiveSelf() != shown) panel_->SetActive(shown);
    // Over a playing video, which stands still with the game.
    const bool overVideo = pause_->Holds(PauseReason::Video);
    // Set anew on each Update, so the layer drops back under the popups at 40 once the video's
    // hold is gone.
    canvas_->sortingOrder = overVideo ? VideoOverlay::SORTING_ORDER + 1 : SORTING_ORDER;
}

}  // namespace ruvi
