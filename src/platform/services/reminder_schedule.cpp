/*
 * Turns a reminder schedule into a JSON object and back. Writing builds one object per channel and
 * per reminder, under the same keys that reading looks up, with the fire time as text. Reading
 * walks the two arrays, lets a FieldReader fill a fresh entry, and keeps that entry if it added
 * nothing to the shared problems list, so a faulty entry does not cost its neighbours. Faults
 * found while reading become messages in that list, and comparing its size before and after a step
 * is how the code tells success from failure.
 */
#include "platform/services/reminder_schedule.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/services/utc_time.h"
#include "platform/stores/json_numbers.h"

namespace ruvi {
namespace {

// Reads the fields of one object, collecting a message per missing or mistyped field.
class FieldReader {
public:
    // The object, the file name and the problems list are held by reference and must outlive the
    // reader; the place is its own copy.
    FieldReader(const nlohmann::json& object, std::string place, const std::string& fileName,
                std::vector<std::string>& problems)
        : object_(object), place_(std::move(place)), fileName_(fileName), problems_(problems) {}

    // On a fault `out` keeps the value it had and one message is added, either by Find for a
    // missing key or by Fault for a wrong type. Int and Flag work the same way.
    void Text(const char* key, std::string& out) {
        if (const nlohmann::json* v = Find(key, "a text"); v != nullptr) {
            if (v->is_string()) {
                out = v->get<std::string>();
            } else {
                Fault(key, "a text", *v);
            }
        }
    }
    void Int(const char* key, int& out) {
        if (const nlohmann::json* v = Find(key, "an integer"); v != nullptr) {
            // The test is whether a value came back, not what it is, so 0 is accepted.
            if (auto n = JsonIntegerAs<int>(*v)) {
                out = *n;
            } else {
                Fault(key, "an integer", *v);
            }
        }
    }
    void Flag(const char* key, bool& out) {
        if (const nlohmann::json* v = Find(key, "true or false"); v != nullptr) {
            if (v->is_boolean()) {
                out = v->get<bool>();
            } else {
                Fault(key, "true or false", *v);
            }
        }
    }
    void Time(const char* key, UtcTime& out) {
        std::string text;
        const std::size_t before = problems_.size();
        Text(key, text);
        // Text has already reported a missing or mistyped value. Parsing the empty string left
        // behind would add a second message for the same fault.
        if (problems_.size() != before) return;
        try {
            out = ParseUtcTime(text);
        } catch (const std::invalid_argument& e) {
            // The parser's message quotes the text and the broken rule, so only the place is put
            // in front: a bad date in the third reminder starts with "reminders.json:
            // /reminders/2/fireTime: ".
            problems_.push_back(fmt::format("{}: {}/{}: {}", fileName_, place_, key, e.what()));
        }
    }

private:
    // The returned pointer refers into the object itself. A key that is present with null counts
    // as found and then fails the caller's type test.
    const nlohmann::json* Find(const char* key, const char* rule) {
        const auto found = object_.find(key);
        if (found != object_.end()) return &*found;
        problems_.push_back(fmt::format("{}: {}/{}: missing, must be {}", fileName_, place_, key, rule));
        return nullptr;
    }
    void Fault(const char* key, const char* rule, const nlohmann::json& found) {
        problems_.push_back(
            fmt::format("{}: {}/{}: must be {}, found {}", fileName_, place_, key, rule, DescribeJsonValue(found)));
    }

