/*
 * Collects one message for each fault found in the UI as it is laid out. CheckLayout forces a
 * layout pass before anything is measured, gathers the objects on screen once and hands that list
 * to the text and button checks; the panel check reads the popup stack instead. The three append
 * to one shared vector, so texts come first, then buttons, then panels, and an empty vector means
 * no fault was found. Text is measured in its own canvas units and then scaled to the game view's
 * reference units for the screen edges.
 */
#include "app/layout_check.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/ui_query.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_geometry.h"
#include "platform/ui/ui_system.h"
#include "screens/common/popup_frame.h"
#include "screens/common/popup_stack.h"

namespace ruvi {

namespace {

// Canvas units a text may pass its box by (a glyph's side bearing, a font's rounding).
constexpr float TEXT_SLACK = 3;
// Reference units two buttons may share (their anti-aliased rims).
constexpr float OVERLAP_SLACK = 2;

float Alpha(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (const auto* group = at->GetComponent<CanvasGroup>(); group != nullptr && group->IsActiveAndEnabled()) {
            alpha *= group->alpha;
        }
    }
    return alpha;
}

// Exempts a text from the off-screen check, since scrolling can carry it past the edge; its own
// box is still checked.
bool InScrollView(const GameObject& object) {
    return object.GetComponentInParent<ScrollRect>() != nullptr;
}

// Rectangles that do not meet give a size of 0 rather than a negative one: spans 0 to 100 and 120
// to 200 give 100 - 120 = -20, held at 0.
PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The box the text's lines take, from its rectangle's top left corner (canvas units, y down).
PixelRect DrawnExtent(const Text& text, ITextMeasurer& measurer) {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Text::PlacedRun& run : text.Layout(measurer)) {
        const float width = measurer.TextWidth(run.text, run.size);
        const float height = measurer.LineHeight(run.size);
        // The first run sets the box outright. Merged into the starting zeros, a text that begins
        // at x 40 would get a left edge of 0.
        if (!any) {
            x0 = run.offset.x, y0 = run.offset.y, x1 = run.offset.x + width, y1 = run.offset.y + height;
            any = true;
            continue;
        }
        x0 = std::min(x0, run.offset.x);
        y0 = std::min(y0, run.offset.y);
        x1 = std::max(x1, run.offset.x + width);
        y1 = std::max(y1, run.offset.y + height);
    }
    // Without any run this is an empty box at the origin, which passes the checks on it.
    return {x0, y0, x1 - x0, y1 - y0};
}

