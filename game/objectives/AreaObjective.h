#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/text/Fields.h"
#include "engine/ui/Image.h"
#include "game/enemies/GhostController.h"
#include "game/objectives/Objective.h"
#include "game/presentation/IngameTextHandler.h"

namespace hm::game {



enum class ActivationMode : std::int32_t {
    // The ring goes dark again whenever nobody is inside.
    Multiple = 0,
    // Once lit, it stays lit.
    Single = 1,
};

struct AreaSpecificData {
    float AreaRadius = 6.0f;
    ::hm::game::ActivationMode ActivationMode = ::hm::game::ActivationMode::Multiple;

    HM_FIELDS(AreaRadius, ActivationMode)
};

// The tracker indices of area objectives; the completed text follows at 3.
struct AreaObjectiveState {
    static constexpr int FarFromTheCircle = 0;
    static constexpr int NearToTheCircle = 1;
    static constexpr int InsideTheCircle = 2;
};

// The base of the objectives that ask the hero to go somewhere and stay: a ring on the ground that
// brightens and thickens while the hero (or an allied ghost) stands inside, its own progress bar
// and message box, guidance aimed just inside the ring's edge, far / near / inside tracker texts,
// and a finish that shrinks the ring before the configured completion runs. Kinds give the
// progress.
class AreaObjective : public Objective {
public:
    static constexpr float kNearMargin = 256.0f;
    static constexpr float kLightSeconds = 0.5f;
    static constexpr float kShrinkSeconds = 2.0f;

    AreaSpecificData areaSpecificData;
    Ref<LineRenderer> lineRenderer;
    Ref<GameObject> objectiveProgressParent;
    Ref<Image> objectiveProgressFill;
    Ref<IngameTextHandler> ingameTextHandler;

    Vector3 GetIndicatorDestinationPosition() override;
    void SetColor(Color color) override;
    float GetIndicatorRange() const override { return areaSpecificData.AreaRadius; }

    float GetAreaRadius() const { return areaSpecificData.AreaRadius; }
    bool isPositionInCircle(Vector3 position) const;
    void SetAllowObjectiveCircleToBeVisible(bool allow);
    bool GetAllowObjectiveCircleToBeVisible() const { return allowObjectiveCircleToBeVisible; }

    // Ring state, for the heads-up display and tests.
    bool isCircleActive() const { return _isCircleActive; }
    int numberOfCorners() const { return _numberOfCorners; }
    const std::vector<Vector3>& lineCorners() const { return _lineCorners; }
    float currentCircleRadius() const { return _currentCircleRadius; }
    float litAmount() const { return _currentLineRendererParamsValue; }
    float indicatorCircleRadius() const { return _indicatorCircleRadius; }
    bool isEvacuateObjective() const { return _isEvacuateObjective; }
    Color activeColor() const { return _activeColor; }
    Color inactiveColor() const { return _inactiveColor; }

protected:
    void finishObjective() override;
    void objectiveAwake() override;
    void objectiveStart() override;
    void objectiveUpdate() override;
    int getTrackerState() override;
    void updateTrackerStates(std::vector<std::string>& states) override;
    // Guidance points at the area while its ring is dark.
    virtual void updateIndicatorStatus();
    virtual bool isAnyPlayerInCircle();

    void initializeLineRenderer();
    void initializeUIComponents();
    void activateCircle();
    void deactivateCircle();
    void updateCircleRadius(float radius);
    void updateLineRendererParams(float value);
    void shrinkCircle();
    void callCompletedEventCallback();

    bool anyPlayerInCircle = false;
    bool allowObjectiveCircleToBeVisible = true;

private:
    void onActivatedShowArea();
    void animateLit(float to);
    GhostController* ghosts();

    bool _isCircleActive = false;
    int _numberOfCorners = 0;
    std::vector<Vector3> _lineCorners;
    float _currentSqrRadius = 0.0f;
    float _currentCircleRadius = 0.0f;
    float _currentLineRendererParamsValue = 0.0f;
    float _indicatorCircleRadius = 0.0f;
    Color _activeColor{1, 1, 1, 1};
    Color _inactiveColor{1, 1, 1, 0.4f};
    bool _isEvacuateObjective = false;
    Ref<GhostController> _ghosts;
    float _nextGhostLookup = 0.0f;
};

} // namespace hm::game
