/*
 * Hooks the click of the button on the same object to opening the stored address; an empty address
 * logs a warning naming the object instead.
 */
#include "game/services/OpenWebsite.h"

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace hm::game {

void OpenWebsite::start() {
    if (Button* button = getComponent<Button>()) button->onClick.addListener(this, &OpenWebsite::OpenWebsiteURL);
}

void OpenWebsite::OpenWebsiteURL() {
    if (url.empty()) {
        Debug::logWarning("OpenWebsite: '" + gameObject()->name() + "' has no address");
        return;
    }
    Application::openURL(url);
}

} // namespace hm::game
