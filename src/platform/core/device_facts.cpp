/*
 * Vets a link by its length, its scheme and then every character.
 */
#include "platform/core/device_facts.h"

namespace ruvi {

bool IsOpenableUrl(std::string_view url) {
    if (url.size() >= 2048) return false;
    const bool scheme = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
    if (!scheme) return false;
    const std::size_t rest = url.find("://") + 3;
    if (rest >= url.size()) return false;
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F) return false;
        if (c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || c == '`') return false;
    }
    return true;
}

}  // namespace ruvi
