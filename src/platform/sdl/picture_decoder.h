#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/stores/picture_cache.h"

struct SDL_Surface;

namespace ruvi {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A picture of the art folder by name and the width it is decoded at.
using PictureKey = std::pair<std::string, int>;

// Decodes the art's SVG pictures into surfaces in the renderers' own pixel layout (ARGB8888),
// through the picture cache when there is one (nullptr: none). Plain computation on files and the
// cache, safe on any thread: no renderer is touched. A picture that cannot be read or decoded has
// no surface, and SDL's error says why.
class PictureDecoder {
public:
    PictureDecoder(std::string artDirectory, PictureCache* cache)
        : artDirectory_(std::move(artDirectory)), cache_(cache) {}

    SurfacePtr Decode(const PictureKey& key) const;

    struct Decoded {
        PictureRequest request;
        SurfacePtr surface;  // none when it failed
        // Made at the drawn size when one was asked for (to the pixel its proportions round to).
        bool atDrawnSize = false;
    };
    // Decodes side by side on a few threads (a first frame shows dozens of pictures at once).
    std::vector<Decoded> DecodeAll(const std::vector<PictureRequest>& requests) const;

    PictureCache* Cache() const { return cache_; }

private:
    std::string artDirectory_;
    PictureCache* cache_;
};

// Pictures decoded ahead of being drawn.
using DecodedPictures = std::vector<PictureDecoder::Decoded>;

// Starts decoding, on threads of its own, the pictures the cache says the last run showed first
// (with nothing noted there, those of the list `shipped`: what a fresh start at the default
// window size shows): a start reads them while SDL opens the window. No future (not valid)
// without a cache.
std::future<DecodedPictures> PrefetchFirstFrame(const PictureDecoder& decoder, std::filesystem::path shipped);

}  // namespace ruvi
