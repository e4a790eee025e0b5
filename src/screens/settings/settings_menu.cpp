#include "screens/settings/settings_menu.h"

#include "hud/hud_widgets.h"
#include "hud/shadow_text.h"
#include "localization/localization.h"
#include "platform/stores/preference_store.h"
#include "platform/ui/image.h"
#include "services/sound_switch.h"

namespace ruvi {

namespace {

constexpr Color ON = Color::Rgb(0x3D, 0xC8, 0x7A);
constexpr Color OFF = Color::Rgb(0x6B, 0x78, 0x86);

void Paint(Image* image, bool on) {
    if (image != nullptr) image->color = on ? ON : OFF;
}

}  // namespace

void SettingsMenu::Awake() {
    UpdateValues();
}

void SettingsMenu::OnEnable() {
    Localization::AddObserver(this);
    UpdateValues();
}

void SettingsMenu::OnDisable() {
    Localization::RemoveObserver(this);
}

void SettingsMenu::UpdateValues() {
    const bool music = sounds->MusicOn();
    const bool sound = sounds->SoundOn();
    Paint(MusicButtonImage.Get(), music);
    Paint(SoundButtonImage.Get(), sound);
    if (ShadowText* t = MusicLabel.Get())
        t->SetText(Localization::GetString("Music:") + Localization::GetString(music ? "on" : "off"));
    if (ShadowText* t = SoundsLabel.Get())
        t->SetText(Localization::GetString("Sound:") + Localization::GetString(sound ? "on" : "off"));
    if (ShadowText* t = LangLabel.Get()) {
        t->SetText(Localization::GetString("Language:") + (Localization::CurrentLangId() == "ru-RU" ? "RU" : "EN"));
    }
}

void SettingsMenu::SwitchMusic() {
    sounds->SwitchMusic();
    UpdateValues();
}

void SettingsMenu::SwitchSound() {
    sounds->SwitchSound();
    UpdateValues();
}

void SettingsMenu::SwitchLang() {
    const std::string next = Localization::CurrentLangId() == "ru-RU" ? "en-US" : "ru-RU";
    // Every open text follows at once through its localization observer.
    if (Localization::SetLang(next)) preferences->SetString(LANGUAGE_KEY, next);
    UpdateValues();
}

}  // namespace ruvi
