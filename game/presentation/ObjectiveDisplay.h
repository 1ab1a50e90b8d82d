#pragma once

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/widgets/Typewriter.h"
#include "game/objectives/ObjectiveData.h"

namespace hm::game {

// One row of the objectives tracker (also, without an objective, its header rows): the objective's
// text typed in, a colour mark, a progress fill and a check mark once done. It folds to nothing and
// unfolds on the tracker's request; a completed objective's row folds 2 s (real time) later with
// its completion effect and a golden ray on the hero.
class ObjectiveDisplay : public Behaviour {
    HM_COMPONENT(ObjectiveDisplay)

public:
    static constexpr const char* kCompletionRayPath = "Effects/Particles/VFX_ObjectiveComplete_Gold";
    static constexpr float kHideOnCompleteDelay = 2.0f;

    Ref<Image> ObjectiveProgress;
    Ref<Typewriter> ObjectiveNameTypeWriter;
    Ref<Image> Checkmark;
    Ref<Image> ObjectiveColor;
    Ref<GameObject> ObjectiveCompleteEffect;

    // Folded and unfolded heights of the row and of its first child (a template may set its own).
    float _minHeight = -4.0f;
    float _maxHeight = 55.0f;
    float _maxHeightChild = 128.0f;
    Color _inactiveObjectiveColor{0.5f, 0.5f, 0.5f, 1.0f};
    float _hidingAnimationDuration = 0.3f;

    void SetObjective(const ObjectiveData& data);
    void UpdateObjectiveStatus();
    void ChangeState(bool shouldHide, bool shouldPlayEffect, bool hideOnComplete);
    void ShowIfActive() { ChangeState(canBeHidden(), true, true); }
    bool canBeHidden() const;

    Objective* getObjective() const { return _objective.get(); }
    bool isHidden() const { return _isHidden; }
    float hidingProgress() const { return _hidingProgress; }
    // A completion ray is being loaded.
    bool isRayPending() const { return static_cast<bool>(AsyncResourceRequest); }

protected:
    void awake() override;
    void update() override;
    void onDisable() override;

private:
    void updateTrackerText(const std::string& text);
    Coroutine hideRoutine(float delay, bool playEffect);
    void show();
    void animateHiding(float to);
    void applyHiding(float v);
    void spawnCompletionRay();
    void onRayLoaded(AsyncOperation& operation);
    void forgetRayRequest();
    static void setActive(Image* image, bool on) {
        if (image) image->gameObject()->setActive(on);
    }

    Ref<RectTransform> _rectTransform;
    Ref<RectTransform> _rectTransformChild;
    Ref<Objective> _objective;
    bool _hasObjective = false;
    bool _isHidden = false;
    float _hidingProgress = 0.0f;
    CoroutineHandle _hideOnCompleteRoutine;
    std::shared_ptr<ResourceRequest> AsyncResourceRequest;
};

} // namespace hm::game
