#pragma once

#include "localization/localization_observer.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class Image;
class IPreferenceStore;
class ShadowText;
class SoundSwitch;

// The settings screen: music, sound and language, each switched by a tap and in effect at once.
// The choices are saved; the language is remembered for the next start (unless --lang says
// otherwise).
class SettingsMenu : public Component, public ILocalizationObserver {
public:
    static constexpr const char* NAME = "Settings";
    static constexpr const char* LANGUAGE_KEY = "lang";

    SoundSwitch* sounds = nullptr;
    IPreferenceStore* preferences = nullptr;
    Handle<ShadowText> MusicLabel;
    Handle<ShadowText> SoundsLabel;
    Handle<ShadowText> LangLabel;
    Handle<Image> MusicButtonImage;
    Handle<Image> SoundButtonImage;

    void UpdateValues();
    void SwitchMusic();
    void SwitchSound();
    void SwitchLang();
    void Localize() override { UpdateValues(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ruvi
