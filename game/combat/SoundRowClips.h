#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/SoundIds.h"

namespace hm::game {

// Plays one clip of a sound-table row on a source of the caller's: the row gives the mixer group,
// the clips and the pitch range. A volume of -1 becomes a draw from [0.7, 1]; a pitch of -1 the
// row's pitch times a draw from its shift range. With two or more clips the one played last
// (lastIndex, the caller's) is never played again straight away. False when nothing could play.
bool playRandomSoundRowClip(AudioSource* source, SoundIds id, float volume, float pitch, int& lastIndex);

// The row's first clip as the source's own clip, looped or not, with the same volume and pitch
// rules.
bool playSoundRowClip(AudioSource* source, SoundIds id, float volume, float pitch, bool loop);

// The row's pitch times a draw from its shift range (1 without a row).
float randomRowPitch(SoundIds id);

} // namespace hm::game
