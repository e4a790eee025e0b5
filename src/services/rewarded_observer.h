#pragma once

namespace ruvi {

// Told by an ad adapter when a rewarded video becomes ready or is being fetched again. Not owned
// by the facade's list: unregister before going away.
class IRewardedObserver {
public:
    virtual ~IRewardedObserver() = default;
    virtual void OnRewardedReady() {}
    virtual void OnRewardedNotReady() {}
};

}  // namespace ruvi
