#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace hm::game {

// A line between two planets or two chapters: full up to the player's next planet, dotted beyond.
class PlanetLinkUIHandler : public Behaviour {
    HM_COMPONENT(PlanetLinkUIHandler)

public:
    Ref<Image> LineImage;
    std::string FullLineSprite = "LinkFull";
    std::string DottedLineSprite = "LinkDotted";

    void SetEndMission(int planetNumber);
    void SetEndChapter(int chapterNumber);
    bool showsFullLine() const { return _full; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    void show(bool full);
    bool _full = false;
};

} // namespace hm::game
