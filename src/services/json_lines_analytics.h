#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/services/json_lines_log.h"
#include "services/analytics.h"

namespace ruvi {

class IClock;

// The analytics service of this machine: every event becomes one line of "analytics.jsonl" in
// the data folder, {"time": UTC text, "event": the operation's name, "params": {text values}},
// so every milestone of a run can be read back.
class JsonLinesAnalytics final : public IAnalytics {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    JsonLinesAnalytics(std::filesystem::path file, const IClock& clock);

    void Init() override;
    void SetGDRP(bool value) override;
    void ShowInterstitial() override;
    void ShowRewarded(const std::string& placement) override;
    void Purchase(const std::string& productId, const std::string& currency, float price) override;
    void TutorialShown(int id) override;
    void QuestComplete(int id) override;
    void Level(int wave, int num) override;
    void Rate(int stars) override;

    const std::filesystem::path& Path() const { return log_.Path(); }

private:
    void Report(const char* event, nlohmann::ordered_json params = nlohmann::ordered_json::object());

    JsonLinesLog log_;
    const IClock& clock_;
};

}  // namespace ruvi
