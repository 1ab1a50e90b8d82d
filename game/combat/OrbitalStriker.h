#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/AssetRef.h"
#include "game/combat/HealthType.h"
#include "game/combat/Skill.h"
#include "game/core/IResetable.h"
#include "game/core/PoolIds.h"
#include "game/core/SoundIds.h"
#include "game/presentation/VFX_laserBeamSize.h"

namespace hm::game {

// The orbital strike once it has landed: a warm-up ring grows to the strike's size, then the
// strike point glides toward the best target and a beam comes down on it every interval, a
// shrinking ring warning of each hit, a set number of times; then the striker switches off.
class OrbitalStriker : public Behaviour, public IResetable {
    HM_COMPONENT(OrbitalStriker)

public:
    static constexpr int kCirclePoints = 36;
    static constexpr float kStrikeForce = 2000.0f;
    static constexpr float kStartRadius = 0.01f;
    static constexpr float kBeamRadiusFactor = 0.25f;

    // ---- authored ----
    int count = 3;
    float explosionDmg = 100.0f;
    float explosionRadius = 3.0f;
    float interval = 3.0f;
    float strikeDelay = 1.0f;
    float startCooldown = 1.0f;
    float movementSpeed = 2.0f;
    PoolIds explosionEffect = PoolIds::POOLED_UNNASSIGNED;
    Ref<LineRenderer> dmgAreaLine;
    Ref<LineRenderer> strikeLine;
    HealthType targetType = HealthType::TYPE_HOSTILE;
    std::vector<HealthType> damagesTypes{HealthType::TYPE_HOSTILE};
    SoundIds IncomingStrikeSound = SoundIds::SOUND_NONE;
    AssetRef<Skill> damageIncreaseSkill;
    AssetRef<Skill> strikesIncreaseSkill;

    void reset() override;
    float getExplosionDamage();
    int getNumberOfStrikes();

    int strikeCount() const { return _strikeCount; }
    bool hasStarted() const { return _hasStarted; }
    GameObject* target() const { return _target.get(); }
    Vector3 strikePosition() const { return pos; }
    GameObject* beam() const { return explosion.get(); }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void drawCircle(LineRenderer* line, Vector3 centre, float radius);
    void strike();

    int _strikeCount = 0;
    float _start = 0.0f;
    float _lastStrike = 0.0f;
    bool _hasStarted = false;
    bool _isEffectSpawned = false;
    bool isPoolCreated = false;
    Ref<GameObject> _target;
    Vector3 pos;
    Ref<GameObject> explosion;
    Ref<VFX_laserBeamSize> vfx_laserBeamSize;
    bool IncomingStrikeSoundTriggered = false;
};

} // namespace hm::game
