#pragma once

namespace ruvi {

// Whether this build runs on Android; the ad unit ids and store links depend on it.
constexpr bool IsAndroid() {
#if defined(__ANDROID__)
    return true;
#else
    return false;
#endif
}

}  // namespace ruvi
