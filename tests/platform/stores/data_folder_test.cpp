/*
 * Points XDG_DATA_HOME and HOME into temporary folders and checks which path DefaultDataFolder
 * picks and that it exists afterwards. The last test gives PrepareDataFolder paths that can't
 * become folders.
 */
#include "platform/stores/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/scoped_env.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

using test::ScopedEnv;
using test::TempFolder;

TEST(DefaultDataFolder, FollowsXdgDataHomeAndCreatesIt) {
    TempFolder root;
    // Neither level exists yet, so the missing parents have to be created as well.
    const auto xdg = (root / "xdg" / "deep").string();
    ScopedEnv env("XDG_DATA_HOME", xdg.c_str());
    const auto folder = DefaultDataFolder();
    EXPECT_EQ(folder, root / "xdg" / "deep" / "ruvi-re-zure");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // A second call finds the folder in place and must accept it.
    EXPECT_EQ(DefaultDataFolder(), folder);
}

TEST(DefaultDataFolder, FallsBackToLocalShareUnderHome) {
    TempFolder home;
    ScopedEnv homeEnv("HOME", home.Path().c_str());
    // Empty and relative values are treated like an unset variable, so the data never lands
    // relative to the current directory.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        SCOPED_TRACE(xdg ? xdg : "(unset)");
        ScopedEnv env("XDG_DATA_HOME", xdg);
        const auto folder = DefaultDataFolder();
        EXPECT_EQ(folder, home / ".local" / "share" / "ruvi-re-zure");
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
}

TEST(PrepareDataFolder, NamesTheFolderWhenItCannotBeMade) {
    TempFolder root;
    root.Write("file", "in the way");
    // One path is a file itself, the other lies below a file. Neither can become a folder even for
    // root, whom a permission-based obstacle wouldn't stop.
    for (const auto& bad : {root / "file", root / "file" / "below"}) {
        SCOPED_TRACE(bad.string());
        try {
            PrepareDataFolder(bad);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(bad.string()), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace ruvi
