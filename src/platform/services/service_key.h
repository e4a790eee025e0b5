#pragma once

#include <string>

namespace ruvi {

// A key an outside service needs (an SDK key, a developer key). It is configuration, never a
// constant of the code, and it must not reach a log, a screen or a file of ours: it cannot be
// printed or formatted, only handed to its service with Reveal().
class ServiceKey {
public:
    ServiceKey() = default;
    explicit ServiceKey(std::string value) : value_(std::move(value)) {}

    bool Empty() const { return value_.empty(); }
    // The key itself, for the one call that gives it to its service.
    const std::string& Reveal() const { return value_; }

    bool operator==(const ServiceKey&) const = default;

private:
    std::string value_;
};

}  // namespace ruvi
