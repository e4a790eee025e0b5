#pragma once

namespace ruvi {

// Keeps SDL's video, SDL_image and SDL_ttf initialised while any holder lives; several backends
// (tests make many) share one initialisation.
class SdlLibrary {
public:
    SdlLibrary();
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
    // False when SDL could not start; the message is in the log.
    bool Ok() const { return ok_; }

private:
    bool ok_ = false;
};

}  // namespace ruvi
