#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// The looping tick that runs while an end screen counts experience or coins up, and the closing
// sound after it. The screens host its routines; they run on real time, so they go on while the
// game is stopped.
class ExpCountingSound {
public:
    // Takes the loop: the first clip of its row on the row's next source, looping.
    void take();
    // Silences the loop and hands its source back for one-shot use.
    void release();
    AudioSource* source() const { return _loop.get(); }

    // After `delay`, starts the loop from its beginning.
    Coroutine startCountingSound(float delay);
    // After `delay`, stops the loop when asked and plays the closing sound.
    Coroutine endCountingSound(float delay, bool stopLoopingSound);

private:
    Ref<AudioSource> _loop;
};

} // namespace hm::game
