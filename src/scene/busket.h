#pragma once

#include "platform/core/component.h"

namespace ruvi {

class Animator;

// The basket on the boat that caught fish fly into. The one basket of the scene publishes itself
// in `instance` while it exists.
class Busket : public Component {
public:
    static Busket* instance;
    static void ResetStatics() { instance = nullptr; }

    // Plays the basket's "catch" trigger.
    void Catch();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace ruvi
