#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/social_service.h"

namespace ruvi {

// A social service that works on this machine. "social.json" in the data folder holds the
// player's profile and the people they can invite, sample friends made up for the game (written
// with defaults the first time); the login is confirmed on a dialog inside the game and kept in
// the file ("loggedIn"), so a connected player stays connected across starts, as a real service
// keeps its session; an invitation adds up to two sample friends not yet invited after
// INVITE_DELAY seconds. Replies are delivered by Pump, a frame at a time,
// so they arrive later as a real service's do. Pictures are art names of the game. With
// "failLogins": true in the file every login fails, to try that path.
class LocalSocialService : public ISocialService {
public:
    static constexpr const char* FILE_NAME = "social.json";
    static constexpr const char* ENDPOINT = "https://graph.local.ruvi/";
    static constexpr float REPLY_DELAY = 0.3f;
    static constexpr float INVITE_DELAY = 1.5f;

    explicit LocalSocialService(const std::filesystem::path& dataFolder);

    void SetLoginSheet(ISocialLoginSheet* sheet) { sheet_ = sheet; }
    // Delivers the replies whose time has come.
    void Pump(float dt);

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override { ++activations_; }
    bool IsLoggedIn() const override { return loggedIn_; }
    void LogIn(const std::vector<std::string>& readPermissions, std::function<void(SocialLogin)> done) override;
    void GraphGet(const std::string& query, std::function<void(SocialGraphReply)> done) override;
    void AppRequest(const std::string& message, const std::string& title,
                    std::function<void(std::vector<std::string>)> done) override;
    std::string GraphEndpoint() const override { return ENDPOINT; }
    bool HasSampleFriends() const override { return true; }

    int Activations() const { return activations_; }
    void LogOut() { KeepLogin(false); }

    struct Person {
        std::string id;
        std::string name;
        std::string picture;
    };
    const Person& Profile() const { return profile_; }
    const std::vector<Person>& People() const { return people_; }

private:
    void Later(float seconds, std::function<void()> reply);
    const Person* Find(const std::string& id) const;
    void KeepLogin(bool loggedIn);

    std::filesystem::path file_;
    nlohmann::json fileObject_;  // what the file holds; null when it is not ours to write
    Person profile_;
    std::vector<Person> people_;
    std::vector<std::string> invited_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    bool failLogins_ = false;
    int activations_ = 0;
    ISocialLoginSheet* sheet_ = nullptr;
    struct Pending {
        float due;
        std::function<void()> reply;
    };
    std::deque<Pending> pending_;
    float now_ = 0;
};

}  // namespace ruvi
