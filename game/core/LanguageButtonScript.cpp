#include "game/core/LanguageButtonScript.h"

#include "engine/core/GameObject.h"
#include "engine/text/Strings.h"
#include "game/core/Localizer.h"

namespace hm::game {

void LanguageButtonScript::awake() {
    if (!TextRef) TextRef = getComponent<Text>();
}

void LanguageButtonScript::start() {
    Localizer* localizer = Localizer::Instance();
    const std::string current = localizer->currentLanguage();
    Text* label = TextRef.get();
    if (!label) return;
    // Only entries shown in the list: "zhCN" shows the simplified-Chinese name, never the hidden one.
    for (const auto& [language, name] : localizer->GetSupportedLocales())
        if (name.ShownInList && name.ShortName == current) label->setText(Strings::toUpper(name.LocalName));
}

} // namespace hm::game
