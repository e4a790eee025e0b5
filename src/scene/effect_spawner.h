#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"

namespace ruvi {

class IRandomSource;

// Money, pearl and critical-hit effects for every screen. The effects are copies of templates
// (by engine template name) under `root`, a layer of an overlay canvas in canvas units; the one
// spawner publishes itself in `instance` while it exists.
class EffectSpawner : public Component {
public:
    static constexpr float MONEY_RISE = 1500;
    static constexpr float PEARL_SPREAD = 100;
    // World units between a fish and its critical-hit marker, along each axis.
    static constexpr float CRIT_OFFSET = 0.9f;
    // The banner's height above the middle of the view, and how long it shows.
    static constexpr float BANNER_AT = 430;
    static constexpr float BANNER_SECONDS = 1.8f;

    static EffectSpawner* instance;
    static void ResetStatics() { instance = nullptr; }

    Handle<GameObject> root;
    Handle<GameObject> pearlsTarget;
    // Money flies to this counter when set, and rises by MONEY_RISE when not.
    Handle<GameObject> moneyTarget;
    std::string moneyPrefab;
    std::string pearlPrefab;
    std::string bannerPrefab;
    std::vector<std::string> critDamagePrefabs;
    IRandomSource* random = nullptr;

    // `pos` is in root's space (canvas units).
    GameObject* SpawnMoney(Vec3 pos, const std::string& value);
    void SpawnPearls(Vec3 pos, int count);
    // Good news for a moment across the upper middle of the view, with the "celebrate" sound; a
    // newer banner replaces the one still showing.
    GameObject* SpawnBanner(const std::string& text);
    // `pos` is a world position (the fish's); the marker shows at the matching canvas place.
    GameObject* SpawnCritDamage(Vec3 pos);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GameObject* Copy(const std::string& templateName, Vec3 localPos);
    Handle<GameObject> banner_;
    // Canvases sit at the origin, so a canvas object's world position is in canvas units.
    Vec3 CanvasToRoot(Vec3 canvas) const;
    Vec3 WorldToRoot(Vec3 world) const;
};

}  // namespace ruvi
