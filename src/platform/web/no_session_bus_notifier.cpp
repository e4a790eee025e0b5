#include "platform/services/desktop_notifier.h"

namespace ruvi {

// A page has no session bus to reach a notification server on; the game's own notices on screen
// are what a browser player sees.
bool SessionBusNotifier::Notify(const DesktopNotice&, std::string& error) {
    error = "a web page has no desktop notification server";
    return false;
}

}  // namespace ruvi
