#pragma once

#include <string>

namespace ruvi {

// One notification on the desktop, as the user's notification server shows it.
struct DesktopNotice {
    std::string title;
    std::string text;
};

// Shows notifications on the desktop.
class IDesktopNotifier {
public:
    virtual ~IDesktopNotifier() = default;
    // False, with the reason in `error`, when no notification server took it.
    virtual bool Notify(const DesktopNotice& notice, std::string& error) = 0;
};

// The desktop's own notification server, org.freedesktop.Notifications on the user's session
// bus (DBUS_SESSION_BUS_ADDRESS): a Notify call with the game's name and icon. Each call opens a
// private connection and closes it, so a bus that went away is simply reported.
class SessionBusNotifier final : public IDesktopNotifier {
public:
    static constexpr const char* APP_NAME = "Ruvi Re Zure";
    static constexpr int REPLY_TIMEOUT_MS = 5000;

    explicit SessionBusNotifier(std::string iconName) : icon_(std::move(iconName)) {}

    bool Notify(const DesktopNotice& notice, std::string& error) override;

private:
    std::string icon_;
};

}  // namespace ruvi
