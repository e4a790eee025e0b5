#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace ruvi::test {

// A throw-away copy of the shipped content folder (and the shipped assets, by path), removed at
// the end of the test, with helpers to break one thing in it.
class ContentCopy {
public:
    ContentCopy();
    ~ContentCopy();
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    const std::filesystem::path& Root() const { return root; }
    std::filesystem::path ContentDir() const { return root / "content"; }
    static std::filesystem::path ShippedContentDir();
    static std::filesystem::path ShippedAssetsDir();

    nlohmann::json Read(const std::string& file) const;
    void Write(const std::string& file, const nlohmann::json& value) const;
    void WriteText(const std::string& file, const std::string& text) const;
    void Remove(const std::string& file) const;
    // Sets (or, with a discarded value, removes) the value at a JSON path of one file.
    void Set(const std::string& file, const std::string& path, const nlohmann::json& value) const;
    void Erase(const std::string& file, const std::string& path) const;

private:
    std::filesystem::path root;
};

}  // namespace ruvi::test
