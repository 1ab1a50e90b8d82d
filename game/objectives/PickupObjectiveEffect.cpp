/*
 * Waits for the objective's completion event, then runs one coroutine that animates the listed
 * objects in turn and destroys them together at the end. awake() gathers materials into a list
 * parallel to the object list, and the coroutine pairs the two by index, so the object list must
 * keep its order after awake().
 */
#include "game/objectives/PickupObjectiveEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace hm::game {

void PickupObjectiveEffect::awake() {
    _materials.clear();
    for (const Ref<GameObject>& object : objectsThatShouldBeAffected) {
        std::vector<std::shared_ptr<Material>> own;
        if (GameObject* go = object.get())
            for (MeshRenderer* renderer : go->getComponentsInChildren<MeshRenderer>(true))
                // Its own copy, so greying one prop does not grey every prop that shares the material.
                if (std::shared_ptr<Material> m = renderer->material()) own.push_back(std::move(m));
        // Pushed even when the object is missing, so _materials[i] stays matched with
        // objectsThatShouldBeAffected[i].
        _materials.push_back(std::move(own));
    }
}

void PickupObjectiveEffect::start() {
    if (Objective* o = objective.get()) o->ObjectiveCompletedEvent.add(this, &PickupObjectiveEffect::onObjectiveCompleted);
}

void PickupObjectiveEffect::onObjectiveCompleted() {
    // The routine runs once, however often the completion event is raised.
    if (_started) return;
    _started = true;
    startCoroutine(effectRoutine());
}

Coroutine PickupObjectiveEffect::effectRoutine() {
    const std::size_t n = objectsThatShouldBeAffected.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (GameObject* go = objectsThatShouldBeAffected[i].get()) {
            Transform* t = go->transform();
            auto sequence = tween::Tweens::sequence();
            sequence->Append(tween::DOMoveY(t, t->position().y + 1.0f, 0.5f)->SetEase(tween::Ease::OutCirc));
            if (i < _materials.size())
                for (const std::shared_ptr<Material>& m : _materials[i])
                    sequence->Join(tween::DOColor(m.get(), Color(0.7f, 0.7f, 0.7f, 1.0f), 0.5f));
            sequence->AppendInterval(0.25f);
            sequence->Append(tween::DORotate(t, Vector3(0, 5400.0f, 0), 2.25f, tween::RotateMode::FastBeyond360));
            // Inserted at an absolute time, so the shrinking overlaps the spin: lift and grey 0 to
            // 0.5 s, pause to 0.75 s, spin to 3.0 s, shrink from 1.0 to 2.75 s.
            sequence->Insert(1.0f, tween::DOScale(t, 0.0f, 1.75f)->SetEase(tween::Ease::InOutElastic));
            sequence->SetTarget(t);
        }
        if (i + 1 < n) co_await waitForSeconds(kNextObjectDelay);
    }
    // Counted from the last object's start, and longer than the 3.0 s sequence. Three objects
    // start at 0, 0.2 and 0.4 s and are all destroyed at about 3.9 s.
    co_await waitForSeconds(kDestroyDelay);
    destroyObjects();
}

void PickupObjectiveEffect::destroyObjects() {
    for (const Ref<GameObject>& object : objectsThatShouldBeAffected)
        if (GameObject* go = object.get()) {
            // The tweens work on this transform, so they are stopped before its object goes.
            tween::Tweens::kill(go->transform());
            destroy(go);
        }
}

} // namespace hm::game
