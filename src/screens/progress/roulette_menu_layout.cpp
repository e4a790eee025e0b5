// The lucky wheel's screen: the jackpot over the two wheels, their sectors and the spin buttons.
#include <cmath>
#include <string>

#include "localization/ui/auto_localizator.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/common/screen_context.h"
#include "screens/progress/roulette_menu.h"
#include "ui_kit/claim_buttons.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr Vec2 WHEEL_AT{0, 30};
// The wheels are drawn at this scale to fit the bar's page.
constexpr float WHEELS_SCALE = 0.88f;
constexpr float OUTER_SIZE = 840;
constexpr float INNER_SIZE = 470;
// Measured from the wheel's centre to the middle of a label box. A box 150 high at 318 covers 243
// to 393, between the inner wheel's edge at 235 and the outer edge at 420.
constexpr float OUTER_LABEL_RADIUS = 318;
constexpr float INNER_LABEL_RADIUS = 146;

struct SectorLook {
    const char* textKey;
    const char* icon;
};

// Gives a prize kind its label key and icon. The pointers refer to string literals, so they stay
// valid after the return; the last return covers a value that no case names.
SectorLook LookOf(RouletteReward kind) {
    switch (kind) {
        case RouletteReward::CRIT:
            return {"wheelCrit", "icon_crit"};
        case RouletteReward::FISH:
            return {"wheelFish", "icon_fish_value"};
        case RouletteReward::MONEY:
            return {"wheelMoney", "icon_money"};
        case RouletteReward::SPIN:
            return {"wheelSpin", "icon_wheel"};
        case RouletteReward::JACKPOT:
            return {"wheelJackpot", "badge"};
        case RouletteReward::PEARL:
            return {"wheelPearl", "icon_pearl"};
    }
    return {"", ""};
}

// A sector's content at the middle of its slice, turned so that its top faces outwards: sector s
// spans 45 s .. 45 s + 45 degrees clockwise from the top.
GameObject& SectorBox(GameObject& wheel, int sector, float radius, Vec2 size) {
    // The extra 22.5 is half a slice. Sector 2 has its middle at 112.5 degrees, which at radius
    // 318 lies at about x 294, y -122.
    const float clockwise = 45.0f * static_cast<float>(sector) + 22.5f;
    const float radians = clockwise * 3.14159265f / 180.0f;
    // The angle runs clockwise from the top, so sine gives x and cosine gives y, the reverse of
    // the usual order.
    GameObject& box = UiBox(wheel, "Sector" + std::to_string(sector),
                            {{0.5f, 0.5f}, {radius * std::sin(radians), radius * std::cos(radians)}, size});
    box.GetTransform().SetLocalRotation(-clockwise);
    return box;
}

}  // namespace

