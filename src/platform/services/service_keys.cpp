/*
 * Loads the service keys from a JSON file, checking each entry against a table of expected names
 * and shapes. The file is read first, then its permissions are looked at, then its entries are
 * matched to the table, and an entry that fits is stored in the member its rule points to. Faults
 * are gathered on the way and logged together at the end, so the caller gets the same messages as
 * the log.
 */
#include "platform/services/service_keys.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

#include "platform/stores/json_numbers.h"
#include "platform/stores/json_object_file.h"

namespace ruvi {
namespace {

struct KeyRule {
    const char* name;
    // A pointer to member lets the loading loop store any key without a branch per name; a new key
    // needs a member and a row in RULES.
    ServiceKey ServiceKeys::*field;
    std::size_t length;
    bool hyphens;
    const char* rule;
};

// The array size is written out, so it must grow with the rows.
const std::array<KeyRule, 2> RULES{{
    {ServiceKeys::AD_SDK_KEY, &ServiceKeys::adSdkKey, 86, true, "86 letters, digits and hyphens"},
    {ServiceKeys::ATTRIBUTION_DEV_KEY, &ServiceKeys::attributionDevKey, 22, false, "22 letters and digits"},
}};

// The length is counted in bytes. The character is taken as unsigned char because std::isalnum is
// undefined for negative values.
bool Fits(const std::string& value, const KeyRule& rule) {
    return value.size() == rule.length && std::all_of(value.begin(), value.end(), [&](unsigned char c) {
               return std::isalnum(c) != 0 || (rule.hyphens && c == '-');
           });
}

// What a faulty value was, without the value: a key that was mistyped is still a secret.
std::string DescribeWithoutValue(const nlohmann::json& value) {
    if (value.is_string()) return fmt::format("a text of {} characters", value.get_ref<const std::string&>().size());
    return DescribeJsonValue(value);
}

}  // namespace

ServiceKeysFile LoadServiceKeys(const std::filesystem::path& file) {
    ServiceKeysFile result;
    const std::string name = file.string();
    JsonObjectFile read;
    try {
        read = ReadJsonObjectFile(file);
    } catch (const std::system_error& e) {
        result.problems.push_back(fmt::format("service keys '{}': {}; no key is used", name, e.what()));
    }
    if (read.state == JsonObjectFile::State::BROKEN) {
        result.problems.push_back(fmt::format("service keys '{}' at /: {}; no key is used", name, read.problem));
    }
    if (read.state == JsonObjectFile::State::LOADED) {
        // The error code overload keeps a failed status call from throwing out of the load.
        std::error_code ignored;
        const auto permissions = std::filesystem::status(file, ignored).permissions();
        using std::filesystem::perms;
        if ((permissions & (perms::group_read | perms::others_read)) != perms::none) {
            result.problems.push_back(fmt::format(
                "service keys '{}': readable by other users; the keys are used, but make it private (chmod 600)",
                name));
        }
    }
    for (const auto& [key, value] : read.object.items()) {
        const std::string& keyName = key;  // a lambda may not capture a structured binding (C++20)
        const auto rule = std::find_if(RULES.begin(), RULES.end(), [&](const KeyRule& r) { return keyName == r.name; });
        if (rule == RULES.end()) {
            result.problems.push_back(fmt::format("service keys '{}' at /{}: unknown key; it is ignored", name, key));
            continue;
        }
        // The type test must come first, as get_ref throws on a value that is not a string.
        if (!value.is_string() || !Fits(value.get_ref<const std::string&>(), *rule)) {
            result.problems.push_back(fmt::format("service keys '{}' at /{}: must be {}, found {}; no key is used",
                                                  name, key, rule->rule, DescribeWithoutValue(value)));
            // Just this key stays empty; the loop goes on to the others.
            continue;
        }
        result.keys.*(rule->field) = ServiceKey(value.get<std::string>());
    }
    for (const std::string& problem : result.problems) spdlog::warn("{}", problem);
    return result;
}

}  // namespace ruvi
