/*
 * Plays the whole game headless on a prepared save, walks through its screens and checks the
 * layout at each stop. ShowcaseGame sets up the save, the backend and the session; TourScreens
 * then calls back at every stop, where CheckLayout returns its faults as text. A separate test
 * spoils one text on purpose to show that the check can fail. The last test runs the `gallery`
 * command as a program and looks at the files it leaves.
 */
#include "app/layout_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/app_paths.h"
#include "app/run_ruvi.h"
#include "app/game_session.h"
#include "app/screen_tour.h"
#include "app/showcase_save.h"
#include "app/ui_query.h"
#include "platform/core/game_object.h"
#include "platform/headless/headless_backend.h"
#include "platform/temp_folder.h"
#include "platform/ui/text.h"

namespace ruvi {
namespace {

// The whole game on the showcase save, headless, at one window size and language.
struct ShowcaseGame {
    // The order matters: the save is written before the session is given its folder, and the
    // backend exists before the session receives a reference to it.
    ShowcaseGame(const std::string& lang, int width, int height) {
        WriteShowcaseSave(data.Path());
        HeadlessOptions options;
        options.artDirectory = RUVI_SOURCE_DIR "/assets/art";
        options.packageId = "com.ruvi.rezure";
        options.width = width;
        options.height = height;
        backend = std::make_unique<HeadlessBackend>(options);
        AppPaths paths;
        paths.contentDir = std::filesystem::path(RUVI_SOURCE_DIR) / "content";
        paths.assetsDir = std::filesystem::path(RUVI_SOURCE_DIR) / "assets";
        paths.dataDir = data.Path();
        session = std::make_unique<GameSession>(paths, lang, *backend);
    }
    // Members are destroyed in reverse order, so the session goes first, then the backend it was
    // given, and the folder last. Moving `data` or `backend` below `session` would break that.
    test::TempFolder data;
    std::unique_ptr<HeadlessBackend> backend;
    std::unique_ptr<GameSession> session;
};

struct Case {
    const char* lang;
    int width;
    int height;
};

class LayoutCheck : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutCheck, EveryScreenFitsItsTextsKeepsItsButtonsApartAndHidesWhatIsBeneath) {
    const Case c = GetParam();
    ShowcaseGame game(c.lang, c.width, c.height);
    std::vector<std::string> stops;
    std::vector<std::string> faults;
    TourScreens(*game.session, game.backend->Pointer(), [&](const std::string& stop) {
        stops.push_back(stop);
        // Faults are collected with the name of their stop instead of being asserted here, so one
        // run lists the faults of all screens together.
        for (const std::string& fault : CheckLayout(game.session->GetScene())) {
            faults.push_back(stop + ": " + fault);
        }
    });
    // Without this a tour that stopped nowhere would find no faults and pass.
    EXPECT_GE(stops.size(), 20u) << "the tour opens every screen";
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesBothSizes, LayoutCheck,
                         ::testing::Values(Case{"en-US", 360, 640}, Case{"ru-RU", 360, 640}, Case{"en-US", 1080, 1920},
                                           Case{"ru-RU", 1080, 1920}),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             // Test names allow letters, digits and underscores, so the hyphen of
                             // the language is replaced: en-US at 360 by 640 becomes
                             // en_US_360x640.
                             std::string name = std::string(param.param.lang) + "_" +
                                                std::to_string(param.param.width) + "x" +
                                                std::to_string(param.param.height);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(LayoutCheckFaults, ATextTooLongForItsBoxIsNamed) {
    ShowcaseGame game("en-US", 540, 960);
    TourScreens(*game.session, game.backend->Pointer(), [&](const std::string& stop) {
        // This return, like a failed ASSERT below, leaves only the callback; the tour itself goes
        // on to its next stop.
        if (stop != "Main") return;
        // The screen has to be free of faults first, so that the one found later can only come
        // from the text set here.
        EXPECT_TRUE(CheckLayout(game.session->GetScene()).empty()) << "the main screen fits before";
        GameObject* money = ui_query::Find(game.session->GetScene(), "HudCanvas/Hud/Money");
        ASSERT_NE(money, nullptr);
        auto* text = money->GetComponent<Text>();
        // The text may sit on the object itself or on one of its children, so both are tried
        // before giving up.
        if (text == nullptr) text = money->GetComponentInChildren<Text>();
        ASSERT_NE(text, nullptr);
        text->SetText("A deliberately long text that no counter of the main screen could ever hold on one line");
        text->minFontSize = 0;
        const std::vector<std::string> faults = CheckLayout(game.session->GetScene());
        // ASSERT, because front() on an empty list is undefined.
        ASSERT_FALSE(faults.empty());
        EXPECT_NE(faults.front().find("\"A deliberately long text"), std::string::npos) << faults.front();
        EXPECT_NE(faults.front().find("runs out of its box"), std::string::npos) << faults.front();
    });
}

TEST(Gallery, WritesEveryScreenInBothLanguagesAndRefusesAFolderInsideASave) {
    const test::TempFolder folder;
    const test::RunResult run = test::RunRuvi({"gallery", (folder / "pictures").string()});
    ASSERT_EQ(run.code, 0) << run.err;
    for (const char* name : {"Main-en-US.png", "Main-ru-RU.png", "Quest-en-US.png", "Map-ru-RU.png", "Wheel-en-US.png",
                             "Settings-ru-RU.png"}) {
        EXPECT_TRUE(std::filesystem::exists(folder / "pictures" / name)) << name;
    }

    // A real save is written first, so the target lies inside a data folder. The refusal must also
    // come before the pictures folder is made, which the last check confirms.
    WriteShowcaseSave(folder / "save");
    const test::RunResult inside = test::RunRuvi({"gallery", (folder / "save" / "pictures").string()});
    EXPECT_EQ(inside.code, 1);
    EXPECT_NE(inside.err.find("is inside the data folder"), std::string::npos) << inside.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "save" / "pictures"));
}

}  // namespace
}  // namespace ruvi
