/*
 * Turns SVG text into an ARGB8888 surface, splitting big pictures into horizontal bands that are
 * decoded in parallel. The root tag is parsed first, and only when its size and view box agree
 * does the picture get cut. Each band is then decoded from an edited copy of the text and copied
 * into its own rows of one shared surface. Whatever rules out or breaks the banded path ends in a
 * plain decode of the unedited text, so callers get a null surface only when that fails too.
 */
#include "platform/sdl/svg_bands.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

namespace ruvi {

namespace {

// Below this many pixels a picture decodes quickly enough whole.
constexpr int BAND_MIN_PIXELS = 256 * 1024;
constexpr int BAND_MIN_ROWS = 64;
constexpr Uint32 PICTURE_FORMAT = SDL_PIXELFORMAT_ARGB8888;

// The stream borrows the bytes of `svg`, which must outlive the call. Height 0 lets SDL_image
// derive it from the width. A failed load or conversion gives null.
SurfacePtr DecodeWhole(const std::string& svg, int width) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SurfacePtr surface(rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr);
    if (rw) SDL_RWclose(rw);
    if (surface && surface->format->format != PICTURE_FORMAT) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), PICTURE_FORMAT, 0));
    }
    return surface;
}

// The root element's width, height and view box, where they can be moved.
struct PlainRoot {
    std::size_t heightAt = 0, viewBoxAt = 0;  // where each value starts
    std::size_t heightLength = 0, viewBoxLength = 0;
    float width = 0, height = 0;
};

// The whole text must be one positive number: "100px", "50%", "0" and "nan" all give nothing.
std::optional<float> Number(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !(value > 0)) return std::nullopt;
    return value;
}

std::optional<PlainRoot> FindPlainRoot(const std::string& svg) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    const std::size_t close = svg.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string_view tag(svg.data() + open, close - open);
    // The value of ` name="…"` in the root tag: where it starts in the file, and its text.
    const auto value = [&](std::string_view name) -> std::optional<std::pair<std::size_t, std::string_view>> {
        // The leading space keeps `width` from matching inside `stroke-width`. An attribute that
        // follows a line break is not found, so such a picture is decoded whole.
        const std::string key = fmt::format(" {}=\"", name);
        const std::size_t at = tag.find(key);
        if (at == std::string_view::npos) return std::nullopt;
        const std::size_t start = at + key.size();
        const std::size_t end = tag.find('"', start);
        if (end == std::string_view::npos) return std::nullopt;
        return std::pair{open + start, tag.substr(start, end - start)};
    };
    const auto width = value("width");
    const auto height = value("height");
    const auto viewBox = value("viewBox");
    if (!width || !height || !viewBox) return std::nullopt;
    PlainRoot root{height->first, viewBox->first, height->second.size(), viewBox->second.size()};
    const auto w = Number(width->second);
    const auto h = Number(height->second);
    // The view box is compared as text: width "100" with "0 0 100.0 50" is refused although the
    // numbers agree.
    if (!w || !h || viewBox->second != fmt::format("0 0 {} {}", width->second, height->second)) return std::nullopt;
    root.width = *w;
    root.height = *h;
    return root;
}

// The SVG showing only `top` to `top + height` (in its own units) of the plain root's picture.
std::string BandOf(const std::string& svg, const PlainRoot& root, float top, float height) {
    // Replaced from the back, so the earlier places stay where they were.
    struct Edit {
        std::size_t at, length;
        std::string text;
    };
    // The width stays as it was in both places, so a band rasterised at the full pixel width keeps
    // the scale of the whole picture.
    std::vector<Edit> edits{{root.heightAt, root.heightLength, fmt::format("{}", height)},
                            {root.viewBoxAt, root.viewBoxLength, fmt::format("0 {} {} {}", top, root.width, height)}};
    std::ranges::sort(edits, std::greater{}, &Edit::at);
    std::string band = svg;
    for (const Edit& e : edits) band.replace(e.at, e.length, e.text);
    return band;
}

}  // namespace

// With 8 cores, 1920 x 1080 allows 1080 / 64 = 16 bands by height and gets 8. An unknown core
// count, reported as 0, counts as one.
int BandsFor(int width, int height) {
    if (width * height < BAND_MIN_PIXELS) return 1;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(std::min(cores, height / BAND_MIN_ROWS), 1, MAX_SVG_BANDS);
}

SurfacePtr RasteriseSvg(const std::string& svg, int width, int maxBands) {
    const auto root = maxBands > 1 ? FindPlainRoot(svg) : std::nullopt;
    if (!root) return DecodeWhole(svg, width);
    // The size SDL_image gives the whole picture.
    const float scale = static_cast<float>(width) / root->width;
    const int fullWidth = static_cast<int>(std::ceil(root->width * scale));
    const int fullHeight = static_cast<int>(std::ceil(root->height * scale));
    const int bands = std::min(maxBands, BandsFor(fullWidth, fullHeight));
    if (bands <= 1) return DecodeWhole(svg, width);
    SurfacePtr full(SDL_CreateRGBSurfaceWithFormat(0, fullWidth, fullHeight, 32, PICTURE_FORMAT));
    if (!full) return DecodeWhole(svg, width);
    // Neighbouring bands share their boundary, so rounding leaves no gap or overlap: 1080 rows in
    // 7 bands start at 0, 154, 308, 462, 617 and so on.
    const auto rowOf = [&](int band) { return fullHeight * band / bands; };
    // Each band is put in its place in the renderers' layout on its own thread.
    std::vector<char> done(static_cast<std::size_t>(bands), 0);
    // Runs on several threads without a lock: each call writes only its own rows of `full` and its
    // own element of `done`, which are separate bytes, unlike the packed bits of a vector<bool>.
    const auto decodeBand = [&](int band) {
        const int top = rowOf(band);
        const int rows = rowOf(band + 1) - top;
        SurfacePtr part =
            DecodeWhole(BandOf(svg, *root, static_cast<float>(top) / scale, static_cast<float>(rows) / scale), width);
        // A band may come out a row taller through rounding up; only `rows` of it are copied.
        // Returning here leaves the band marked as not done.
        if (!part || part->w != fullWidth || part->h < rows || SDL_MUSTLOCK(part.get())) return;
        auto* to = static_cast<std::uint8_t*>(full->pixels) + static_cast<std::ptrdiff_t>(top) * full->pitch;
        done[static_cast<std::size_t>(band)] = SDL_ConvertPixels(fullWidth, rows, part->format->format, part->pixels,
                                                                 part->pitch, PICTURE_FORMAT, to, full->pitch) == 0;
    };
    std::vector<std::thread> threads;
    for (int band = 1; band < bands; ++band) threads.emplace_back(decodeBand, band);
    // The calling thread takes the first band itself. The joins must come before `done` and `full`
    // are read.
    decodeBand(0);
    for (std::thread& t : threads) t.join();
    if (!std::ranges::all_of(done, [](char d) { return d != 0; })) return DecodeWhole(svg, width);
    return full;
}

}  // namespace ruvi
