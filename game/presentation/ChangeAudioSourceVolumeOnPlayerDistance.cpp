/*
 * Each frame, moves a playing source's volume part of the way to a target set by the hero's
 * distance.
 */
#include "game/presentation/ChangeAudioSourceVolumeOnPlayerDistance.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/mission/LevelController.h"

namespace hm::game {

void ChangeAudioSourceVolumeOnPlayerDistance::update() {
    AudioSource* source = AudioSourceToAlterVolume.get();
    const LevelController* level = LevelController::Instance();
    if (!source || !source->isPlaying() || !level || !level->gameRunning) return;
    const GameObject* hero = level->player.get();
    const Transform* from = ParentTransform.get();
    // A VolumeRangeMax of 0 would divide by zero below.
    if (!hero || !from || VolumeRangeMax <= 0) return;
    const GameData* data = GameData::Instance();
    if (data && !data->isSoundEnabled()) {
        source->setVolume(0);
        return;
    }
    const float d = (from->position() - hero->transform()->position()).magnitude();
    // With a range of 0 to 10, a hero 4 units away gives 6 / 10 = 0.6. VolumeRangeMin is in the
    // same units as the distance, so a value of 2 would hold the target at 0.2 or more.
    const float target = std::clamp(VolumeRangeMax - d, VolumeRangeMin, VolumeRangeMax) / VolumeRangeMax;
    // Covers deltaTime's share of the gap: from 1.0 towards 0.6 at 0.02 s per frame, the first
    // step lands on 0.992.
    source->setVolume(source->volume() + (target - source->volume()) * Time::deltaTime());
}

} // namespace hm::game
