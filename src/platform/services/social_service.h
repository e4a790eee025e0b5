#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ruvi {

// How a login ended.
struct SocialLogin {
    enum class Outcome { LOGGED_IN, CANCELLED, FAILED };
    Outcome outcome = Outcome::FAILED;
    std::string error;  // for FAILED, written for the player
};

// A graph reply: `result` holds the fields asked for; a picture reply names `picture` (an art
// name of the game). `ok` false when the request failed.
struct SocialGraphReply {
    bool ok = false;
    nlohmann::json result = nlohmann::json::object();
    std::string picture;
};

// The social service the friends screen talks to: initialise, report the app's activation, log
// in with read permissions, graph GET requests (a relative path for the player, a full address
// for others) and app requests (invitations). Every reply arrives later, on the game's thread.
class ISocialService {
public:
    virtual ~ISocialService() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogIn(const std::vector<std::string>& readPermissions, std::function<void(SocialLogin)> done) = 0;
    virtual void GraphGet(const std::string& query, std::function<void(SocialGraphReply)> done) = 0;
    // The ids of the people who accepted the invitation (none when it was dismissed).
    virtual void AppRequest(const std::string& message, const std::string& title,
                            std::function<void(std::vector<std::string> recipients)> done) = 0;
    // The base address of graph requests about other users.
    virtual std::string GraphEndpoint() const = 0;
    // True for a service whose friends are made up (a stand-in on this machine), not real people.
    virtual bool HasSampleFriends() const { return false; }
};

// Asks the player to allow the login (the service's own dialog): connect, cancel, or a failure
// the player can choose to try the failure path.
class ISocialLoginSheet {
public:
    virtual ~ISocialLoginSheet() = default;
    virtual void Ask(std::function<void(SocialLogin)> answer) = 0;
};

// A social user id as the game accepts it: letters, digits, '-' and '_', at most 64 of them.
bool IsSocialId(const std::string& id);
// That rule in words, for messages that must not show the id itself.
inline constexpr const char* SOCIAL_ID_RULE = "letters, digits, '-' and '_', at most 64 of them";

}  // namespace ruvi
