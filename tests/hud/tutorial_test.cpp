/*
 * Tests the letter-by-letter reveal of a text and the tutorial that speaks through it.
 * TypeWriterTest runs one writer in a bare scene, while TutorialTest builds the HUD and the
 * tutorial over the shipped content. There, quest callbacks set flags in TutorialState, the flags
 * choose the step, taps lead through its texts, and closing the panel may dispatch a waiting
 * player event. Letters not yet typed are already in the text as transparent colour spans, which
 * is why many checks strip the rich text first. Analytics calls and dispatched events are recorded
 * in order, so that a repeat shows up as well as an omission.
 */
#include <gtest/gtest.h>

#include <memory>

#include "hud/hud_fixture.h"
#include "hud/tutorial1.h"
#include "hud/tutorial_layout.h"
#include "hud/tutorial_system.h"
#include "hud/type_writer.h"
#include "localization/localization.h"
#include "platform/audio/recording_audio_output.h"
#include "platform/audio/sound_service.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"
#include "services/ads_analytics_manager.h"
#include "services/ads_fakes.h"
#include "state/save_json.h"
#include "state/save_keys.h"

namespace ruvi::test {
namespace {

// True when `text` is well-formed UTF-8: a reveal must never show a broken character.
bool IsValidUtf8(const std::string& text) {
    // The index moves by whole characters, at the end of the body.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length. For "ё", bytes D1 91, D1 & E0 is C0, so
        // two bytes. A continuation byte in first place fits no pattern and gives 0.
        const std::size_t n = lead < 0x80             ? 1
                              : (lead & 0xE0) == 0xC0 ? 2
                              : (lead & 0xF0) == 0xE0 ? 3
                              : (lead & 0xF8) == 0xF0 ? 4
                                                      : 0;
        // Rejects a character cut off by the end of the text before the inner loop could read past
        // it.
        if (n == 0 || i + n > text.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            // Each following byte has to look like 10xxxxxx: 91 & C0 is 80, so "ё" passes.
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += n;
    }
    return true;
}

// A lone TypeWriter on a Text, with a sound service that counts what it plays.
class TypeWriterTest : public ::testing::Test {
protected:
    TypeWriterTest() {
        scene.SetService<SoundService>(&sound);
        GameObject& o = scene.CreateObject("Label", nullptr, [&](GameObject& object) {
            text = &object.AddComponent<Text>();
            // One of the tests spells this colour out in markup as 1E2D3D.
            text->color = Color::Rgb(0x1E, 0x2D, 0x3D);
            writer = &object.AddComponent<TypeWriter>();
        });
        (void)o;
    }
    // Text and speed are set before Fade, because Fade already runs the first step of the reveal.
    void Reveal(const std::string& shown, float speed) {
        text->SetText(shown);
        writer->fadeSpeedMultiplier = speed;
        writer->Fade();
    }
    std::size_t Typed() const { return output.PlayCount(); }

