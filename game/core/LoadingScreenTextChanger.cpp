/*
 * Gathers the tips once at start, shows a random one, and leaves a coroutine to swap it from then
 * on.
 */
#include "game/core/LoadingScreenTextChanger.h"

#include "game/core/Localizer.h"
#include "game/core/Utils.h"

namespace hm::game {

void LoadingScreenTextChanger::start() {
    Localizer* localizer = Localizer::Instance();
    std::vector<std::string> found;
    for (int i = 0; i <= LastIdNumber; ++i) {
        const std::string id = IdPrefix + std::to_string(i);
        if (localizer->hasLocalizationFor(id)) found.push_back(localizer->getLocalizedText(id));
    }
    if (!found.empty()) {
        _texts = std::move(found);
    } else {
        // Entries that are not known ids stay as literal text; without the check they would turn
        // into not-found markers.
        for (std::string& entry : _texts)
            if (localizer->hasLocalizationFor(entry)) entry = localizer->getLocalizedText(entry);
    }
    if (_texts.empty()) return;
    showRandomTip();
    // A lone tip could only be replaced by itself, so no routine runs for it.
    if (_texts.size() > 1) startCoroutine(rotateTips());
}

void LoadingScreenTextChanger::showRandomTip() {
    if (hm::game::Typewriter* typewriter = Typewriter.get()) typewriter->setText(Utils::randomFromArray(_texts));
}

Coroutine LoadingScreenTextChanger::rotateTips() {
    while (true) {
        co_await waitForSeconds(5.0f);
        showRandomTip();
    }
}

} // namespace hm::game
