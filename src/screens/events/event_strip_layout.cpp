/*
 * Registers the template of one strip button and builds the scrolling grid that holds the buttons
 * at the left of the HUD. BuildEventStrip registers the template before it creates the
 * PlayerEventList, because the list instantiates it by name when an event is added. The template
 * wires the tap and leaves the multiplier label hidden; the list later fills in the event, the
 * icon and the multiplier.
 */
#include "screens/events/event_strip_layout.h"

#include "hud/game_menu.h"
#include "hud/game_menu_layout.h"
#include "hud/hud_widgets.h"
#include "hud/shadow_text.h"
#include "platform/audio/sound_service.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "screens/common/screen_context.h"
#include "screens/events/player_event_item.h"
#include "screens/events/player_event_list.h"
#include "state/player_state.h"

namespace ruvi {

namespace {

constexpr float BUTTON = 124;
constexpr float GAP = 14;
constexpr int COLUMNS = 2;
// Canvas units from the top (under the header and the damage display) and from the bottom
// (over the map button).
constexpr float TOP = 342;
constexpr float BOTTOM = 176;
constexpr float LEFT = 16;
constexpr float CANVAS_HEIGHT = 1920;

void RegisterItemTemplate(const ScreenContext& context) {
    // The builder is stored and runs later, whenever a button is instantiated, so it captures the
    // service pointer and not the context reference.
    SoundService* sound = &context.sound;
    context.scene.RegisterTemplate(PLAYER_EVENT_TEMPLATE, [sound](GameObject& root) {
        root.AddComponent<RectTransform>().SetSizeDelta({BUTTON, BUTTON});
        auto& item = root.AddComponent<PlayerEventItem>();
        Image& face =
            UiImage(root, "Face", {{0.5f, 0.5f}, {0, 0}, {BUTTON, BUTTON}}, "", HudColors::BACKING, BUTTON / 2);
        // The Button sits on the face, so the face takes the pointer while the ring and the icon
        // on it let it through.
        face.raycastTarget = true;
        item.face = &face.GetGameObject();
        UiImage(face.GetGameObject(), "Ring", {{0.5f, 0.5f}, {0, 0}, {BUTTON, BUTTON}}, "",
                HudColors::AQUA.WithAlpha(0.35f), BUTTON / 2)
            .raycastTarget = false;
        Image& icon = UiImage(face.GetGameObject(), "Icon",
                              {{0.5f, 0.5f}, {0, 0}, {PlayerEventItem::ICON_BOX, PlayerEventItem::ICON_BOX}}, "");
        icon.raycastTarget = false;
        item.image = &icon;
        ShadowText& mult = UiLabel(root, "Mult", {{0.5f, 0}, {0, -6}, {BUTTON, 44}}, 34, TextAlignment::MiddleCenter,
                                   HudColors::SUN_YELLOW);
        mult.outline = 3;
        mult.GetGameObject().SetActive(false);
        item.text = &mult;
        // New buttons come marked: something waits behind each.
        item.indicator = &UiIndicator(root, "Indicator");
        // The listener holds a handle, so a tap after the item is gone does nothing.
        Handle<PlayerEventItem> target = &item;
        auto& button = face.GetGameObject().AddComponent<Button>();
        button.AddListener([sound] { sound->Play("click", 1, 1); });
        button.AddListener([target] {
            if (PlayerEventItem* i = target.Get()) i->Click();
        });
    });
}

}  // namespace

PlayerEventList& BuildEventStrip(const ScreenContext& context) {
    RegisterItemTemplate(context);
    GameObject& hud = context.hud.menu->GetGameObject();
    // Two columns take 2 * 124 + 14 + 2 * 14 = 290 units. The view starts at x = 16 - 14 = 2, and
    // the grid's left padding of 14 brings the first column to LEFT.
    const float width = COLUMNS * BUTTON + (COLUMNS - 1) * GAP + 2 * GAP;
    const float height = CANVAS_HEIGHT - TOP - BOTTOM;
    GameObject& view = UiBox(hud, "EventStrip", {{0, 1}, {LEFT - GAP, -TOP}, {width, height}});
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = UiBox(view, "Content", {{0.5f, 1}, {0, 0}, {width, 0}});
    auto& grid = content.AddComponent<GridLayoutGroup>();
    grid.cellSize = {BUTTON, BUTTON};
    grid.cellSpacing = {GAP, GAP};
    grid.columns = COLUMNS;
    grid.paddingLeft = GAP;
    grid.paddingTop = GAP;
    grid.paddingBottom = GAP;
    scroll.content = content.GetComponent<RectTransform>();
    PlayerEventList* list = nullptr;
    // PlayerEventList::Awake asserts the state and the content, so both are set in this setup
    // callback. The callback also has to run before CreateObject returns, as `list` is
    // dereferenced below.
    context.scene.CreateObject("PlayerEventList", &view, [&](GameObject& o) {
        auto& l = o.AddComponent<PlayerEventList>();
        l.playerState = &context.state;
        l.eventPrefab = PLAYER_EVENT_TEMPLATE;
        l.content = scroll.content;
        l.byKind = context.state.globalConfig->eventStripByKind;
        list = &l;
    });
    return *list;
}

}  // namespace ruvi
