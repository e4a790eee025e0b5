#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/stores/save_store.h"

namespace ruvi {

// The save store for tests: files are JSON objects in a map, open to inspection and planting.
class InMemorySaveStore final : public ISaveStore {
public:
    struct WrongTypeReport {
        std::string file;
        std::string key;
        std::string what;
    };

    InMemorySaveStore() = default;
    // Starts with these files, e.g. {{"quests.json", {{"questsSolved", 3}}}}; each must be an
    // object.
    explicit InMemorySaveStore(std::map<std::string, nlohmann::json> files);

    std::optional<nlohmann::json> Get(const std::string& file, const std::string& key) override;
    void SetValues(const std::string& file, nlohmann::json values) override;
    void BeginCommit() override { ++commitDepth_; }
    void EndCommit() override;

    // Every file written or planted so far, by name.
    const std::map<std::string, nlohmann::json>& Files() const { return files_; }
    // The object of `file`, or null when it was never written.
    const nlohmann::json& FileJson(const std::string& file) const;
    // Replaces a whole file, e.g. to plant a value of the wrong type.
    void SetFileJson(const std::string& file, nlohmann::json object);
    // Sets since construction, across all files.
    int SetCount() const { return setCount_; }
    // Outer commits ended so far, and the files each one wrote, in order.
    const std::vector<std::set<std::string>>& Commits() const { return commits_; }
    // Wrong-typed values met by Load, in order.
    const std::vector<WrongTypeReport>& WrongTypeReports() const { return wrongTypes_; }

protected:
    void ReportWrongType(const std::string& file, const std::string& key,
                         const std::string& what) override;

private:
    std::map<std::string, nlohmann::json> files_;
    int setCount_ = 0;
    int commitDepth_ = 0;
    std::set<std::string> committing_;
    std::vector<std::set<std::string>> commits_;
    std::vector<WrongTypeReport> wrongTypes_;
};

}  // namespace ruvi