    const nlohmann::json& object_;
    std::string place_;
    const std::string& fileName_;
    std::vector<std::string>& problems_;
};

// The array under `key`, or nullptr with a message when it is there but not an array.
const nlohmann::json* ArrayAt(const nlohmann::json& object, const char* key, const std::string& fileName,
                              std::vector<std::string>& problems) {
    const auto found = object.find(key);
    // An absent array is no fault; that part of the schedule stays empty. A JSON value that is not
    // an object also gives end() here, so it reads as an empty schedule without a message.
    if (found == object.end()) return nullptr;
    if (found->is_array()) return &*found;
    problems.push_back(fmt::format("{}: /{}: must be an array, found {}", fileName, key, DescribeJsonValue(*found)));
    return nullptr;
}

}  // namespace

// The notification is compared field by field, so a field added to LocalNotification does not
// count for equality until it is listed here.
bool ScheduledReminder::operator==(const ScheduledReminder& other) const {
    const LocalNotification& a = notification;
    const LocalNotification& b = other.notification;
    return id == other.id && channel == other.channel && shown == other.shown && a.title == b.title &&
           a.text == b.text && a.smallIcon == b.smallIcon && a.largeIcon == b.largeIcon && a.fireTime == b.fireTime;
}

nlohmann::json ScheduleToJson(const ReminderSchedule& schedule) {
    // Starting from array() matters for an empty schedule: a default json value is null, which
    // ArrayAt would report as not being an array.
    nlohmann::json channels = nlohmann::json::array();
    for (const NotificationChannel& c : schedule.channels) {
        // The keys here and in ScheduleFromJson must change together, because the reader treats a
        // key it cannot find as a fault and drops the entry.
        channels.push_back({{"id", c.id},
                            {"name", c.name},
                            {"description", c.description},
                            {"importance", c.importance},
                            {"canBypassDnd", c.canBypassDnd},
                            {"canShowBadge", c.canShowBadge},
                            {"enableLights", c.enableLights},
                            {"enableVibration", c.enableVibration},
                            {"lockScreenVisibility", c.lockScreenVisibility}});
    }
    nlohmann::json reminders = nlohmann::json::array();
    for (const ScheduledReminder& r : schedule.reminders) {
        // FormatUtcTime throws std::out_of_range for a fire time outside the years 1 to 9999, and
        // that exception leaves ScheduleToJson.
        reminders.push_back({{"id", r.id},
                             {"channel", r.channel},
                             {"title", r.notification.title},
                             {"text", r.notification.text},
                             {"smallIcon", r.notification.smallIcon},
                             {"largeIcon", r.notification.largeIcon},
                             {"fireTime", FormatUtcTime(r.notification.fireTime)},
                             {"shown", r.shown}});
    }
    return {{"channels", channels}, {"reminders", reminders}};
}

ReminderScheduleRead ScheduleFromJson(const nlohmann::json& object, const std::string& fileName) {
    ReminderScheduleRead read;
    if (const nlohmann::json* channels = ArrayAt(object, "channels", fileName, read.problems)) {
        for (std::size_t i = 0; i < channels->size(); ++i) {
            const nlohmann::json& entry = (*channels)[i];
            const std::string place = fmt::format("/channels/{}", i);
            if (!entry.is_object()) {
                read.problems.push_back(fmt::format("{}: {}: must be an object", fileName, place));
                continue;
            }
            NotificationChannel c;
            // Taken per entry, since the list already holds the faults of earlier ones. An entry
            // without "name" and with a text as "importance" raises the size by two and is
            // dropped, while the next entry starts from the new size.
            const std::size_t before = read.problems.size();
            FieldReader f(entry, place, fileName, read.problems);
            f.Text("id", c.id);
            f.Text("name", c.name);
            f.Text("description", c.description);
            f.Int("importance", c.importance);
            f.Flag("canBypassDnd", c.canBypassDnd);
            f.Flag("canShowBadge", c.canShowBadge);
            f.Flag("enableLights", c.enableLights);
            f.Flag("enableVibration", c.enableVibration);
            f.Int("lockScreenVisibility", c.lockScreenVisibility);
            if (read.problems.size() == before) read.schedule.channels.push_back(c);
        }
    }
    if (const nlohmann::json* reminders = ArrayAt(object, "reminders", fileName, read.problems)) {
        for (std::size_t i = 0; i < reminders->size(); ++i) {
            const nlohmann::json& entry = (*reminders)[i];
            const std::string place = fmt::format("/reminders/{}", i);
            if (!entry.is_object()) {
                read.problems.push_back(fmt::format("{}: {}: must be an object", fileName, place));
                continue;
            }
            ScheduledReminder r;
            const std::size_t before = read.problems.size();
            FieldReader f(entry, place, fileName, read.problems);
            f.Int("id", r.id);
            f.Text("channel", r.channel);
            f.Text("title", r.notification.title);
            f.Text("text", r.notification.text);
            f.Text("smallIcon", r.notification.smallIcon);
            f.Text("largeIcon", r.notification.largeIcon);
            f.Time("fireTime", r.notification.fireTime);
            f.Flag("shown", r.shown);
            // Entries keep the order of the file. Ids are not compared with each other, so two
            // reminders with the same id are both kept.
            if (read.problems.size() == before) read.schedule.reminders.push_back(r);
        }
    }
    return read;
}

}  // namespace ruvi
