/*
 * Asks fontconfig for the installed font closest to a family name, which may be another family,
 * and returns the path of its file.
 */
#include "platform/sdl/font_locator.h"

#include <fontconfig/fontconfig.h>

namespace ruvi {

std::optional<std::string> FindFontFile(const std::string& family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    // Ask for Cyrillic as well as Latin, so the match can show both languages.
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ru"));
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("en"));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    // Matching expects both substitutions first: the configuration's own rules, then defaults for
    // whatever is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::optional<std::string> path;
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            // The string belongs to `match`, so it is copied before that pattern is destroyed.
            path = std::string(reinterpret_cast<const char*>(file));
        }
        FcPatternDestroy(match);
    }
    FcLangSetDestroy(langs);
    FcPatternDestroy(pattern);
    // The configuration was loaded for this call alone and is released last, after the patterns
    // used with it.
    FcConfigDestroy(config);
    return path;
}

}  // namespace ruvi
