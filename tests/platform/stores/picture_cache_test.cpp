/*
 * Runs the picture cache against a real temporary folder. Pictures are kept under a name, a width
 * and a source hash, then looked up by the same cache or by a new one over the same folder, which
 * can know only what reached the disk. The tests also damage files, offer unusable names, exceed
 * the size limit and block the folder, and each time expect a miss rather than an error. The
 * first-frame list, a text file in the same folder, is checked at the end.
 */
#include "platform/stores/picture_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace ruvi {
namespace {

namespace fs = std::filesystem;

// The cache takes the hash from its caller, so a fixed value serves for all tests, and HASH + 1
// plays the part of a changed source.
constexpr std::uint64_t HASH = 0x1234'5678'9abc'def0ull;

PictureCache::Picture Square(int side, std::uint8_t shade) {
    // Four bytes per pixel, all with the same value: Square(65, 7) holds 65 * 65 * 4 = 16900 bytes
    // of 7. The cast comes first so that the product is computed in size_t.
    PictureCache::Picture picture{side, side, 0x16362004u, {}};
    picture.pixels.assign(static_cast<std::size_t>(side) * side * 4, shade);
    return picture;
}

struct PictureCacheTest : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("ruvi_picture_cache_" + std::to_string(::getpid()));
    fs::path folder = root / "pictures";

    // Clearing at the start as well covers a run that ended before its destructor. The picture
    // folder is not created here, so the cache has to make it.
    PictureCacheTest() { fs::remove_all(root); }
    ~PictureCacheTest() override { fs::remove_all(root); }

    fs::path OnlyFile() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
        // An ASSERT cannot be used in a function that returns a value, so a wrong count is
        // recorded and an empty path stands in when there is no file.
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? fs::path{} : files.front();
    }
};

TEST_F(PictureCacheTest, APictureKeptIsFoundByTheNextRunAsItWas) {
    // Each temporary cache is gone at the end of its statement, so the Find below has to read from
    // disk.
    PictureCache(folder).Keep("boat_1", 64, HASH, Square(65, 7));
    const auto found = PictureCache(folder).Find("boat_1", 64, HASH);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->width, 65);  // decoders may round a pixel up: the picture's own size is kept
    EXPECT_EQ(found->height, 65);
    EXPECT_EQ(found->format, 0x16362004u);
    EXPECT_EQ(found->pixels, Square(65, 7).pixels);
    // Another width of the same picture is another entry.
    EXPECT_FALSE(PictureCache(folder).Find("boat_1", 80, HASH));
}

TEST_F(PictureCacheTest, APictureKeptBehindIsFoundAtOnceAndIsOnDiskOnceTheCacheIsGone) {
    {
        PictureCache cache(folder);
        // Twenty pictures under one key: a late write of an older one must not replace shade 20,
        // which is checked after reopening.
        for (std::uint8_t shade = 1; shade <= 20; ++shade) cache.KeepBehind("fish_01", 8, HASH, Square(8, shade));
        cache.KeepBehind("boat_1", 64, HASH, Square(65, 7));
        const auto found = cache.Find("boat_1", 64, HASH);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->pixels, Square(65, 7).pixels);
        EXPECT_FALSE(cache.Find("boat_1", 64, HASH + 1));
    }
    // Opened only after the block above has destroyed the first cache, because pictures kept
    // behind are sure to be on disk only then.
    PictureCache next(folder);
    const auto boat = next.Find("boat_1", 64, HASH);
    ASSERT_TRUE(boat);
    EXPECT_EQ(boat->pixels, Square(65, 7).pixels);
    // Kept again and again, the last one given stays.
    const auto fish = next.Find("fish_01", 8, HASH);
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->pixels, Square(8, 20).pixels);
}

TEST_F(PictureCacheTest, AChangedSourceOrADamagedFileIsAMiss) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
        std::uint64_t askedHash;
    };
    const std::vector<Case> cases{
        {"the source changed", [](const fs::path&) {}, HASH + 1},
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 1); }, HASH},
        {"cut inside its header", [](const fs::path& f) { fs::resize_file(f, 20); }, HASH},
        {"more after the pixels", [](const fs::path& f) { std::ofstream(f, std::ios::app) << "x"; }, HASH},
        {"not a picture", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << std::string(300, 'z'); }, HASH},
        {"gone", [](const fs::path& f) { fs::remove(f); }, HASH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the file left by the case before would break OnlyFile's rule of exactly
        // one file.
        fs::remove_all(folder);
        PictureCache cache(folder);
        cache.Keep("fish_01", 8, HASH, Square(8, 200));
        c.damage(OnlyFile());
        EXPECT_FALSE(cache.Find("fish_01", 8, c.askedHash));
        // Kept again, it is found again.
        cache.Keep("fish_01", 8, c.askedHash, Square(8, 201));
        ASSERT_TRUE(cache.Find("fish_01", 8, c.askedHash));
    }
}

