/*
 * Looks the sound service up on each call, so a scene without one stays silent.
 */
#include "scene/scene_sound.h"

#include "platform/audio/sound_service.h"
#include "platform/core/scene.h"

namespace ruvi {

void PlaySceneSound(Scene& scene, const std::string& name, float volume, float pitch) {
    if (auto* sound = scene.FindService<SoundService>()) sound->Play(name, volume, pitch);
}

}  // namespace ruvi
