/*
 * Plays either clip as a one-shot on one shared source, doing nothing if the source or that clip
 * is unset.
 */
#include "game/presentation/ShotgunReloadAudioHandler.h"

namespace hm::game {

void ShotgunReloadAudioHandler::PlayReloadA() {
    if (AudioSource* s = AudioSourceRef.get(); s && ReloadClipA) s->playOneShot(ReloadClipA.get());
}

void ShotgunReloadAudioHandler::PlayReloadB() {
    if (AudioSource* s = AudioSourceRef.get(); s && ReloadClipB) s->playOneShot(ReloadClipB.get());
}

} // namespace hm::game
