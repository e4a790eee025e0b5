/*
 * Registers the hidden subcommand and pairs it with the action that shows the notification,
 * returning 0 on success and 1 with a message on the error stream.
 */
#include "app/notify_command.h"

#include <fmt/ostream.h>

#include <CLI/CLI.hpp>
#include <memory>

#include "platform/services/desktop_notifier.h"

namespace ruvi {

Command AddNotifyCommand(CLI::App& parent, const CommandContext& context) {
    CLI::App* app = parent.add_subcommand("notify", "show one notification on the desktop (the reminders' timers run it)");
    app->group("");
    // Parsing fills the notice after this function has returned, so the options and the action
    // share its ownership. The context is held by reference and must outlive the action.
    auto notice = std::make_shared<DesktopNotice>();
    app->add_option("--title", notice->title, "the notification's title")->required();
    app->add_option("--text", notice->text, "its text");
    return {app, [&context, notice] {
                SessionBusNotifier notifier(RUVI_PACKAGE_ID);
                std::string error;
                if (notifier.Notify(*notice, error)) return 0;
                fmt::print(context.err, "ruvi notify: {}\n", error);
                return 1;
            }};
}

}  // namespace ruvi
