/*
 * Makes all the items up front, inactive, then marks spawning enemies by chance and drops the next
 * item where a marked one dies. Collecting an item raises the count, which feeds both the top
 * counter and the progress. Marks live in _enemiesThatHaveDrop and are the sole right to drop:
 * death, despawn and completion remove them. _spawnIndex counts the items dropped so far and
 * points at the next one.
 */
#include "game/objectives/PickupItemsFromEnemies.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "game/combat/HealthHandler.h"
#include "game/core/Localizer.h"
#include "game/enemies/SpawnedEnemyHandler.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/objectives/CollectHandler.h"
#include "game/objectives/MissionController.h"
#include "game/objectives/ObjectiveCounter.h"

namespace hm::game {

void PickupItemsFromEnemies::objectiveAwake() {
    Objective::objectiveAwake();
    _collectCount = 0;
    _spawnIndex = 0;
    _items.clear();
    MissionController* missions = MissionController::Instance();
    Transform* parent = missions ? missions->transform() : transform()->parent();
    for (int i = 0; i < pickupItemsFromEnemiesSpecificData.ItemsToCollect; ++i) {
        int chosen = -1;
        GameObject* item = objective_items::makeCopy(pickupItemsFromEnemiesSpecificData.ItemTemplates, parent, chosen);
        // makeCopy returns null only when no template could be used, so further attempts are
        // pointless.
        if (!item) break;
        if (auto* collect = item->getComponent<CollectHandler>())
            collect->AddOnCollectCallback(CollectHandler::SimpleCallback::boundTo(this, [this] { onItemCollected(); }));
        _items.emplace_back(item);
    }
    _enemiesThatHaveDrop.clear();
    // The listener captures this directly, so its id is kept for onDestroy to remove it; otherwise
    // a later spawn would call into a destroyed objective.
    _spawnSubscription = SpawnerUtils::EnemySpawned.add([this](GameObject* enemy) { onEnemySpawned(enemy); });
    updateTopCounter();
    ObjectiveActivatedEvent.add(this, &PickupItemsFromEnemies::onActivated);
    ObjectiveCompletedEvent.add(this, &PickupItemsFromEnemies::onCompleted);
}

void PickupItemsFromEnemies::onDestroy() {
    SpawnerUtils::EnemySpawned.removeById(_spawnSubscription);
    _spawnSubscription = 0;
    Objective::onDestroy();
}

void PickupItemsFromEnemies::onCompleted() {
    // Marked enemies carry nothing once the objective is done.
    _enemiesThatHaveDrop.clear();
    scaleTopDescriptionOnObjectiveCompletedOrFail();
}

// Marking goes on until every item has been dropped, not until as many enemies are marked as there
// are items. With 3 items and a chance of 1, five living enemies can all carry a mark, and only
// the first three deaths yield an item.
void PickupItemsFromEnemies::onEnemySpawned(GameObject* enemy) {
    if (!enemy) return;
    if (_spawnIndex >= static_cast<int>(_items.size())) return;
    // A draw equal to the chance still marks.
    if (pickupItemsFromEnemiesSpecificData.ItemDropChance < Random::value()) return;
    auto* health = enemy->getComponent<HealthHandler>();
    if (!health) return;
    if (IsObjectiveCompleted()) return;
    _enemiesThatHaveDrop.emplace_back(enemy);
    health->addOnDeathCallback(HealthHandler::DeathCallback(this, &PickupItemsFromEnemies::onMarkedEnemyDied));
    if (auto* despawner = enemy->getComponent<SpawnedEnemyHandler>()) {
        Ref<GameObject> marked = enemy;
        // A despawned enemy loses its mark, so it no longer attracts the indicator or drops an
        // item.
        despawner->OnEnemyDespawn.add(TrackedCallback<EnemyInfo*>::boundTo(this, [this, marked](EnemyInfo*) {
            objective_items::contains(_enemiesThatHaveDrop, marked.get(), true);
        }));
    }
}

void PickupItemsFromEnemies::onMarkedEnemyDied(GameObject* enemy) {
    // An enemy that lost its mark (despawned far away, or the objective ended) drops nothing.
    if (!objective_items::contains(_enemiesThatHaveDrop, enemy, true)) return;
    // Needed because more enemies may be marked than items are left.
    if (_spawnIndex >= static_cast<int>(_items.size())) return;
    if (!IsObjectiveActive() || IsObjectiveCompleted()) return;
    GameObject* item = _items[static_cast<std::size_t>(_spawnIndex)].get();
    if (!item) return;
    objective_items::drop(item, enemy ? enemy->transform()->position() : transform()->position());
    // Advances only after a real drop, so a death while the objective is inactive uses up the mark
    // but not the item.
    ++_spawnIndex;
}

void PickupItemsFromEnemies::onItemCollected() {
    ++_collectCount;
    // The text is renewed before the punch, so the animation plays on the new count.
    updateTopCounter();
    ObjectiveCounter::punch(ObjectiveCounter::topCounter());
}

std::string PickupItemsFromEnemies::counterText() const {
    return std::to_string(_collectCount) + "/" + std::to_string(pickupItemsFromEnemiesSpecificData.ItemsToCollect);
}

void PickupItemsFromEnemies::updateTopCounter() {
    if (Text* counter = ObjectiveCounter::topCounter()) counter->setText(counterText());
}

// Items start inactive and drop switches them on, so an active item is one that has been dropped.
bool PickupItemsFromEnemies::anyItemActive() const {
    for (const Ref<GameObject>& item : _items)
        if (item && item->activeSelf()) return true;
    return false;
}

// An item on the ground comes before a marked enemy, and the base position is used when there is
// neither.
Vector3 PickupItemsFromEnemies::GetIndicatorDestinationPosition() {
    for (const Ref<GameObject>& item : _items)
        if (item && item->activeSelf()) return item->transform()->position();
    for (const Ref<GameObject>& enemy : _enemiesThatHaveDrop)
        if (enemy && enemy->activeInHierarchy()) return enemy->transform()->position();
    return Objective::GetIndicatorDestinationPosition();
}

void PickupItemsFromEnemies::objectiveUpdate() {
    bool markedAlive = false;
    for (const Ref<GameObject>& enemy : _enemiesThatHaveDrop)
        if (enemy && enemy->activeInHierarchy()) markedAlive = true;
    // Items still lying about keep the indicator on even after completion, while marked enemies
    // count only before it.
    ShouldShowIndicator = anyItemActive() || (markedAlive && !IsObjectiveCompleted());
}

float PickupItemsFromEnemies::updateObjectiveProgress() {
    const int total = pickupItemsFromEnemiesSpecificData.ItemsToCollect;
    // Nothing to collect counts as done and avoids a division by zero. Otherwise 2 of 5 items give
    // 0.4.
    if (total <= 0) return 1.0f;
    return static_cast<float>(_collectCount) / static_cast<float>(total);
}

int PickupItemsFromEnemies::getTrackerState() {
    return static_cast<int>(anyItemActive() ? PickupItemsFromEnemiesState::ItemsToPickupExist
                                            : PickupItemsFromEnemiesState::NoItemsToPickup);
}

// The order of these texts has to agree with the numbers getTrackerState returns from
// PickupItemsFromEnemiesState.
void PickupItemsFromEnemies::updateTrackerStates(std::vector<std::string>& states) {
    states.push_back(Localizer::text("KILL_TO_DROP_ITEMS"));
    states.push_back(Localizer::text("PICKUP_ITEMS"));
}

void PickupItemsFromEnemies::onPlayerDisabled() { scaleTopDescriptionOnObjectiveCompletedOrFail(); }

void PickupItemsFromEnemies::onPlayerEnabled() {
    // The count is written before the panel comes back, so it doesn't open on an old text.
    updateTopCounter();
    scaleTopDescriptionOnObjectiveActive();
}

} // namespace hm::game
