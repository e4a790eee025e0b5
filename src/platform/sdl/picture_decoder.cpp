/*
 * Turns SVG art into SDL surfaces, going through a cache of decoded pixels when there is one.
 * Decode reads the file, asks the cache by name, width and content hash, and on a miss rasterises
 * the SVG and gives the cache a copy. DecodeAll shares a batch between threads and returns results
 * in the order of the requests. PrefetchFirstFrame runs such a batch in the background and
 * delivers it through a future.
 */
#include "platform/sdl/picture_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/sdl/svg_bands.h"
#include "platform/stores/read_file_bytes.h"

namespace ruvi {

namespace {

// The pixels of a decoded picture as the cache keeps them; nothing for a format it does not take.
std::optional<PictureCache::Picture> PictureOf(const SDL_Surface& surface) {
    if (surface.format->BytesPerPixel != 4 || SDL_MUSTLOCK(&surface)) return std::nullopt;
    PictureCache::Picture picture{surface.w, surface.h, surface.format->format, {}};
    const auto row = static_cast<std::size_t>(surface.w) * 4;
    picture.pixels.resize(row * static_cast<std::size_t>(surface.h));
    for (int y = 0; y < surface.h; ++y) {
        // SDL may pad its rows (pitch above width * 4) while the cache keeps them packed, so the
        // copy goes row by row.
        std::memcpy(&picture.pixels[row * static_cast<std::size_t>(y)],
                    static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch,
                    row);
    }
    return picture;
}

SurfacePtr SurfaceOf(const PictureCache::Picture& picture) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, picture.format));
    if (!surface || surface->format->BytesPerPixel != 4) return nullptr;
    const auto row = static_cast<std::size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    &picture.pixels[row * static_cast<std::size_t>(y)], row);
    }
    return surface;
}

}  // namespace

void SurfaceFree::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

SurfacePtr PictureDecoder::Decode(const PictureKey& key) const {
    const std::string path = artDirectory_ + "/" + key.first + ".svg";
    std::optional<std::string> svg;
    try {
        svg = ReadFileBytes(path);
    } catch (const std::exception& e) {
        // SDL keeps its error text per thread, so it has to be read on the thread that called
        // Decode.
        SDL_SetError("%s", e.what());
        return nullptr;
    }
    if (!svg) {
        SDL_SetError("no such file");
        return nullptr;
    }
    const std::uint64_t hash = cache_ ? PictureCache::HashOf(*svg) : 0;
    if (cache_) {
        if (auto picture = cache_->Find(key.first, key.second, hash)) {
            // A cached picture that cannot be made into a surface falls through to a fresh
            // rasterisation.
            if (SurfacePtr surface = SurfaceOf(*picture)) return surface;
        }
    }
    SurfacePtr surface = RasteriseSvg(*svg, key.second);
    if (surface && cache_) {
        if (auto picture = PictureOf(*surface)) cache_->KeepBehind(key.first, key.second, hash, std::move(*picture));
    }
    return surface;
}

std::vector<PictureDecoder::Decoded> PictureDecoder::DecodeAll(const std::vector<PictureRequest>& requests) const {
    std::vector<Decoded> decoded(requests.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each index is handed out once, so no two threads write the same slot, and `decoded` has
        // its full size beforehand, so its slots never move.
        for (std::size_t i = next++; i < requests.size(); i = next++) {
            const PictureRequest& request = requests[i];
            Decoded& out = decoded[i];
            out.request = request;
            const int w = request.drawnWidth;
            const int h = request.drawnHeight;
            // Decoded at the drawn width, a picture comes at the drawn size (give or take the pixel
            // its proportions round to): sharper than a scaled copy, and no scaling each frame.
            if (w > 0 && h > 0) {
                // Only the width is asked for: for a drawn size of 200 by 100, a result of 200 by
                // 101 is taken, while 200 by 150 is dropped and the picture decoded again at
                // request.width.
                if (SurfacePtr exact = Decode({request.name, w});
                    exact && std::abs(exact->w - w) <= 1 && std::abs(exact->h - h) <= 1) {
                    out.surface = std::move(exact);
                    out.atDrawnSize = true;
                    continue;
                }
            }
            out.surface = Decode({request.name, request.width});
        }
    };
    // The calling thread works too, hence the - 1: 4 cores give 3 helpers, 16 give 7, and an
    // unknown count (0) gives none.
    const std::size_t helpers = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), 8) - 1;
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i + 1 < requests.size() && i < helpers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    return decoded;
}

std::future<DecodedPictures> PrefetchFirstFrame(const PictureDecoder& decoder, std::filesystem::path shipped) {
    // The empty future is not valid(), which callers must check before waiting on it.
    if (!decoder.Cache()) return {};
    // The task holds its own copy of the decoder, so the caller's may go first. A future from
    // std::async waits for its task when destroyed, so dropping it early blocks.
    return std::async(std::launch::async, [decoder, shipped = std::move(shipped)] {
        std::vector<PictureRequest> pictures = decoder.Cache()->FirstFrame();
        return decoder.DecodeAll(pictures.empty() ? ReadFirstFrameList(shipped) : pictures);
    });
}

}  // namespace ruvi
