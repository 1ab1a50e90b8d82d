#include "game/menus/tutorials/TutorialChestOpening.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Debug.h"
#include "game/core/GameData.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void TutorialChestOpening::start() {
    step1_clickContinue = std::make_shared<TutorialStep>();
    step2_selectCard = std::make_shared<TutorialStep>();
    TutorialManager* overlay = TutorialManager::Instance();
    _overlay = overlay;
    Ref<TutorialChestOpening> self(this);
    step2_selectCard->AddOnExecuteAction([self] {
        if (TutorialChestOpening* s = self.get()) s->step2SelectCard();
    });
    // A walk that led here (the daily reward's free chest) still shows on the overlay: this one
    // waits until it lets go.
    if (overlay && overlay->overlayHeldByOther(this)) {
        _waiting = true;
        startCoroutine(beginWhenOverlayFree());
        return;
    }
    begin();
}

Coroutine TutorialChestOpening::beginWhenOverlayFree() {
    while (true) {
        TutorialManager* overlay = _overlay.get();
        if (!overlay || !overlay->overlayHeldByOther(this)) break;
        co_await nextFrame();
    }
    _waiting = false;
    if (!_ended) begin();
}

void TutorialChestOpening::begin() {
    TutorialManager* overlay = _overlay.get();
    if (overlay) overlay->HoldOverlay(this);
    Image* fade = overlay ? overlay->BackgroundFade.get() : nullptr;
    if (fade) {
        // At the opacity it has: a walk that runs around the chest keeps its own darkening.
        fade->gameObject()->setActive(true);
        _shown = true;
    }
    SWRVE::SendEvent("tutorial.chestLottery");
    SWRVE::SendUserAttributes(false);
    Ref<TutorialChestOpening> self(this);
    step1_clickContinue->AddOnExecuteAction([self] {
        if (TutorialChestOpening* s = self.get()) s->step1ClickContinue();
    });
    step1_clickContinue->Execute();
}

void TutorialChestOpening::step1ClickContinue() {
    TutorialManager* overlay = _overlay.get();
    GameObject* continueObject = ContinueButton.get();
    Button* button = continueObject ? continueObject->getComponent<Button>() : nullptr;
    if (!overlay || !button) {
        Debug::logError(std::string("TutorialChestOpening: ") + (overlay ? "the chest panel's continue button" : "the tutorial overlay") +
                        " is missing; the chest walk ends here");
        step2SelectCard();
        return;
    }
    Ref<TutorialChestOpening> self(this);
    TutorialStep::SetEndButton(button, [self] {
        if (TutorialChestOpening* s = self.get()) s->step2_selectCard->Execute();
    });
    overlay->HighlightUIElement(continueObject, true);
}

void TutorialChestOpening::step2SelectCard() {
    if (_ended) return;
    _ended = true;
    // The continue button keeps what lifted it: the panel closes with it.
    if (_shown)
        if (TutorialManager* overlay = _overlay.get())
            if (Image* fade = overlay->BackgroundFade.get()) fade->gameObject()->setActive(false);
    _shown = false;
    if (TutorialManager* overlay = _overlay.get()) overlay->ReleaseOverlay(this);
    if (GameData* gd = GameData::Instance()) {
        gd->tutorialChestOpeningCompleted(true);
        gd->savePlayerData();
    }
}

void TutorialChestOpening::onDisable() {
    // The panel closed before its continue was pressed (its own continue closes it first): the
    // fade must not stay over the menu.
    if (step2_selectCard && !_ended) step2_selectCard->Execute();
}

} // namespace hm::game
