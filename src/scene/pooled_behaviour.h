#pragma once

namespace ruvi {

// Something a RuntimePool hands out: told every time it leaves the pool, new or reused, so it
// can put itself back into its starting state.
class IPooledBehaviour {
public:
    virtual ~IPooledBehaviour() = default;
    virtual void OnSpawn() = 0;
};

}  // namespace ruvi
