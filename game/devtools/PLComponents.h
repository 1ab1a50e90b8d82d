#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// The test-automation bridge's scene markers. The bridge is inert, so they only carry the data an
// automation tool would read; none of them acts.
namespace hm::game::prelt::helper {

class PLButtonBase : public Behaviour {
public:
    bool CheckVisibility = false;

protected:
    bool usesFrameUpdates() const override { return false; }
};

class PLButtonListElement : public PLButtonBase {
    HM_COMPONENT(PLButtonListElement)
};

class PLButtonProvider : public PLButtonBase {
    HM_COMPONENT(PLButtonProvider)
};

class PLButtonListProvider : public PLButtonBase {
    HM_COMPONENT(PLButtonListProvider)

public:
    std::string ListName;
};

class PLScreen : public Behaviour {
    HM_COMPONENT(PLScreen)

public:
    std::string ScreenName;

protected:
    bool usesFrameUpdates() const override { return false; }
};

// The profile handed to the tool: always an empty object; writes are ignored.
class PLProfileProvider : public Behaviour {
    HM_COMPONENT(PLProfileProvider)

public:
    std::string Profile() const { return "{}"; }
    void setProfile(const std::string&) {}

protected:
    bool usesFrameUpdates() const override { return false; }
};

class PLCommandHandler : public Behaviour {
    HM_COMPONENT(PLCommandHandler)

protected:
    bool usesFrameUpdates() const override { return false; }
};

class PLTextBoxProvider : public Behaviour {
    HM_COMPONENT(PLTextBoxProvider)

protected:
    bool usesFrameUpdates() const override { return false; }
};

class PLScreenCollector : public Behaviour {
    HM_COMPONENT(PLScreenCollector)

protected:
    bool usesFrameUpdates() const override { return false; }
};

class PLObjectsCollector : public Behaviour {
    HM_COMPONENT(PLObjectsCollector)

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game::prelt::helper
