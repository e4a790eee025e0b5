/*
 * Plays a social network from a JSON file and a clock made of frame time. The constructor reads
 * the profile, the people and the saved login. GraphGet and AppRequest work out their answers at
 * once and queue them through Later; Pump runs a queued reply once enough time has passed, so
 * without Pump no reply arrives. A new login needs a sheet set beforehand. After construction the
 * login is the only state written back; invitations are remembered in memory.
 */
#include "platform/services/local_social_service.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>

#include "platform/stores/atomic_file_writer.h"
#include "platform/stores/json_object_file.h"

namespace ruvi {

namespace {

constexpr size_t MAX_NAME = 64;
constexpr int INVITES_ACCEPTED = 2;

// Sample people whose pictures fit their names (the crew's portraits).
nlohmann::json DefaultFile() {
    // The JSON library reads a braced list of pairs that each start with a string as an object,
    // and other lists as arrays; so "profile" becomes an object and "people" an array of objects.
    return {{"profile", {{"id", "100001"}, {"name", "Ruvi"}, {"picture", "fisherman"}}},
            {"people",
             {{{"id", "100002"}, {"name", "Marina"}, {"picture", "member_02"}},
              {{"id", "100003"}, {"name", "Oskar"}, {"picture", "member_01"}},
              {{"id", "100004"}, {"name", "Lena"}, {"picture", "member_06"}},
              {{"id", "100005"}, {"name", "Timo"}, {"picture", "member_03"}},
              {{"id", "100006"}, {"name", "Aiko"}, {"picture", "member_05"}},
              {{"id", "100007"}, {"name", "Pavel"}, {"picture", "member_04"}}}}};
}

bool PlainArt(const std::string& name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// A person of the file, or nothing when an entry breaks a rule (it is logged without its id).
std::optional<LocalSocialService::Person> ReadPerson(const nlohmann::json& j, const std::string& where) {
    if (!j.is_object()) return std::nullopt;
    LocalSocialService::Person p{j.value("id", ""), j.value("name", ""), j.value("picture", "")};
    if (!IsSocialId(p.id) || p.name.empty() || p.name.size() > MAX_NAME || !PlainArt(p.picture)) {
        spdlog::warn(
            "social: {}: an entry needs an id of letters and digits, a name of 1 to {} bytes and an art "
            "name; it is left out",
            where, MAX_NAME);
        return std::nullopt;
    }
    return p;
}

}  // namespace

LocalSocialService::LocalSocialService(const std::filesystem::path& dataFolder) : file_(dataFolder / FILE_NAME) {
    const std::filesystem::path& file = file_;
    nlohmann::json object;
    bool ours = false;  // a file that could not be read is left as it is for a person to look at
    try {
        // Only a missing file is written; a broken one keeps its bytes. If that write throws, ours
        // stays false and the run goes on with the defaults in memory.
        JsonObjectFile read = ReadJsonObjectFile(file);
        if (read.state == JsonObjectFile::State::BROKEN) {
            spdlog::warn("social: '{}' at /: {}; the default roster is used", file.string(), read.problem);
        }
        object = read.state == JsonObjectFile::State::LOADED ? read.object : DefaultFile();
        if (read.state == JsonObjectFile::State::MISSING) WriteFileAtomically(file, object.dump(2) + "\n");
        ours = read.state != JsonObjectFile::State::BROKEN;
    } catch (const std::exception& e) {
        spdlog::warn("social: '{}': {}; the default roster is used", file.string(), e.what());
        object = DefaultFile();
    }
    profile_ = ReadPerson(object.value("profile", nlohmann::json()), file.string() + " at /profile")
                   .value_or(Person{"100001", "Ruvi", "fisherman"});
    if (const auto fail = object.find("failLogins"); fail != object.end() && fail->is_boolean()) failLogins_ = *fail;
    if (const auto kept = object.find("loggedIn"); kept != object.end() && kept->is_boolean()) loggedIn_ = *kept;
    if (const auto people = object.find("people"); people != object.end() && people->is_array()) {
        for (size_t i = 0; i < people->size(); ++i) {
            if (auto p = ReadPerson((*people)[i], file.string() + " at /people/" + std::to_string(i)))
                people_.push_back(*p);
        }
    }
    // Moved last, since the lookups above still read from object. When left null, it tells
    // KeepLogin not to touch the file.
    if (ours) fileObject_ = std::move(object);
}

void LocalSocialService::Later(float seconds, std::function<void()> reply) {
    pending_.push_back({now_ + seconds, std::move(reply)});
}

// Due replies are moved out before any runs, because a reply may call Later and change pending_
// during the walk. They run in the order they were queued, not by due time: after one long frame
// an invitation queued first comes before a graph reply that was due earlier.
void LocalSocialService::Pump(float dt) {
    now_ += dt;
    // Replies made by a reply wait for the next pump.
    std::deque<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now_) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) p.reply();
}

