/*
 * Binds one star condition to its row of widgets, passes it the frame updates and reacts to its
 * success and failure events. The listeners follow the row's enabled state: setStarCondition() and
 * onEnable() attach them, onDisable() detaches them, and _subscribed keeps them from being added
 * twice.
 */
#include "game/objectives/StarConditionHandler.h"

#include "engine/core/GameObject.h"
#include "game/core/GameData.h"

namespace hm::game {

namespace {

void show(Image* image, bool on) {
    if (image) image->gameObject()->setActive(on);
}

} // namespace

void StarConditionHandler::setStarCondition(StarCondition starCondition, bool starObtained) {
    // Must come before the field is replaced, because unsubscribe() detaches from whichever script
    // the field holds.
    unsubscribe();
    _starConditionScript = starCondition.StarConditionScript.get();
    StarConditionScript* script = _starConditionScript.get();
    if (script) {
        subscribe();
        script->init(starIcon.get(), starProgressFill.get(), description.get());
        // The value goes in before getDescription() is asked, so a kind can work it into its text.
        starCondition.SetStarConditionValue();
        if (Text* label = description.get()) label->setText(script->getDescription());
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
    // Cleared even when the script is gone; a flag left set would make the next subscribe() return
    // without attaching.
    _subscribed = false;
}

void StarConditionHandler::onSuccessAction() {
    show(starIcon.get(), true);
    show(starProgressFill.get(), false);
    // Each onSuccess raised counts one star, so a kind has to raise it once per run.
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
