#include "game/objectives/StarConditionHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"

namespace hm::game {

namespace {

void show(Image* image, bool on) {
    if (image) image->gameObject()->setActive(on);
}

// Until a kind describes itself, its row names it from the texts by its pool id, with the
// mission's value in place of "{0}".
std::string fallbackDescription(const StarCondition& condition, const StarConditionScript& script) {
    const std::string id = "STAR_" + script.SWRVE_ID;
    Localizer* texts = Localizer::Instance();
    if (script.SWRVE_ID.empty() || !texts->hasLocalizationFor(id)) return {};
    std::string text = texts->getLocalizedText(id);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, condition.StarConditionParam);
    return text;
}

} // namespace

void StarConditionHandler::setStarCondition(StarCondition starCondition, bool starObtained) {
    unsubscribe();
    _starConditionScript = starCondition.StarConditionScript.get();
    StarConditionScript* script = _starConditionScript.get();
    if (script) {
        subscribe();
        script->init(starIcon.get(), starProgressFill.get(), description.get());
        starCondition.SetStarConditionValue();
        std::string text = script->getDescription();
        if (text.empty()) text = fallbackDescription(starCondition, *script);
        if (Text* label = description.get()) label->setText(text);
    }
    show(starIconBg.get(), !starObtained);
    show(starProgressFill.get(), !starObtained);
    show(starIcon.get(), starObtained);
    show(colorDot.get(), false);
}

bool StarConditionHandler::isSuccess() const {
    const StarConditionScript* script = _starConditionScript.get();
    return script && script->getIsSuccess();
}

void StarConditionHandler::update() {
    if (StarConditionScript* script = _starConditionScript.get()) script->update();
}

void StarConditionHandler::onEnable() {
    if (_starConditionScript) subscribe();
}

void StarConditionHandler::onDisable() { unsubscribe(); }

void StarConditionHandler::subscribe() {
    StarConditionScript* script = _starConditionScript.get();
    if (!script || _subscribed) return;
    script->onSuccess.add(this, &StarConditionHandler::onSuccessAction);
    script->onFailure.add(this, &StarConditionHandler::onFailureAction);
    _subscribed = true;
}

void StarConditionHandler::unsubscribe() {
    StarConditionScript* script = _starConditionScript.get();
    if (script && _subscribed) {
        script->onSuccess.remove(this, &StarConditionHandler::onSuccessAction);
        script->onFailure.remove(this, &StarConditionHandler::onFailureAction);
    }
    _subscribed = false;
}

void StarConditionHandler::onSuccessAction() {
    show(starIcon.get(), true);
    show(starProgressFill.get(), false);
    if (GameData* gd = GameData::Instance()) gd->increaseEarnedStars();
}

void StarConditionHandler::onFailureAction() {
    if (Text* label = description.get()) {
        Color c = label->color();
        c.a = 0.3f;
        label->setColor(c);
    }
}

} // namespace hm::game
