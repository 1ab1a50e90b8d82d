#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/IResetable.h"
#include "game/core/WeaponIds.h"

namespace hm::game {

// A dead enemy's body parts flung apart by the killing hit, then shrunk away. Pooled: the pool
// reset puts the parts back where the template had them.
class AddExplosionForce : public Behaviour, public IResetable {
    HM_COMPONENT(AddExplosionForce)

public:
    struct DefaultTransform {
        Vector3 DefaultPosition;
        Quaternion DefaultRotation = Quaternion::identity();
        Vector3 DefaultScale{1, 1, 1};
    };

    float ScaleToZeroDelayTime = 3.0f;
    float ScaleToZeroAnimTime = 1.0f;
    std::vector<Ref<Transform>> BodyParts;
    // Entries may be empty.
    std::vector<Ref<Rigidbody>> bodyPartElements;
    std::vector<DefaultTransform> DefaultPRS;
    WeaponIds fatalHitWeaponId = WeaponIds::NOT_SET;
    std::string fatalHitSource;
    Vector3 fatalHitVector;
    float fatalHitMultiplier = 0.0f;

    // The killer hands over its killing hit right after taking this object from its pool.
    void SetFatalHitPower(Vector3 newFatalHitVector, const std::string& newFatalHitSource, WeaponIds newWeaponId);
    void Blast();
    void reset() override;
    void ResetFatalHitPower();

    // The push a killing hit gives each part (vector x multiplier x 4), and the vector and
    // multiplier it is made of.
    struct Push {
        Vector3 vector;
        float multiplier = 0.0f;
        Vector3 impulse() const { return vector * multiplier * 4.0f; }
    };
    static Push PushFor(Vector3 hitVector, const std::string& source, WeaponIds weaponId);

    void awake() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine pushRoutine();
    Coroutine shrinkRoutine(float delay);
};

} // namespace hm::game
