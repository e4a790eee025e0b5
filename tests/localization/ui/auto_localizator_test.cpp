/*
 * Checks that a label with an AutoLocalizator follows the static Localization while its object is
 * active, catches up when it wakes, and stops listening once destroyed. The fixture loads a small
 * table and sets en-US before any label is created.
 */
#include <gtest/gtest.h>

#include "localization/localization.h"
#include "localization/ui/auto_localizator.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"

namespace ruvi {
namespace {

constexpr const char* TABLE = R"({"texts": [
  {"name": "en-US", "nativeLangNames": "English", "phrases": [{"id": "Claim", "text": "Claim"}]},
  {"name": "ru-RU", "nativeLangNames": "Русский", "phrases": [{"id": "Claim", "text": "Забрать"}]}
]})";

class AutoLocalizatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Reset();
        Localization::Load(TABLE, "table.json");
        Localization::SetLang("en-US");
    }
    void TearDown() override { Localization::Reset(); }

    Text& Labelled(GameObject* parent = nullptr) {
        // The object's name is the one place where the key "Claim" is given. The returned
        // reference is valid only as long as the object lives.
        GameObject& object = scene.CreateObject("Claim", parent, [](GameObject& o) {
            o.AddComponent<Text>();
            o.AddComponent<AutoLocalizator>();
        });
        return *object.GetComponent<Text>();
    }

    Scene scene;
};

TEST_F(AutoLocalizatorTest, ActiveLabelsFollowEveryLanguageToggle) {
    Text& label = Labelled();
    EXPECT_EQ(label.GetText(), "Claim");
    Localization::SetLang("ru-RU");
    EXPECT_EQ(label.GetText(), "Забрать");
    Localization::SetLang("en-US");
    EXPECT_EQ(label.GetText(), "Claim");
}

TEST_F(AutoLocalizatorTest, AnInactiveLabelIsNotToldButLocalizesWhenItWakes) {
    GameObject& panel = scene.CreateObject("Panel");
    Text& label = Labelled(&panel);
    panel.SetActive(false);
    // Counted after the panel went inactive, so the + 1 below is the label registering again as it
    // wakes.
    const size_t listening = Localization::ObserverCount();
    Localization::SetLang("ru-RU");
    // Still the English text, because a sleeping label is not told of the change.
    EXPECT_EQ(label.GetText(), "Claim");
    panel.SetActive(true);
    EXPECT_EQ(Localization::ObserverCount(), listening + 1);
    EXPECT_EQ(label.GetText(), "Забрать");
}

TEST_F(AutoLocalizatorTest, ADestroyedLabelStopsListening) {
    Text& label = Labelled();
    (void)label;
    ASSERT_EQ(Localization::ObserverCount(), 1u);
    scene.Destroy(*scene.Find("Claim"));
    // The observer count is checked after this step, not straight after Destroy.
    scene.Step(0.016f);
    EXPECT_EQ(Localization::ObserverCount(), 0u);
    Localization::SetLang("ru-RU");  // would reach a freed observer under ASan
}

}  // namespace
}  // namespace ruvi
