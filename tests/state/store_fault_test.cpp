// A pearl pack bought from the local store on the real file stores, with the calls to the disk
// failing in turn: a failed call (EIO, ENOSPC once, a half write) followed by a crash at every
// later step, and a full disk from every step on. Whatever happened, the next start (with room on the disk again) has credited a
// purchase the ledger holds exactly once, owes nothing, and the player never saw pearls for a
// payment the ledger does not hold.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "file_world.h"
#include "platform/faulty_file_system.h"
#include "platform/log_capture.h"
#include "platform/services/local_store.h"
#include "platform/temp_folder.h"
#include "state/purchase_delivery.h"
#include "state/save_keys.h"

namespace ruvi {
namespace {

using namespace std::chrono_literals;
using test::FaultyFileSystem;
using test::FileWorld;
using test::LogCapture;
using test::TempFolder;
using Fault = FaultyFileSystem::Fault;

constexpr int START_PEARLS = 7;
constexpr int PACK_PEARLS = 300;
constexpr const char* PACK = "pack_1";

class ConfirmingSheet final : public IPurchaseSheet {
public:
    void Ask(const StoreProduct&, std::function<void(bool)> answer) override { answer(true); }
};

// One start of the game as it wires the store: the state restored, then what an earlier run
// left owed delivered, and every payment delivered as it comes.
class StoreRun final : public IStoreListener {
public:
    StoreRun(FileWorld& world, const TempFolder& content, IFileSystem& files)
        : store(content.Path(), world.folder, world.folder, world.clock, files), delivery(*world.state, store) {
        // Paced as in the game, so a purchase's commit takes other waiting writes with it.
        world.storeFolder->PaceWrites(world.clock, 1s);
        store.SetSheet(&sheet);
        store.SetListener(this);
        world.state->RestoreState();
        for (const StorePurchase& owed : store.Owed()) delivery.Deliver(owed);
    }
    void OnPurchasePaid(const StorePurchase& purchase) override {
        if (beforeDelivery) beforeDelivery();
        delivery.Deliver(purchase);
    }
    void OnPurchaseFailed(const std::string&, const std::string& reason) override { refusal = reason; }

    ConfirmingSheet sheet;
    LocalStore store;
    PurchaseDelivery delivery;
    std::string refusal;
    std::function<void()> beforeDelivery;
};

class StoreFault : public ::testing::Test {
protected:
    void SetUp() override {
        content.Write(LocalStore::CATALOGUE_FILE,
                      R"({"products": [{"id": "pack_1", "pearls": 300, "price": 1.99, "currency": "USD"}]})");
        world.state->RestoreState();
        world.state->RewardPearlResource(START_PEARLS - world.state->pearlResource);
        world.Restart();
        before = world.Snapshot();
    }

    // Buys the pack and plays on: the game's later writes and its retries, a quit and a second
    // start that delivers what the first left owed. Stops where the process is killed.
    void Play(FaultyFileSystem& files) {
        const std::function<void()> steps[] = {
            [&] { Start(files); },
            [&] {
                // A write just before takes the second's turn, so the pearls wait for the
                // purchase's own commit, which has no second try.
                ++world.state->questsSolved;
                world.state->SaveQuests();
                run->beforeDelivery = [&] { creditStep = files.Steps(); };
                run->store.Buy(PACK);
                refusal = run->refusal;
                sawCredit = sawCredit || world.state->pearlResource > START_PEARLS;
                creditFailed = creditFailed || !run->delivery.WaitingForTheDisk().empty();
            },
            [&] {
                world.state->RewardMainResource(5);
                world.clock.Advance(2s);
                world.storeFolder->SaveIfDue();
                run->delivery.CompleteSaved();
            },
            [&] {
                world.clock.Advance(std::chrono::seconds(StoreFolder::RETRY_SECONDS + 1));
                world.storeFolder->RetryIfDue();
                run->delivery.CompleteSaved();
            },
            [&] { Start(files); },
            [&] {
                sawCredit = sawCredit || world.state->pearlResource > START_PEARLS;
                world.clock.Advance(std::chrono::seconds(StoreFolder::RETRY_SECONDS + 1));
                world.storeFolder->RetryIfDue();
                run->delivery.CompleteSaved();
            },
        };
        for (const auto& step : steps) {
            if (files.Killed()) return;
            step();
        }
    }

