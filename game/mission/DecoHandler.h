#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/text/Fields.h"
#include "game/combat/HealthHandler.h"

namespace hm::game {

// A seasonal decoration on a hero model: a head piece on the head bone and a particle effect,
// chosen by remote configuration or the "deco" console command. When the hero dies the head piece
// falls off and rolls on the ground.
class DecoHandler : public Behaviour {
    HM_COMPONENT(DecoHandler)

public:
    enum class DecoType : int { DecoNone = 0, DecoHaloween = 1, DecoChristmas = 2 };

    struct Decoration {
        DecoType Type = DecoType::DecoNone;
        Ref<GameObject> HeadPiece;
        Ref<GameObject> ParticleEffect;
        Vector3 HeadPivotOffset;
        float HeadScaleMultiplier = 1.0f;
        Vector3 HeadAdditionalRotation;
    };

    std::vector<Decoration> Decorations;
    Ref<Transform> HeadBone;

    // Shared by every hero model: the last remote read or console command wins.
    static inline DecoType currentType = DecoType::DecoNone;

    // The text as a whole number; anything else changes nothing.
    void ChangeDeco(const std::string& text);
    void Redecorate();
    static DecoType GetCurrentDecorationType() { return currentType; }

    GameObject* headPiece() const { return _headPiece.get(); }
    GameObject* particleEffect() const { return _particleEffect.get(); }
    bool headPieceDropped() const { return _dropped; }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    enum class ColliderKind { None, Box, Sphere, Capsule };

    Ref<GameObject> _headPiece;
    Ref<GameObject> _particleEffect;
    Ref<HealthHandler> _health;
    ColliderKind _colliderKind = ColliderKind::None;
    Bounds _colliderBounds;
    bool _dropped = false;
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::DecoHandler::DecoType, DecoNone, DecoHaloween, DecoChristmas)
