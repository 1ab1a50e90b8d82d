#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "game/menus/widgets/Typewriter.h"

namespace hm::game {

// The rotating tips of the loading screen: every text id IdPrefix + 0 .. LastIdNumber that the
// table has (or else the texts set on the object), one at random, another every 5 s.
class LoadingScreenTextChanger : public Behaviour {
    HM_COMPONENT(LoadingScreenTextChanger)

public:
    Ref<hm::game::Typewriter> Typewriter;
    std::string IdPrefix = "ZOMBIE_COMMENTS_";
    int LastIdNumber = 29;
    // Texts or text ids set on the object; replaced by the tips the table has.
    std::vector<std::string> _texts;

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void showRandomTip();
    Coroutine rotateTips();
};

} // namespace hm::game