void CheckTexts(Scene& scene, const std::vector<GameObject*>& onScreen, std::vector<std::string>& problems) {
    ITextMeasurer& measurer = scene.GetService<UiSystem>().Measurer();
    for (GameObject* object : onScreen) {
        const auto* text = object->GetComponent<Text>();
        if (text == nullptr || !text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        // Either the text's own colour or the groups above it can hide it, so both are tested.
        if (text->color.a <= 0 || Alpha(*object) <= 0.01f) continue;
        const Vec2 size = text->Rect().Size();
        const PixelRect drawn = DrawnExtent(*text, measurer);
        const std::string where = fmt::format("{}: \"{}\"", ui_query::PathOf(*object), text->GetText());
        // With a slack of 3, a box 200 wide accepts lines that end at 203 and reports those that
        // end at 204.
        if (drawn.x < -TEXT_SLACK || drawn.y < -TEXT_SLACK || drawn.x + drawn.width > size.x + TEXT_SLACK ||
            drawn.y + drawn.height > size.y + TEXT_SLACK) {
            problems.push_back(fmt::format("{} runs out of its box ({:.0f} x {:.0f} drawn in {:.0f} x {:.0f})", where,
                                           drawn.width, drawn.height, size.x, size.y));
        }
        // The size test also guards the divisions below. A text reported above still goes on to
        // the screen check, so it can give two messages.
        if (InScrollView(*object) || size.x <= 0 || size.y <= 0) continue;
        // On the screen, in the reference units of the game view.
        const PixelRect box = ui_query::RectOf(*object);
        // The scale from canvas to reference units: a box 200 wide that shows as 100 gives 0.5, so
        // a line starting 20 into it lies 10 from its left edge on the screen.
        const float sx = box.width / size.x;
        const float sy = box.height / size.y;
        const float left = box.x + drawn.x * sx;
        const float top = box.y + drawn.y * sy;
        const float right = left + drawn.width * sx;
        const float bottom = top + drawn.height * sy;
        if (left < -TEXT_SLACK || top < -TEXT_SLACK || right > ScreenGeometry::REFERENCE_WIDTH + TEXT_SLACK ||
            bottom > ScreenGeometry::REFERENCE_HEIGHT + TEXT_SLACK) {
            problems.push_back(fmt::format("{} runs off the screen", where));
        }
    }
}

// A button a tap at its middle reaches, which is not a backdrop over the whole view.
bool Reachable(Scene& scene, const Button& button) {
    const auto* rect = button.GetGameObject().GetComponent<RectTransform>();
    if (rect == nullptr || !button.IsInteractable()) return false;
    const PixelRect box = ui_query::RectOf(button.GetGameObject());
    // Both sides must reach 95 percent of the view to count as a backdrop; a full-width bar of
    // little height remains a button to check.
    if (box.width >= ScreenGeometry::REFERENCE_WIDTH * 0.95f && box.height >= ScreenGeometry::REFERENCE_HEIGHT * 0.95f) {
        return false;
    }
    // The tap may land on a child such as the button's label, so the Button is looked up from the
    // graphic hit. Another button lying over the middle makes this one unreachable.
    const Graphic* hit = scene.GetService<UiSystem>().Raycast(ScreenCentreOf(*rect));
    return hit != nullptr && hit->GetGameObject().GetComponentInParent<Button>() == &button;
}

// Walks up from the inner object, so an object also contains itself.
bool Contains(const GameObject& outer, const GameObject& inner) {
    for (const GameObject* at = &inner; at != nullptr; at = at->Parent()) {
        if (at == &outer) return true;
    }
    return false;
}

// Filters to the reachable buttons first, so the pairs below leave out disabled, covered and
// backdrop ones.
void CheckButtons(Scene& scene, const std::vector<GameObject*>& onScreen, std::vector<std::string>& problems) {
    std::vector<const Button*> reachable;
    for (GameObject* object : onScreen) {
        const auto* button = object->GetComponent<Button>();
        if (button != nullptr && button->IsActiveAndEnabled() && Reachable(scene, *button)) reachable.push_back(button);
    }
    for (std::size_t i = 0; i < reachable.size(); ++i) {
        // Starting after i compares each pair once and never a button with itself.
        for (std::size_t j = i + 1; j < reachable.size(); ++j) {
            const GameObject& a = reachable[i]->GetGameObject();
            const GameObject& b = reachable[j]->GetGameObject();
            // A button nested in another shares its area by construction, which is no fault.
            if (Contains(a, b) || Contains(b, a)) continue;
            const PixelRect shared = Intersection(ui_query::RectOf(a), ui_query::RectOf(b));
            // Both sides must pass the slack: a shared strip of 100 x 2 is accepted, one of 100 x
            // 3 is reported.
            if (shared.width > OVERLAP_SLACK && shared.height > OVERLAP_SLACK) {
                problems.push_back(fmt::format("{} and {} overlap ({:.0f} x {:.0f})", ui_query::PathOf(a),
                                               ui_query::PathOf(b), shared.width, shared.height));
            }
        }
    }
}

void CheckPanels(Scene& scene, std::vector<std::string>& problems) {
    const PopupStack* stack = PopupStack::Find(scene);
    if (stack == nullptr) return;
    for (const PopupFrame* frame : stack->Open()) {
        if (!frame->IsOpen() || !frame->panel) continue;
        const auto* image = frame->panel->GetComponent<Image>();
        // The margin below 1 absorbs float rounding. Only the image's own colour counts here, not
        // the alpha of the groups around it.
        if (image != nullptr && image->color.a < 0.999f) {
            problems.push_back(fmt::format("{}: its panel lets what is beneath show through (opacity {:.2f})",
                                           ui_query::PathOf(*frame->panel), image->color.a));
        }
    }
}

}  // namespace

std::vector<std::string> CheckLayout(Scene& scene) {
    scene.GetService<UiSystem>().ForceLayoutPass();
    const std::vector<GameObject*> onScreen = ui_query::OnScreen(scene);
    std::vector<std::string> problems;
    CheckTexts(scene, onScreen, problems);
    CheckButtons(scene, onScreen, problems);
    CheckPanels(scene, problems);
    return problems;
}

}  // namespace ruvi
