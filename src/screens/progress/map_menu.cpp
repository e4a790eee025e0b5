/*
 * Runs the map screen: the picture with the boat, the strip of map buttons, the sign at the next
 * stop and the experience panel. A tap goes to Travel, which only advances the player state;
 * OnNextLevel then hops the boat on the same picture through UpdateMap, or changes the picture
 * through MoveOn. Both moves finish in EndMove, which closes the popup. `moving_` marks a move
 * under way and holds off further taps, and `isFirstRun` makes the boat jump to its stop instead
 * of hopping there after Init.
 */
#include "screens/progress/map_menu.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "localization/localization.h"
#include "platform/audio/sound_service.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/tween_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "screens/common/screen_context.h"
#include "screens/progress/home_menu.h"
#include "screens/progress/map_item.h"
#include "state/player_state.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

MapMenu* MapMenu::instance = nullptr;

namespace {

constexpr Vec2 PANEL_SIZE{1040, 1860};
constexpr float STRIP_HEIGHT = 120;
constexpr Vec2 MAP_BUTTON{130, 110};
constexpr float FIRST_BUTTON_X = -320;  // button 3 then stands at 130, where a move brings it in
constexpr float STRIP_SHIFT = 170;      // centres the three buttons shown
constexpr Vec2 BILLBOARD_SIZE{300, 170};
// How far from the next point the sign may stand, and where around it.
constexpr float BILLBOARD_REACH = 200;
// The margin about the next point's centre when sign places are scored, wider than the 32 units
// the drawn point reaches.
constexpr float POINT_RADIUS = 50;

// How close the rectangle about `centre` comes to the point (0 when it covers it).
float Gap(Vec2 centre, Vec2 half, Vec2 point) {
    // Only the distance beyond an edge counts. For a rectangle at (0, 0) with half size (150, 85),
    // the point (250, 40) gives dx 100 and dy 0, so a gap of 100.
    const float dx = std::max(std::abs(point.x - centre.x) - half.x, 0.0f);
    const float dy = std::max(std::abs(point.y - centre.y) - half.y, 0.0f);
    return std::sqrt(dx * dx + dy * dy);
}

RectTransform& RectOf(GameObject& object) {
    return *object.GetComponent<RectTransform>();
}

}  // namespace

MapMenu::~MapMenu() {
    if (instance == this) instance = nullptr;
}

void MapMenu::Awake() {
    // Subscribed for the screen's whole life, not just while it shows, so the callbacks check for
    // themselves whether it is active. BuildMapMenu sets `playerState` after adding the component,
    // so Awake has to run later than that.
    subs_.Add(playerState->waveObservers, static_cast<IWaveObserver*>(this));
    Localization::AddObserver(this);
}

void MapMenu::OnDestroy() {
    Localization::RemoveObserver(this);
}

void MapMenu::OnEnable() {
    moving_ = false;
    // Rebuilding at each showing takes in the level changes made while the screen was hidden.
    Init();
    UpdateExp();
}

void MapMenu::OnDisable() {
    // A move cut short by a close lands where it was going: the next showing rebuilds all.
    moving_ = false;
}

int MapMenu::ContentLevel() const {
    const int count = static_cast<int>(globalConfig->levels.size());
    // The level number may run past the content and wraps round: with 20 levels, 43 gives 3. %
    // keeps the sign, so -1 needs the correction below to become 19. There must be at least one
    // level.
    const int level = playerState->levelNumber % count;
    return level < 0 ? level + count : level;
}

void MapMenu::SetButtonLabel(GameObject& button, int mapNumber) {
    if (auto* label = button.GetComponentInChildren<ShadowText>(true)) label->SetText("#" + std::to_string(mapNumber));
}

void MapMenu::Init() {
    // Makes UpdateMap put the boat straight on its stop; its old position belongs to the previous
    // picture.
    isFirstRun = true;
    const int map = playerState->GetLevel(0).mapNumber;
    for (int i = 0; i < MAP_BUTTONS; ++i) {
        GameObject* button = mapButtons[static_cast<size_t>(i)].Get();
        if (button == nullptr) continue;
        // Maps count from 0 and labels from 1: on map 2 the buttons read "#3", "#4", "#5" and so
        // on.
        SetButtonLabel(*button, map + i + 1);
        // Three buttons are on view; what lies beyond them stays unseen until MoveOn fades it in.
        if (i >= 3) button->GetComponent<CanvasGroup>()->alpha = 0;
    }
    if (MapItem* old = activeMap.Get()) {
        // Hidden at once, so the old picture cannot show beside the new one, whenever Destroy
        // takes effect.
        old->GetGameObject().SetActive(false);
        GetScene().Destroy(old->GetGameObject());
    }
    // If UpdateMapImage then finds no picture for this map, the null makes UpdateMap return
    // without touching anything.
    activeMap = nullptr;
    UpdateMapImage(map);
    UpdateMap();
}

