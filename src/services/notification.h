#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace ruvi {

class IClock;
class ILocalNotifications;
class IRemoteSettings;

// The re-engagement reminders: on its first frame it registers the game's channel, cancels every
// reminder scheduled before and schedules three new ones, "NotificationTime1" to "3" hours
// (remote settings, 24, 48 and 72 by default) from now, each with a phrase drawn from `phrases`
// (a reminder carries the title alone when there are none). Given `phraseKeys`, the phrases are
// those texts of the string table in the player's language of the moment.
class Notification : public Component {
public:
    static constexpr int REMINDERS = 3;
    static constexpr const char* SMALL_ICON = "icon_0";
    static constexpr const char* LARGE_ICON = "icon_1";

    std::string titleString = "Ruvi Re Zure";
    std::vector<std::string> phrases;
    std::vector<std::string> phraseKeys;
    // Not owned; set before the first frame.
    ILocalNotifications* notifications = nullptr;
    const IRemoteSettings* settings = nullptr;
    const IClock* clock = nullptr;

    // "channel_id_" + the package id.
    static std::string ChannelId(const std::string& packageId);

protected:
    void Start() override;

private:
    Routine ScheduleReminders();
};

}  // namespace ruvi
