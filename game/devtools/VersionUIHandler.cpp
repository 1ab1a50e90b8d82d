/*
 * Fills the label once at start; an object without a Text component is left as it is.
 */
#include "game/devtools/VersionUIHandler.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/devtools/SVNRevision.h"

namespace hm::game {

void VersionUIHandler::start() {
    if (auto* label = gameObject()->getComponent<Text>()) label->setText(SVNRevision::versionLabel(Application::version()));
}

} // namespace hm::game
