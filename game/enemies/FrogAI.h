#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "game/enemies/AIHandler.h"
#include "game/enemies/FrogTongueHandler.h"

namespace hm::game {

// The frog: a handler-AI enemy that hops after the hero and, every few seconds, picks one of three
// moves by how far he is: close up it smashes the ground in front of it after a warning ring; at
// mid range it breathes a cone of flames; farther off it shoots its tongue, and a hero caught by
// the tip is dragged back to its mouth, where the smash follows.
class FrogAI : public AIHandler {
    HM_COMPONENT(FrogAI)

public:
    enum class Move { NONE, SMASH, BREATH, TONGUE };

    // ---- authored ----
    Ref<FrogTongueHandler> tongue;
    Ref<ParticleSystem> breathFlames;
    float smashDamage = 18.0f;
    float smashWarningTime = 1.0f;
    float smashRange = 5.0f;
    float breathRange = 8.5f;
    float breathAngle = 35.0f;
    float breathLength = 7.0f;
    float breathDamagePerSecond = 14.0f;
    float breathTime = 1.6f;
    float breathInterval = 0.2f;
    float tongueRange = 18.0f;
    float tongueDamage = 6.0f;
    float turnSpeed = 300.0f;
    float movePause = 3.0f;

    // The move the frog makes against a target this far away.
    Move moveFor(float distance) const;
    Move currentMove() const { return _move; }

    void reset() override;

protected:
    void update() override;

private:
    Coroutine moveRoutine(Move move);
    Coroutine turnToward(Ref<Transform> target);
    GameObject* target() const;

    Move _move = Move::NONE;
    float _nextMoveTime = 0.0f;
};

} // namespace hm::game