    void Start(IFileSystem& files) {
        run.reset();
        world.files = &files;
        world.Restart();
        run.emplace(world, content, files);
    }

    // The purchases of the ledger on disk.
    std::vector<nlohmann::json> LedgerOnDisk() const {
        if (!world.HasFile(LocalStore::LEDGER_FILE)) return {};
        return world.ReadJson(LocalStore::LEDGER_FILE)["purchases"];
    }

    // Starts again on a sound disk (twice) and checks what the player has.
    void CheckTheNextStarts(bool killed) {
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start == 0 ? "the next start" : "the start after it");
            Start(clean);
            run->delivery.CompleteSaved();
            const std::vector<nlohmann::json> ledger = LedgerOnDisk();
            ASSERT_LE(ledger.size(), 1u) << "one payment, one entry";
            const bool recorded = ledger.size() == 1;
            EXPECT_EQ(world.state->pearlResource, START_PEARLS + (recorded ? PACK_PEARLS : 0)) << "exactly once";
            EXPECT_EQ(world.ReadJson(save_keys::PEARL_FILE)[save_keys::PEARL_RESOURCE], world.state->pearlResource);
            EXPECT_TRUE(run->store.Owed().empty()) << "never owed forever";
            if (recorded) {
                EXPECT_EQ(ledger[0]["state"], "delivered");
            }
            if (sawCredit) {
                EXPECT_TRUE(recorded) << "pearls were credited for a payment the ledger does not hold";
            }
            if (!recorded && !killed && start == 0) {
                EXPECT_EQ(refusal, "storeNotRecorded") << "a payment that was not recorded is refused, and said so";
            }
        }
    }

    void Reset() {
        run.reset();
        world.files = &clean;
        world.Restart();
        world.Reset(before);
        sawCredit = false;
        creditFailed = false;
        refusal.clear();
    }

    // Before the world, which writes through them to the end.
    FaultyFileSystem clean;
    FaultyFileSystem faulty;
    FileWorld world;
    TempFolder content;
    std::optional<StoreRun> run;
    std::map<std::string, std::string> before;
    bool sawCredit = false;
    // The pearls' commit failed: the credit waited in memory.
    bool creditFailed = false;
    std::string refusal;
    // The first call to the disk of the pearls' commit, in the last play.
    int creditStep = -1;

    // How many steps the whole play takes without faults.
    int CountSteps() {
        Reset();
        faulty.Plant(Fault::NONE, 0);
        Play(faulty);
        const int steps = faulty.Steps();
        Reset();
        return steps;
    }
};

// One call to the disk goes wrong, each way a disk lets a call go wrong once.
struct OneFault {
    const char* id;
    const char* name;
    Fault fault;
    int error;
};
constexpr OneFault ONE_FAULTS[] = {
    {"Eio", "fails with EIO", Fault::FAIL, EIO},
    {"NoSpaceOnce", "fails with ENOSPC", Fault::FAIL, ENOSPC},
    {"HalfWrite", "writes half and fails", Fault::HALF_WRITE, EIO},
};

class StoreFaultOnce : public StoreFault, public ::testing::WithParamInterface<OneFault> {};