void MapMenu::UpdateMapImage(int mapNumber) {
    GameObject* root = mapRoot.Get();
    if (root == nullptr || mapNumber < 0 || mapNumber >= static_cast<int>(globalConfig->maps.size())) return;
    GameObject* map = GetScene().Instantiate(globalConfig->maps[static_cast<size_t>(mapNumber)], root);
    if (map == nullptr) return;
    // Puts the picture behind the boat and the sign, which are children of the same root.
    map->SetAsFirstSibling();
    activeMap = map->GetComponent<MapItem>();
    for (const Handle<MapPoint>& point : activeMap->points) {
        // The points share this listener without passing a level, because UpdateMap makes only the
        // next one pressable.
        if (point) point->button->AddListener([this] { Travel(); });
    }
}

void MapMenu::PlaceShip(Vec2 target) {
    if (GameObject* ship = shipButton.Get()) RectOf(*ship).SetAnchoredPosition(target);
}

// Colours the points for the current level, brings the boat to its stop, then offers the way on if
// the level is complete. During a hop `moving_` keeps the value Travel gave it, so no way on is
// offered until the next repaint.
void MapMenu::UpdateMap() {
    MapItem* map = activeMap.Get();
    GameObject* ship = shipButton.Get();
    if (map == nullptr || ship == nullptr) return;
    const int level = ContentLevel();
    // Stays -1 when the level after this one has no point on the picture.
    int next = -1;
    bool hopping = false;
    for (size_t k = 0; k < map->points.size(); ++k) {
        MapPoint* point = map->points[k].Get();
        if (point == nullptr) continue;
        if (point->levelNumber < level) point->image->color = map->completeLocationSprite;
        if (point->levelNumber > level) point->image->color = map->nextLocationSprite;
        if (point->levelNumber == level) {
            point->image->color = map->currentLocationSprite;
            sound->Play("map_move", 1, 1);
            const Vec2 at = RectOf(point->GetGameObject()).AnchoredPosition();
            // The boat stands to the left of its stop, so it does not cover the point.
            const Vec2 target{at.x - SHIP_OFFSET, at.y};
            const Vec2 now = RectOf(*ship).AnchoredPosition();
            // Half a unit of slack keeps rounding from starting a hop to the place where the boat
            // already is.
            if (std::abs(now.x - target.x) > 0.5f || std::abs(now.y - target.y) > 0.5f) {
                if (isFirstRun) {
                    PlaceShip(target);
                } else {
                    hopping = true;
                    TweenManager& tweens = GetScene().Tweens();
                    Sequence hop = tweens.NewSequence();
                    // The boat swells, shrinks to nothing, changes place while it cannot be seen,
                    // then swells again and settles at full size. EndMove comes last, so the popup
                    // closes only after the arrival.
                    hop.Append(tweens.Scale(*ship, 1.3f, HOP_STEP)).Append(tweens.Scale(*ship, 0.0f, HOP_STEP));
                    hop.AppendCallback([this, target] { PlaceShip(target); });
                    hop.Append(tweens.Scale(*ship, 1.3f, HOP_STEP)).Append(tweens.Scale(*ship, 1.0f, HOP_STEP));
                    hop.AppendCallback([this] { EndMove(); });
                }
            }
        }
        // Off for each point first; the next one is switched on again below if the player may
        // travel.
        point->button->interactable = false;
        if (point->levelNumber == level + 1) next = static_cast<int>(k);
    }
    isFirstRun = false;
    // Without a hop nothing would reach EndMove from here, so the flag has to be cleared now or
    // later taps would be ignored.
    if (!hopping) moving_ = false;

    for (const Handle<GameObject>& button : mapButtons) {
        if (GameObject* live = button.Get()) live->GetComponent<Button>()->interactable = false;
    }
    if (map->glowPoint) map->glowPoint->SetActive(false);
    if (glowButton) glowButton->SetActive(false);
    if (billboard) billboard->GetGameObject().SetActive(false);

    // While the level is unfinished or the boat is hopping, the glows, the sign and the buttons
    // stay off.
    if (!playerState->isLevelComplete || moving_) return;
    if (next < 0) {
        // The next level lies on another map, so button 1, the one after the current map, becomes
        // the way on.
        GameObject* nextMap = mapButtons[1].Get();
        if (glowButton && nextMap != nullptr) {
            // The order matters: the glow goes to the front first and the button after it, so the
            // button ends up over its glow.
            glowButton->SetAsLastSibling();
            nextMap->SetAsLastSibling();
            nextMap->GetComponent<Button>()->interactable = true;
            RectOf(*glowButton).SetAnchoredPosition(RectOf(*nextMap).AnchoredPosition());
            glowButton->SetActive(true);
        }
        return;
    }
    MapPoint& target = *map->points[static_cast<size_t>(next)];
    target.button->interactable = true;
    const Vec2 at = RectOf(target.GetGameObject()).AnchoredPosition();
    if (map->glowPoint) {
        RectOf(*map->glowPoint).SetAnchoredPosition(at);
        map->glowPoint->SetActive(true);
        // Under the points, over the picture.
        map->glowPoint->SetSiblingIndex(1);
    }
    if (MapBillboard* sign = billboard.Get()) {
        std::vector<Vec2> route;
        for (const Handle<MapPoint>& point : map->points) {
            if (point) route.push_back(RectOf(point->GetGameObject()).AnchoredPosition());
        }
        // Points are placed from the picture's centre, so half its size gives the bounds on either
        // side.
        const Vec2 mapHalf = RectOf(*mapRoot).SizeDelta() * 0.5f;
        // The next level's own sign: its number as the player counts, and its waves.
        sign->title2->SetText(Localization::GetStringWithInt("mapLevel", playerState->levelNumber + 2));
        // GetLevel counts from the current level, so 1 is the level the sign points to.
        sign->waves->SetText(
            Localization::GetStringWithInt("mapWaves", static_cast<int>(playerState->GetLevel(1).waves.size())));
        RectOf(sign->GetGameObject())
            .SetAnchoredPosition(SignPlace(at, route, RectOf(*ship).AnchoredPosition(), mapHalf, BILLBOARD_SIZE * 0.5f));
        sign->GetGameObject().SetActive(true);
        sign->GetGameObject().SetAsLastSibling();
    }
}

