/*
 * Gives a test its own copy of the shipped content in a temporary directory, to break or change
 * without touching the source tree. Set and Erase read a file, change one place and write it back
 * at once, so edits add up on disk and nothing is cached.
 */
#include "state/content/content_copy.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace ruvi::test {

namespace fs = std::filesystem;

ContentCopy::ContentCopy() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test programs apart, the counter the copies within one.
    root = fs::temp_directory_path() /
           ("ruvi-content-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have left files that would mix with the copy.
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(ShippedContentDir(), ContentDir(), fs::copy_options::recursive);
}

ContentCopy::~ContentCopy() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

fs::path ContentCopy::ShippedContentDir() { return fs::path(RUVI_SOURCE_DIR) / "content"; }
fs::path ContentCopy::ShippedAssetsDir() { return fs::path(RUVI_SOURCE_DIR) / "assets"; }

nlohmann::json ContentCopy::Read(const std::string& file) const {
    std::ifstream in(ContentDir() / file);
    return nlohmann::json::parse(in);
}

void ContentCopy::Write(const std::string& file, const nlohmann::json& value) const {
    WriteText(file, value.dump(2));
}

void ContentCopy::WriteText(const std::string& file, const std::string& text) const {
    std::ofstream out(ContentDir() / file, std::ios::binary | std::ios::trunc);
    out << text;
}

void ContentCopy::Remove(const std::string& file) const { fs::remove(ContentDir() / file); }

void ContentCopy::Set(const std::string& file, const std::string& path, const nlohmann::json& value) const {
    nlohmann::json json = Read(file);
    // Missing object members on the path are created.
    json[nlohmann::json::json_pointer(path)] = value;
    Write(file, json);
}

void ContentCopy::Erase(const std::string& file, const std::string& path) const {
    nlohmann::json json = Read(file);
    const nlohmann::json::json_pointer pointer(path);
    nlohmann::json& parent = json[pointer.parent_pointer()];
    // An array takes a numeric index, and later elements move down.
    if (parent.is_array()) parent.erase(std::stoul(pointer.back()));
    else parent.erase(pointer.back());
    Write(file, json);
}

}  // namespace ruvi::test
