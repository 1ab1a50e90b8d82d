/*
 * Shows a text in the middle of the run's HUD through a tween sequence, and uses such a sequence
 * to start the mode. InitializeCenterCounter swaps the template for a live instance, and ShowText
 * animates that instance, so it has to run first. PrepareStartSequence builds a paused sequence
 * around ShowText, and Start lets it play.
 */
#include "game/liveevents/CenterInfo.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/SoundIds.h"
#include "game/liveevents/LiveEventMode.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

void CenterInfo::InitializeCenterCounter(Transform* parent) {
    const CenterInfoHandler* tpl = centerInfoHandlerTemplate.get();
    if (!tpl) {
        Debug::logError("CenterInfo: no centre-text template; the run shows no centre texts");
        return;
    }
    GameObject* go = instantiate(tpl->gameObject(), parent);
    centerInfoHandlerTemplate = go->getComponent<CenterInfoHandler>();
    if (parent) go->transform()->setAsFirstSibling();
    go->setActive(false);
}

tween::SequencePtr CenterInfo::ShowText(const std::string& text, tween::SequencePtr sequence) {
    if (!sequence) sequence = tween::Sequence::create();
    CenterInfoHandler* handler = centerInfoHandlerTemplate.get();
    if (!handler) return sequence;
    // These changes happen at the call, not when the sequence plays: the object is active but
    // unseen, with a clear background and the text at zero scale, until its steps begin.
    if (Image* background = handler->GetBackgroundImage()) {
        Color c = background->color();
        c.a = 0.0f;
        background->setColor(c);
    }
    if (Transform* t = handler->GetTextTransform()) t->setLocalScale(Vector3::zero());
    handler->transform()->setLocalScale(Vector3::one());
    if (CanvasGroup* group = handler->GetParentCanvasGroup()) group->setAlpha(1.0f);
    handler->ChangeText(text);
    handler->Show();

    Ref<CenterInfoHandler> ref = handler;
    sequence->AppendCallback([ref] {
        if (CenterInfoHandler* h = ref.get()) h->Show();
    });
    if (Image* background = handler->GetBackgroundImage()) sequence->Append(tween::DOFade(background, 1.0f, 0.3f));
    else sequence->AppendInterval(0.3f);
    // Runs together with the 0.3 s fade and outlasts it, so one text takes 0.65 + 2.0 + 0.15 = 2.8
    // s.
    if (Transform* t = handler->GetTextTransform())
        sequence->Join(tween::DOScale(t, Vector3::one(), 0.65f)->SetEase(tween::Ease::OutElastic));
    sequence->AppendInterval(2.0f);
    if (CanvasGroup* group = handler->GetParentCanvasGroup()) sequence->Append(tween::DOFade(group, 0.0f, 0.15f));
    else sequence->AppendInterval(0.15f);
    sequence->AppendCallback([ref] {
        if (CenterInfoHandler* h = ref.get()) h->Hide();
    });
    sequence->AppendCallback([ref] {
        if (CenterInfoHandler* h = ref.get()) h->gameObject()->setActive(false);
    });
    return sequence;
}

void CenterInfo::PrepareStartSequence(LiveEventMode* objective) {
    centerInfoSequence = tween::Sequence::create();
    centerInfoSequence->AppendCallback([] {
        if (AudioManager* audio = AudioManager::Instance()) audio->playSound(SoundIds::SOUND_RESULTS_PANEL_SHOW);
    });
    ShowText(objective ? objective->GetStartDescription() : std::string(), centerInfoSequence);
    // Goes in front of everything added so far, so the sound waits too. With the 2.8 s text the
    // mode becomes active at 5.3 s; with no handler ShowText adds nothing and it happens at 2.5 s.
    centerInfoSequence->PrependInterval(2.5f);
    Ref<LiveEventMode> mode = objective;
    centerInfoSequence->AppendCallback([mode] {
        if (LiveEventMode* m = mode.get()) m->IsObjectiveActive(true);
    });
    // Held until Start, which does nothing if no sequence was prepared.
    centerInfoSequence->Pause();
}

void CenterInfo::Start() {
    if (centerInfoSequence) centerInfoSequence->Play();
}

} // namespace hm::game
