/*
 * Shows a message naming the player's current mission, holds it for two seconds, fades it over
 * half a second and deactivates its object. Show() can be called again while the message is up: it
 * finishes the old tweens, nudges the hint and starts over.
 */
#include "game/progression/maps/NextPlanetToPlayHint.h"

#include <algorithm>

#include "engine/text/Strings.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/presentation/AudioManager.h"
#include "game/progression/campaign/GalaxyCampaign.h"

namespace hm::game {

using namespace hm::tween;

void NextPlanetToPlayHint::killTweens(bool complete) {
    Tweens::kill(transform(), complete);
    if (CanvasGroup) Tweens::kill(CanvasGroup.get(), complete);
}

void NextPlanetToPlayHint::Show() {
    // Read before the tweens are completed, because a finished fade leaves alpha at 0 and the hint
    // would no longer count as visible.
    const bool visible = gameObject()->activeSelf() && CanvasGroup && CanvasGroup->alpha() > 0;
    killTweens(true);
    if (visible)
        DOPunchPosition(transform(), Vector3(0, -1, 0), 0.5f, 10, 1)->SetEase(Ease::OutExpo)->SetDelay(0.1f);
    GameData* gd = GameData::Instance();
    const GalaxyCampaign* campaign = gd ? gd->getCampaign() : nullptr;
    const int current = campaign ? campaign->GetPlayerCurrentMissionNumber() : 1;
    if (HintText)
        HintText->setText(Strings::replace(Localizer::text("YOUR_CURRENT_MISSION_IS_ON_PLANET"), "{0}",
                                              std::to_string(current)));
    // Comes after killTweens(), so that finishing an old fade cannot hide the hint just shown.
    gameObject()->setActive(true);
    if (CanvasGroup) {
        CanvasGroup->setAlpha(1);
        Ref<GameObject> self(gameObject());
        DOFade(CanvasGroup.get(), 0, 0.5f)->SetDelay(2)->SetEase(Ease::InOutSine)->OnComplete([self] {
            if (self) self->setActive(false);
        });
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(SoundIds::SOUND_NOT_ENOUGH_CURRENCY);
}

// Drops the tweens where they stand, without completing them.
void NextPlanetToPlayHint::onDisable() { killTweens(false); }

} // namespace hm::game