// Scores 32 candidate places by their smallest gap to whatever must stay uncovered and returns the
// one with the largest score. On a tie the earlier candidate stays, so the nearer ring wins over
// the farther one.
Vec2 MapMenu::SignPlace(Vec2 next, const std::vector<Vec2>& route, Vec2 ship, Vec2 mapHalf, Vec2 signHalf) {
    // Around the next point, inside the chart, where the sign keeps farthest from the stops, the
    // dotted way between them and the boat.
    std::vector<Vec2> keepClear = {ship};
    for (size_t i = 0; i < route.size(); ++i) {
        keepClear.push_back(route[i]);
        // The last stop has no way onward, and leaving here keeps route[i + 1] within the list.
        if (i + 1 == route.size()) break;
        // Seven points, at 1/8 to 7/8 of the way, stand in for the line between two stops.
        for (int step = 1; step < 8; ++step) {
            const float t = static_cast<float>(step) / 8.0f;
            keepClear.push_back(route[i] + (route[i + 1] - route[i]) * t);
        }
    }
    Vec2 best = next;
    // Only a score above -1 is taken. If no candidate reached that, the sign would stand on `next`
    // itself.
    float bestGap = -1;
    for (int k = 0; k < 32; ++k) {
        // Sixteen directions, 22.5 degrees apart, are tried at full reach and then again at 1.5
        // times that. Before clamping, k = 4 lies 200 units straight above the point and k = 20
        // lies 300 above it.
        const float angle = static_cast<float>(k % 16) * 3.14159265f / 8.0f;
        const float reach = k < 16 ? 1.0f : 1.5f;
        // The sign is wider than it is tall, so it stands farther off sideways: 200 + 150 / 2 =
        // 275 units at k = 0.
        Vec2 at = next + Vec2{std::cos(angle) * (BILLBOARD_REACH + signHalf.x / 2), std::sin(angle) * BILLBOARD_REACH} *
                             reach;
        // Keeps the whole sign on the picture: with half widths of 367.2 and 150, x stays within
        // 217.2 either way. The picture must be at least as large as the sign, since std::clamp
        // needs its lower bound not to exceed the upper.
        at.x = std::clamp(at.x, -mapHalf.x + signHalf.x, mapHalf.x - signHalf.x);
        at.y = std::clamp(at.y, -mapHalf.y + signHalf.y, mapHalf.y - signHalf.y);
        // A sign 50 units from the next point scores 0 for it. The smallest gap over the other
        // points can only lower the score further.
        float gap = Gap(at, signHalf, next) - POINT_RADIUS;
        for (const Vec2& p : keepClear) gap = std::min(gap, Gap(at, signHalf, p));
        if (gap > bestGap) {
            bestGap = gap;
            best = at;
        }
    }
    return best;
}

