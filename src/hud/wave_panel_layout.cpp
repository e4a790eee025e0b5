/*
 * Builds the object tree of the wave panel and stores handles to its parts in the WavePanel and
 * WaveItem components, which later drive them. BuildWavePanel creates the root and its component
 * first, then the badge row, the goal counter and the boss display on top. Badges all start at the
 * row's centre, and WavePanel::Start spreads them into their slots. Visibility is not decided here
 * but by the panel at run time.
 */
#include "hud/wave_panel_layout.h"

#include <string>

#include "hud/wave_item.h"
#include "hud/wave_panel.h"
#include "localization/ui/auto_localizator.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

// Shared by the badge row and the boss row, both hung from the top edge, so the boss badge centres
// exactly on the current badge.
constexpr float ROW_HEIGHT = 136;
constexpr float BADGE_SIZE = 124;
constexpr float BADGE_ICON_BOX = 72;
constexpr Vec2 BAR_SIZE{280, 34};
constexpr float RESTART_SIZE = 100;
constexpr Vec2 CENTRE{0.5f, 0.5f};

WaveItem& BuildBadge(GameObject& row, int slot) {
    GameObject& badge = UiBox(row, "Wave" + std::to_string(slot), {CENTRE, {0, 0}, {BADGE_SIZE, BADGE_SIZE}});
    // Badges let pointer input pass through; the restart button shares its place with the next
    // badge. The same group carries the alpha the panel fades.
    badge.AddComponent<CanvasGroup>().blocksRaycasts = false;
    auto& item = badge.AddComponent<WaveItem>();
    UiImage(badge, "Badge", {CENTRE, {0, 0}, {BADGE_SIZE, BADGE_SIZE}}, "badge");
    Image& icon = UiImage(badge, "FishIcon", {CENTRE, {0, 8}, {BADGE_ICON_BOX, BADGE_ICON_BOX}}, "");
    icon.color = Color::White();
    ShadowText& number = UiLabel(badge, "Number", {CENTRE, {0, -44}, {BADGE_SIZE, 44}}, 36,
                                 TextAlignment::MiddleCenter, HudColors::GOLD_LIGHT);
    item.waveNumber = &number;
    item.fishIcon = &icon;
    // WaveItem::Show hands this to the icon sizing with each new icon, so it matches the box built
    // above.
    item.iconBox = BADGE_ICON_BOX;
    return item;
}

// The boss countdown bar with its timer across.
void BuildBar(GameObject& parent, WavePanel& panel) {
    const TwoFillBar bar =
        UiTwoFillBar(parent, {"BossProgress", "Fill1", "Fill2", "BossTimer"}, {{0.5f, 0}, {0, 4}, BAR_SIZE}, 28);
    panel.bossProgress = &bar.frame.GetGameObject();
    // WavePanel::Update gives the two fills amounts that add up to 1: the time left and the time
    // gone.
    panel.bossProgressFill1 = &bar.left;
    panel.bossProgressFill2 = &bar.gone;
    panel.bossTimer = &bar.label.GetGameObject();
    panel.bossProgressTimerLabel = &bar.label;
}

// The boss display covers the whole panel: the boss badge in the current badge's place, the
// countdown bar or the boss-gone notice under it, and the restart button in the next badge's
// place (the last wave has no next badge).
void BuildBossDisplay(GameObject& root, Vec2 panelSize, WavePanel& panel) {
    GameObject& boss = UiBox(root, "BossWave", {CENTRE, {0, 0}, panelSize});
    GameObject& row = UiBox(boss, "Row", {{0.5f, 1}, {0, 0}, {panelSize.x, ROW_HEIGHT}});
    UiImage(row, "Badge", {CENTRE, {0, 0}, {BADGE_SIZE + 16, BADGE_SIZE + 16}}, "badge_boss");
    UiImage(row, "Icon", {CENTRE, {0, 4}, {76, 76}}, "icon_boss");
    panel.bossWave = &boss;

    BuildBar(boss, panel);
    // The object's name is its text key.
    ShadowText& gone = UiLabel(boss, "bossGone", {{0.5f, 0}, {0, 2}, {460, 44}}, 34, TextAlignment::MiddleCenter,
                               HudColors::PINK);
    gone.GetGameObject().AddComponent<AutoLocalizator>();
    panel.bossGone = &gone.GetGameObject();

    // One SLOT_STEP right of centre is slot 2, where the next badge stands.
    Image& restart = UiImage(row, "BossRestart", {CENTRE, {WavePanel::SLOT_STEP, 0}, {RESTART_SIZE, RESTART_SIZE}},
                             "", Color::Rgb(0xFF, 0x8C, 0x42), RESTART_SIZE / 2);
    restart.raycastTarget = true;
    UiImage(restart.GetGameObject(), "Icon", {CENTRE, {0, 0}, {70, 70}}, "icon_restart");
    // The listener holds a handle rather than a reference, so a click does nothing once the panel
    // no longer exists.
    Handle<WavePanel> target = &panel;
    restart.GetGameObject().AddComponent<Button>().AddListener([target] {
        if (WavePanel* p = target.Get()) p->RestartBossWave();
    });
    panel.bossRestart = &restart.GetGameObject();
}

}  // namespace

WavePanel& BuildWavePanel(GameObject& parent, const UiPlace& place, PlayerState& playerState) {
    WavePanel* made = nullptr;
    parent.GetScene().CreateObject("WavePanel", &parent, [&](GameObject& root) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.SetAnchor(place.anchor);
        // With the pivot equal to the anchor, the position is an offset between matching points:
        // an anchor of {0.5, 1} measures from the parent's top edge to the panel's top edge.
        rect.SetPivot(place.anchor);
        rect.SetSizeDelta(place.size);
        rect.SetAnchoredPosition(place.position);
        auto& panel = root.AddComponent<WavePanel>();
        // Set during construction, because OnEnable asserts this pointer and registers the panel
        // as an observer through it.
        panel.playerState = &playerState;
        made = &panel;

        GameObject& row = UiBox(root, "Badges", {{0.5f, 1}, {0, 0}, {place.size.x, ROW_HEIGHT}});
        // The current badge is drawn over its neighbours.
        for (int slot : {3, 0, 2, 1}) panel.waves[static_cast<size_t>(slot)] = &BuildBadge(row, slot);
        ShadowText& goal = UiLabel(root, "Goal", {{0.5f, 0}, {0, 0}, {300, 46}}, 38, TextAlignment::MiddleCenter);
        panel.goal = &goal;
        BuildBossDisplay(root, place.size, panel);
    });
    // This relies on CreateObject running the callback before it returns; that is where made is
    // set.
    return *made;
}

}  // namespace ruvi
