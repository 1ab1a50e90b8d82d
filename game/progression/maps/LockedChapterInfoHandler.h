#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hm::game {

// "REACH RANK n" over a chapter that the player's rank does not open yet.
class LockedChapterInfoHandler : public Behaviour {
    HM_COMPONENT(LockedChapterInfoHandler)

public:
    Ref<Text> DescriptionText;

    void SetChapter(int chapterNumber);

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