void MapMenu::Travel() {
    if (moving_ || !playerState->isLevelComplete) return;
    // Set before NextLevel, because the observers may answer within that call and UpdateMap has to
    // find the move already under way.
    moving_ = true;
    playerState->NextLevel();
}

void MapMenu::EndMove() {
    moving_ = false;
    if (PopupFrame* popup = frame.Get()) popup->Close();
}

// Slides the strip one button to the left while the old picture fades, then lets Init build the
// new one. The player state has already advanced, so GetLevel(0) gives the map being entered.
void MapMenu::MoveOn() {
    moving_ = true;
    sound->Play("map_move", 1, 1);
    if (glowButton) glowButton->SetActive(false);
    const int map = playerState->GetLevel(0).mapNumber;
    TweenManager& tweens = GetScene().Tweens();
    if (GameObject* first = mapButtons[0].Get()) TweenFade(tweens, *first->GetComponent<CanvasGroup>(), 0, SLIDE_TIME);
    if (GameObject* fourth = mapButtons[3].Get()) {
        RectTransform& rect = RectOf(*fourth);
        // The entering button is placed before the shift below reads its position, so it slides in
        // from the right along with the others.
        rect.SetAnchoredPosition({130, rect.AnchoredPosition().y});
        TweenFade(tweens, *fourth->GetComponent<CanvasGroup>(), 1, SLIDE_TIME / 2);
        // Going from map 0 to map 1, `map` is 1 and the button enters as "#4", beside "#2" and
        // "#3".
        SetButtonLabel(*fourth, map + 3);
    }
    for (const Handle<GameObject>& button : mapButtons) {
        if (GameObject* live = button.Get()) {
            RectTransform& rect = RectOf(*live);
            TweenAnchorPos(tweens, rect, rect.AnchoredPosition() - Vec2{BUTTON_STEP, 0}, SLIDE_TIME);
        }
    }
    // Index 0 must be the current map's button, so the old second one moves there. The button that
    // faded out goes to the end and is used again as the entering one.
    std::array<Handle<GameObject>, MAP_BUTTONS> rotated;
    for (int i = 0; i < MAP_BUTTONS; ++i)
        rotated[static_cast<size_t>(i)] = mapButtons[static_cast<size_t>((i + 1) % MAP_BUTTONS)];
    mapButtons = rotated;
    if (MapItem* old = activeMap.Get()) {
        // Init destroys the old picture, so it has to wait until the fade is done.
        TweenFade(tweens, *old->group, 0, SLIDE_TIME).OnComplete([this] {
            Init();
            EndMove();
        });
    } else {
        // With no picture to fade, the move ends at once.
        Init();
        EndMove();
    }
}

void MapMenu::OnNextLevel() {
    // A hidden screen needs no move, since OnEnable builds it anew from the current level.
    if (!GetGameObject().ActiveInHierarchy()) return;
    const MapItem* map = activeMap.Get();
    bool shown = false;
    if (map != nullptr) {
        for (const Handle<MapPoint>& point : map->points) {
            // The level has already advanced, so this asks whether the new one has a point on the
            // picture still on display.
            if (point && point->levelNumber == ContentLevel()) shown = true;
        }
    }
    if (shown) {
        UpdateMap();
    } else {
        MoveOn();
    }
}

void MapMenu::OnLevelComplete() {
    // Opens the way on as soon as the level is done; a move under way is not disturbed.
    if (GetGameObject().ActiveInHierarchy() && !moving_) UpdateMap();
}

