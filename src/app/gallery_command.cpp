/*
 * Registers the gallery command and, when it runs, plays a screen tour once per language, saving a
 * picture at each stop. Each language gets its own temporary folder with a showcase save, a
 * headless backend and a session, all gone before the next one starts. A language with a failed
 * picture ends the run with exit code 1.
 */
#include "app/gallery_command.h"

#include <fmt/format.h>
#include <fmt/ostream.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include <atomic>
#include <memory>

#include "app/game_session.h"
#include "app/output_file_check.h"
#include "app/screen_tour.h"
#include "app/showcase_save.h"
#include "platform/engine/engine.h"
#include "platform/headless/headless_backend.h"

namespace ruvi {

namespace fs = std::filesystem;

namespace {

constexpr const char* LANGUAGES[] = {"en-US", "ru-RU"};

fs::path NewShowcaseFolder() {
    static std::atomic<int> counter{0};
    for (;;) {
        // The process id keeps two runs apart and the counter keeps calls within one run apart.
        // create_directories returns false for a folder that already exists, and the loop then
        // tries the next number.
        const fs::path folder = fs::temp_directory_path() / fmt::format("ruvi-gallery-{}-{}", getpid(), counter++);
        if (fs::create_directories(folder)) return folder;
    }
}

// The pictures of one language; how many were written, or -1 after a message on `err`.
int TakePictures(const CommandContext& context, const fs::path& out, const std::string& lang) {
    const fs::path data = NewShowcaseFolder();
    WriteShowcaseSave(data);
    AppPaths paths = context.Paths();
    paths.dataDir = data;
    HeadlessOptions options;
    options.artDirectory = (paths.assetsDir / "art").string();
    options.packageId = RUVI_PACKAGE_ID;
    int written = 0;
    bool failed = false;
    {
        // The inner block ends the session before the folder is removed, because the session's
        // destructor still saves into it.
        HeadlessBackend backend(options);
        GameSession session(paths, lang, backend);
        TourScreens(session, backend.Pointer(), [&](const std::string& name) {
            const fs::path file = out / fmt::format("{}-{}.png", name, lang);
            if (session.GetEngine().SaveScreenshot(file.string())) {
                ++written;
            } else {
                fmt::print(context.err, "ruvi gallery: the picture {} could not be written\n", file.string());
                // A failed picture does not stop the tour, so one run reports each picture that
                // could not be written.
                failed = true;
            }
        });
    }
    std::error_code error;
    // The overload with an error code does not throw for a file system error, so leftovers in the
    // temporary folder do not spoil a finished gallery.
    fs::remove_all(data, error);
    return failed ? -1 : written;
}

}  // namespace

Command AddGalleryCommand(CLI::App& parent, const CommandContext& context) {
    CLI::App* app = parent.add_subcommand("gallery", "write a picture of every screen in both languages into a folder");
    // CLI11 writes into this string during the parse, after this function has returned; the copy
    // of the pointer in the run function keeps it alive.
    auto out = std::make_shared<std::string>();
    app->add_option("OUT", *out, "the folder for the pictures (made when missing)")->required();
    return {app, [&context, out] {
                try {
                    // The check comes before the folder is made, so a refused OUT leaves nothing
                    // behind.
                    CheckOutputFolder(*out, "gallery", ProtectedDataFolder(context.Paths().dataDir));
                    fs::create_directories(*out);
                    int total = 0;
                    for (const char* lang : LANGUAGES) {
                        const int written = TakePictures(context, *out, lang);
                        if (written < 0) return 1;
                        total += written;
                    }
                    fmt::print(context.out, "{} pictures in {}\n", total, *out);
                    return 0;
                } catch (const std::exception& e) {
                    fmt::print(context.err, "ruvi gallery: {}\n", e.what());
                    return 1;
                }
            }};
}

}  // namespace ruvi
