#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// The language list of the options panel: one button per language shown in the list, the current
// one disabled; a press reloads the texts in that language and the main menu.
class LanguageSelectPopupHandler : public Behaviour {
    HM_COMPONENT(LanguageSelectPopupHandler)

public:
    // The list container.
    Ref<GameObject> Content;
    // The template of one language button (a DelayedButton with a label, maybe a DisableableButton).
    Ref<GameObject> LanguageButtonPrefab;

    // Builds the list once per scene: a list that already has buttons stays as it is.
    void GenerateLanguages();
    void SetLanguage(const std::string& LanguageToSet);

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