void MapMenu::UpdateExp() {
    const int collect = playerState->GetExpNext();
    if (nextRestartExpText) {
        nextRestartExpText->SetText(Localization::GetString("Collect") + " <size=62><color=yellow> " +
                                    std::to_string(collect) + " </color></size> EXP " +
                                    HomeMenu::FactorText(playerState->GetAscentGain()));
    }
    // What the numbers are: the experience banked by going home, times the reputation of the
    // fish discovered, is the bonus every fish pays.
    // The content's ascentRate sets what one point is worth.
    const std::string perPoint =
        fmt::format("{:.3g}", playerState->reputation * playerState->globalConfig->economy.ascentRate * 100);
    // With a reputation of 2 and a rate of 0.01, `perPoint` reads "2": each point of experience
    // adds 2 percent.
    if (currentReputationText) {
        currentReputationText->SetText(Localization::GetStringWithString("expPerPoint", perPoint));
    }
    if (currentExpText) {
        currentExpText->SetText(Localization::GetString("Current:") + " " + std::to_string(playerState->exp) +
                                " EXP × " + perPoint + "% =");
    }
    // The state's count is shown one higher, so cycle 0 reads as 1.
    if (cycleText) cycleText->SetText(Localization::GetStringWithInt("mapCycle", playerState->GetCycle() + 1));
    if (currentIncomeBonusText) {
        // Taken from the same banked `exp` that the line ending in "=" shows, so both sides belong
        // together.
        currentIncomeBonusText->SetText(HomeMenu::FactorText(playerState->GetAscentFactor(playerState->exp)));
    }
}

void MapMenu::Localize() {
    // A hidden screen gets its texts in the new language at its next OnEnable.
    if (!GetGameObject().ActiveInHierarchy()) return;
    UpdateExp();
    // The sign's texts are written by UpdateMap, so they need this repaint too.
    if (!moving_) UpdateMap();
}

namespace {

GameObject& BuildMapButton(const ScreenContext& context, GameObject& strip, int index, MapMenu& menu) {
    const float x = FIRST_BUTTON_X + static_cast<float>(index) * MapMenu::BUTTON_STEP;
    TextButton button = UiTextButton(context, strip, "MapButton" + std::to_string(index),
                                     {{0.5f, 0.5f}, {x, 0}, MAP_BUTTON}, "", "", 46);
    button.face.color = index == 0 ? HudColors::SUN_YELLOW : HudColors::AQUA;
    // Init and MoveOn fade the button through this group and use it without a null check, so each
    // map button needs one.
    button.face.GetGameObject().AddComponent<CanvasGroup>();
    button.button.interactable = false;
    // Each button leads to Travel, but UpdateMap enables only button 1, and only when the next
    // level is not on this picture.
    button.button.AddListener([&menu] { menu.Travel(); });
    return button.face.GetGameObject();
}

MapBillboard& BuildBillboard(GameObject& parent) {
    GameObject& root = UiBox(parent, "Billboard", {{0.5f, 0.5f}, {0, 0}, BILLBOARD_SIZE});
    auto& sign = root.AddComponent<MapBillboard>();
    sign.back = &UiImage(root, "Back", {{0.5f, 0.5f}, {0, 0}, BILLBOARD_SIZE}, "", Color::Rgb(0x1E, 0x2D, 0x3D, 235), 26);
    sign.title1 = &UiLocalizedLabel(root, "GO TO", {{0.5f, 0.5f}, {0, 50}, {280, 44}}, 30, TextAlignment::MiddleCenter,
                                    HudColors::AQUA);
    sign.title2 =
        &UiLabel(root, "Level", {{0.5f, 0.5f}, {0, 2}, {280, 56}}, 38, TextAlignment::MiddleCenter, HudColors::GOLD_LIGHT);
    sign.title1->minFontSize = sign.title2->minFontSize = 24;
    sign.waves = &UiLabel(root, "Waves", {{0.5f, 0.5f}, {0, -48}, {280, 44}}, 30, TextAlignment::MiddleCenter);
    sign.waves->minFontSize = 22;
    // Hidden until UpdateMap has a text and a place for it.
    root.SetActive(false);
    return sign;
}

}  // namespace

