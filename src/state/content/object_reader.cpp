/*
 * Looks up the fields of one JSON object by key and remembers each key asked for, so the closing
 * pass can report the leftovers as unknown. Reads go through Take; art names then face a character
 * check and are recorded on the file context. Finish belongs after the last read, because a key
 * read later would already have been reported.
 */
#include "state/content/object_reader.h"

#include <algorithm>
#include <cctype>

namespace ruvi {

namespace {

bool IsPlainArtName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
    });
}

}  // namespace

// Works in one pass, so the tilde an escape adds is never escaped again: "a/b~c" becomes
// "a~1b~0c".
std::string EscapeJsonPathKey(std::string_view key) {
    std::string escaped;
    for (char c : key) {
        if (c == '~') escaped += "~0";
        else if (c == '/') escaped += "~1";
        else escaped += c;
    }
    return escaped;
}

ObjectReader::ObjectReader(ContentFileContext& context, const nlohmann::json& value, std::string where)
    : file(context), path(std::move(where)) {
    if (value.is_object()) object = &value;
    else FailHere(fmt::format("must be an object, found {}", value.type_name()));
}

std::string ObjectReader::PathOf(std::string_view key) const { return path + "/" + EscapeJsonPathKey(key); }

const nlohmann::json* ObjectReader::Take(std::string_view key, Presence presence) {
    if (object == nullptr) return nullptr;
    // Marked before the lookup and whatever the value's type, so a mistyped field is not reported
    // again as unknown.
    used.emplace(key);
    const auto found = object->find(key);
    if (found == object->end()) {
        if (presence == Presence::Required) Fail(key, fmt::format("missing required field \"{}\"", key));
        return nullptr;
    }
    return &*found;
}

bool ObjectReader::CheckArtName(const std::string& name, const std::string& place) {
    if (!IsPlainArtName(name)) {
        file.Fail(place, fmt::format("art name \"{}\" must be a plain file name without extension (letters, "
                                     "digits, '_' and '-'), as found in assets/art/", name));
        return false;
    }
    file.art.push_back({file.file, place, name});
    return true;
}

bool ObjectReader::ReadArt(std::string_view key, std::string& out, Presence presence) {
    std::string name;
    if (!Read(key, name, presence) || !CheckArtName(name, PathOf(key))) return false;
    out = std::move(name);
    return true;
}

bool ObjectReader::ReadArtList(std::string_view key, std::vector<std::string>& out, Presence presence) {
    std::vector<std::string> names;
    if (!Read(key, names, presence)) return false;
    bool allPlain = true;
    for (size_t i = 0; i < names.size(); ++i) {
        // The check stands left of && so that it still runs after a bad name; swapped, only the
        // first bad name would be reported.
        allPlain = CheckArtName(names[i], fmt::format("{}/{}", PathOf(key), i)) && allPlain;
    }
    // Unlike ReadArt, stores the names even when one was refused.
    out = std::move(names);
    return allPlain;
}

void ObjectReader::Finish() {
    // Set before the early return, since the destructor asserts it for non-objects too.
    finished = true;
    if (object == nullptr) return;
    for (const auto& [key, value] : object->items()) {
        if (!used.contains(key)) Fail(key, fmt::format("unknown field \"{}\"", key));
    }
}

}  // namespace ruvi
