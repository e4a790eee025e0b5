/*
 * Accepts an id of 1 to 64 characters, comparing against ASCII ranges so the locale has no
 * influence.
 */
#include "platform/services/social_service.h"

#include <algorithm>

namespace ruvi {

bool IsSocialId(const std::string& id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace ruvi
