#pragma once

#include <cassert>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/content/content_file_context.h"
#include "state/content/json_value_conversion.h"

namespace ruvi {

enum class Presence { Required, Optional };

// Reads the fields of one JSON object into a record, reporting each missing, mistyped or unknown
// field with its JSON path. A value that is not an object is reported once; every read on it then
// leaves the record's defaults, so arrays of records keep their indexes aligned.
class ObjectReader {
public:
    ObjectReader(ContentFileContext& file, const nlohmann::json& value, std::string path);
    ~ObjectReader() { assert(finished && "call Finish() to report unknown fields"); }
    ObjectReader(const ObjectReader&) = delete;
    ObjectReader& operator=(const ObjectReader&) = delete;

    bool IsObject() const { return object != nullptr; }
    const std::string& Path() const { return path; }
    std::string PathOf(std::string_view key) const;
    ContentFileContext& File() { return file; }

    // Leaves `out` as it is when the field is absent (Optional) or broken.
    template <typename T>
    bool Read(std::string_view key, T& out, Presence presence = Presence::Required) {
        const nlohmann::json* value = Take(key, presence);
        if (value == nullptr) return false;
        if (auto rule = ConvertJson(*value, out)) {
            Fail(key, std::move(*rule));
            return false;
        }
        return true;
    }

    // A picture: a plain name (letters, digits, '_' and '-') of a file assets/art/NAME.svg.
    bool ReadArt(std::string_view key, std::string& out, Presence presence = Presence::Required);
    bool ReadArtList(std::string_view key, std::vector<std::string>& out, Presence presence = Presence::Required);

    // An array of objects; `readOne(ObjectReader& element, size_t index)` runs for every entry.
    template <typename ReadOne>
    bool ReadObjects(std::string_view key, ReadOne&& readOne, Presence presence = Presence::Required) {
        const nlohmann::json* value = Take(key, presence);
        if (value == nullptr) return false;
        if (!value->is_array()) {
            Fail(key, fmt::format("must be an array, found {}", value->type_name()));
            return false;
        }
        for (size_t i = 0; i < value->size(); ++i) {
            ObjectReader element(file, (*value)[i], fmt::format("{}/{}", PathOf(key), i));
            readOne(element, i);
            element.Finish();
        }
        return true;
    }

    // An object nested under `key`.
    template <typename ReadOne>
    bool ReadObject(std::string_view key, ReadOne&& readOne, Presence presence = Presence::Required) {
        const nlohmann::json* value = Take(key, presence);
        if (value == nullptr) return false;
        ObjectReader nested(file, *value, PathOf(key));
        readOne(nested);
        nested.Finish();
        return nested.IsObject();
    }

    // A rule about one field, or about the whole object.
    void Fail(std::string_view key, std::string rule) { file.Fail(PathOf(key), std::move(rule)); }
    void FailHere(std::string rule) { file.Fail(path.empty() ? "/" : path, std::move(rule)); }

    // Reports every field that no read asked for.
    void Finish();

private:
    const nlohmann::json* Take(std::string_view key, Presence presence);
    bool CheckArtName(const std::string& name, const std::string& place);
    
    ContentFileContext& file;
    const nlohmann::json* object = nullptr;
    std::string path;
    std::set<std::string, std::less<>> used;
    bool finished = false;
};

// RFC 6901 escaping of one key of a JSON path.
std::string EscapeJsonPathKey(std::string_view key);

}  // namespace ruvi
