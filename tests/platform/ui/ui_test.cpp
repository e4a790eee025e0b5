/*
 * Drives the UI layer without a real window: rectangles, text layout, layout groups, scrolling,
 * pointer input, draw lists, navigation and fades. Most tests build boxes under the fixture's
 * canvas, change them or feed input, then compare positions, hits or draw commands with numbers
 * worked out by hand. The canvas has its origin at the centre with y up and measures 1080 x 1920,
 * while window points start at the top left with y down at half that scale. Text widths come from
 * a fixed measurer, so no font matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "ui_fixture.h"

namespace ruvi {
namespace {

using test::UiFixture;

// Compares by component with a small tolerance, as the positions are results of float arithmetic.
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

using Rects = UiFixture;

TEST_F(Rects, AnchorsPivotsAndParentResizes) {
    GameObject& panel = Box("panel", {0, 0}, {1000, 600});
    GameObject& corner = Box("corner", {-20, -20}, {100, 50}, &panel);
    auto& r = *corner.GetComponent<RectTransform>();
    r.SetAnchor({1, 1});
    r.SetPivot({1, 1});
    // Given again once the anchor and pivot are set, so that the offset counts from the panel's
    // top right corner and not from its centre.
    r.SetAnchoredPosition({-20, -20});
    // Top right of the panel, 20 in: the pivot (top right corner) at (480, 280).
    ExpectNear(corner.GetTransform().Position().Xy(), {480, 280});
    // The panel's corner moves from (500, 300) to (400, 200), so the same offset of -20 now gives
    // (380, 180). The child is synced before its position is read, and its anchored position must
    // not change.
    panel.GetComponent<RectTransform>()->SetSizeDelta({800, 400});
    r.Sync();
    ExpectNear(corner.GetTransform().Position().Xy(), {380, 180});
    ExpectNear(r.AnchoredPosition(), {-20, -20});

    GameObject& fill = Box("fill", {0, 0}, {0, 0}, &panel);
    // Stretching ties the size to the parent: a box made with size zero takes the panel's current
    // 800 x 400.
    fill.GetComponent<RectTransform>()->Stretch();
    ExpectNear(fill.GetComponent<RectTransform>()->Size(), {800, 400});
    ExpectNear(canvas->GetComponent<RectTransform>()->Size(), {1080, 1920});
    // The canvas's top right corner: x is 270 + 540 / 2 = 540 and y is 480 - 960 / 2 = 0, which
    // shows the flip of the y axis.
    EXPECT_EQ(scene.Screen().CanvasToScreen({540, 960}), (Vec2{540, 0}));
}

TEST_F(Rects, MovingTheTransformMovesTheAnchoredPosition) {
    GameObject& badge = Box("badge", {150, 0}, {100, 100});
    TweenAnchorPos(scene.Tweens(), *badge.GetComponent<RectTransform>(), {-150, 0}, 0.6f).SetEase(Ease::Linear);
    // Three steps of 0.1 s are half of the 0.6 s tween, so a linear move from 150 to -150 stands
    // at 0.
    for (int i = 0; i < 3; ++i) scene.Step(0.1f);
    ExpectNear(badge.GetComponent<RectTransform>()->AnchoredPosition(), {0, 0});
    // The tween is only half done, but no step runs between this move and the check, so it cannot
    // overwrite the position.
    badge.GetTransform().SetPosition({10, 20, 0});
    ExpectNear(badge.GetComponent<RectTransform>()->AnchoredPosition(), {10, 20});
}

TEST(TextLayout, WrapsAlignsAndMeasures) {
    Scene scene;
    FixedTextMeasurer m;  // 0.55 x size per character: 22 units at size 40
    GameObject& o = scene.CreateObject("label");
    auto& text = o.AddComponent<Text>();
    text.Rect().SetSizeDelta({220, 200});
    text.alignment = TextAlignment::UpperLeft;
    text.SetText("aaaa bbbb cccc");  // 4 letters = 88; two words with a space = 198
    auto runs = text.Layout(m);
    // A third word would make 14 characters, or 308 units, against a box of 220, so it goes to a
    // second line. Each line is 48 high at size 40.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "aaaa bbbb");
    EXPECT_EQ(runs[1].text, "cccc");
    EXPECT_NEAR(runs[1].offset.y, 48, 1e-3f);

    text.alignment = TextAlignment::LowerRight;
    runs = text.Layout(m);
    // Each line is aligned by its own width, so "cccc" (88) starts at 132. The block of two lines
    // ends at the bottom of the box, which puts the second line's top at 200 - 48 = 152.
    EXPECT_NEAR(runs[1].offset.x, 220 - 88, 1e-3f);
    EXPECT_NEAR(runs[1].offset.y, 200 - 48, 1e-3f);

    text.SetText("Рыба <color=red>поймана</color>\nok");
    // The first line is 12 characters, or 264 units, wider than the box of 220. Wrapping would
    // split it and add runs, so it is off while colours and the explicit line break are checked.
    text.wrap = false;
    text.alignment = TextAlignment::UpperLeft;
    runs = text.Layout(m);
    // One run for each change of colour and each line: the plain word with its space, the red
    // word, and "ok".
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "поймана");
    EXPECT_EQ(runs[1].color, Color::Rgb(255, 0, 0));
    EXPECT_NEAR(runs[1].offset.x, 5 * 22, 1e-3f) << "Cyrillic counts by character, not byte";
    // The preferred width is that of the longest line, with the markup left out, and the height is
    // two lines of 48.
    EXPECT_NEAR(text.PreferredSize(m).x, 12 * 22, 1e-3f);
    EXPECT_NEAR(text.PreferredSize(m).y, 96, 1e-3f);
}

TEST(TextLayout, AWordWhoseLettersDifferInColourWrapsAsOne) {
    Scene scene;
    FixedTextMeasurer m;  // 22 units per character at size 40
    GameObject& o = scene.CreateObject("label");
    auto& text = o.AddComponent<Text>();
    text.Rect().SetSizeDelta({200, 200});
    text.alignment = TextAlignment::UpperLeft;
    // "aaaa bbbbb" (220) does not fit: the second word goes down whole.
    for (const char* markup :
         {"aaaa bbbbb", "aaaa bb<color=red>b</color><color=#00000000>bb</color>", "aaaa b<color=red>bbbb</color>"}) {
        text.SetText(markup);
        const auto runs = text.Layout(m);
        ASSERT_GE(runs.size(), 2u) << markup;
        EXPECT_EQ(runs[0].text, "aaaa") << markup;
        // Every run after the first must be on the second line. Were each coloured piece wrapped
        // by itself, "aaaa bb" (154) or "aaaa b" (132) would fit in 200 and the word would be torn
        // apart.
        for (std::size_t i = 1; i < runs.size(); ++i) EXPECT_NEAR(runs[i].offset.y, 48, 1e-3f) << markup;
    }
}

// A price or a name longer in one language than the other is drawn smaller to fit its box, but
// never below its smallest size; text that fits keeps its size.
TEST(TextLayout, ATextTooWideForItsBoxShrinksToFitDownToItsSmallestSize) {
    Scene scene;
    FixedTextMeasurer m;  // 22 units per character at size 40
    GameObject& o = scene.CreateObject("label");
    auto& text = o.AddComponent<Text>();
    text.Rect().SetSizeDelta({220, 60});
    text.wrap = false;
    text.minFontSize = 20;
    struct Case {
        const char* text;
        float size;  // expected drawn size
    };
    // The second text is 10 characters, exactly 220 wide, and still counts as fitting. The third
    // has 11, or 242, so its size is scaled by 220 / 242 to about 36.4. The last has 31, or 682,
    // which would need a size near 12.9 and is held at 20.
    for (const Case& c : {Case{"1.29 K", 40}, Case{"11.56 тыс.", 40}, Case{"999.99 млрд", 40 * 220.0f / 242},
                          Case{"a much longer caption than this", 20}}) {
        text.SetText(c.text);
        const auto runs = text.Layout(m);
        ASSERT_EQ(runs.size(), 1u) << c.text;
        EXPECT_NEAR(runs[0].size, c.size, 1e-3f) << c.text;
    }
    // Zero turns the shrinking off, so the same 242 units are drawn at full size and run over the
    // box.
    text.minFontSize = 0;
    text.SetText("999.99 млрд");
    EXPECT_NEAR(text.Layout(m)[0].size, 40, 1e-3f) << "no smallest size: no fit";
}

using Layouts = UiFixture;

TEST_F(Layouts, VerticalHorizontalAndGridSizeTheirContainer) {
    GameObject& column = Box("column", {0, 0}, {10, 10});
    auto& v = column.AddComponent<VerticalLayoutGroup>();
    v.spacing = 10;
    v.paddingTop = 5;
    Box("a", {0, 0}, {200, 100}, &column);
    Box("b", {0, 0}, {300, 50}, &column);
    // An inactive child must take no room: counted, it would make the column 999 wide and add its
    // height and another gap.
    Box("hidden", {0, 0}, {999, 999}, &column).SetActive(false);
    LayoutRebuilder::ForceRebuild(column);
    // The width is that of the widest child, 300. The height is padding 5 + 100 + spacing 10 + 50
    // = 165.
    ExpectNear(column.GetComponent<RectTransform>()->Size(), {300, 165});
    // Top of the column at 82.5, less padding 5, less a (100) and the spacing (10); b is 50 high.
    ExpectNear(column.Find("b")->GetTransform().Position().Xy(), {0, -57.5f});
    // Children line up at the left edge: -150 plus half of a's width of 200 gives x = -50. Its
    // centre is at 82.5 - 5 - 50 = 27.5.
    ExpectNear(column.Find("a")->GetTransform().Position().Xy(), {-50, 27.5f});

    GameObject& row = Box("row", {0, 0}, {10, 10});
    row.AddComponent<HorizontalLayoutGroup>().spacing = 20;
    GameObject& label = Box("label", {0, 0}, {10, 40}, &row);
    label.AddComponent<Text>().SetText("1234");
    // The label's box starts 10 wide and the fitter widens it to its text. The row has to measure
    // it after that, or it would come out as 10 + 20 + 60 = 90.
    label.AddComponent<ContentSizeFitter>();
    Box("icon", {0, 0}, {60, 60}, &row);
    LayoutRebuilder::ForceRebuild(row);
    // The row fits its new text: 4 characters of 22 units, the spacing, the icon.
    ExpectNear(row.GetComponent<RectTransform>()->Size(), {88 + 20 + 60, 60});

    GameObject& grid = Box("grid", {0, 0}, {330, 10});
    auto& g = grid.AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 100};
    g.cellSpacing = {10, 10};
    for (int i = 0; i < 7; ++i) Box("cell", {0, 0}, {1, 1}, &grid);
    LayoutRebuilder::ForceRebuild(grid);
    // Three cells and two gaps take 320 of the 330 units, and a fourth would need 430. Seven cells
    // therefore make three rows, and the container is drawn in to 320 x 320.
    ExpectNear(grid.GetComponent<RectTransform>()->Size(), {320, 320});
}

TEST_F(Layouts, ScrollRectNormalisedPosition) {
    GameObject& view = Box("view", {0, 0}, {400, 400});
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = Box("content", {0, 0}, {400, 1000}, &view);
    scroll.content = content.GetComponent<RectTransform>();
    // The content is 600 taller than the view, so its centre travels between -300 (position 1, the
    // top) and 300 (position 0, the bottom).
    scroll.SetNormalizedPosition({0, 1});
    EXPECT_NEAR(content.GetTransform().LocalPosition().y, -300, 1e-3f) << "top of the content at the top";
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-5f);
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content.GetTransform().LocalPosition().y, 300, 1e-3f);
    // From the bottom at 300, moving by -300 puts the content at 0, the middle of its range.
    scroll.ScrollBy({0, -300});
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5f, 1e-5f);
    scroll.ScrollBy({0, -5000});
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-5f) << "kept within range";
}

TEST_F(Layouts, AColumnNarrowerThanItsViewKeepsItsPlaceSidewaysWhenScrolled) {
    GameObject& view = Box("view", {0, 0}, {400, 400});
    auto& scroll = view.AddComponent<ScrollRect>();
    // The content is 28 narrower than the view, so there is no sideways range to scroll in.
    // Clamping it to the view's left edge would move its centre to -14.
    GameObject& content = Box("content", {0, 0}, {372, 1000}, &view);
    scroll.content = content.GetComponent<RectTransform>();
    scroll.SetNormalizedPosition({0, 1});
    scroll.ScrollBy({0, 100});
    scroll.ScrollByWheel({0, -1});
    EXPECT_NEAR(content.GetTransform().LocalPosition().x, 0, 1e-3f) << "centred as laid out, not pushed left";
    // A wheel turn of -1 raises the content by one WHEEL_STEP, on top of the 100 from ScrollBy.
    EXPECT_NEAR(content.GetTransform().LocalPosition().y, -300 + 100 + ScrollRect::WHEEL_STEP, 1e-3f);
}

using Pointer = UiFixture;

TEST_F(Pointer, OverUiInDrawingOrderAndButtonClicks) {
    GameObject& back = Box("back", {0, 0}, {1080, 1920});
    back.AddComponent<Image>().color = Color::Black();
    GameObject& buttonObject = Box("button", {0, -600}, {400, 200});
    buttonObject.AddComponent<Image>();
    auto& button = buttonObject.AddComponent<Button>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    GameObject& label = Box("label", {0, 0}, {400, 200}, &buttonObject);
    // The label covers the whole button and is drawn after it, yet the hit below must be the
    // button's Image: a text does not take the pointer from the button it lies on.
    label.AddComponent<Text>().SetText("OK");

    // The button centre: canvas (0, -600) is window (270, 780) at half scale.
    EXPECT_EQ(ui.Raycast({270, 780}), buttonObject.GetComponent<Image>()) << "topmost: drawn last";
    Tap({270, 780});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui.IsPointerOverUi());

    // The back image fills the canvas and would catch the pointer everywhere. With it out of the
    // way, (270, 100) lies over nothing, since the button covers only window rows 730 to 830.
    back.GetComponent<Image>()->raycastTarget = false;
    Tap({270, 100});
    EXPECT_FALSE(ui.IsPointerOverUi()) << "nothing catches the pointer up there now";
    EXPECT_FALSE(UiSystem::IsPointerOverUi(scene));

    button.interactable = false;
    Tap({270, 780});
    EXPECT_EQ(clicks, 1);
    // Switched on again so that only the group can be what stops the next click.
    button.interactable = true;
    buttonObject.AddComponent<CanvasGroup>().interactable = false;
    Tap({270, 780});
    EXPECT_EQ(clicks, 1) << "a group that is not interactable switches its buttons off";
    buttonObject.GetComponent<CanvasGroup>()->blocksRaycasts = false;
    // The group lets the pointer through and the back image stopped catching it earlier, so
    // nothing at all is hit.
    EXPECT_EQ(ui.Raycast({270, 780}), nullptr);
}

// The hit-test keeps what it walked until the tree changes: every kind of change is seen at the
// next hit, and the fields it reads at use too. Each step changes the scene and names what lies
// on top at the window's centre.
TEST_F(Pointer, HitsFollowEveryChangeOfTheTree) {
    auto boxWithImage = [&](const char* name, GameObject* parent = nullptr) -> GameObject& {
        GameObject& o = Box(name, {0, 0}, {400, 400}, parent);
        o.AddComponent<Image>();
        return o;
    };
    GameObject& under = boxWithImage("under");
    GameObject& over = boxWithImage("over");
    GameObject* other = nullptr;
    GameObject* late = nullptr;
    // The centre of the window is the canvas origin, where all the boxes overlap, so only order
    // and state decide which one is hit.
    const Vec2 centre{270, 480};
    // A null object gives a null image, which is what Raycast returns when nothing is hit.
    const auto imageOf = [](GameObject* o) { return o ? o->GetComponent<Image>() : nullptr; };
    // The steps build on each other and cannot be reordered: each one starts from the tree the
    // last one left.
    const struct {
        const char* change;
        std::function<void()> act;
        std::function<GameObject*()> top;
    } steps[] = {
        {"as built", [] {}, [&] { return &over; }},
        {"the top one switched off", [&] { over.SetActive(false); }, [&] { return &under; }},
        {"and on again", [&] { over.SetActive(true); }, [&] { return &over; }},
        {"moved behind", [&] { over.SetAsFirstSibling(); }, [&] { return &under; }},
        {"the front image disabled", [&] { under.GetComponent<Image>()->SetEnabled(false); }, [&] { return &over; }},
        {"and enabled", [&] { under.GetComponent<Image>()->SetEnabled(true); }, [&] { return &under; }},
        {"moved into the other", [&] { over.SetParent(&under); }, [&] { return &over; }},
        {"a canvas above",
         [&] {
             other = &scene.CreateObject("Other", nullptr, [](GameObject& o) { o.AddComponent<Canvas>().sortingOrder = 1; });
             boxWithImage("top", other);
         },
         [&] { return other->Find("top"); }},
        {"that canvas sorted below", [&] { other->GetComponent<Canvas>()->sortingOrder = -1; }, [&] { return &over; }},
        {"sorted above and disabled",
         [&] {
             // The order is raised again along with the disabling, so that order alone would put
             // this canvas on top. It also prepares the last step, where enabling the canvas is
             // enough to bring its box back.
             other->GetComponent<Canvas>()->sortingOrder = 1;
             other->GetComponent<Canvas>()->SetEnabled(false);
         },
         [&] { return &over; }},
        {"destroyed, in the frame it goes", [&] { scene.Destroy(over); }, [&] { return &under; }},
        {"and after it went", [&] { scene.Step(0.016f); }, [&] { return &under; }},
        {"a new image on top", [&] { late = &boxWithImage("late"); }, [&] { return late; }},
        {"that no longer catches the pointer", [&] { late->GetComponent<Image>()->raycastTarget = false; },
         [&] { return &under; }},
        {"a group over everything lets it through",
         [&] { canvas->AddComponent<CanvasGroup>().blocksRaycasts = false; }, [] { return nullptr; }},
        {"the other canvas back", [&] { other->GetComponent<Canvas>()->SetEnabled(true); },
         [&] { return other->Find("top"); }},
    };
    for (const auto& step : steps) {
        // Runs before top() is asked, because some steps create the very object that top()
        // returns.
        step.act();
        EXPECT_EQ(ui.Raycast(centre), imageOf(step.top())) << step.change;
    }
}

TEST_F(Pointer, PressOnOneButtonReleaseOnAnotherClicksNeither) {
    int clicks = 0;
    for (auto [name, y] : {std::pair{"left", -400.0f}, std::pair{"right", 400.0f}}) {
        GameObject& b = Box(name, {0, y}, {300, 300});
        b.AddComponent<Image>();
        b.AddComponent<Button>().AddListener([&] { ++clicks; });
    }
    Input& input = scene.GetInput();
    // Window row 680 is canvas y = -400, the first button. The release at row 280 is y = 400, the
    // second. A click needs both on the same button.
    input.Press({270, 680});
    ui.ProcessPointer();
    input.BeginFrame();
    input.Release({270, 280});
    ui.ProcessPointer();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, ScrolledOutItemsAreCutAndCannotBeClicked) {
    GameObject& view = Box("view", {0, 0}, {400, 400});
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = Box("content", {0, 0}, {400, 2000}, &view);
    scroll.content = content.GetComponent<RectTransform>();
    scroll.SetNormalizedPosition({0, 1});
    // The content's centre sits at -800 when scrolled to the top, so the item is at canvas y =
    // -1600, or window row 1280. The view covers only rows 380 to 580.
    GameObject& item = Box("item", {0, -800}, {400, 100}, &content);  // far below the view
    item.AddComponent<Image>();
    int clicks = 0;
    item.AddComponent<Button>().AddListener([&] { ++clicks; });
    const Vec2 itemOnScreen = scene.Screen().CanvasToScreen(item.GetTransform().Position().Xy());
    Tap(itemOnScreen);
    EXPECT_EQ(clicks, 0);
    DrawList list;
    ui.BuildDraw(list);
    // One scroll view gives one clip in the draw list, which cuts what lies outside it.
    EXPECT_EQ(list.All<PushClip>().size(), 1u);
}

// Three lists: two columns side by side (the left caught by its rows, the right by an unseen
// surface of its own) and a strip that only moves sideways. A wheel rolls the one under the
// pointer, within its range; where no UI catches the pointer nothing moves.
TEST_F(Pointer, TheWheelRollsTheListUnderThePointerWithinItsRange) {
    const auto list = [&](const char* name, Vec2 at, Vec2 view, Vec2 content) -> ScrollRect& {
        GameObject& box = Box(name, at, view);
        auto& scroll = box.AddComponent<ScrollRect>();
        scroll.content = Box("content", {0, 0}, content, &box).GetComponent<RectTransform>();
        return scroll;
    };
    ScrollRect& left = list("left", {-300, 300}, {400, 400}, {400, 2000});  // range 1600
    // The view itself has no image, so the pointer hits this row and the wheel has to find its way
    // from there up to the ScrollRect.
    Box("row", {0, 0}, {400, 2000}, &left.content->GetGameObject()).AddComponent<Image>();
    ScrollRect& right = list("right", {300, 300}, {400, 400}, {400, 2000});
    // Fully transparent, yet it still catches the pointer: the hit does not depend on alpha.
    right.GetGameObject().AddComponent<Image>().color = {0, 0, 0, 0};
    ScrollRect& strip = list("strip", {0, -500}, {800, 200}, {2000, 200});  // range 1200
    strip.horizontal = true;
    strip.vertical = false;
    strip.GetGameObject().AddComponent<Image>();

    // Window points at half scale: canvas (x, y) is window (270 + x / 2, 480 - y / 2).
    constexpr Vec2 overLeft{120, 330}, overRight{420, 330}, overStrip{270, 730}, overNothing{270, 480};
    constexpr float notch = ScrollRect::WHEEL_STEP;
    const struct {
        const char* name;
        Vec2 at;
        Vec2 notches;
        // One notch moves the content by WHEEL_STEP, so a position changes by that step divided by
        // the range. Columns start at 1, their top, and fall as they roll down; the strip starts
        // at 0, its left end, and grows.
        float left, right, strip;  // vertical, vertical, horizontal positions after the turn
    } cases[] = {
        {"a notch down over the left list's row", overLeft, {0, -1}, 1 - notch / 1600, 1, 0},
        {"half a notch from a touchpad", overLeft, {0, -0.5f}, 1 - notch / 3200, 1, 0},
        {"up at the top stays at the top", overLeft, {0, 3}, 1, 1, 0},
        {"a long roll stops at the bottom", overLeft, {0, -100}, 0, 1, 0},
        {"over the right list's own surface", overRight, {0, -2}, 1, 1 - 2 * notch / 1600, 0},
        {"sideways over a column does nothing", overRight, {1, 0}, 1, 1, 0},
        {"down over the sideways strip rolls it right", overStrip, {0, -1}, 1, 1, notch / 1200},
        {"its own sideways turn", overStrip, {2, 0}, 1, 1, 2 * notch / 1200},
        {"over the scene", overNothing, {0, -5}, 1, 1, 0},
    };
    Input& input = scene.GetInput();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same positions, so none depends on the turns before it.
        left.SetNormalizedPosition({0, 1});
        right.SetNormalizedPosition({0, 1});
        strip.SetNormalizedPosition({0, 0});
        input.BeginFrame();
        input.Move(c.at);
        input.TurnWheel(c.notches);
        ui.ProcessPointer();
        EXPECT_NEAR(left.VerticalNormalizedPosition(), c.left, 1e-4f);
        EXPECT_NEAR(right.VerticalNormalizedPosition(), c.right, 1e-4f);
        EXPECT_NEAR(strip.NormalizedPosition().x, c.strip, 1e-4f);
        // A new frame without a turn: had the old notches been kept, the list would roll a second
        // time.
        input.BeginFrame();
        ui.ProcessPointer();
        EXPECT_NEAR(left.VerticalNormalizedPosition(), c.left, 1e-4f) << "a turn rolls once";
    }
    // Relies on the last case having left the pointer at a point where there is no UI.
    EXPECT_FALSE(ui.IsPointerOverUi());
}

TEST_F(Pointer, CanvasGroupAlphaAndImageFillReachTheDrawList) {
    GameObject& bar = Box("bar", {0, 0}, {400, 40});
    bar.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& image = bar.AddComponent<Image>();
    image.sprite = "bar_fill";
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillAmount = 0.25f;
    DrawList list;
    ui.BuildDraw(list);
    auto sprites = list.All<DrawSprite>();
    ASSERT_EQ(sprites.size(), 1u);
    // The bar is 200 wide in the window, and a quarter of it is 50. The filled part starts at the
    // bar's left edge, 270 - 100 = 170, so its centre is at 195. The texture is cut at 0.25 as
    // well, so the picture is not squeezed.
    EXPECT_NEAR(sprites[0]->size.x, 50, 1e-3f);
    EXPECT_NEAR(sprites[0]->centre.x, 270 - 100 + 25, 1e-3f) << "filled from the left";
    EXPECT_NEAR(sprites[0]->tint.a, 0.5f, 1e-5f);
    EXPECT_NEAR(sprites[0]->uvMax.x, 0.25f, 1e-5f);
}

using Navigation = UiFixture;

TEST_F(Navigation, ShowHideByCategoryWithHistoryForRecordedElements) {
    NavigationService nav;
    GameObject& quest = Box("Quest", {0, 0}, {100, 100});
    GameObject& fishnet = Box("Fishnet", {0, 0}, {100, 100});
    GameObject& map = Box("Map", {0, 0}, {100, 100});
    for (GameObject* o : {&quest, &fishnet, &map}) {
        o->SetActive(false);
        nav.Register("Fisher", o->Name(), *o);
    }
    EXPECT_TRUE(nav.Show("Fisher", "Quest"));
    EXPECT_TRUE(quest.ActiveSelf());
    // Quest was made first and so was drawn behind the other two. Showing it moves it to the end
    // of its siblings.
    EXPECT_EQ(canvas->Children().back(), &quest) << "shown elements come to the front";
    EXPECT_FALSE(nav.Show("Ankor", "Quest")) << "categories are separate";
    EXPECT_FALSE(nav.Show("Fisher", "Nothing"));

    // The third argument records the element in its category's history. Quest was shown without it
    // and does not appear there.
    nav.Show("Fisher", "Fishnet", true);
    nav.Show("Fisher", "Map", true);
    EXPECT_EQ(nav.History("Fisher"), (std::vector<std::string>{"Fishnet", "Map"}));
    // Hiding an element leaves it in the history, which is why Back can bring Fishnet up again.
    nav.Hide("Fisher", "Fishnet");
    EXPECT_TRUE(nav.Back("Fisher"));
    EXPECT_FALSE(map.ActiveSelf());
    EXPECT_TRUE(fishnet.ActiveSelf()) << "back shows the one before";
    // The first Back took Map off and this one takes Fishnet, so the third has nothing left and
    // reports false.
    EXPECT_TRUE(nav.Back("Fisher"));
    EXPECT_FALSE(nav.Back("Fisher"));
    nav.HideAll("Fisher");
    EXPECT_FALSE(nav.IsShown("Fisher", "Quest"));
}

TEST_F(Navigation, TextAndGroupFades) {
    GameObject& o = Box("reward", {0, 0}, {100, 100});
    auto& text = o.AddComponent<Text>();
    auto& group = o.AddComponent<CanvasGroup>();
    TweenFade(scene.Tweens(), text, 0.0f, 0.3f);
    TweenFade(scene.Tweens(), group, 0.0f, 0.3f);
    // The three steps add up to the full 0.3 s, so both fades must have reached their end value.
    for (int i = 0; i < 3; ++i) scene.Step(0.1f);
    EXPECT_NEAR(text.color.a, 0.0f, 1e-5f);
    EXPECT_NEAR(group.alpha, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace ruvi
