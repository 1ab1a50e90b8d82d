#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace hm::game {

// A button that opens its address in the browser.
class OpenWebsite : public Behaviour {
    HM_COMPONENT(OpenWebsite)

public:
    std::string url;

    void OpenWebsiteURL();

    bool usesFrameUpdates() const override { return false; }

protected:
    void start() override;
};

} // namespace hm::game