    // The order matters: sound refers to output, and the scene, declared after both, is destroyed
    // before the service it was given.
    RecordingAudioOutput output;
    SoundService sound{output};
    Scene scene;
    Text* text = nullptr;
    TypeWriter* writer = nullptr;
};

TEST_F(TypeWriterTest, LettersAreCodePointsAndEveryFrameShowsWholeCharactersAtAFixedLayout) {
    struct Case {
        const char* text;
        std::size_t letters;
    };
    // Lengths are in code points, not bytes: the fish is four bytes but one letter, so with the
    // space and "fish" it makes 6. The empty text has no letters.
    const std::vector<Case> cases{
        {"Ahoy!", 5},     {"Привет, рыбак!", 14}, {"Вперёд", 6}, {"ёж и ЁЖ", 7},
        {"café — 5€", 9}, {"🐟 fish", 6},          {"Ж", 1},      {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto letters = TypeWriter::SplitLetters(c.text);
        EXPECT_EQ(letters.size(), c.letters);
        std::string joined;
        for (const std::string& l : letters) joined += l;
        // Joining the pieces has to give the text back, so the split may not drop or change a
        // byte.
        EXPECT_EQ(joined, c.text);

        Reveal(c.text, 20);
        std::size_t visible = 0;
        // At speed 20 a letter takes 0.05 s, or three frames, so 200 frames are plenty for 14
        // letters. The limit keeps a stuck reveal from hanging the test, and the check after the
        // loop reports it.
        for (int frame = 0; frame < 200 && writer->IsRevealing(); ++frame) {
            const std::string shown = text->GetText();
            ASSERT_TRUE(IsValidUtf8(shown)) << shown;
            EXPECT_EQ(StripRichText(shown), c.text) << "the hidden rest is missing, the layout would shift";
            // The letters before the current one are plain and only ever grow, one at a time.
            const std::size_t plain = shown.find("<color=");
            ASSERT_NE(plain, std::string::npos) << shown;
            // Whatever stands before the first colour tag has been fully revealed, so its letters
            // are the finished ones.
            const std::size_t count = TypeWriter::SplitLetters(shown.substr(0, plain)).size();
            // The count may stay for several frames while a letter fades, but it may not fall back
            // or jump by two.
            EXPECT_TRUE(count == visible || count == visible + 1) << shown;
            visible = count;
            scene.Step(1.0f / 60);
        }
        EXPECT_FALSE(writer->IsRevealing());
        EXPECT_EQ(StripRichText(text->GetText()), c.text);
    }
}

TEST_F(TypeWriterTest, ALetterTakesOneOverTheSpeedToFadeInAndTheFirstStartsFromATenth) {
    struct Case {
        float speed;
        float step;
        float firstSeconds;   // from 0.1
        float secondSeconds;  // from 0
    };
    // A letter needs 1 / speed seconds: 4 s at 0.25 and 0.1 s at 10. The first has only 0.9 of the
    // way left, which gives 3.6 s and 0.09 s.
    for (const Case& c : {Case{0.25f, 0.05f, 3.6f, 4.0f}, Case{10, 0.005f, 0.09f, 0.1f}}) {
        SCOPED_TRACE(c.speed);
        scene.Step(c.step);  // the reveal's first step takes the time of the frame that starts it
        // Both cases share one writer, so the starting alpha is put back to a tenth for each.
        writer->colorFloat = 0.1f;
        Reveal("ab", c.speed);
        const auto secondsUntilWhole = [&](int letter) {
            float seconds = 0;
            // The ten seconds end the wait if the letter never finishes.
            while (writer->letterCounter == letter && seconds < 10) {
                scene.Step(c.step);
                seconds += c.step;
            }
            // The frame that adds the last fraction shows it whole; the next one moves on.
            return seconds - c.step;
        };
        // Time is counted in whole frames, so the result may be off by about one.
        EXPECT_NEAR(secondsUntilWhole(0), c.firstSeconds, 1.5f * c.step);
        // The play count runs on through both cases: it is 1 here in the first and 3 in the
        // second. Odd means that the first letter has sounded and the second has not.
        EXPECT_EQ(Typed() % 2, 1u);
        EXPECT_NEAR(secondsUntilWhole(1), c.secondSeconds, 1.5f * c.step);
    }
}

TEST_F(TypeWriterTest, TheCurrentLetterIsDrawnInTheTextColourAtTheFadedAlpha) {
    // 0.1 x 255 is 25.5, cut to 25, which is 19 in hex: the last two digits of the first colour.
    // The "b" has alpha 00 but still takes its place in the layout.
    Reveal("ab", 0.25f);
    // Fade ran its first step in this frame, before any time passed: 0.1 of the first letter.
    EXPECT_EQ(text->GetText(), "<color=\"#1E2D3D19\">a</color><color=\"#00000000\">b</color>");
    // Two seconds at 0.25 a second add 0.5 to the 0.1. The result of 0.6 is 153, or 99 in hex.
    scene.Step(2.0f);
    EXPECT_EQ(writer->colorInt, 153);  // 0.6 x 255
    EXPECT_EQ(text->GetText(), "<color=\"#1E2D3D99\">a</color><color=\"#00000000\">b</color>");
}

TEST_F(TypeWriterTest, EveryLetterPlaysTheTypingSoundOnce) {
    // Five letters in nine bytes, so a sound for each byte would give a different count.
    Reveal("Рыба!", 30);
    for (int i = 0; i < 100; ++i) scene.Step(1.0f / 60);
    EXPECT_FALSE(writer->IsRevealing());
    EXPECT_EQ(Typed(), 5u);
}

TEST_F(TypeWriterTest, ANewRevealReplacesTheRunningOneAndCompleteShowsTheWholeText) {
    Reveal("first text", 30);
    for (int i = 0; i < 6; ++i) scene.Step(1.0f / 60);
    // The first reveal has already played some sounds, so only the difference belongs to the
    // second text.
    const std::size_t typedBefore = Typed();
    Reveal("второй", 30);
    EXPECT_EQ(writer->letterCounter, 0);
    for (int i = 0; i < 100; ++i) scene.Step(1.0f / 60);
    // The first text has ten letters. Had it gone on typing, the difference would be more than the
    // six of the second.
    EXPECT_EQ(Typed() - typedBefore, 6u) << "the old reveal went on beside the new one";
    EXPECT_EQ(StripRichText(text->GetText()), "второй");

    Reveal("Поймай босса", 5);
    scene.Step(1.0f / 60);
    writer->Complete();
    EXPECT_FALSE(writer->IsRevealing());
    EXPECT_EQ(text->GetText(), "Поймай босса");
    // One more frame shows that Complete also stopped the reveal: a running one would write its
    // colour tags again.
    scene.Step(1.0f / 60);
    EXPECT_EQ(text->GetText(), "Поймай босса");
}

// The tutorial on the shipped content and string table over the HUD fixture, with a navigation
// service and an ads facade whose analytics journal the steps.
class TutorialTest : public HudFixture, public IEventObserver {
protected:
    // Both services are in the scene before BuildAll creates the tutorial. The fixture also
    // observes the player's events, to record what gets dispatched.
    TutorialTest() {
        scene->SetService<NavigationService>(&navigation);
        scene->CreateObject("Ads", nullptr, [&](GameObject& o) {
            auto& facade = o.AddComponent<AdsAnalyticsManager>();
            facade.analytics = {&analytics};
            facade.preferences = &preferences;
        });
        state->eventObservers.Add(this);
    }
    ~TutorialTest() override {
        state->eventObservers.Remove(this);
        // The scene belongs to the base class and would otherwise outlive navigation and
        // analytics, to which it holds pointers. Resetting it here ends it while they still exist.
        scene.reset();
    }
    void BuildAll(const std::string& lang = "en-US") {
        Build("en_US.UTF-8", lang);
        tutorial = BuildTutorial(*scene, *state);
    }
    bool Shown() const { return navigation.IsShown(Tutorial1::CATEGORY, Tutorial1::NAME); }
    Tutorial1& Panel() { return *tutorial.panel; }
    // Fetched anew on each call, as the text on show changes with the taps.
    TypeWriter& Writer() { return *Panel().text; }
    // Gives the whole text even in the middle of typing, because the hidden letters are part of
    // it. Whether typing has ended has to be asked of the writer.
    std::string Shows() { return StripRichText(Writer().textToUse->GetText()); }
    // Hurries the current text when it is still being typed, then taps on.
    void TapThrough() {
        // A tap on a text still being typed only completes it, so a second one is needed to move
        // on.
        if (Writer().IsRevealing()) Panel().Tap();
        Panel().Tap();
    }
    void OnEventCallback(const PlayerEventPtr& e) override { dispatched.push_back(e->eventType); }

    NavigationService navigation;
    // Declared before analytics, which takes it in its initializer.
    Journal journal;
    FakeAnalytics analytics{"a", journal};
    Tutorial tutorial;
    std::vector<PlayerEventType> dispatched;
};

TEST_F(TutorialTest, TheFirstStartOpensTheIntroAfterHalfASecondOnce) {
    BuildAll();
    // 0.4 s is still too early; two more frames make 0.6 s, past the half second.
    Step(4, 0.1f);
    EXPECT_FALSE(Shown());
    Step(2, 0.1f);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(state->tutorial.Intro);
    EXPECT_EQ(journal, (Journal{"a.Init", "a.TutorialShown(1)"}));
    EXPECT_TRUE(Writer().IsRevealing());
    // Tap to hurry, tap to go on, through the three texts; the panel then closes.
    for (const char* key : {"tutorialIntro1", "tutorialIntro2", "tutorialIntro3"}) {
        EXPECT_EQ(Writer().GetGameObject().Name(), key);
        Panel().Tap();
        EXPECT_EQ(Shows(), Localization::GetString(key));
        // The tap after the third text finds no further one and closes the panel.
        Panel().Tap();
    }
    EXPECT_FALSE(Shown());
    Step(10, 0.1f);
    EXPECT_FALSE(Shown());
    // Still the two entries from the opening: going through the texts and waiting another second
    // reports nothing more.
    EXPECT_EQ(journal.size(), 2u);
    // Loaded from the save store, so the flag has to be saved and not merely set in memory.
    EXPECT_TRUE(saveStore.Load<TutorialState>(save_keys::TUTORIAL_FILE, save_keys::TUTORIALS, {}).Intro);
}

TEST_F(TutorialTest, ALaterStartDoesNotOpenTheIntro) {
    state->tutorial.Intro = true;
    state->SaveTutorial();
    BuildAll();
    // Two seconds, well past the half second at which the intro would open.
    Step(20, 0.1f);
    EXPECT_FALSE(Shown());
}

TEST_F(TutorialTest, QuestMilestonesSetTheirFlagOpenThePanelAndReportTheStepOnce) {
    struct Case {
        bool solved;  // else claimed
        int questsClaimed;
        // A pointer to member lets a row name the flag that its milestone sets.
        bool TutorialState::*flag;  // nullptr: nothing opens
        int number;
    };
    // In the order a player meets them; the flags add up.
    const std::vector<Case> cases{
        {true, 0, &TutorialState::Fish, 2},
        {true, 1, &TutorialState::Chest, 3},
        {false, 2, &TutorialState::Upgrade, 4},
        {true, 2, &TutorialState::Boss, 5},
        {true, 3, nullptr, 0},
        {false, 3, nullptr, 0},
        {false, 4, &TutorialState::Team, 7},
        {false, 6, &TutorialState::Items, 8},
        {false, 7, &TutorialState::Task, 9},
        {false, 8, nullptr, 0},
    };
    state->tutorial.Intro = true;
    BuildAll();
    Step(10, 0.1f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.solved ? "solved" : "claimed") << " at " << c.questsClaimed);
        journal.clear();
        // The callbacks take no arguments, so the milestone is read from this count. One count can
        // mean two steps: at 2, a claim gives step 4 and a solved quest step 5.
        state->questsClaimed = c.questsClaimed;
        if (c.solved) {
            tutorial.system->OnQuestSolved();
        } else {
            tutorial.system->OnQuestClaimed();
        }
        Step(1, 0.1f);
        // After three quests neither event opens anything, and the journal shows that nothing is
        // reported either.
        if (c.flag == nullptr) {
            EXPECT_FALSE(Shown());
            EXPECT_TRUE(journal.empty());
            continue;
        }
        EXPECT_TRUE(state->tutorial.*(c.flag));
        EXPECT_TRUE(Shown());
        // The journal was cleared for this row, so a single entry means one report for the step.
        EXPECT_EQ(journal, Journal{"a.TutorialShown(" + std::to_string(c.number) + ")"});
        EXPECT_EQ(Panel().playerState->GetTutorial().number, c.number);
        // Hiding the panel directly skips the taps, so its place in the texts is put back by hand
        // for the next row.
        navigation.Hide(Tutorial1::CATEGORY, Tutorial1::NAME);
        Panel().currentShow = 0;
    }
}

TEST_F(TutorialTest, TheSecondPortraitJoinsFromTheThirdTextOfTheTeamStep) {
    state->tutorial.Intro = true;
    state->SaveTutorial();
    BuildAll();
    Step(10, 0.1f);
    // Set after the first frames, because the first one restores the saved state and would
    // overwrite it.
    state->tutorial.Team = true;
    tutorial.system->ShowTutorial(Tutorial1::NAME);
    Step(1, 0.1f);
    ASSERT_TRUE(Shown());
    GameObject& wolf = *Panel().wolfAvatar;
    EXPECT_FALSE(wolf.ActiveSelf());
    // The first TapThrough leads to the second text, where the portrait is still hidden, and the
    // next one to the third.
    TapThrough();
    EXPECT_FALSE(wolf.ActiveSelf());
    TapThrough();
    EXPECT_TRUE(wolf.ActiveSelf());
    EXPECT_EQ(Writer().GetGameObject().Name(), "tutorialTeam3");
}

TEST_F(TutorialTest, AStepThatComesWhileThePanelSpeaksStartsWithItsFirstText) {
    BuildAll();
    Step(6, 0.1f);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Writer().GetGameObject().Name(), "tutorialIntro1");
    state->questsClaimed = 0;
    // The intro is still on its first text when the first quest is solved, so the panel has to
    // change steps while open.
    tutorial.system->OnQuestSolved();
    Step(1, 0.1f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Writer().GetGameObject().Name(), "tutorialClaim1");
    // One text shown: the count began again with the new step instead of going on from the intro.
    EXPECT_EQ(Panel().currentShow, 1);
}

