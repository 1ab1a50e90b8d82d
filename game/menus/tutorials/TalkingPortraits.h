#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace hm::game {

// Film stripes along the top and bottom edges with a caption on the bottom one, for the spoken
// lines of the mission lessons. Fades run on real time, so they finish while the game is slowed
// or paused.
class TalkingPortraits : public Behaviour {
    HM_COMPONENT(TalkingPortraits)

public:
    static constexpr float animTime = 0.5f;

    Ref<CanvasGroup> BottomStripe;
    Ref<CanvasGroup> TopStripe;
    Ref<Text> BottomFadeText;

    void SetText(const std::string& text);
    void ShowTalkingHead();
    void HideTalkingHead(float delay);
    bool isHidePending() const { return _delayedHide.isRunning(); }

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine delayedHide(float delay);
    void fadeStripes(float to, bool hideAtEnd);
    void setAlpha(float alpha);
    float bottomAlpha() const;

    CoroutineHandle _delayedHide;
};

} // namespace hm::game
