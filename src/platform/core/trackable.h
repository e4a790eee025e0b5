#pragma once

#include <memory>

namespace ruvi {

// Base of everything a Handle can point to: owns a token whose expiry tells handles the object is
// gone, so a handle never dangles even when the memory is reused for a new object.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    std::weak_ptr<const void> LifeToken() const { return token_; }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace ruvi