// Creates the wheel's objects and hands the menu its handles. The sector boxes must be added in
// sector order, because the menu finds them by the number from SectorOf.
RouletteMenu& BuildRouletteMenu(const ScreenContext& context, GameObject& page) {
    auto& menu = page.AddComponent<RouletteMenu>();
    // The menu keeps plain pointers to these services, so they have to outlive it.
    menu.playerState = &context.state;
    menu.sound = &context.sound;
    menu.random = &context.random;

    GameObject& jackpot = UiBox(page, "Jackpot", {{0.5f, 1}, {0, 0}, {700, 100}});
    UiLocalizedLabel(jackpot, "Jackpot", {{0, 0.5f}, {0, 0}, {330, 100}}, 50, TextAlignment::MiddleRight,
                     HudColors::GOLD_LIGHT);
    menu.JackPotPearl =
        &UiImage(jackpot, "JackPotPearl", {{0.5f, 0.5f}, {60, 0}, {96, 96}}, "icon_pearl").GetGameObject();
    ShadowText& jackpotText = UiLabel(jackpot, "Value", {{1, 0.5f}, {0, 0}, {230, 100}}, 64, TextAlignment::MiddleLeft,
                                      HudColors::PEARL_LILAC);
    jackpotText.outline = 3;
    menu.jackpotText = &jackpotText;

    // A common parent without a size of its own: its scale shrinks wheels, hub, pointers and rim
    // pearls together, so the sizes and radii below are in unscaled units.
    GameObject& wheels = UiBox(page, "Wheels", {{0.5f, 0.5f}, WHEEL_AT, {0, 0}});
    wheels.GetTransform().SetLocalScale({WHEELS_SCALE, WHEELS_SCALE, 1});
    GameObject& outer =
        UiImage(wheels, "WheelOuter", {{0.5f, 0.5f}, {0, 0}, {OUTER_SIZE, OUTER_SIZE}}, "wheel_outer").GetGameObject();
    GameObject& inner =
        UiImage(wheels, "WheelInner", {{0.5f, 0.5f}, {0, 0}, {INNER_SIZE, INNER_SIZE}}, "wheel_inner").GetGameObject();
    menu.wheelOuter = &outer;
    menu.wheelInner = &inner;
    for (int s = 0; s < RouletteMenu::SECTORS; ++s) {
        // The labels come from the same arrays that DoReward pays by, so changing a prize or
        // multiplier there changes the picture as well.
        const RouletteReward kind = RouletteMenu::rewards[static_cast<size_t>(s)];
        const SectorLook sector = LookOf(kind);
        GameObject& box = SectorBox(outer, s, OUTER_LABEL_RADIUS, {230, 150});
        UiImage(box, "Icon", {{0.5f, 1}, {0, 0}, {72, 72}}, sector.icon);
        ShadowText& label =
            UiLocalizedLabel(box, sector.textKey, {{0.5f, 0}, {0, 6}, {230, 70}}, 34, TextAlignment::MiddleCenter);
        label.turnsWithObject = true;
        label.wrap = false;
        label.minFontSize = 26;
        // The index in this list is the sector number; StopOuter uses it to highlight the box
        // where the wheel stopped.
        menu.rewards2.push_back(&box);
        // PEARL appears once in the rewards, at sector 7, so this is set a single time. Pearls won
        // outside the jackpot fly from here.
        if (kind == RouletteReward::PEARL) menu.PearlsSector = &box;

        GameObject& multiplier = SectorBox(inner, s, INNER_LABEL_RADIUS, {120, 80});
        ShadowText& text = UiLabel(multiplier, "Mult", {{0.5f, 0.5f}, {0, 0}, {120, 80}}, 52,
                                   TextAlignment::MiddleCenter, HudColors::GOLD_LIGHT);
        text.SetText("x" + std::to_string(RouletteMenu::rewardMult[static_cast<size_t>(s)]));
        text.turnsWithObject = true;
        menu.rewards1.push_back(&multiplier);
    }
    UiImage(wheels, "Hub", {{0.5f, 0.5f}, {0, 0}, {120, 120}}, "icon_pearl");
    // The pointers hang under `wheels`, not under a wheel, so they stay still at the top while the
    // wheels turn. Their centres lie at 400 and 225, just inside each rim.
    UiImage(wheels, "PointerOuter", {{0.5f, 0.5f}, {0, OUTER_SIZE / 2 - 20}, {90, 105}}, "wheel_pointer");
    UiImage(wheels, "PointerInner", {{0.5f, 0.5f}, {0, INNER_SIZE / 2 - 10}, {60, 70}}, "wheel_pointer");
    // Pearls around the rim that fly into the jackpot after each spin.
    for (int i = 0; i < 6; ++i) {
        // These angles run counterclockwise from the right, from 200 to 340 in steps of 28, so the
        // six pearls lie along the lower side. At radius 450 they are just outside the rim at 420;
        // the first is at about x -423, y -154.
        const float radians = (200.0f + 28.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        const Vec2 at{450 * std::cos(radians), 450 * std::sin(radians)};
        menu.Pearls.push_back(
            &UiImage(wheels, "Pearl" + std::to_string(i), {{0.5f, 0.5f}, at, {48, 48}}, "icon_pearl").GetGameObject());
    }

    ShadowText& prize =
        UiLabel(page, "Prize", {{0.5f, 0}, {0, 160}, {1000, 70}}, 48, TextAlignment::MiddleCenter, HudColors::SUN_YELLOW);
    prize.minFontSize = 30;
    menu.prizeText = &prize;

    ClaimButtons& spin =
        UiClaimButtons(context, page, "Spin", {{0.5f, 0}, {0, 0}, {1040, 150}}, "roulette", "Free spin");
    // One of the two is shown at a time, in the same place.
    for (Button* button : {spin.claim.Get(), spin.video.Get()}) {
        auto& rect = *button->GetGameObject().GetComponent<RectTransform>();
        // Both buttons get the same middle anchor, pivot and zero offset, so switching between
        // them does not move the button on screen.
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition({0, 0});
    }
    // The name is set before the localizer is added, so the component finds it in place from the
    // start.
    spin.videoLabel->GetGameObject().SetName("Spin");
    spin.videoLabel->GetGameObject().AddComponent<AutoLocalizator>();
    // The plain claim goes through Spin, which must first take a free spin; the video goes
    // straight to DoSpin.
    spin.onClaim = [&menu] { menu.Spin(); };
    spin.onVideoReward = [&menu] { menu.DoSpin(); };
    menu.spinButtons = &spin;
    return menu;
}

}  // namespace ruvi
