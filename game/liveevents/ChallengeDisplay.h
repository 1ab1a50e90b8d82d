#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/TrackedEvent.h"

namespace hm::game {

// One slot of the challenge rush's panel: a coloured circle, the challenge's text and a progress
// fill. When its challenge ends it shows the completed (or failed) look for 2 s, then resets with a
// new circle colour and reports that it is ready for the next challenge.
class ChallengeDisplay : public Behaviour {
    HM_COMPONENT(ChallengeDisplay)

public:
    static constexpr float kEndLookSeconds = 2.0f;
    static constexpr float kTextPopSeconds = 0.5f;

    // ---- authored on the template ----
    Ref<Image> challengeProgressImage;
    Ref<Image> circleIcon;
    Ref<Text> challengeText;
    std::vector<Ref<GameObject>> completeObjects;
    std::vector<Ref<GameObject>> failObjects;
    std::vector<Color> challengesColorsToUse;

    // Raised when the slot has been reset after its end look. A copied slot starts without the
    // original's subscribers.
    TrackedEvent<> DisplayReadyForNextUse;

    void SetProgress(float progress);
    void SetText(const std::string& text);
    // The text pops in from nothing over 0.5 s, `delay` seconds from now.
    void SetTextWithAnimation(const std::string& text, float delay);
    void CompleteChallenge();
    void FailChallenge();

    // The palette entry the circle shows (-1: none yet).
    int colorIndex() const { return _colorIndex; }
    bool isShowingEndLook() const { return _endLook; }

protected:
    void awake() override;

private:
    void endLook(const std::vector<Ref<GameObject>>& objects);
    Coroutine resetAfterEndLook();
    void prepareForNextUse();
    void setColor(int index);

    int _colorIndex = -1;
    bool _endLook = false;
};

} // namespace hm::game
