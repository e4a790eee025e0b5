/*
 * Turns a draw list into SDL draw calls and keeps the textures, fonts and text measurements they
 * need. Draw stores the list and hands it to Render, which first decodes new pictures in a batch
 * and then walks the commands in order, so later ones cover earlier ones. Pictures are looked up
 * first at their exact drawn size, then at a stepped width, and decoded on the spot if neither
 * exists. The frame counter ties it together: Render advances it before anything else, lookups
 * stamp textures with it, and clean-up destroys those whose stamp is too old.
 */
#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include <SDL.h>
#include <SDL2_gfxPrimitives.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include "platform/sdl/svg_size.h"
#include "platform/stores/read_file_bytes.h"

namespace ruvi {

namespace {

// Textures unused this many frames are dropped (text changes all the time: counters, timers).
constexpr std::int64_t TEXT_FRAMES_KEPT = 120;
// Text widths kept before the cache starts afresh (counters would grow it without end).
constexpr std::size_t TEXT_WIDTHS_KEPT = 8192;

// Out-of-range colours are clamped before the cast, which would otherwise wrap: 1.2 gives 255 and
// not 50, and 0.5 gives 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Pixel sizes SVGs are rendered at: steps of about a quarter, so few copies serve every size.
int SizeStep(float pixels) {
    // Grows by a quarter, rounded down: 16, 20, 25, 31, 38 and so on, so 100 pixels are served by
    // the 112 copy. Growth stops at the first step of 4096 or more, which makes 4931 the largest
    // result, however big the request.
    int step = 16;
    while (static_cast<float>(step) < pixels && step < 4096) step = step + std::max(step / 4, 1);
    return step;
}

// An SVG's own size from the opening of its file, or nothing (missing file, or a size that only
// decoding tells).
std::optional<Vec2> SvgSizeOfFile(const std::string& path) {
    constexpr std::streamsize OPENING_BYTES = 4096;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // A file shorter than the buffer makes the read fail part way, but gcount still tells how much
    // arrived, and the resize cuts off the unused zero bytes.
    std::string opening(static_cast<std::size_t>(OPENING_BYTES), '\0');
    in.read(opening.data(), OPENING_BYTES);
    opening.resize(static_cast<std::size_t>(in.gcount()));
    return SvgSize(opening);
}

// The size a sprite's whole picture is drawn at (a fill draws only part of it).
Vec2 DrawnSize(const DrawSprite& s) {
    // A bar filled to half, 50 wide with u from 0 to 0.5, gives 100: the picture is chosen for its
    // full width, so the size step does not change as the bar fills. The lower bound keeps an
    // empty range from dividing by zero.
    return {s.size.x / std::max(s.uvMax.x - s.uvMin.x, 1e-3f), s.size.y / std::max(s.uvMax.y - s.uvMin.y, 1e-3f)};
}

// Destroys the textures last used before frame `frame`.
template <class Key, class Texture>
void DropOlderThan(std::map<Key, Texture>& textures, std::int64_t frame) {
    // A texture last used in exactly `frame` stays. The texture is destroyed before its entry
    // goes, since the map holds only a raw pointer, and erase returns the next entry so the walk
    // can go on.
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.lastUsed < frame) {
            SDL_DestroyTexture(it->second.texture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

// True when every pixel covers what is under it, so drawing it whole at full alpha is a copy.
bool IsOpaque(const SDL_Surface& surface) {
    if (surface.format->Amask == 0) return true;
    // Pixels are read only in this one layout and only where no lock is needed. Any other surface
    // counts as not opaque, which costs speed when drawing but never changes the picture.
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(&surface)) return false;
    for (int y = 0; y < surface.h; ++y) {
        // Rows are stepped by pitch, in bytes, because a row may be padded beyond its visible
        // pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
        if (!std::all_of(row, row + surface.w, [](Uint32 pixel) { return (pixel >> 24) == 0xFF; })) return false;
    }
    return true;
}

SDL_FRect ToSdl(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

SDL_Rect ToSdlInt(const PixelRect& r) {
    const int x0 = static_cast<int>(std::floor(r.x));
    const int y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.width));
    const int y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// The decoder is built from the members artDirectory_ and pictures_, as the parameters have been
// moved from by then. Both must therefore stay declared before decoder_ in the class.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string artDirectory, std::optional<std::string> fontFile,
                         Rasterise rasterise, std::unique_ptr<PictureCache> pictures,
                         std::future<DecodedPictures> prefetched)
    : renderer_(renderer),
      rasterise_(rasterise),
      artDirectory_(std::move(artDirectory)),
      fontFile_(std::move(fontFile)),
      pictures_(std::move(pictures)),
      decoder_(artDirectory_, pictures_.get()),
      prefetched_(std::move(prefetched)) {
    SDL_RendererInfo info{};
    // If SDL cannot describe the renderer this stays false, and no copies at exact drawn sizes are
    // made.
    scalesSlowly_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Every size opens from one copy in memory: opening the file would read it anew for each.
    try {
        if (fontFile_) fontBytes_ = ReadFileBytes(*fontFile_).value_or("");
    } catch (const std::exception& e) {
        spdlog::error("font {} could not be read: {}", *fontFile_, e.what());
    }
    // A font that was not found, could not be read or is empty ends in the same state, so Font
    // needs to test fontFile_ alone. The reset comes after the catch block, which still prints the
    // name.
    if (fontBytes_.empty()) fontFile_.reset();
    if (!fontFile_) spdlog::error("no font found through fontconfig (install fonts-dejavu-core); text is not drawn");
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The SDL renderer must still exist here, as textures belong to it, and SDL_ttf must still be
// initialised. Fonts are closed in the body while fontBytes_, which they read from, is still
// alive.
SdlRenderer::~SdlRenderer() {
    for (auto& [key, t] : sprites_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : exact_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

// Measured in output pixels, which can be more than the window's own coordinates on a high-density
// display.
int SdlRenderer::PixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::PixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

bool SdlRenderer::IsArtName(const std::string& art) {
    // Dots are allowed singly but not in pairs: "a.b" passes, "a..b" does not. Slashes fail the
    // character test below, so a name cannot lead out of the art folder.
    if (art.empty() || art.size() > 128 || art.find("..") != std::string::npos) return false;
    return std::all_of(art.begin(), art.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

void SdlRenderer::ReportOnce(const std::string& what) {
    // The whole message is the key, so the same picture failing at another size is logged again.
    if (reported_.insert(what).second) spdlog::error("{}", what);
}

// SpriteKeyFor goes through here, so a refused name gets no key and never reaches the decoder from
// a draw.
std::optional<Vec2> SdlRenderer::ArtSize(const std::string& art) {
    auto it = artSizes_.find(art);
    if (it != artSizes_.end()) return it->second;
    std::optional<Vec2> size;
    if (!IsArtName(art)) {
        ReportOnce(fmt::format("art name \"{}\" is not a plain file name; not loaded", art));
    } else {
        const std::string path = artDirectory_ + "/" + art + ".svg";
        size = SvgSizeOfFile(path);
        // Only decoding tells (or the file cannot be read, which decoding reports).
        if (!size) {
            if (SDL_Surface* s = IMG_Load(path.c_str())) {
                size = Vec2{static_cast<float>(s->w), static_cast<float>(s->h)};
                SDL_FreeSurface(s);
            } else {
                ReportOnce(fmt::format("art \"{}\" could not be loaded from {}: {}", art, path, IMG_GetError()));
            }
        }
    }
    // Failures are stored as well: a picture without a size is not looked for on disk again while
    // this renderer lives.
    artSizes_[art] = size;
    return size;
}

// Takes the surface over whatever the outcome, so callers must not touch it afterwards. Size and
// opacity are read before it is freed. lastUsed stays 0 until a lookup stamps it.
std::optional<SdlRenderer::CachedTexture> SdlRenderer::TextureOf(SDL_Surface* surface) {
    CachedTexture t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    t.width = surface->w;
    t.height = surface->h;
    t.opaque = IsOpaque(*surface);
    SDL_FreeSurface(surface);
    if (!t.texture) return std::nullopt;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return t;
}

std::optional<SdlRenderer::SpriteKey> SdlRenderer::SpriteKeyFor(const std::string& art, Vec2 drawSize) {
    const auto native = ArtSize(art);
    if (!native || native->x <= 0 || native->y <= 0) return std::nullopt;
    // The larger ratio wins, so the copy is big enough on both axes. A 100x50 picture drawn at
    // 100x100 has ratios 1 and 2, needs a width of 200 and gets the 218 step.
    const float scale = std::max(std::fabs(drawSize.x) / native->x, std::fabs(drawSize.y) / native->y);
    return SpriteKey{art, SizeStep(native->x * scale)};
}

std::optional<SdlRenderer::ExactKey> SdlRenderer::ExactKeyFor(const DrawSprite& s) const {
    // A turned, flipped or partly drawn sprite cannot be a plain copy of a texture of its size, so
    // it has no exact key. The frame is not checked here: a copy made in the first frame serves
    // later ones while the drawn size matches.
    if (!scalesSlowly_ || s.degrees != 0 || s.flipX || s.flipY || s.uvMin != Vec2{0, 0} || s.uvMax != Vec2{1, 1}) {
        return std::nullopt;
    }
    // Whole pixels as the software renderer takes a destination.
    const int w = static_cast<int>(s.size.x);
    // Truncated, not rounded: 80.7 by 40.2 looks for an 80x40 copy, and a side below one pixel has
    // none.
    const int h = static_cast<int>(s.size.y);
    if (w <= 0 || h <= 0) return std::nullopt;
    return ExactKey{s.art, w, h};
}

std::optional<PictureRequest> SdlRenderer::RequestFor(const DrawSprite& s, const std::optional<ExactKey>& exact) {
    const auto key = SpriteKeyFor(s.art, DrawnSize(s));
    if (!key) return std::nullopt;
    PictureRequest request{key->first, key->second};
    // Only the first frame's: later ones may be moving (a popup growing in would leave a copy at
    // every size on its way).
    if (exact && frame_ == 1) {
        request.drawnWidth = std::get<1>(*exact);
        request.drawnHeight = std::get<2>(*exact);
    }
    return request;
}

void SdlRenderer::AddTexture(PictureDecoder::Decoded& decoded) {
    // One that failed is tried again when drawn, which reports why.
    if (!decoded.surface) return;
    const PictureRequest& r = decoded.request;
    if (decoded.atDrawnSize) {
        const ExactKey key{r.name, r.drawnWidth, r.drawnHeight};
        // Checked before the surface is released: emplace would not replace an existing entry, and
        // the new texture would be left with no owner.
        if (exact_.contains(key)) return;
        if (auto t = TextureOf(decoded.surface.release())) exact_.emplace(key, *t);
    } else {
        const SpriteKey key{r.name, r.width};
        if (sprites_.contains(key)) return;
        if (auto t = TextureOf(decoded.surface.release())) sprites_.emplace(key, *t);
    }
}

void SdlRenderer::DecodeNewSprites(const DrawList& list) {
    // get() waits for the read-ahead to finish and leaves the future invalid, so this happens only
    // once. It comes before the loop so that those pictures are not listed as missing.
    if (prefetched_.valid()) {
        for (PictureDecoder::Decoded& decoded : prefetched_.get()) AddTexture(decoded);
    }
    // The first frame's pictures are noted for the next start's read-ahead.
    std::vector<PictureRequest> shown;
    std::vector<PictureRequest> missing;
    for (const DrawSprite* s : list.All<DrawSprite>()) {
        const auto exact = ExactKeyFor(*s);
        const auto request = RequestFor(*s, exact);
        if (!request) continue;
        // Noted even when its texture is already there, or a picture decoded ahead in this run
        // would be absent from the next run's list.
        if (frame_ == 1 && std::ranges::find(shown, *request) == shown.end()) shown.push_back(*request);
        // A sprite with a copy at its own size is drawn from that copy.
        if ((exact && exact_.contains(*exact)) || sprites_.contains({request->name, request->width})) continue;
        // Many sprites can share a picture and size; each request is decoded once.
        if (std::ranges::find(missing, *request) == missing.end()) missing.push_back(*request);
    }
    if (frame_ == 1 && pictures_) pictures_->KeepFirstFrame(shown);
    // A single missing picture gains nothing from decoding side by side; SpriteTexture decodes it,
    // at its stepped width, when the command is drawn.
    if (missing.size() < 2) return;
    for (PictureDecoder::Decoded& decoded : decoder_.DecodeAll(missing)) AddTexture(decoded);
}

// Null sends Render on to SpriteTexture; this lookup never creates a copy.
SdlRenderer::CachedTexture* SdlRenderer::ExactTexture(const DrawSprite& s) {
    const auto key = ExactKeyFor(s);
    if (!key) return nullptr;
    auto it = exact_.find(*key);
    if (it == exact_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second;
}

// The returned pointer stays valid while other entries are added, as map nodes do not move. It
// ends when the entry is dropped, after the commands are drawn or in DropUnused.
SdlRenderer::CachedTexture* SdlRenderer::SpriteTexture(const std::string& art, Vec2 drawSize) {
    const auto key = SpriteKeyFor(art, drawSize);
    if (!key) return nullptr;
    auto it = sprites_.find(*key);
    if (it == sprites_.end()) {
        SurfacePtr surface = decoder_.Decode(*key);
        // Nothing is cached for a failure, so the next frame tries again, while the log gets the
        // message once.
        if (!surface) {
            ReportOnce(fmt::format("art \"{}\" could not be drawn at {} px: {}", art, key->second, IMG_GetError()));
            return nullptr;
        }
        const auto t = TextureOf(surface.release());
        if (!t) return nullptr;
        it = sprites_.emplace(*key, *t).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

TTF_Font* SdlRenderer::Font(int size) {
    if (!fontFile_) return nullptr;
    // Text asked for above 512 pixels is made with the 512 font.
    size = std::clamp(size, 1, 512);
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    // SDL reads these bytes in place for as long as the font is open, so fontBytes_ must not
    // change after the constructor. The 1 passed below makes SDL_ttf close the stream together
    // with the font.
    SDL_RWops* rw = SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!font) ReportOnce(fmt::format("font {} could not be opened: {}", *fontFile_, TTF_GetError()));
    // A null is kept too, so a size that failed is not opened again.
    fonts_[size] = font;
    return font;
}

SdlRenderer::CachedTexture* SdlRenderer::TextTexture(const std::string& text, int size) {
    auto key = std::make_pair(text, size);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* font = Font(size);
        if (!font) return nullptr;
        // Rendered in white because the colour is multiplied in when drawing: one texture serves a
        // string in every colour, and the key needs only text and size.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return nullptr;
        const auto t = TextureOf(surface);
        if (!t) return nullptr;
        it = texts_.emplace(key, *t).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

float SdlRenderer::TextWidth(std::string_view utf8, float size) {
    const int px = std::max(1, static_cast<int>(std::lround(size)));
    TTF_Font* font = Font(px);
    // Without a font layouts still get an estimate of half the size per byte: "abc" at 20 gives
    // 30, and an empty string 0. Bytes are counted, so accented letters count more than once.
    if (!font || utf8.empty()) return static_cast<float>(utf8.size()) * size * 0.5f;
    auto& widths = textWidths_[px];
    auto it = widths.find(utf8);
    if (it == widths.end()) {
        if (textWidthCount_ >= TEXT_WIDTHS_KEPT) {
            // Only the inner maps are emptied. Clearing the outer one would destroy the map that
            // `widths` refers to, which is filled just below.
            for (auto& [fontSize, kept] : textWidths_) kept.clear();
            textWidthCount_ = 0;
        }
        int w = 0, h = 0;
        TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h);
        it = widths.emplace(std::string(utf8), w).first;
        ++textWidthCount_;
    }
    // Fonts open at whole sizes, so the result is scaled back: at 15.6 the 16 font is measured,
    // and 80 pixels become 78.
    return static_cast<float>(it->second) * size / static_cast<float>(px);
}

float SdlRenderer::LineHeight(float size) {
    const int px = std::max(1, static_cast<int>(std::lround(size)));
    TTF_Font* font = Font(px);
    // Without a font, 20 gives a line of 24.
    if (!font) return size * 1.2f;
    return static_cast<float>(TTF_FontLineSkip(font)) * size / static_cast<float>(px);
}

void SdlRenderer::Render(const DrawList& list, Color background, const PixelRect& viewport) {
    // Advanced first, as the lookups and the first-frame checks depend on it; the first rendered
    // frame is number 1. Screenshots count as frames too.
    ++frame_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Black covers the whole output and becomes the bars around the viewport; the background
    // colour then fills only the viewport.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_FRect view = ToSdl(viewport);
    SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g), Channel(background.b), 255);
    SDL_RenderFillRectF(renderer_, &view);
    // Nothing is drawn outside the game's viewport; clips narrow it further.
    std::vector<SDL_Rect> clips{ToSdlInt(viewport)};
    SDL_RenderSetClipRect(renderer_, &clips.back());
    DecodeNewSprites(list);

    for (const DrawCommand& command : list.Commands()) {
        if (const auto* s = std::get_if<DrawSprite>(&command)) {
            CachedTexture* const exact = ExactTexture(*s);
            CachedTexture* t = exact ? exact : SpriteTexture(s->art, DrawnSize(*s));
            if (!t) continue;
            // Turns the fractions of the picture into texture pixels: u from 0 to 0.25 of a 200
            // wide texture takes 50 columns. At least one is kept so a thin fill still has a
            // source.
            const SDL_Rect src{static_cast<int>(std::lround(s->uvMin.x * static_cast<float>(t->width))),
                               static_cast<int>(std::lround(s->uvMin.y * static_cast<float>(t->height))),
                               std::max(1, static_cast<int>(std::lround((s->uvMax.x - s->uvMin.x) * static_cast<float>(t->width)))),
                               std::max(1, static_cast<int>(std::lround((s->uvMax.y - s->uvMin.y) * static_cast<float>(t->height))))};
            SDL_FRect dst{s->centre.x - s->size.x / 2, s->centre.y - s->size.y / 2, s->size.x, s->size.y};
            if (exact) {
                // Its own size to the pixel, so the copy is not scaled by a rounding.
                dst.w = static_cast<float>(t->width);
                dst.h = static_cast<float>(t->height);
            }
            // Tint, alpha and blend mode belong to the texture, which other sprites may share, so
            // they are set anew for each draw.
            SDL_SetTextureColorMod(t->texture, Channel(s->tint.r), Channel(s->tint.g), Channel(s->tint.b));
            SDL_SetTextureAlphaMod(t->texture, Channel(s->tint.a));
            // Blending an opaque picture is many times slower in software than copying it (the
            // background is a whole screen of it); turned, its corners would not be covered.
            const bool copies = t->opaque && Channel(s->tint.a) == 255 && s->degrees == 0;
            SDL_SetTextureBlendMode(t->texture, copies ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            const int flip = (s->flipX ? SDL_FLIP_HORIZONTAL : 0) | (s->flipY ? SDL_FLIP_VERTICAL : 0);
            // The angle is negated because SDL turns clockwise; with no centre given it turns
            // about the middle of the destination.
            SDL_RenderCopyExF(renderer_, t->texture, &src, &dst, -s->degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
        } else if (const auto* c = std::get_if<DrawCircle>(&command)) {
            const auto x = static_cast<Sint16>(std::lround(c->centre.x));
            const auto y = static_cast<Sint16>(std::lround(c->centre.y));
            const auto r = static_cast<Sint16>(std::max(1L, std::lround(c->radius)));
            const Color k = c->color;
            // The filled circle has hard edges; the anti-aliased outline at the same radius
            // softens them.
            filledCircleRGBA(renderer_, x, y, r, Channel(k.r), Channel(k.g), Channel(k.b), Channel(k.a));
            aacircleRGBA(renderer_, x, y, r, Channel(k.r), Channel(k.g), Channel(k.b), Channel(k.a));
        } else if (const auto* rr = std::get_if<DrawRoundedRect>(&command)) {
            const Color k = rr->color;
            const PixelRect& b = rr->rect;
            // Limited to half the shorter side, where the corners meet: a 100x30 box with radius
            // 40 gets 15. A radius that rounds to 0 takes the plain rectangle, which keeps
            // fractional positions.
            const auto radius = static_cast<Sint16>(std::lround(std::min(rr->radius, std::min(b.width, b.height) / 2)));
            if (radius <= 0) {
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, Channel(k.r), Channel(k.g), Channel(k.b), Channel(k.a));
                const SDL_FRect f = ToSdl(b);
                SDL_RenderFillRectF(renderer_, &f);
            } else {
                // These corners are inclusive, hence the 1 taken off: x 10 with width 20 covers
                // columns 10 to 29.
                roundedBoxRGBA(renderer_, static_cast<Sint16>(std::lround(b.x)), static_cast<Sint16>(std::lround(b.y)),
                               static_cast<Sint16>(std::lround(b.x + b.width) - 1),
                               static_cast<Sint16>(std::lround(b.y + b.height) - 1), radius, Channel(k.r),
                               Channel(k.g), Channel(k.b), Channel(k.a));
            }
        } else if (const auto* tri = std::get_if<DrawTriangles>(&command)) {
            std::vector<SDL_Vertex> vertices;
            vertices.reserve(tri->vertices.size());
            for (const DrawVertex& v : tri->vertices) {
                vertices.push_back({{v.position.x, v.position.y},
                                    {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                                    {0, 0}});
            }
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            // Without an index list every three vertices in a row form one triangle.
            SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        } else if (const auto* text = std::get_if<DrawText>(&command)) {
            const int px = std::max(1, static_cast<int>(std::lround(text->pixelSize)));
            CachedTexture* t = TextTexture(text->utf8, px);
            if (!t) continue;
            SDL_SetTextureColorMod(t->texture, Channel(text->color.r), Channel(text->color.g), Channel(text->color.b));
            SDL_SetTextureAlphaMod(t->texture, Channel(text->color.a));
            // The destination has the texture's own size, so upright glyphs are drawn unscaled,
            // and nearest filtering below keeps them sharp.
            const SDL_FRect dst{text->topLeft.x, text->topLeft.y, static_cast<float>(t->width), static_cast<float>(t->height)};
            if (text->degrees == 0) {
                SDL_SetTextureScaleMode(t->texture, SDL_ScaleModeNearest);
                SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
            } else {
                // Turned glyphs are filtered, or their edges would step; SDL turns clockwise.
                SDL_SetTextureScaleMode(t->texture, SDL_ScaleModeLinear);
                // Text turns about its top left corner, unlike sprites, which turn about their
                // centre.
                const SDL_FPoint corner{0, 0};
                SDL_RenderCopyExF(renderer_, t->texture, nullptr, &dst, -text->degrees, &corner, SDL_FLIP_NONE);
            }
        } else if (const auto* push = std::get_if<PushClip>(&command)) {
            SDL_Rect r = ToSdlInt(push->rect);
            SDL_Rect both{};
            // A clip can only narrow the one around it: 50 to 150 inside 0 to 100 leaves 50 to
            // 100. An empty result is pushed as well, so clips nested in it stay empty and each
            // pop matches its push.
            if (!SDL_IntersectRect(&r, &clips.back(), &both)) both = {0, 0, 0, 0};
            clips.push_back(both);
            // An empty clip rectangle would mean "no clip" to SDL; keep one pixel off screen.
            const SDL_Rect use = both.w > 0 && both.h > 0 ? both : SDL_Rect{-2, -2, 1, 1};
            SDL_RenderSetClipRect(renderer_, &use);
        } else if (std::holds_alternative<PopClip>(command)) {
            // The viewport's clip at the bottom is never removed, so back() has an entry even
            // after a pop without a push.
            if (clips.size() > 1) clips.pop_back();
            SDL_RenderSetClipRect(renderer_, &clips.back());
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Text and copies at one drawn size that have not been drawn for a while go; sprites wait for
    // DropUnused.
    DropOlderThan(texts_, frame_ - TEXT_FRAMES_KEPT);
    DropOlderThan(exact_, frame_ - TEXT_FRAMES_KEPT);
}

void SdlRenderer::Draw(const DrawList& list, Color background, const PixelRect& viewport) {
    // Kept before the early return, since SaveScreenshot draws from these copies. When rasterising
    // only on request, this is all a Draw does, and the frame counter stands still.
    last_ = list;
    lastBackground_ = background;
    lastViewport_ = viewport;
    if (rasterise_ == Rasterise::OnScreenshot) return;
    Render(last_, lastBackground_, lastViewport_);
    SDL_RenderPresent(renderer_);
    // scripts/cold-start times the start by this line.
    if (frame_ == 1) spdlog::debug("first frame on screen");
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    // Draw the last frame again and read it back before it is shown: reading a presented
    // frame is not reliable on every renderer.
    Render(last_, lastBackground_, lastViewport_);
    const int w = PixelWidth();
    const int h = PixelHeight();
    // The same format as the read below asks for, so the pixels fit the surface's rows as they
    // come.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        spdlog::error("screenshot {}: no memory for {}x{} pixels", path, w, h);
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
    if (!ok) spdlog::error("screenshot {}: could not read the frame: {}", path, SDL_GetError());
    // Written only if the read succeeded. The surface is freed and the frame presented either way.
    if (ok && IMG_SavePNG(surface, path.c_str()) != 0) {
        spdlog::error("screenshot {} could not be written: {}", path, IMG_GetError());
        ok = false;
    }
    SDL_FreeSurface(surface);
    SDL_RenderPresent(renderer_);
    return ok;
}

void SdlRenderer::DropUnused() {
    // Whatever the latest rendered frame drew carries its number and stays; the rest is decoded
    // again if it returns. Text is left to age out in Render.
    DropOlderThan(sprites_, frame_);
    DropOlderThan(exact_, frame_);
}

}  // namespace ruvi
