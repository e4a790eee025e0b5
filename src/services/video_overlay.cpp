/*
 * Builds a full-screen panel once and afterwards only mirrors the ad network's state onto it.
 * Create lays out the labels, bar and close button and keeps pointers to the parts that change.
 * From then on Update calls Refresh, which polls the network each frame, shows or hides the panel
 * to match and rewrites texts and bar. The close button goes the same way round: it tells the
 * network, and the panel follows from the network's answer.
 */
#include "services/video_overlay.h"

#include <fmt/format.h>

#include <cmath>

#include "localization/localization.h"
#include "platform/core/scene.h"
#include "platform/services/local_ad_network.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ruvi {
namespace {

constexpr Color PANEL_COLOR = Color::Rgb(6, 16, 32, 240);
constexpr Color BAR_BACK_COLOR = Color::Rgb(40, 56, 84);
constexpr Color BAR_COLOR = Color::Rgb(255, 196, 64);

// A child laid out at a point of its parent: anchor and pivot at `anchor`, `position` from it.
RectTransform& Place(GameObject& object, Vec2 anchor, Vec2 position, Vec2 size) {
    // Using one point for anchor and pivot measures the offset from matching points of child and
    // parent: {1, 1} with {-48, -48} insets the child's corner 48 units from the parent's same
    // corner.
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchor(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Text& AddLabel(Scene& scene, GameObject& parent, const char* name, Vec2 position, float fontSize, std::string text) {
    // Filled inside the callback, which has to run before CreateObject returns, as the pointer is
    // dereferenced right after.
    Text* label = nullptr;
    scene.CreateObject(name, &parent, [&](GameObject& object) {
        Place(object, {0.5f, 0.5f}, position, {900, fontSize * 1.5f});
        label = &object.AddComponent<Text>();
        label->fontSize = fontSize;
        label->SetText(std::move(text));
    });
    return *label;
}

}  // namespace

VideoOverlay& VideoOverlay::Create(Scene& scene, LocalAdNetwork& network) {
    VideoOverlay* overlay = nullptr;
    scene.CreateObject("VideoOverlay", nullptr, [&](GameObject& root) {
        root.AddComponent<Canvas>().sortingOrder = SORTING_ORDER;
        overlay = &root.AddComponent<VideoOverlay>();
        overlay->network_ = &network;
        overlay->panel_ = &scene.CreateObject("Panel", &root, [&](GameObject& panel) {
            panel.AddComponent<RectTransform>().Stretch();
            // Catches every touch, so the game below cannot be played through the video.
            panel.AddComponent<Image>().color = PANEL_COLOR;
            // Only the panel is switched off, not the root that carries this component, so Update
            // can bring it back when a video starts.
            panel.SetActive(false);
        });
        GameObject& panel = *overlay->panel_;
        overlay->title_ = &AddLabel(scene, panel, "Title", {0, 380}, 96, "");
        overlay->explanation_ = &AddLabel(scene, panel, "Explanation", {0, 230}, 44, "");
        // Replaces AddLabel's one-line height, 44 * 1.5 = 66, with 200 to leave room for a longer
        // text.
        overlay->explanation_->GetGameObject().GetComponent<RectTransform>()->SetSizeDelta({900, 200});
        overlay->countdown_ = &AddLabel(scene, panel, "Countdown", {0, 20}, 180, "");
        GameObject& bar = scene.CreateObject("Bar", &panel, [&](GameObject& object) {
            Place(object, {0.5f, 0.5f}, {0, -200}, {720, 36});
            auto& back = object.AddComponent<Image>();
            back.color = BAR_BACK_COLOR;
            back.cornerRadius = 18;
            back.raycastTarget = false;
        });
        scene.CreateObject("Fill", &bar, [&](GameObject& fill) {
            fill.AddComponent<RectTransform>().Stretch();
            overlay->progress_ = &fill.AddComponent<Image>();
            overlay->progress_->color = BAR_COLOR;
            overlay->progress_->cornerRadius = 18;
            overlay->progress_->fillMethod = Image::FillMethod::Horizontal;
            overlay->progress_->fillAmount = 0;
            overlay->progress_->raycastTarget = false;
        });
        scene.CreateObject("Close", &panel, [&](GameObject& close) {
            Place(close, {1, 1}, {-48, -48}, {128, 128});
            close.AddComponent<Image>().sprite = "icon_close";
            overlay->closeButton_ = &close.AddComponent<Button>();
            // Hides nothing itself; the next Refresh does that once the network stops playing.
            overlay->closeButton_->AddListener([&network] { network.CloseVideo(); });
        });
    });
    return *overlay;
}

bool VideoOverlay::IsShown() const {
    return panel_->ActiveSelf();
}

void VideoOverlay::Update(float /*dt*/) {
    Refresh();
}

void VideoOverlay::Refresh() {
    const bool playing = network_->IsPlaying();
    if (panel_->ActiveSelf() != playing) {
        panel_->SetActive(playing);
    }
    if (!playing) return;
    // In the language of the moment, whichever it was when the overlay was made.
    title_->SetText(Localization::GetString("rewardedBreakTitle"));
    explanation_->SetText(Localization::GetString("rewardedBreakText"));
    const float left = network_->SecondsLeft();
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when no time is left.
    countdown_->SetText(fmt::format("{}", static_cast<int>(std::ceil(left))));
    const float length = network_->Settings().videoSeconds;
    // The played share: with 7.5 of 30 seconds left the bar is at 0.75. A length of zero would
    // divide by zero, so it counts as full.
    progress_->fillAmount = length > 0 ? 1.0f - left / length : 1.0f;
}

}  // namespace ruvi
