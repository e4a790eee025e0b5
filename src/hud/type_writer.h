#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class IRandomSource;
class Text;

// Reveals the text of the Text on its object letter by letter (UTF-8 code points, so a
// Cyrillic letter is never cut): the letters shown are plain, the current one fades in in the
// text's colour and the rest is there but transparent, so the layout never shifts. Each letter
// that becomes fully visible plays "text_typing". A new reveal replaces a running one.
class TypeWriter : public Component {
public:
    Handle<Text> textToUse;
    std::string textToShow;
    // Per second; a letter takes 1 / fadeSpeedMultiplier seconds to fade in.
    float fadeSpeedMultiplier = 0.25f;
    // Fade progress of the current letter, 0 to 1; the very first letter starts from 0.1.
    float colorFloat = 0.1f;
    int colorInt = 0;
    int letterCounter = 0;
    // Draws the typing sound's pitch; none: pitch 1.
    IRandomSource* random = nullptr;

    // Reveals the widget's current text from its first letter.
    void Fade();
    bool IsRevealing() const { return revealing_; }
    // Shows the whole text at once and ends the reveal (a tap that hurries it).
    void Complete();
    // The letters of textToShow.
    const std::vector<std::string>& Letters() const { return letters_; }

    // The widget text for `letters` with the one at `current` at `alpha` (0 to 255) in `rgb`
    // (six hexadecimal digits) and the rest transparent.
    static std::string Compose(const std::vector<std::string>& letters, int current, const std::string& rgb, int alpha);
    // `text` cut into UTF-8 code points; a byte that starts no valid sequence is a letter alone.
    static std::vector<std::string> SplitLetters(const std::string& text);

protected:
    void Awake() override;
    // A reveal started while the object was being shown wins over texts set since (the
    // localizator on the same object sets the whole text when it wakes).
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Reveal();
    void ShowProgress();

    std::vector<std::string> letters_;
    RoutineId routine_{};
    bool revealing_ = false;
};

}  // namespace ruvi
