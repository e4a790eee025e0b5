/*
 * Turns JSON text into language entries and a list of structural faults. Parse first runs the
 * checked JSON parser; text that is not JSON yields one problem with its line and column, and
 * nothing else is read. Otherwise a Reader walks down from the root through languages to phrases,
 * filling the same resource. It goes on after a fault where it can, so one pass reports many
 * faults and still keeps the readable entries.
 */
#include "localization/localization_resource.h"

#include <algorithm>
#include <cstddef>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/stores/checked_json_parse.h"

namespace ruvi {

namespace {

using nlohmann::json;

// "line:column" (both from 1) of the byte at `offset`, counting columns in bytes.
std::string LineColumn(std::string_view text, size_t offset) {
    // An offset past the end is treated as the end of the text, so a fault at the end of input
    // still gets a place.
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t lastBreak = before.rfind('\n');
    const size_t column = lastBreak == std::string_view::npos ? offset + 1 : offset - lastBreak;
    return fmt::format("{}:{}", line, column);
}

const char* TypeName(const json& value) { return value.type_name(); }

// Holds references to the file name and the resource, so both must outlive it; Parse uses it only
// as a temporary within one statement.
class Reader {
public:
    Reader(const std::string& fileName, LocalizationResource& out) : file(fileName), result(out) {}

    void ReadRoot(const json& root) {
        if (!root.is_object()) {
            Fail("/", fmt::format("the root must be an object holding \"texts\", not {}", TypeName(root)));
            return;
        }
        const auto texts = root.find("texts");
        if (texts == root.end()) {
            Fail("/texts", "required array \"texts\" (one entry per language) is missing");
            return;
        }
        if (!texts->is_array()) {
            Fail("/texts", fmt::format("\"texts\" must be an array of languages, not {}", TypeName(*texts)));
            return;
        }
        // Set as soon as the array is found, whatever its entries hold; the validator checks
        // languages and keys only when this is true.
        result.textsRead = true;
        for (size_t i = 0; i < texts->size(); ++i) ReadLang((*texts)[i], fmt::format("/texts/{}", i));
    }

private:
    void ReadLang(const json& lang, const std::string& path) {
        if (!lang.is_object()) {
            Fail(path, fmt::format("a language entry must be an object, not {}", TypeName(lang)));
            return;
        }
        LocalizationLangEntry entry;
        entry.path = path;
        // A bad name is only remembered here, so the phrases of a nameless entry are still checked
        // and their faults reported before the entry is dropped.
        const bool named = ReadString(lang, "name", path, "language id", entry.name);
        // This field is optional: its type is checked, but the value is not stored and a wrong
        // type leaves the entry intact.
        if (const auto native = lang.find("nativeLangNames"); native != lang.end() && !native->is_string()) {
            Fail(path + "/nativeLangNames",
                 fmt::format("\"nativeLangNames\" must be a string, not {}", TypeName(*native)));
        }
        const auto phrases = lang.find("phrases");
        if (phrases == lang.end()) {
            Fail(path + "/phrases", "required array \"phrases\" is missing (it may be empty)");
            entry.intact = false;
        } else if (!phrases->is_array()) {
            // Doubled braces are the fmt escape for single ones, so the message shows {"id",
            // "text"}.
            Fail(path + "/phrases",
                 fmt::format("\"phrases\" must be an array of {{\"id\", \"text\"}}, not {}", TypeName(*phrases)));
            entry.intact = false;
        } else {
            ReadPhrases(*phrases, entry);
        }
        if (named) result.langs.push_back(std::move(entry));
    }

    void ReadPhrases(const json& phrases, LocalizationLangEntry& entry) {
        for (size_t i = 0; i < phrases.size(); ++i) {
            // The index is the position in the JSON array, so paths stay right even after
            // unreadable phrases were left out of entry.phrases.
            const std::string phrasePath = fmt::format("{}/phrases/{}", entry.path, i);
            const json& phrase = phrases[i];
            if (!phrase.is_object()) {
                Fail(phrasePath, fmt::format("a phrase must be an object with \"id\" and \"text\", not {}",
                                             TypeName(phrase)));
                entry.intact = false;
                continue;
            }
            LocalizationPhrase item;
            item.path = phrasePath;
            // Both fields are read before either result is tested, so a phrase lacking both gets
            // two problems instead of one.
            const bool hasId = ReadString(phrase, "id", phrasePath, "text key", item.id);
            const bool hasText = ReadString(phrase, "text", phrasePath, "shown text", item.text);
            if (hasId && hasText) {
                entry.phrases.push_back(std::move(item));
            } else {
                entry.intact = false;
            }
        }
    }

    // On failure the fault is recorded and `out` keeps its old value. An empty string is accepted;
    // `meaning` only words the message.
    bool ReadString(const json& object, const char* key, const std::string& path, const char* meaning,
                    std::string& out) {
        const auto found = object.find(key);
        if (found == object.end()) {
            Fail(fmt::format("{}/{}", path, key), fmt::format("required string \"{}\" ({}) is missing", key, meaning));
            return false;
        }
        if (!found->is_string()) {
            Fail(fmt::format("{}/{}", path, key),
                 fmt::format("\"{}\" ({}) must be a string, not {}", key, meaning, TypeName(*found)));
            return false;
        }
        out = found->get<std::string>();
        return true;
    }

    void Fail(std::string place, std::string rule) {
        result.problems.push_back({file, std::move(place), std::move(rule)});
    }

    const std::string& file;
    LocalizationResource& result;
};

}  // namespace

LocalizationResource LocalizationResource::Parse(std::string_view jsonText, const std::string& fileName) {
    LocalizationResource resource;
    JsonParseResult parsed = ParseJsonChecked(jsonText);
    if (!parsed.value) {
        // The reader counts the offending byte from 1; 0 means it stopped before reading any, or
        // the problem has no place (a number beyond a double).
        const size_t offset = parsed.byte == 0 ? 0 : parsed.byte - 1;
        resource.problems.push_back({fileName, LineColumn(jsonText, offset),
                                     fmt::format("malformed JSON at byte {}: {}", parsed.byte, parsed.reason)});
        // The problem list is not empty and textsRead is still false, which makes
        // Localization::Load throw and the validator stop after this one fault.
        return resource;
    }
    const json root = std::move(*parsed.value);
    Reader(fileName, resource).ReadRoot(root);
    return resource;
}

}  // namespace ruvi
