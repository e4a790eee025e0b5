/*
 * Types a widget's text out by rewriting its rich text from frame to frame. Fade reads the plain
 * text, cuts it into letters and starts the Reveal routine, which advances the fade and lets
 * ShowProgress put the composed string back on the widget. Complete and OnDisable end it early.
 * The revealing_ flag tells whether a routine is running, so each way out has to clear it.
 */
#include "hud/type_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/services/random_source.h"
#include "platform/ui/text.h"
#include "scene/scene_sound.h"

namespace ruvi {
namespace {

// Bytes of the UTF-8 sequence that `lead` starts; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // The high bits of the lead byte give the length: 0xD0, which starts many Cyrillic letters,
    // passes this test and counts 2 bytes, while a continuation byte such as 0x90 falls through to
    // 0.
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

int Channel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::vector<std::string> TypeWriter::SplitLetters(const std::string& text) {
    std::vector<std::string> letters;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        // A broken or cut-off sequence advances by one byte, so the loop always moves forward and
        // no byte is lost.
        if (!valid) length = 1;
        letters.push_back(text.substr(i, length));
        i += length;
    }
    return letters;
}

std::string TypeWriter::Compose(const std::vector<std::string>& letters, int current, const std::string& rgb,
                                int alpha) {
    std::string out;
    const auto at = static_cast<std::size_t>(current);
    for (std::size_t i = 0; i < at && i < letters.size(); ++i) out += letters[i];
    out += fmt::format("<color=\"#{}{:02X}\">", rgb, alpha);
    if (at < letters.size()) out += letters[at];
    out += "</color><color=\"#00000000\">";
    for (std::size_t i = at + 1; i < letters.size(); ++i) out += letters[i];
    out += "</color>";
    return out;
}

void TypeWriter::Awake() {
    if (!textToUse) textToUse = GetComponent<Text>();
}

void TypeWriter::OnEnable() {
    if (revealing_) ShowProgress();
}

void TypeWriter::OnDisable() {
    // Deactivation stops the routine; what was typed so far stays.
    revealing_ = false;
}

void TypeWriter::Fade() {
    // The panel may ask before this component has woken.
    if (!textToUse) textToUse = GetComponent<Text>();
    Text* text = textToUse.Get();
    if (text == nullptr) return;
    if (revealing_) StopRoutine(routine_);
    textToShow = text->GetText();
    letters_ = SplitLetters(textToShow);
    // Set before the routine starts, so a reveal that ends in its first step, as with an empty
    // text, still leaves the flag false.
    revealing_ = true;
    routine_ = StartRoutine(Reveal());
}

void TypeWriter::Complete() {
    if (!revealing_) return;
    StopRoutine(routine_);
    revealing_ = false;
    letterCounter = static_cast<int>(letters_.size());
    if (Text* text = textToUse.Get()) text->SetText(textToShow);
}

void TypeWriter::ShowProgress() {
    Text* text = textToUse.Get();
    if (text == nullptr) return;
    const Color c = text->color;
    const std::string rgb = fmt::format("{:02X}{:02X}{:02X}", Channel(c.r), Channel(c.g), Channel(c.b));
    text->SetText(Compose(letters_, letterCounter, rgb, colorInt));
}

// At 30 per second and 60 frames per second the fade grows by 0.5 a frame: two frames bring a
// letter from 0 to 1 and a third plays the sound and moves on, so a letter takes about three
// frames.
Routine TypeWriter::Reveal() {
    letterCounter = 0;
    while (letterCounter < static_cast<int>(letters_.size())) {
        if (colorFloat < 1) {
            colorFloat += GetScene().Time().deltaTime * fadeSpeedMultiplier;
            colorInt = static_cast<int>(std::clamp(colorFloat, 0.0f, 1.0f) * 255.0f);
            ShowProgress();
        } else {
            PlaySceneSound(GetScene(), "text_typing", 1, random != nullptr ? random->Range(1.0f, 1.1f) : 1.0f);
            colorFloat = 0;
            ++letterCounter;
        }
        co_await WaitFrame{};
    }
    revealing_ = false;
}

}  // namespace ruvi
