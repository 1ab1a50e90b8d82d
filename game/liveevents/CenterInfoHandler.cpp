/*
 * Puts one text into the plain label and the other labels of the centre display, and reads it
 * back.
 */
#include "game/liveevents/CenterInfoHandler.h"

namespace hm::game {

void CenterInfoHandler::ChangeText(const std::string& text) {
    for (const Ref<Text>& label : textsToModify)
        if (Text* t = label.get()) t->setText(text);
    if (Text* t = plainText.get()) t->setText(text);
}

// Falls back to the first live label, then to an empty string.
std::string CenterInfoHandler::shownText() const {
    if (const Text* t = plainText.get()) return t->text();
    for (const Ref<Text>& label : textsToModify)
        if (const Text* t = label.get()) return t->text();
    return {};
}

} // namespace hm::game
