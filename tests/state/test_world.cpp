/*
 * Builds the world the rule tests run in: small helpers turn a few arguments into config entries,
 * FillSmallConfig assembles them, and the TestWorld constructor puts a PlayerState on top. The
 * order is fixed: fill the config, apply the caller's edit, construct the state, then Init and
 * CalculateAll. Stored levels and item slots refer to config entries by address, so the lists need
 * their final size before the state uses them. Expected numbers in the tests rest on the prices,
 * ids and positions chosen here.
 */
#include "test_world.h"

namespace ruvi::test {

namespace {

FishTemplate MakeFish(const std::string& name, double lives, int reputation, bool isBoss) {
    FishTemplate fish;
    fish.fishConfig.fishName = name;
    fish.fishConfig.lives = lives;
    fish.fishConfig.reputation = reputation;
    fish.fishConfig.isBoss = isBoss;
    fish.art = name;
    return fish;
}

// Every wave below gives one weight per fish, in the same order. The goal need not occur in the
// fish list: the boss wave of the second level lists fish 2 and has goal 1.
WaveConfig MakeWave(std::vector<int> fishes, std::vector<float> weights, int goalFish, int goalCount,
                    bool isBoss = false) {
    WaveConfig wave;
    wave.fishes = std::move(fishes);
    wave.fishWeights = std::move(weights);
    wave.goalFish = goalFish;
    wave.goalCount = goalCount;
    wave.isBoss = isBoss;
    return wave;
}

// The boat level and the limit maxValue keep the defaults of UpgradeConfig; tests that need others
// set them in their edit.
UpgradeConfig MakeLine(int id, UpgradeType type, int value, UpgradeAffectType affect, double price) {
    UpgradeConfig line;
    line.id = id;
    line.upgradeName = "line" + std::to_string(id);
    line.upgradeType = type;
    line.upgradeValue = value;
    line.affectType = affect;
    line.price = price;
    return line;
}

ChestTemplate MakeChest(int id, ChestType type, int min, int max, float openTime) {
    ChestTemplate chest;
    chest.chestConfig.id = id;
    chest.chestConfig.type = type;
    chest.chestConfig.min = min;
    chest.chestConfig.max = max;
    chest.chestConfig.openTime = openTime;
    chest.chestConfig.openPrice = 30;
    chest.chestConfig.eventIcon = "chest_event_" + std::to_string(id);
    chest.art = "chest_" + std::to_string(id);
    return chest;
}

}  // namespace

void FillSmallConfig(GlobalConfig& config) {
    using enum UpgradeType;
    using enum UpgradeAffectType;
    config.backgrounds = {"background_map1", "background_map2", "background_map3"};
    config.maps = {"map_1", "map_2", "map_3"};
    config.fishes = {MakeFish("fishA", 10, 10, false), MakeFish("fishB", 20, 20, false),
                     MakeFish("fishC", 40, 30, false), MakeFish("fishD", 80, 40, false),
                     MakeFish("fishE", 160, 50, false)};
    config.bossFishes = {MakeFish("bossA", 500, 100, true), MakeFish("bossB", 1000, 200, true)};
    config.levels = {
        {0, {MakeWave({0, 1}, {1, 1}, 0, 5), MakeWave({0, 1, 2}, {1, 2, 1}, 1, 5),
             MakeWave({0}, {1}, 0, 1, true)}},
        {1, {MakeWave({1, 2}, {1, 1}, 2, 3), MakeWave({2}, {1}, 1, 1, true)}},
        {2, {MakeWave({2}, {1}, 2, 5), MakeWave({3}, {1}, 3, 5), MakeWave({3, 4}, {1, 1}, 4, 5),
             MakeWave({4}, {1}, 4, 5), MakeWave({4}, {1}, 1, 1, true)}},
    };
    config.upgrades = {
        MakeLine(1, Damage, 5, Add, 100),           MakeLine(2, Damage, 10, Multiply, 200),
        MakeLine(3, FishValue, 1, Add, 50),         MakeLine(4, NewBoat, 1, Add, 1000),
        MakeLine(5, ReducePrice, 5, Add, 300),      MakeLine(6, ReduceBoatPrice, 2, Add, 300),
        MakeLine(7, CritChance, 5, Add, 400),       MakeLine(8, NetIncome, 10, Add, 150),
    };
    config.upgrades[3].boatLevel = 0;

    TeamMemberConfig deckhand;
    deckhand.id = 1;
    deckhand.memberName = "memberDeckhand";
    deckhand.price = 10;
    deckhand.isDefault = true;
    deckhand.upgrades = {{Damage, 2, Add}};
    TeamMemberConfig diver;
    diver.id = 2;
    diver.memberName = "memberDiver";
    diver.price = 20;
    diver.minLevel = 3;
    diver.upgrades = {{FishValue, 10, Multiply}, {CritChance, 1, Add}};
    config.members = {deckhand, diver};

    ItemConfig hook{10, "item_01", 5, 1, {{Damage, 3, Add}}};
    ItemConfig charm{11, "item_02", 8, 0, {{CritChance, 5, Add}}};
    ItemConfig net{12, "item_03", 12, 3, {{NetMax, 10, Multiply}}};
    config.items = {hook, charm, net};

    config.chests = {MakeChest(1, ChestType::Money, 0, 0, 600),
                     MakeChest(2, ChestType::Items, 1, 3, 3600),
                     MakeChest(3, ChestType::Pearls, 5, 10, 1800),
                     MakeChest(4, ChestType::Items, 1, 1, 10)};
    config.chests[0].chestConfig.weight = 2;
    config.chests[3].chestConfig.weight = 0;
    config.boats = {{"boat_1", 3}, {"boat_2", 4}, {"boat_3", 5}};
    config.quests = {{1, QuestType::FISH, 10, 5, false},
                     {2, QuestType::BOSS, 1, 10, true},
                     {3, QuestType::UPGRADE, 3, 15, false}};
    for (int i = 0; i < 9; ++i) {
        config.tutorials.push_back({i + 1, {"tutorial" + std::to_string(i + 1)}});
    }
    config.days = {{10, 5, nullptr, 0}, {20, 10, nullptr, 0}, {30, 0, nullptr, 0}};
    // The pointer aims into config.items, so it can be taken only after that list is filled. An
    // edit that makes the list grow may move its elements and has to set the pointer again.
    config.days[2].item = &config.items[0];
    config.days[2].itemCount = 2;
    config.boosts = {{BoostType::GOLD, 50}, {BoostType::TIME, 30}, {BoostType::RESTART, 100}};
}

// Members are initialized in the order the struct declares them. The state comes last there
// because it takes a reference to the config and the addresses of the five services, and for the
// same reason it is destroyed first.
TestWorld::TestWorld(const std::function<void(GlobalConfig&)>& edit)
    : config(MakeConfig(edit)),
      state(*config, StateServices{&saveStore, &preferences, &settings, &random, &clock}) {
    state.Init();
    state.CalculateAll();
}

// Static because it runs while the members are still being initialized. The default edit is an
// empty std::function, and calling that would throw std::bad_function_call, hence the check.
std::unique_ptr<GlobalConfig> TestWorld::MakeConfig(const std::function<void(GlobalConfig&)>& edit) {
    auto made = std::make_unique<GlobalConfig>();
    FillSmallConfig(*made);
    if (edit) edit(*made);
    return made;
}

}  // namespace ruvi::test
