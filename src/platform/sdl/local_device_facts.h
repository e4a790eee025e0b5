#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/device_facts.h"

namespace ruvi {

// The device facts of a desktop run: the machine's UTC clock, the language from LC_ALL /
// LC_MESSAGES / LANG, the package id the build was given, not Android. Links the game builds
// go to `open` (SDL_OpenURL in a window; the headless backend only records them) after
// IsOpenableUrl has passed them; every link asked for is kept in OpenedUrls.
class LocalDeviceFacts final : public IDeviceFacts {
public:
    using Opener = std::function<bool(const std::string& url)>;
    LocalDeviceFacts(std::string packageId, Opener open);

    UtcTime UtcNow() const override;
    std::string SystemLanguage() const override;
    std::string PackageId() const override { return packageId_; }
    bool IsAndroid() const override;
    bool OpenUrl(const std::string& url) override;
    const std::vector<std::string>& OpenedUrls() const { return opened_; }

    // SDL_OpenURL: the system's handler for the link, no shell in between.
    static bool OpenWithSdl(const std::string& url);

private:
    std::string packageId_;
    Opener open_;
    std::vector<std::string> opened_;
};

}  // namespace ruvi
