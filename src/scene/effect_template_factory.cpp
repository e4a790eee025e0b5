/*
 * Registers the canvas templates that EffectSpawner copies by name. The money label and the banner
 * both carry a MoneyEffect pointing at their two texts, which is how the spawner fills in the
 * words after copying. The pearl and the critical-hit markers are plain images that need no
 * filling in.
 */
#include "scene/effect_template_factory.h"

#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scene/money_effect.h"

namespace ruvi {

namespace {

constexpr float MONEY_TEXT_SIZE = 64;
constexpr float MONEY_START_SCALE = 0.5f;
constexpr Vec2 BANNER_SIZE{940, 150};
constexpr float BANNER_TEXT_SIZE = 60;

// The Text is handed out of the callback through `made`, so this relies on CreateObject running
// the callback before it returns.
Text& AddLabel(GameObject& parent, const char* name, Vec3 offset, Color color, Vec2 size = {600, 100},
               float fontSize = MONEY_TEXT_SIZE) {
    Text* made = nullptr;
    parent.GetScene().CreateObject(name, &parent, [&](GameObject& object) {
        object.AddComponent<RectTransform>().SetSizeDelta(size);
        object.GetTransform().SetLocalPosition(offset);
        Text& text = object.AddComponent<Text>();
        text.fontSize = fontSize;
        text.wrap = false;
        text.color = color;
        made = &text;
    });
    return *made;
}

void RegisterImage(Scene& scene, const std::string& name, const std::string& art, float size, Color tint) {
    // Captured by value, because the builder outlives this call and its arguments.
    scene.RegisterTemplate(name, [art, size, tint](GameObject& root) {
        root.AddComponent<RectTransform>().SetSizeDelta({size, size});
        Image& image = root.AddComponent<Image>();
        image.sprite = art;
        image.color = tint;
        // Keeps a passing effect from counting as UI under the pointer, which would stop a press
        // from starting a stroke in the water.
        image.raycastTarget = false;
    });
}

}  // namespace

// RegisterEffectTemplates reads these by index, so a name added here needs its own registration
// there.
std::vector<std::string> CritEffectTemplates() { return {"effect_crit_burst", "effect_crit_spark"}; }

void RegisterEffectTemplates(Scene& scene) {
    scene.RegisterTemplate(MONEY_EFFECT_TEMPLATE, [](GameObject& root) {
        root.AddComponent<RectTransform>().SetSizeDelta({600, 100});
        // Starts at half size; SpawnMoney grows the copy to full size.
        root.GetTransform().SetLocalScale({MONEY_START_SCALE, MONEY_START_SCALE, 1});
        auto& effect = root.AddComponent<MoneyEffect>();
        // The shadow first: siblings later in the list draw over it.
        effect.shadow = &AddLabel(root, "Shadow", {5, -5, 0}, Color::Rgb(0x1E, 0x2D, 0x3D, 200));
        effect.label = &AddLabel(root, "Label", {0, 0, 0}, Color::Rgb(0xFF, 0xD2, 0x3F));
    });
    // A short banner of good news: a gold line on a dark ribbon.
    scene.RegisterTemplate(BANNER_EFFECT_TEMPLATE, [](GameObject& root) {
        root.AddComponent<RectTransform>().SetSizeDelta(BANNER_SIZE);
        Image& ribbon = root.AddComponent<Image>();
        ribbon.color = Color::Rgb(0x06, 0x22, 0x3A, 230);
        ribbon.cornerRadius = 40;
        ribbon.raycastTarget = false;
        auto& effect = root.AddComponent<MoneyEffect>();
        // 940 - 60 = 880 wide, which leaves 30 units of ribbon free on each side of the centred
        // text.
        const Vec2 textBox{BANNER_SIZE.x - 60, BANNER_SIZE.y};
        effect.shadow =
            &AddLabel(root, "Shadow", {4, -4, 0}, Color::Rgb(0x1E, 0x2D, 0x3D, 200), textBox, BANNER_TEXT_SIZE);
        effect.label = &AddLabel(root, "Label", {0, 0, 0}, Color::Rgb(0xFF, 0xD2, 0x3F), textBox, BANNER_TEXT_SIZE);
        // Both get the same floor, 60 / 2 = 30, so label and shadow keep matching sizes.
        effect.label->minFontSize = effect.shadow->minFontSize = BANNER_TEXT_SIZE / 2;
    });
    RegisterImage(scene, PEARL_EFFECT_TEMPLATE, "icon_pearl", 72, Color::White());
    const std::vector<std::string> crits = CritEffectTemplates();
    RegisterImage(scene, crits[0], "crit_burst", 170, Color::White());
    RegisterImage(scene, crits[1], "crit_burst", 120, Color::Rgb(0xFF, 0x8C, 0x42));
}

}  // namespace ruvi
