/*
 * Fills the list container with a copy of the button template for each locale marked as shown,
 * labelled with that language's own name in upper case. The current language's button is switched
 * off, while the others pass their short name through SetLanguage to the Localizer when pressed.
 */
#include "game/core/LanguageSelectPopupHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/text/Strings.h"
#include "engine/ui/Text.h"
#include "game/core/Debug.h"
#include "game/core/Localizer.h"
#include "game/menus/widgets/DelayedButton.h"
#include "game/menus/widgets/DisableableButton.h"

namespace hm::game {

void LanguageSelectPopupHandler::GenerateLanguages() {
    GameObject* content = Content.get();
    const GameObject* prefab = LanguageButtonPrefab.get();
    if (!content || !prefab) {
        Debug::logError("LanguageSelectPopupHandler: the list or the button template is not set");
        return;
    }
    // A second call would append another set of buttons. The disabled button therefore stays the
    // one chosen at the first build.
    if (!content->children().empty()) return;

    Localizer* localizer = Localizer::Instance();
    const std::string current = localizer->currentLanguage();
    // Listeners look the popup up through this Ref when pressed, so a button that outlives it does
    // nothing.
    Ref<LanguageSelectPopupHandler> self(this);
    for (const auto& [language, name] : localizer->GetSupportedLocales()) {
        if (!name.ShownInList) continue;
        GameObject* copy = instantiate(prefab, content->transform());
        if (!copy) continue;
        if (Text* label = copy->getComponentInChildren<Text>(true)) label->setText(Strings::toUpper(name.LocalName));
        auto* button = copy->getComponent<DelayedButton>();
        if (name.ShortName == current) {
            if (auto* disableable = copy->getComponentInChildren<DisableableButton>(true)) disableable->SetState(false);
            if (button) button->setInteractable(false);
        } else if (button) {
            // Copied for the listener, which runs long after the loop's reference to the locale
            // entry has ended.
            const std::string shortName = name.ShortName;
            button->onClick.addListener([self, shortName] {
                if (LanguageSelectPopupHandler* popup = self.get()) popup->SetLanguage(shortName);
            });
        }
    }
}

void LanguageSelectPopupHandler::SetLanguage(const std::string& LanguageToSet) {
    Localizer::Instance()->setLangCmd(LanguageToSet);
}

} // namespace hm::game