void LocalSocialService::Init(std::function<void()> done) {
    Later(REPLY_DELAY, [this, done = std::move(done)] {
        initialized_ = true;
        if (done) done();
    });
}

void LocalSocialService::LogIn(const std::vector<std::string>& /*readPermissions*/,
                               std::function<void(SocialLogin)> done) {
    if (loggedIn_) {
        Later(REPLY_DELAY, [done = std::move(done)] { done({SocialLogin::Outcome::LOGGED_IN, ""}); });
        return;
    }
    if (sheet_ == nullptr) {
        Later(REPLY_DELAY, [done = std::move(done)] { done({SocialLogin::Outcome::FAILED, "socialNoDialog"}); });
        return;
    }
    // The callback holds this, so the service has to outlive an open sheet.
    sheet_->Ask([this, done = std::move(done)](SocialLogin answer) {
        if (answer.outcome == SocialLogin::Outcome::LOGGED_IN && failLogins_) {
            answer = {SocialLogin::Outcome::FAILED, "socialLoginFailed"};
        }
        // The new state counts at once, so IsLoggedIn changes REPLY_DELAY seconds of pumped time
        // before done is called.
        KeepLogin(answer.outcome == SocialLogin::Outcome::LOGGED_IN);
        Later(REPLY_DELAY, [done, answer] { done(answer); });
    });
}

// Writes the whole object read at the start, so other keys survive, but edits made to the file
// during the run are replaced. A failed write leaves the new state in memory.
void LocalSocialService::KeepLogin(bool loggedIn) {
    loggedIn_ = loggedIn;
    if (fileObject_.is_null()) return;
    fileObject_["loggedIn"] = loggedIn;
    try {
        WriteFileAtomically(file_, fileObject_.dump(2) + "\n");
    } catch (const std::exception& e) {
        spdlog::warn("social: '{}': {}; the login lasts for this run only", file_.string(), e.what());
    }
}

const LocalSocialService::Person* LocalSocialService::Find(const std::string& id) const {
    auto found = std::find_if(people_.begin(), people_.end(), [&id](const Person& p) { return p.id == id; });
    return found == people_.end() ? nullptr : &*found;
}

// Resolves the person and the login at the time of the call, not at delivery. ENDPOINT followed by
// "100002/picture" splits into id "100002" and rest "/picture" and returns that person's art name;
// "me?fields=name" returns the profile's name. Logged out or with an unknown id, ok is not set
// here.
void LocalSocialService::GraphGet(const std::string& query, std::function<void(SocialGraphReply)> done) {
    SocialGraphReply reply;
    const Person* who = nullptr;
    std::string rest;
    if (query.rfind("me", 0) == 0) {
        who = loggedIn_ ? &profile_ : nullptr;
        rest = query.substr(2);
    } else if (query.rfind(ENDPOINT, 0) == 0) {
        const std::string path = query.substr(std::string(ENDPOINT).size());
        const size_t end = path.find_first_of("/?");
        who = loggedIn_ ? Find(path.substr(0, end)) : nullptr;
        rest = end == std::string::npos ? "" : path.substr(end);
    }
    if (who != nullptr) {
        reply.ok = true;
        if (rest.rfind("/picture", 0) == 0) {
            reply.picture = who->picture;
        } else if (rest.find("fields=name") != std::string::npos) {
            reply.result["name"] = who->name;
        }
    }
    Later(REPLY_DELAY, [done = std::move(done), reply] { done(reply); });
}

// Takes the first people not yet invited, in file order, and records them before the reply is due,
// so two quick requests cannot return the same person. With the six default people, three requests
// return two ids each and a fourth returns an empty list.
void LocalSocialService::AppRequest(const std::string& /*message*/, const std::string& /*title*/,
                                    std::function<void(std::vector<std::string>)> done) {
    std::vector<std::string> accepted;
    for (const Person& p : people_) {
        if (static_cast<int>(accepted.size()) >= INVITES_ACCEPTED) break;
        if (std::find(invited_.begin(), invited_.end(), p.id) == invited_.end()) accepted.push_back(p.id);
    }
    invited_.insert(invited_.end(), accepted.begin(), accepted.end());
    Later(INVITE_DELAY, [done = std::move(done), accepted] { done(accepted); });
}

}  // namespace ruvi
