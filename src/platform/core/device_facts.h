#pragma once

#include <string>
#include <string_view>

#include "platform/services/clock.h"

namespace ruvi {

// What the game asks of the device: the UTC clock, the system language, the package id (a
// build setting), whether it runs on Android, and opening a store or web link.
class IDeviceFacts : public IClock {
public:
    // As the system writes it ("ru_RU.UTF-8", "C"); empty when unknown.
    virtual std::string SystemLanguage() const = 0;
    virtual std::string PackageId() const = 0;
    virtual bool IsAndroid() const = 0;
    // Opens a link that the game built itself; anything IsOpenableUrl refuses is not opened
    // (false, logged). Nothing goes through a shell.
    virtual bool OpenUrl(const std::string& url) = 0;
};

// An https, http or market link of printable ASCII without spaces, quotes or angle brackets,
// shorter than 2048 characters: the links the game makes (store pages, its own site).
bool IsOpenableUrl(std::string_view url);

}  // namespace ruvi