TEST_F(PictureCacheTest, OnlyPlainNamesAreKeptAndNothingIsWrittenOutsideItsFolder) {
    PictureCache cache(folder);
    for (const std::string name : {"../escape", "a/b", ".hidden", "", "x y"}) {
        SCOPED_TRACE(name);
        cache.Keep(name, 8, HASH, Square(8, 1));
        EXPECT_FALSE(cache.Find(name, 8, HASH));
    }
    // A file is named after the picture and its width, so "../escape" at width 8 would land here,
    // one level above the folder.
    EXPECT_FALSE(fs::exists(root / "escape@8.picture"));
    EXPECT_TRUE(!fs::exists(folder) || fs::is_empty(folder));
}

TEST_F(PictureCacheTest, PastItsLimitTheLeastRecentlyUsedPicturesGo) {
    // Room for two 16 x 16 pictures (1 KiB of pixels each, with their headers), not three.
    PictureCache cache(folder, 2 * 1100);
    cache.Keep("a", 16, HASH, Square(16, 1));
    cache.Keep("b", 16, HASH, Square(16, 2));
    // "b" was last used long ago, "a" just now.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    // Both files get the same old time, so only the Find that follows can set "a" apart from "b".
    for (const auto& entry : fs::directory_iterator(folder)) fs::last_write_time(entry.path(), longAgo);
    ASSERT_TRUE(cache.Find("a", 16, HASH));
    // Each picture has 16 * 16 * 4 = 1024 bytes of pixels. Two fit in 2200 bytes with their
    // headers, but the pixels of three already take 3072, so this Keep has to evict one.
    cache.Keep("c", 16, HASH, Square(16, 3));
    EXPECT_TRUE(cache.Find("a", 16, HASH));
    EXPECT_FALSE(cache.Find("b", 16, HASH));
    EXPECT_TRUE(cache.Find("c", 16, HASH));
}

TEST_F(PictureCacheTest, AFolderThatCannotBeMadeOnlyMeansNoCache) {
    fs::create_directories(root);
    // A regular file at the folder's path makes creating the directory fail.
    std::ofstream(folder) << "a file where the folder should be";
    PictureCache cache(folder);
    cache.Keep("a", 4, HASH, Square(4, 9));
    EXPECT_FALSE(cache.Find("a", 4, HASH));
    EXPECT_TRUE(fs::is_regular_file(folder));
}

TEST_F(PictureCacheTest, TheFirstFrameListComesBackWithItsBadLinesLeftOut) {
    EXPECT_TRUE(PictureCache(folder).FirstFrame().empty());
    PictureCache(folder).KeepFirstFrame({{"background_map1", 828, 810, 960}, {"../x", 10}, {"badge", 47}});
    using List = std::vector<PictureRequest>;
    EXPECT_EQ(PictureCache(folder).FirstFrame(), (List{{"background_map1", 828, 810, 960}, {"badge", 47}}));

    // A usable line is a plain name followed by one number or by three. The others here lack a
    // width, have a negative, zero or huge number, name a path, or carry two numbers, four numbers
    // or a trailing word.
    std::ofstream(folder / "first-frame.txt", std::ios::trunc)
        << "badge 47\nno-width\nboat_1 -3\n/etc/passwd 10\nfish_01 38 extra\nicon 99999999\nboat_1 218\n"
        << "bar 175 160\nbar 175 160 0\nbar 175 160 40 9\nbar_fill 175 160 40\n";
    EXPECT_EQ(PictureCache(folder).FirstFrame(), (List{{"badge", 47}, {"boat_1", 218}, {"bar_fill", 175, 160, 40}}));
    // The list is not a picture: trimming never takes it.
    PictureCache(folder, 0).Keep("a", 4, HASH, Square(4, 1));
    EXPECT_TRUE(fs::exists(folder / "first-frame.txt"));
}

TEST(PictureCacheHash, FollowsTheBytesAndStaysTheSameFromRunToRun) {
    // The literal pins the value between runs; comparing two calls in one process would also pass
    // for a hash seeded at each start.
    EXPECT_EQ(PictureCache::HashOf(""), 14695981039346656037ull);
    EXPECT_EQ(PictureCache::HashOf("<svg/>"), PictureCache::HashOf("<svg/>"));
    EXPECT_NE(PictureCache::HashOf("<svg/>"), PictureCache::HashOf("<svg />"));
}

}  // namespace
}  // namespace ruvi