TEST_F(TutorialTest, ClosingActionsOpenTheirScreenOnceThroughTheEventList) {
    struct Case {
        bool TutorialState::*flag;
        // Order and repeats matter here: with two chests waiting, only one chest event may be
        // dispatched.
        std::vector<PlayerEventType> pending;
        std::vector<PlayerEventType> dispatchedAtOnce;
        // The whole list after the wait, including what came at once, so two equal lists mean that
        // nothing followed.
        std::vector<PlayerEventType> dispatchedLater;
    };
    using T = PlayerEventType;
    const std::vector<Case> cases{
        // Step 2: the reward screen (the quest event) a tenth of a second after closing.
        {&TutorialState::Fish, {T::CHEST, T::QUEST}, {}, {T::QUEST}},
        // Step 3: the first chest's screen.
        {&TutorialState::Chest, {T::QUEST, T::CHEST, T::CHEST}, {T::CHEST}, {T::CHEST}},
        // Step 3 with no chest waiting just closes.
        {&TutorialState::Chest, {T::QUEST}, {}, {}},
        // Step 5: the reward screen at once.
        {&TutorialState::Boss, {T::QUEST}, {T::QUEST}, {T::QUEST}},
        // Step 4 opens nothing.
        {&TutorialState::Upgrade, {T::QUEST, T::CHEST}, {}, {}},
    };
    BuildAll();
    Step(1, 0.1f);  // the state is restored in the first frame
    for (const Case& c : cases) {
        state->tutorial = TutorialState{};
        // The step is chosen from all the flags together, so those of the earlier steps have to be
        // set too. The boss row ends up with Intro, Fish, Chest, Upgrade and Boss.
        state->tutorial.Intro = state->tutorial.Fish = true;
        if (c.flag == &TutorialState::Chest || c.flag == &TutorialState::Boss || c.flag == &TutorialState::Upgrade) {
            state->tutorial.Chest = true;
        }
        if (c.flag == &TutorialState::Boss) state->tutorial.Upgrade = true;
        state->tutorial.*(c.flag) = true;
        state->playerEvents.clear();
        for (T type : c.pending)
            state->playerEvents.push_back(std::make_shared<PlayerEvent>(PlayerEvent{type, "", {}}));
        // Only what is dispatched from the opening of the panel onwards should count.
        dispatched.clear();
        tutorial.system->ShowTutorial(Tutorial1::NAME);
        Step(1, 0.01f);
        ASSERT_TRUE(Shown());
        const int number = state->GetTutorial().number;
        SCOPED_TRACE(testing::Message() << "step " << number);
        // No frame runs between the taps, so the first list holds just what the closing tap itself
        // dispatched.
        for (std::size_t i = 0; i < state->GetTutorial().texts.size(); ++i) TapThrough();
        EXPECT_FALSE(Shown());
        EXPECT_EQ(dispatched, c.dispatchedAtOnce);
        // 0.2 s covers the tenth of a second by which the Fish step delays its event, and leaves
        // time for an unwanted repeat to show.
        Step(20, 0.01f);
        EXPECT_EQ(dispatched, c.dispatchedLater) << "ran again, or not at all";
    }
}

TEST_F(TutorialTest, TextsAreTypedInBothLanguagesAndEveryTextHasBoth) {
    BuildAll("ru-RU");
    // The loop ends on ru-RU, and the checks below it rely on that language.
    for (const char* lang : {"en-US", "ru-RU"}) {
        for (const TutorlConfig& set : config->tutorials) {
            for (const std::string& key : set.texts) {
                Localization::SetLang(lang);
                const std::string text = Localization::GetString(key);
                // A key without a text comes back as the key itself, so equality means that the
                // translation is absent.
                EXPECT_NE(text, key) << lang << " has no text for " << key;
            }
        }
    }
    Step(6, 0.1f);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Writer().IsRevealing());
    const std::string whole = Localization::GetString("tutorialIntro1");
    // Confirms that the text is really the Russian one before it is compared with what the panel
    // shows.
    EXPECT_NE(whole.find("рыбак"), std::string::npos);
    EXPECT_EQ(Shows(), whole) << "the rest is laid out transparent while typing";
    EXPECT_TRUE(IsValidUtf8(Writer().textToUse->GetText()));
}

}  // namespace
}  // namespace ruvi::test