TEST_P(StoreFaultOnce, AFailedWriteThenACrashAtAnyLaterStepNeverLosesOrDoublesAPurchase) {
    const OneFault& one = GetParam();
    const int steps = CountSteps();
    ASSERT_GT(steps, 20);
    int creditsFailed = 0;
    for (int failed = 0; failed < steps; ++failed) {
        // The last "kill" is none: the failed write is retried while the game goes on.
        for (int kill = failed + 1; kill <= steps + 1; ++kill) {
            SCOPED_TRACE("write " + std::to_string(failed) + " " + one.name + ", " +
                         (kill <= steps ? "the game dies at step " + std::to_string(kill) : "no crash"));
            LogCapture log;
            Reset();
            faulty.Plant(one.fault, failed, one.error);
            if (kill <= steps) faulty.ThenKill(kill);
            Play(faulty);
            creditsFailed += creditFailed ? 1 : 0;
            ASSERT_NO_FATAL_FAILURE(CheckTheNextStarts(faulty.Killed())) << log.Text();
        }
    }
    EXPECT_GT(creditsFailed, 0) << "some runs must fail the pearls' commit itself";
}

INSTANTIATE_TEST_SUITE_P(EachWay, StoreFaultOnce, ::testing::ValuesIn(ONE_FAULTS),
                         [](const ::testing::TestParamInfo<OneFault>& each) { return std::string(each.param.id); });

TEST_F(StoreFault, AFullDiskFromAnyStepOnNeverTakesAPaymentItCannotRecord) {
    const int steps = CountSteps();
    for (int full = 0; full <= steps; ++full) {
        SCOPED_TRACE("the disk is full from step " + std::to_string(full));
        LogCapture log;
        Reset();
        faulty.Plant(Fault::DISK_FULL, full, ENOSPC);
        Play(faulty);
        ASSERT_NO_FATAL_FAILURE(CheckTheNextStarts(false)) << log.Text();
    }
}

TEST_F(StoreFault, ACreditWhoseSaveFailedIsDeliveredOnceTheRetrySavesIt) {
    const int steps = CountSteps();
    ASSERT_GT(creditStep, 0);
    ASSERT_LT(creditStep, steps);
    const int failAt = creditStep;
    Reset();
    faulty.Plant(Fault::NONE, 0);
    Start(faulty);
    ++world.state->questsSolved;
    world.state->SaveQuests();
    faulty.Plant(Fault::FAIL, failAt - faulty.Steps(), EIO);
    run->store.Buy(PACK);
    EXPECT_EQ(world.state->pearlResource, START_PEARLS + PACK_PEARLS) << "the player has the pearls at once";
    ASSERT_EQ(run->delivery.WaitingForTheDisk().size(), 1u);
    ASSERT_EQ(LedgerOnDisk().size(), 1u);
    EXPECT_EQ(LedgerOnDisk()[0]["state"], "paid") << "still owed while the pearls are only in memory";
    EXPECT_EQ(world.ReadJson(save_keys::PEARL_FILE)[save_keys::PEARL_RESOURCE], START_PEARLS);

    world.clock.Advance(std::chrono::seconds(StoreFolder::RETRY_SECONDS + 1));
    world.storeFolder->RetryIfDue();
    run->delivery.CompleteSaved();
    EXPECT_TRUE(run->delivery.WaitingForTheDisk().empty());
    EXPECT_EQ(LedgerOnDisk()[0]["state"], "delivered");
    EXPECT_EQ(world.ReadJson(save_keys::PEARL_FILE)[save_keys::PEARL_RESOURCE], START_PEARLS + PACK_PEARLS);
    CheckTheNextStarts(false);
}

TEST_F(StoreFault, APaymentTheLedgerCannotHoldIsRefusedBeforeAnyCredit) {
    Reset();
    faulty.Plant(Fault::DISK_FULL, 0, ENOSPC);
    Start(faulty);
    run->store.Buy(PACK);
    EXPECT_EQ(run->refusal, "storeNotRecorded");
    EXPECT_EQ(world.state->pearlResource, START_PEARLS);
    EXPECT_TRUE(run->store.Owed().empty());
    EXPECT_TRUE(run->store.Ledger().empty()) << "no payment is kept that the disk does not hold";
    EXPECT_FALSE(world.HasFile(LocalStore::LEDGER_FILE));
}

}  // namespace
}  // namespace ruvi
