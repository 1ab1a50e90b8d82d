/*
 * Moves the figure towards the waypoint at pos each frame and steps pos up or down on arrival, as
 * moveBack tells. At either end the direction flips and a coroutine takes over: it plays the idle
 * clip, waits, then clears Idle, which lets the update move the figure again.
 */
#include "game/menus/scenery/UI3DAnimationHelper.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace hm::game {

void UI3DAnimationHelper::update() {
    if (Idle || !ObjectToMove || targetList.empty()) return;
    const int count = static_cast<int>(targetList.size());
    if (pos < 0 || pos >= count || !targetList[static_cast<std::size_t>(pos)]) return;
    target = targetList[static_cast<std::size_t>(pos)]->transform();
    Transform* figure = ObjectToMove->transform();
    const Vector3 goal = target->position();
    figure->setPosition(Vector3::moveTowards(figure->position(), goal, speed * Time::deltaTime()));
    // Turning to a point the figure stands on would spin it at random; it keeps its heading there.
    if (figure->position() != goal) figure->lookAt(goal);
    // pos changes only once the figure stands exactly on its goal.
    if (figure->position() != goal) return;
    if (!moveBack) ++pos;
    // With three waypoints, reaching index 2 makes pos 3, which flips the direction, and the step
    // back below makes it 2 again. After the rest the figure is already there, so that frame only
    // lowers pos to 1.
    if (pos == count) {
        moveBack = true;
        rest();
    }
    if (moveBack) --pos;
    if (pos < 0) {
        pos = 0;
        moveBack = false;
        rest();
    }
}

void UI3DAnimationHelper::rest() {
    // Set before the coroutine starts, so the update stands still until the routine clears it.
    Idle = true;
    startCoroutine(idleRoutine());
}

void UI3DAnimationHelper::play(const std::string& clip) {
    if (!ObjectToMove) return;
    if (auto* animation = ObjectToMove->getComponent<Animation>()) animation->play(clip);
}

Coroutine UI3DAnimationHelper::idleRoutine() {
    play(IdleAnim);
    co_await waitForSeconds(IdleTime);
    Idle = false;
    play(walkAnim);
}

} // namespace hm::game
