#pragma once

#include "platform/core/backend.h"

namespace ruvi {

// A backend that stands in front of another one and changes only how frames are fed: the window,
// the drawing, the sound, the device and the random source stay the wrapped backend's.
class WrappingBackend : public IBackend {
public:
    explicit WrappingBackend(IBackend& inner) : inner_(inner) {}

    IRenderTarget& Renderer() final { return inner_.Renderer(); }
    IAudioOutput& Audio() final { return inner_.Audio(); }
    IDeviceFacts& Device() final { return inner_.Device(); }
    IRandomSource& Random() final { return inner_.Random(); }
    IWindowControl& Window() final { return inner_.Window(); }

protected:
    IBackend& inner_;
};

}  // namespace ruvi
