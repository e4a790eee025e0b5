#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "platform/render/render_target.h"
#include "platform/sdl/picture_decoder.h"
#include "platform/stores/picture_cache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace ruvi {

// Draws the draw list with an SDL renderer (the window's, or a software one offscreen).
// Sprites are the SVGs of the art folder, decoded when first drawn at the pixel size they are
// drawn at (rounded up to a few steps, so a sprite stays sharp at any window size) and cached,
// also on disk between runs when given a picture cache (decoding is most of a start's work; the
// pictures of the first frame may come decoded ahead, see PrefetchFirstFrame); text is SDL_ttf in
// the font fontconfig finds, cached per string and size (and so are text widths); shapes use
// SDL2_gfx. The renderer itself stays with its owner.
class SdlRenderer final : public IRenderTarget {
public:
    // When frames are rasterised: each one (a window), or only when a picture is asked for (nobody
    // sees an offscreen frame; the last list is kept and drawn for the screenshot).
    enum class Rasterise { EveryFrame, OnScreenshot };

    SdlRenderer(SDL_Renderer* renderer, std::string artDirectory, std::optional<std::string> fontFile,
                Rasterise rasterise = Rasterise::EveryFrame, std::unique_ptr<PictureCache> pictures = nullptr,
                std::future<DecodedPictures> prefetched = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int PixelWidth() const override;
    int PixelHeight() const override;
    std::optional<Vec2> ArtSize(const std::string& art) override;
    void Draw(const DrawList& list, Color background, const PixelRect& viewport) override;
    bool SaveScreenshot(const std::string& path) override;
    void DropUnused() override;
    bool ShowsEveryFrame() const override { return rasterise_ == Rasterise::EveryFrame; }
    float TextWidth(std::string_view utf8, float size) override;
    float LineHeight(float size) override;

    // Art names are plain file names: letters, digits, '_', '-' and '.', no path.
    static bool IsArtName(const std::string& art);

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;  // no pixel lets what is under it through
        std::int64_t lastUsed = 0;
    };
    void Render(const DrawList& list, Color background, const PixelRect& viewport);
    // A blending texture of `surface`, which it frees; nothing when no texture can be made.
    std::optional<CachedTexture> TextureOf(SDL_Surface* surface);
    using SpriteKey = PictureKey;
    std::optional<SpriteKey> SpriteKeyFor(const std::string& art, Vec2 drawSize);
    // Makes textures of the pictures the list draws that have none yet, decoded side by side (and
    // of those decoded ahead); the first frame's pictures are noted in the cache for the next start.
    void DecodeNewSprites(const DrawList& list);
    // A software renderer scales a picture many times slower than it copies one: a picture drawn
    // whole, upright and unflipped in the first frame gets a texture of exactly its drawn size.
    using ExactKey = std::tuple<std::string, int, int>;
    std::optional<ExactKey> ExactKeyFor(const DrawSprite& sprite) const;
    // What to decode for a sprite: its picture, and its drawn size where a copy of that size is
    // wanted (`exact`: the sprite's ExactKeyFor).
    std::optional<PictureRequest> RequestFor(const DrawSprite& sprite, const std::optional<ExactKey>& exact);
    void AddTexture(PictureDecoder::Decoded& decoded);
    CachedTexture* SpriteTexture(const std::string& art, Vec2 drawSize);
    // The texture made for the sprite's own size, when there is one.
    CachedTexture* ExactTexture(const DrawSprite& sprite);
    CachedTexture* TextTexture(const std::string& text, int size);
    TTF_Font* Font(int size);
    // Logs a problem the first time it happens; a missing picture would fill the log each frame.
    void ReportOnce(const std::string& what);

    SDL_Renderer* renderer_;
    Rasterise rasterise_;
    std::string artDirectory_;
    std::optional<std::string> fontFile_;
    std::string fontBytes_;  // the font file, which the fonts of every size read
    std::unique_ptr<PictureCache> pictures_;
    PictureDecoder decoder_;
    // Declared after the cache it reads: it is waited for before the cache goes.
    std::future<DecodedPictures> prefetched_;
    std::map<std::string, std::optional<Vec2>> artSizes_;
    std::map<std::pair<std::string, int>, CachedTexture> sprites_;
    std::map<ExactKey, CachedTexture> exact_;
    bool scalesSlowly_ = false;
    std::map<std::pair<std::string, int>, CachedTexture> texts_;
    std::map<int, TTF_Font*> fonts_;
    // Widths in pixels by font size and string: layouts measure the same words again and again.
    std::map<int, std::map<std::string, int, std::less<>>> textWidths_;
    std::size_t textWidthCount_ = 0;
    std::set<std::string> reported_;
    std::int64_t frame_ = 0;
    DrawList last_;
    Color lastBackground_;
    PixelRect lastViewport_;
};

}  // namespace ruvi
