/*
 * Answers from the shared system clock, the language reader and the platform check, and hands
 * links that pass IsOpenableUrl to the given opener.
 */
#include "platform/sdl/local_device_facts.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "platform/services/device_platform.h"
#include "platform/services/system_clock.h"
#include "platform/services/system_language.h"

namespace ruvi {

LocalDeviceFacts::LocalDeviceFacts(std::string packageId, Opener open)
    : packageId_(std::move(packageId)), open_(std::move(open)) {}

UtcTime LocalDeviceFacts::UtcNow() const { return SharedSystemClock().UtcNow(); }

std::string LocalDeviceFacts::SystemLanguage() const { return ReadSystemLanguage(); }

// The qualified name reaches the free function; unqualified, the member would call itself.
bool LocalDeviceFacts::IsAndroid() const { return ruvi::IsAndroid(); }

bool LocalDeviceFacts::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        spdlog::error("link not opened: \"{}\" is not an http(s) or market link of plain characters", url);
        return false;
    }
    // Recorded before the opener runs, so the list also holds links that then failed to open.
    opened_.push_back(url);
    spdlog::info("opening link {}", url);
    // Without an opener, recording the link counts as success.
    return open_ ? open_(url) : true;
}

bool LocalDeviceFacts::OpenWithSdl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        spdlog::error("link {} could not be opened: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace ruvi
