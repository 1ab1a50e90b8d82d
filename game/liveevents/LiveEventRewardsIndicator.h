#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The run's rewards indicator: the chest being played for, what the next threshold asks (a value
// and its description) and a fill toward it. Once the last threshold is passed it turns into the
// final-reward look and ignores progress from then on.
class LiveEventRewardsIndicator : public Behaviour {
    HM_COMPONENT(LiveEventRewardsIndicator)

public:
    Ref<Text> LeftSideValue;
    Ref<Text> LeftSideDescription;
    Ref<Text> RightSideValue;
    Ref<Text> RightSideDescription;
    Ref<Text> TopHeader;
    Ref<Image> RewardProgressImage;
    Ref<Image> ChestImage;
    std::vector<std::shared_ptr<Sprite>> ChestImages;

    void SetLeftSideValue(const std::string& text) { setLabel(LeftSideValue.get(), text); }
    void SetLeftSideDescription(const std::string& text) { setLabel(LeftSideDescription.get(), text); }
    void SetRightSideValue(const std::string& text) { setLabel(RightSideValue.get(), text); }
    void SetRightSideDescription(const std::string& text) { setLabel(RightSideDescription.get(), text); }
    // An index outside the pictures is clamped into them (logged).
    void SetChestIndex(int id);
    int getChestsCount() const { return static_cast<int>(ChestImages.size()); }
    void SetRewardProgress(float progress, bool changeImmediately);
    void FinalRewardAchieved();

    float targetProgress() const { return _targetProgress; }
    bool acceptsIncomingProgress() const { return _acceptIncomingProgress; }
    int chestIndex() const { return _chestIndex; }

protected:
    void update() override;

private:
    static void setLabel(Text* label, const std::string& text);
    static void punch(Transform* t);

    float _targetProgress = 0.0f;
    bool _acceptIncomingProgress = true;
    int _chestIndex = -1;
};

} // namespace hm::game
