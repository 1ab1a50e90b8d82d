#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "game/liveevents/ChallengeEnemySpawner.h"
#include "game/liveevents/SingleChallenge.h"
#include "game/liveevents/WaveMultipliers.h"

namespace hm::game {

// One entry of the challenge rush's list: a challenge and the spawner (on the mode's object) that
// sends its enemies while it is placed. A copy (the mode template's copy) gets its own challenge.
struct ChallengeSpawnerConnection {
    std::unique_ptr<SingleChallenge> Challenge;
    Ref<::hm::game::ChallengeEnemySpawner> ChallengeEnemySpawner;

    ChallengeSpawnerConnection() = default;
    ChallengeSpawnerConnection(std::unique_ptr<SingleChallenge> challenge, ::hm::game::ChallengeEnemySpawner* spawner)
        : Challenge(std::move(challenge)), ChallengeEnemySpawner(spawner) {}
    ChallengeSpawnerConnection(const ChallengeSpawnerConnection& o)
        : Challenge(o.Challenge ? o.Challenge->clone() : nullptr), ChallengeEnemySpawner(o.ChallengeEnemySpawner) {}
    ChallengeSpawnerConnection& operator=(const ChallengeSpawnerConnection& o) {
        if (this != &o) {
            Challenge = o.Challenge ? o.Challenge->clone() : nullptr;
            ChallengeEnemySpawner = o.ChallengeEnemySpawner;
        }
        return *this;
    }
    ChallengeSpawnerConnection(ChallengeSpawnerConnection&&) = default;
    ChallengeSpawnerConnection& operator=(ChallengeSpawnerConnection&&) = default;
};

// How much tougher the enemies get, by the number of challenges done.
struct ChallengeMultipliers : WaveMultipliers {};

// The run's record of one list entry.
struct ChallengeContainer {
    // Placed in a slot and not yet completed or failed.
    bool Active = false;
    SingleChallenge* Challenge = nullptr;
    Ref<::hm::game::ChallengeEnemySpawner> ChallengeEnemySpawner;
    // The slot it occupies or last occupied.
    std::int32_t ChallengeDisplayIndex = -1;
};

} // namespace hm::game
