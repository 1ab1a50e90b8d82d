/*
 * Forwards the static volume and pause calls to the engine's AudioSystem, and registers a listener
 * there for as long as it is enabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace hm {

float AudioListener::volume() { return Engine::instance().service<AudioSystem>().listenerVolume(); }
void AudioListener::setVolume(float v) { Engine::instance().service<AudioSystem>().setListenerVolume(v); }
bool AudioListener::pause() { return Engine::instance().service<AudioSystem>().listenerPaused(); }
void AudioListener::setPause(bool paused) { Engine::instance().service<AudioSystem>().setListenerPaused(paused); }

void AudioListener::onEnable() {
  if (auto* e = Engine::tryInstance()) e->service<AudioSystem>().addListener(this);
}

// Looks the system up with findService and accepts null, so disabling a listener works when the
// engine or its audio system does not exist.
void AudioListener::onDisable() {
  if (auto* e = Engine::tryInstance())
    if (auto* s = e->findService<AudioSystem>()) s->removeListener(this);
}

}  // namespace hm
