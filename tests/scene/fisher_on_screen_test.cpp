/*
 * Runs the real fishing scene on a headless engine and judges one fisherman's pull purely from the
 * last frame's draw list. Helpers find a sprite by its art name, work out where the rod tip lies
 * in the drawn picture, and then pick out the triangles that start there as the line. The test
 * steps the engine to chosen moments before, during and after the pull and compares those shapes
 * with the hook's projected position and the water line. Draw data belongs to the latest frame, so
 * everything is looked up again after each run. Screen y grows downwards throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "hud/background_templates.h"
#include "platform/engine/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/render/camera.h"
#include "scene/fisher.h"
#include "scene/fishing_scene.h"
#include "state/test_world.h"

namespace ruvi::test {
namespace {

constexpr float REFERENCE_WIDTH = 1080;
// Both points are in the picture's own pixels, measured from its top left corner, so the rod tip
// lies close to the top right corner. If the fisherman's art is redrawn, these must change with
// it, or no line will be found.
constexpr Vec2 FISHERMAN_ART{200, 220};
constexpr Vec2 ROD_TIP_ART{196, 6};

// A pull on the headless backend, judged from what is drawn: the line from the rod tip of the
// fisherman's picture to the hook, and the caught chest hanging from it in front of the sea.
class FisherOnScreenTest : public ::testing::Test {
protected:
    TestWorld rules{[](GlobalConfig& config) {
        // Every template needs the name of real art, because the test searches the draw list by
        // that name. The modulo reuses the five pictures when there are more kinds: kind 6 gets i
        // % 5 = 1, the same as kind 1.
        const char* fish[] = {"fish_01", "fish_02", "fish_03", "fish_04", "fish_05"};
        for (std::size_t i = 0; i < config.fishes.size(); ++i) config.fishes[i].art = fish[i % 5];
        for (auto& boss : config.bossFishes) boss.art = "boss_01";
        const char* chests[] = {"chest_money", "chest_items", "chest_pearls", "chest_tutorial"};
        for (std::size_t i = 0; i < config.chests.size(); ++i) config.chests[i].art = chests[i % 4];
    }};
    // Declared before the engine, as the rules are, so both outlive it: members are destroyed in
    // reverse order, and the scene was built with references to them.
    FishingAssets assets;
    HeadlessBackend backend{Options()};
    Engine engine{backend};
    FishingScene built;

    static HeadlessOptions Options() {
        HeadlessOptions options;
        options.artDirectory = std::string(RUVI_SOURCE_DIR) + "/assets/art";
        options.seed = 3;
        return options;
    }

    void SetUp() override {
        Scene& scene = engine.GetScene();
        built = BuildFishingScene(scene, rules.state, *rules.config, assets, backend.Random());
        // The template has to be registered before the next line can instantiate the background by
        // its name.
        RegisterBackgroundTemplates(scene, *rules.config);
        scene.Instantiate(rules.config->backgrounds[0]);
        // With no claimed quest the fisherman never pulls; one is enough to start his clock.
        rules.state.questsClaimed = 1;
    }

    struct Line {
        Vec2 from;
        Vec2 to;
        std::size_t order;
    };
    // The order is the index in the draw list. Later commands paint over earlier ones, so a higher
    // number means further in front.
    struct Drawn {
        std::size_t order;
        const DrawSprite* sprite;
    };

    // Gives the first command with this art, or nothing if it was not drawn. The sprite pointer
    // leads into the engine's last draw list, so use it before the engine runs again.
    std::optional<Drawn> Sprite(const std::string& art) const {
        const auto& commands = engine.LastDrawList().Commands();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (const auto* s = std::get_if<DrawSprite>(&commands[i]); s && s->art == art) return Drawn{i, s};
        }
        return std::nullopt;
    }
    // Where the rod tip of the fisherman's picture is on the screen, as drawn.
    Vec2 RodTip() const {
        const auto fisherman = Sprite("fisherman");
        EXPECT_TRUE(fisherman.has_value());
        const DrawSprite& s = *fisherman->sprite;
        // Turns the art pixel into an offset from the sprite's centre in drawn pixels. Across it
        // is 196 / 200 - 0.5 = 0.48 of the width to the right; down it is 6 / 220 - 0.5, about
        // -0.47 of the height, which is above the centre.
        const Vec2 local{(ROD_TIP_ART.x / FISHERMAN_ART.x - 0.5f) * s.size.x,
                         (ROD_TIP_ART.y / FISHERMAN_ART.y - 0.5f) * s.size.y};  // y down
        const float a = s.degrees * 3.14159265f / 180;                          // counter-clockwise on the screen
        // The signs of the sine terms are swapped against the textbook rotation because y points
        // down; a positive angle must still turn the picture counter-clockwise as seen.
        return s.centre +
               Vec2{local.x * std::cos(a) + local.y * std::sin(a), -local.x * std::sin(a) + local.y * std::cos(a)};
    }
    // The band that leaves the rod tip: two triangles with one edge there.
    std::optional<Line> FishingLine() const {
        const Vec2 tip = RodTip();
        const auto& commands = engine.LastDrawList().Commands();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const auto* band = std::get_if<DrawTriangles>(&commands[i]);
            // A quad made of two triangles has six vertices, so other triangle batches are passed
            // over.
            if (band == nullptr || band->vertices.size() != 6) continue;
            Vec2 near{}, far{};
            int nearCount = 0;
            // Splits the vertices into those within 3 pixels of the rod tip and the rest, summing
            // each group. One triangle has two corners at the near edge and the other has one, so
            // a band that starts at the tip counts three near and three far.
            for (const DrawVertex& v : band->vertices) {
                const bool atTip = Distance(v.position, tip) < 3;
                (atTip ? near : far) = (atTip ? near : far) + v.position;
                nearCount += atTip ? 1 : 0;
            }
            // Dividing by three gives the mean of each end. One corner of the edge is counted
            // twice, so the point is off the edge's middle by a sixth of the band's width, which
            // the pixel tolerances absorb.
            if (nearCount == 3) return Line{near * (1.0f / 3), far * (1.0f / 3), i};
        }
        return std::nullopt;
    }
    Vec2 Screen(Vec3 world) { return Camera::Main(engine.GetScene())->WorldToScreenPoint(world); }
    Vec2 HookOnScreen() { return Screen(built.fisher->hook.Get()->GetTransform().Position()); }
    float WaterOnScreen() { return Screen({0, rules.config->waterLine, 0}).y; }
};

TEST_F(FisherOnScreenTest, TheChestRidesTheLineUpOutOfTheWaterAndBecomesThePlayers) {
    // The first pull comes at 15 s, so at 14.5 s the line still hangs idle.
    engine.Run(14.5);
    const auto idle = FishingLine();
    ASSERT_TRUE(idle.has_value()) << "the line is drawn before any pull";
    EXPECT_LT(Distance(idle->to, HookOnScreen()), 1.0f);
    EXPECT_GT(idle->to.y, WaterOnScreen()) << "the idle hook hangs in the water";
    // Kept to check at the end that the hook returns to the same depth.
    const float restHookY = idle->to.y;

    const std::string art = rules.config->chests[0].art;
    const auto background = rules.config->backgrounds[0];
    struct Moment {
        double at;  // seconds since the start
        // Where false, the checks for being clear of the water and leaning back are skipped, since
        // 0.2 s into the pull the haul has only begun.
        bool hauledUp;
        bool screenshot;
    } moments[] = {{15.2, false, false}, {16.5, true, false}, {17.5, true, true}, {18.9, true, false}};
    // The pull starts at 15 s and the chest is handed over 4 s later, at 19 s, so the last moment,
    // 18.9 s, still finds it on the hook.
    for (const Moment& m : moments) {
        // Run takes a duration, so the time already played is subtracted.
        engine.Run(m.at - engine.GetScene().Time().time);
        SCOPED_TRACE(m.at);
        const auto line = FishingLine();
        const auto chest = Sprite(art);
        ASSERT_TRUE(line.has_value()) << "the line leaves the rod tip of the picture";
        ASSERT_TRUE(chest.has_value()) << "the chest hangs on the hook";
        EXPECT_LT(Distance(line->to, HookOnScreen()), 1.0f) << "the line ends at the hook";
        const DrawSprite& s = *chest->sprite;
        // Brings the angle into -180 to 180, so a small swing the other way reads as small: 350
        // degrees becomes -10.
        const float turn = std::remainder(s.degrees, 360.0f);
        EXPECT_LE(std::fabs(turn), 10) << "hangs about upright, swinging a little";
        const float a = turn * 3.14159265f / 180;
        // The middle of the chest's top edge: half the height from the centre along the turned
        // upward direction. At no turn this is (0, -1), straight up on a screen whose y points
        // down.
        const Vec2 top = s.centre + Vec2{-std::sin(a), -std::cos(a)} * (s.size.y / 2);
        EXPECT_LT(Distance(top, line->to), 4.0f) << "its top on the end of the line";
        // Scales the drawn width to a screen 1080 wide, so the limits below hold for any backend
        // size. On a screen 540 wide, 60 drawn pixels would count as 120.
        const float referenceWidth = s.size.x * REFERENCE_WIDTH / static_cast<float>(Options().width);
        EXPECT_GE(referenceWidth, 100);
        EXPECT_LE(referenceWidth, 200);
        EXPECT_GT(chest->order, Sprite(background)->order) << "in front of the sea";
        EXPECT_GT(chest->order, Sprite("boat_1")->order) << "in front of the hull";
        EXPECT_GT(chest->order, Sprite("fisherman")->order);
        EXPECT_GT(chest->order, line->order);
        if (m.hauledUp) {
            // Centre plus half the height is the bottom edge, and a smaller y is higher up.
            EXPECT_LT(s.centre.y + s.size.y / 2, WaterOnScreen()) << "lifted clear of the water";
            EXPECT_GT(line->to.y - line->from.y, 20) << "with line to spare below the rod tip";
            EXPECT_GT(Sprite("fisherman")->sprite->degrees, 3) << "he leans back as he hauls";
        }
        EXPECT_TRUE(rules.state.playerChests.empty()) << "not the player's while it hangs";
        if (m.screenshot) {
            EXPECT_TRUE(
                engine.SaveScreenshot((std::filesystem::temp_directory_path() / "ruvi_fisher_pull.png").string()));
        }
    }

    engine.Run(19.5 - engine.GetScene().Time().time);
    ASSERT_EQ(rules.state.playerChests.size(), 1u);
    // Compares addresses: the player's chest must point at the config's own entry, not at an equal
    // copy.
    EXPECT_EQ(rules.state.playerChests[0]->chestConfig, &rules.config->chests[0].chestConfig);
    EXPECT_FALSE(Sprite(art).has_value()) << "taken off the hook";

    engine.Run(20.5 - engine.GetScene().Time().time);
    const auto back = FishingLine();
    ASSERT_TRUE(back.has_value());
    EXPECT_NEAR(back->to.y, restHookY, 1.0f) << "the empty line is back in the water";
    EXPECT_NEAR(Sprite("fisherman")->sprite->degrees, 0, 0.01f);
}

}  // namespace
}  // namespace ruvi::test