MapMenu& BuildMapMenu(const ScreenContext& context) {
    // The templates must be registered before Init asks the scene for a picture by name.
    RegisterMapTemplates(context.scene, context.config);
    PopupLook look;
    look.name = MapMenu::NAME;
    look.size = PANEL_SIZE;
    look.offset = {0, 0};
    look.titleKey = "mapTitle";
    const Popup popup = BuildPopup(context, look);
    auto& menu = popup.root.AddComponent<MapMenu>();
    MapMenu::instance = &menu;
    menu.playerState = &context.state;
    menu.globalConfig = &context.config;
    menu.sound = &context.sound;
    menu.frame = &popup.frame;

    GameObject& body = popup.body;
    GameObject& strip = UiBox(body, "Strip", {{0.5f, 1}, {STRIP_SHIFT, 0}, {900, STRIP_HEIGHT}});
    Image& glow = UiImage(strip, "Glow", {{0.5f, 0.5f}, {0, 0}, {MAP_BUTTON.x + 40, MAP_BUTTON.y + 40}}, "",
                          HudColors::SUN_YELLOW.WithAlpha(0.7f), (MAP_BUTTON.y + 40) / 2);
    TweenFade(context.scene.Tweens(), glow, 0.2f, 0.7f).SetLoops(-1, true);
    menu.glowButton = &glow.GetGameObject();
    glow.GetGameObject().SetActive(false);
    for (int i = 0; i < MapMenu::MAP_BUTTONS; ++i) {
        menu.mapButtons[static_cast<size_t>(i)] = &BuildMapButton(context, strip, i, menu);
    }

    // 734.4 by 1305.6 units, the size BuildMap gives the picture, so the points, the boat and the
    // sign share one centre and one scale.
    const Vec2 mapSize{1080 * MAP_SCALE, 1920 * MAP_SCALE};
    GameObject& mapRoot = UiBox(body, "MapRoot", {{0.5f, 1}, {0, -(STRIP_HEIGHT + 10)}, mapSize});
    menu.mapRoot = &mapRoot;
    // The boat, the sign and the cycle label are children of the map root, not of the picture, so
    // they survive when Init destroys one picture and loads another.
    Image& ship = UiImage(mapRoot, "Ship", {{0.5f, 0.5f}, {0, 0}, {150, 96}}, "boat_1");
    menu.shipButton = &ship.GetGameObject();
    menu.billboard = &BuildBillboard(mapRoot);
    menu.cycleText = &UiLabel(mapRoot, "Cycle", {{0, 1}, {170, -40}, {300, 60}}, 40, TextAlignment::MiddleCenter,
                              HudColors::GOLD_LIGHT);
    menu.cycleText->outline = 3;

    // The experience panel: the bonus banked so far, and what going home would collect.
    GameObject& panel = UiBox(body, "Experience", {{0.5f, 0}, {0, 0}, {960, 200}});
    menu.currentReputationText = &UiLabel(panel, "Reputation", {{0.5f, 1}, {0, 30}, {940, 44}}, 28,
                                          TextAlignment::MiddleCenter, HudColors::AQUA);
    menu.currentReputationText->minFontSize = 22;
    menu.currentReputationText->minFontSize = 20;
    menu.currentExpText = &UiLabel(panel, "Exp", {{0.5f, 1}, {-90, -14}, {640, 56}}, 36, TextAlignment::MiddleRight);
    menu.currentExpText->minFontSize = 24;
    menu.currentIncomeBonusText = &UiLabel(panel, "IncomeBonus", {{0.5f, 1}, {350, -14}, {220, 56}}, 40,
                                           TextAlignment::MiddleLeft, HudColors::SUN_YELLOW);
    TextButton collect =
        UiTextButton(context, panel, "Collect", {{0.5f, 0}, {0, 6}, {640, 120}}, "button_orange", "", 44);
    // UpdateExp writes this label, since the amount to collect changes as the run goes on.
    menu.nextRestartExpText = &collect.label;
    UiImage(collect.face.GetGameObject(), "Icon", {{0, 0.5f}, {20, 2}, {80, 80}}, "icon_home");
    // The words start right of the house, never under it.
    auto& words = *collect.label.GetGameObject().GetComponent<RectTransform>();
    words.SetAnchoredPosition({50, 2});
    words.SetSizeDelta({520, 120});
    collect.label.minFontSize = 30;
    NavigationService* navigation = &context.navigation;
    // Keeps the service's pointer, so the listener does not depend on `context` living on. It only
    // opens the home popup; the ascent itself is confirmed there.
    collect.button.AddListener([navigation] { navigation->Show(FISHER_CATEGORY, HomeMenu::NAME, true); });
    return menu;
}

}  // namespace ruvi
