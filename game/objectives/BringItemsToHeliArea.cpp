/*
 * Runs a timed delivery: marked enemies drop items, the hero carries them to the area, and
 * standing in the ring hands them over one at a time. Spawn events choose the carriers, their
 * deaths place the next prepared item, and updateObjectiveProgress drives the clock, the
 * replacement of lost items and the hand-over. Each item has an entry at the same index in _items,
 * _itemStates and _itemsIconSprites, and moves from Waiting to Dropped and then to Delivered or
 * Lost. Running out of time and completing both end in the same fly-off routine.
 */
#include "game/objectives/BringItemsToHeliArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Debug.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/combat/HealthHandler.h"
#include "game/core/Localizer.h"
#include "game/enemies/SpawnedEnemyHandler.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/mission/LevelInfo.h"
#include "game/objectives/CarriedItemIndicator.h"
#include "game/objectives/CollectHandler.h"
#include "game/objectives/MissionController.h"

namespace hm::game {

const int BringItemsToHeliArea::FlyOff = Animator::stringToHash("HelicopterFlyOff");

namespace {

// Items hang under the mission controller if there is one, otherwise beside the objective under
// its parent.
Transform* itemsParent(const Transform* fallback) {
    if (MissionController* missions = MissionController::Instance()) return missions->transform();
    return fallback ? fallback->parent() : nullptr;
}

// Items of a delivery are carried, not consumed: they stay (switched off) in the hero's list
// until they are handed over.
void makeCarriable(GameObject* item) {
    auto* collect = item ? item->getComponent<CollectHandler>() : nullptr;
    if (!collect) {
        if (item) Debug::logError("Bring-items objective: the item " + item->name() + " has no CollectHandler");
        return;
    }
    collect->CheckCarriedItemsHandlerForCapacityBeforeCollecting = true;
    collect->UpdateCarriedItemsHandlerOnCollecting = true;
    collect->ShouldDestroyOnCollect = false;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

void BringItemsToHeliArea::objectiveAwake() {
    // The area's set-up comes first, and with it the subscription that shows the area's bar;
    // onActivated is added later and depends on running after it.
    AreaObjective::objectiveAwake();
    _showItemsIcon = pickupItemsFromEnemiesSpecificData.ShowItemsIcon;
    _items.clear();
    _itemStates.clear();
    _itemsIconSprites.clear();
    // The hero must be able to finish: never fewer items to drop than to deliver.
    const int wanted = pickupItemsFromEnemiesSpecificData.ItemsToCollect;
    // With 3 items to drop and 5 deliveries needed, 5 are made.
    const int count = std::max(wanted, ItemsToCollectToCompleteObjective);
    if (count > wanted)
        Debug::logWarning("Bring-items objective " + ObjectiveName() + ": " + std::to_string(wanted) +
                          " items to drop cannot complete " + std::to_string(ItemsToCollectToCompleteObjective) +
                          " deliveries; " + std::to_string(count) + " are made");
    // Stops at the first copy that can't be made, so the list may end up shorter than the count.
    for (int i = 0; i < count; ++i)
        if (!addItem()) break;

    _mainObjectiveItemsToCollect = ItemsToCollectToCompleteObjective;
    _enemiesThatHaveDrop.clear();
    // The callback captures this object, so the subscription id is kept and has to be removed on
    // completion and in onDestroy.
    _spawnSubscription = SpawnerUtils::EnemySpawned.add([this](GameObject* enemy) { onEnemySpawned(enemy); });

    if (GameObject* hero = playerObject.get()) CarriedItemsHandlerRef = hero->getComponent<CarriedItemsHandler>();
    ObjectiveCompletedEvent.add(this, &BringItemsToHeliArea::onObjectiveCompleted);
    // After the area's own activation step, which shows the area's bar this kind keeps hidden.
    ObjectiveActivatedEvent.add(this, &BringItemsToHeliArea::onActivated);
    pathToObjectivesArrowsHandlerRef = findObjectOfType<PathToObjectivesArrowsHandler>(true);
}

// Adds one entry to each of the three lists, or to none when the copy fails. Other methods use one
// index for items and states, so the lists must grow together.
bool BringItemsToHeliArea::addItem() {
    int chosen = -1;
    GameObject* item = objective_items::makeCopy(pickupItemsFromEnemiesSpecificData.ItemTemplates,
                                                 itemsParent(transform()), chosen);
    if (!item) return false;
    makeCarriable(item);
    _items.emplace_back(item);
    _itemStates.push_back(ItemState::Waiting);
    const auto& icons = pickupItemsFromEnemiesSpecificData.ItemsIcon;
    // A template without a matching icon gets a null sprite rather than no entry, which keeps the
    // icon list in step with the items.
    _itemsIconSprites.push_back(chosen >= 0 && chosen < static_cast<int>(icons.size())
                                    ? icons[static_cast<std::size_t>(chosen)]
                                    : nullptr);
    return true;
}

void BringItemsToHeliArea::objectiveStart() {
    AreaObjective::objectiveStart();
    SetAllowObjectiveCircleToBeVisible(false);
    // Has to agree with the visibility set just above, because showRing does nothing when the flag
    // already has the wanted value.
    _ringShown = false;
    _itemsCollected = 0;
    _carriedItemIndex = 0;
    _mainObjectiveItemsToCollect = ItemsToCollectToCompleteObjective;
    if (Image* bar = ItemsCollectingProgressImageRef.get()) bar->setFillAmount(0.0f);
}

void BringItemsToHeliArea::onActivated() {
    // The time limit runs from the moment the objective is given, not from the mission's start:
    // an objective that follows others still gets its whole time.
    _objectiveEndTime = Time::time() + static_cast<float>(ObjectiveTimeInSeconds);
    _clockRunning = true;
    // No whole second shown so far: the first progress update with time left differs from -1 and
    // refreshes the panel.
    _lastSecondsLeft = -1;
    if (!pathToObjectivesArrowsHandlerRef) pathToObjectivesArrowsHandlerRef = findObjectOfType<PathToObjectivesArrowsHandler>(true);
    if (PathToObjectivesArrowsHandler* arrows = pathToObjectivesArrowsHandlerRef.get()) arrows->SetArrowDelay(0.0f);
    if (HeliObjectivePanelHandler* p = panel()) {
        p->ShowPanel();
        p->SetProgress(0, _mainObjectiveItemsToCollect);
        p->SetTimeLeft(static_cast<float>(ObjectiveTimeInSeconds));
    }
    if (CarriedItemsHandler* h = carried()) {
        h->SetTotalNumberOfItems(NumberOfItemsPlayerCanCarryAtOnce);
        if (!pickupItemsFromEnemiesSpecificData.ItemsIcon.empty() && pickupItemsFromEnemiesSpecificData.ItemsIcon.front())
            h->SetCarriedItemImage(pickupItemsFromEnemiesSpecificData.ItemsIcon.front());
        h->UpdateText("");
        h->Show();
    }
    if (GameObject* bar = objectiveProgressParent.get()) bar->setActive(false);
}

void BringItemsToHeliArea::onDestroy() {
    SpawnerUtils::EnemySpawned.removeById(_spawnSubscription);
    _spawnSubscription = 0;
    AreaObjective::onDestroy();
}

HeliObjectivePanelHandler* BringItemsToHeliArea::panel() const {
    MissionController* missions = MissionController::Instance();
    return missions ? missions->HeliObjectivePanelHandlerRef.get() : nullptr;
}

// Looks the handler up again while there is none, so a hero who was not ready during set-up is
// still found later.
CarriedItemsHandler* BringItemsToHeliArea::carried() {
    if (!CarriedItemsHandlerRef)
        if (GameObject* hero = playerObject.get()) CarriedItemsHandlerRef = hero->getComponent<CarriedItemsHandler>();
    return CarriedItemsHandlerRef.get();
}

int BringItemsToHeliArea::carriedCount() {
    CarriedItemsHandler* h = carried();
    return h ? h->GetCurrentNumberOfItems() : 0;
}

void BringItemsToHeliArea::AddGeneratedBurgerToList(GameObject* burger) {
    if (burger) _listOfHamburgerAreaGeneratedObjects.emplace_back(burger);
}

// Before activation this is the full time. Afterwards paused time is given back: activated at 10
// with a limit of 60, the end is 70; at time 30 with 5 seconds paused, 70 + 5 - 30 = 45 are left.
float BringItemsToHeliArea::SecondsLeft() const {
    if (!_clockRunning) return static_cast<float>(ObjectiveTimeInSeconds);
    return _objectiveEndTime + GetPausedTime() - Time::time();
}

// ---------------------------------------------------------------------------------------------
// Marked enemies and their drops

void BringItemsToHeliArea::onEnemySpawned(GameObject* enemy) {
    if (!enemy) return;
    // Pooled enemies come back with the icon of their last life.
    if (auto* old = enemy->getComponentInChildren<CarriedItemIndicator>(true)) old->Clear();
    if (IsObjectiveCompleted() || _itemsCollected >= _mainObjectiveItemsToCollect) return;
    // _spawnIndex counts items already dropped, not enemies marked. Marking therefore goes on
    // until the last item is on the ground, and more enemies can be marked than there are items.
    if (_spawnIndex >= static_cast<int>(_items.size())) return;
    // A drop chance of 0 marks nobody, as the comparison includes equality.
    if (Random::value() >= pickupItemsFromEnemiesSpecificData.ItemDropChance) return;
    auto* health = enemy->getComponent<HealthHandler>();
    if (!health) return;
    const float minimum = MinimumDistanceOfItemsSpawning;
    // Enemies that appear within the minimum distance of the area, or exactly on it, are not
    // marked, so they bring no item close to the goal.
    if ((enemy->transform()->position() - transform()->position()).sqrMagnitude() <= minimum * minimum) return;

    _enemiesThatHaveDrop.emplace_back(enemy);
    if (_showItemsIcon) {
        // Reuses an indicator the enemy already has, even an inactive one, before making a new one
        // from the template.
        CarriedItemIndicator* indicator = enemy->getComponentInChildren<CarriedItemIndicator>(true);
        if (!indicator) {
            if (const GameObject* tpl = ItemIconTemplate.get()) {
                GameObject* icon = instantiate(tpl, enemy->transform());
                icon->setActive(true);
                indicator = icon->getComponent<CarriedItemIndicator>();
            } else {
                Debug::logWarning("Bring-items objective " + ObjectiveName() +
                                  ": the item icon template is missing; item icons are switched off");
                _showItemsIcon = false;
            }
        }
        // More enemies may be marked than items remain to drop: each still shows an icon.
        if (indicator && !_itemsIconSprites.empty()) {
            // The icons repeat in a circle: with 3 sprites, an index of 3 gives 3 % 3 = 0, the
            // first again.
            const std::size_t index = static_cast<std::size_t>(_carriedItemIndex) % _itemsIconSprites.size();
            if (const std::shared_ptr<Sprite>& sprite = _itemsIconSprites[index]) {
                indicator->SetCarriedItemImageSprite(sprite);
                indicator->Show(pickupItemsFromEnemiesSpecificData.ItemsIconScale);
                ++_carriedItemIndex;
            }
        }
    }
    health->addOnDeathCallback(HealthHandler::DeathCallback(this, &BringItemsToHeliArea::onMarkedEnemyDied));
    if (auto* despawner = enemy->getComponent<SpawnedEnemyHandler>()) {
        // The enemy is held through a Ref, because it may no longer exist when the despawn event
        // comes. The handler takes the mark away, so a later death of the same pooled enemy is not
        // treated as a carrier's.
        Ref<GameObject> marked = enemy;
        despawner->OnEnemyDespawn.add(TrackedCallback<EnemyInfo*>::boundTo(this, [this, marked](EnemyInfo*) {
            objective_items::contains(_enemiesThatHaveDrop, marked.get(), true);
        }));
    }
}

void BringItemsToHeliArea::onMarkedEnemyDied(GameObject* enemy) {
    // An enemy that lost its mark (sent back to its pool far from the hero) drops nothing.
    if (!objective_items::contains(_enemiesThatHaveDrop, enemy, true)) return;
    if (enemy)
        if (auto* indicator = enemy->getComponentInChildren<CarriedItemIndicator>(true)) indicator->Hide();
    dropItem(enemy ? enemy->transform()->position() : transform()->position());
}

// Places the next prepared item and moves _spawnIndex on. Surplus marked enemies end at the first
// check. Every early return leaves the index alone, so an item that could not be dropped stays
// available for the next death.
void BringItemsToHeliArea::dropItem(Vector3 position) {
    if (_spawnIndex >= static_cast<int>(_items.size())) return;
    if (!IsObjectiveActive() || IsObjectiveCompleted()) return;
    const std::size_t index = static_cast<std::size_t>(_spawnIndex);
    if (!_items[index]) {
        // Destroyed while it waited: a fresh one takes its place.
        int chosen = -1;
        GameObject* item = objective_items::makeCopy(pickupItemsFromEnemiesSpecificData.ItemTemplates,
                                                     itemsParent(transform()), chosen);
        if (!item) return;
        makeCarriable(item);
        // The fresh copy takes the same slot, so its state and icon entries stay in place.
        _items[index] = item;
    }
    objective_items::drop(_items[index].get(), position);
    _itemStates[index] = ItemState::Dropped;
    ++_spawnIndex;
}

// Finds dropped items that no longer exist and appends a new one for each, so that enough remain
// to finish. With 5 items all dropped, _spawnIndex is 5 and nothing more can fall; one loss makes
// the list 6 long, and the next marked enemy drops the item at index 5.
void BringItemsToHeliArea::replaceLostItems() {
    // The hero's list is cleaned first, so destroyed items no longer count as carried in this
    // frame's hand-over.
    if (CarriedItemsHandler* h = carried(); h && h->RemoveLostItems() > 0) h->UpdateText("");
    // The size is taken before the loop because addItem appends to the list being walked.
    const std::size_t n = _items.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (_itemStates[i] != ItemState::Dropped || _items[i]) continue;
        // The old slot stays and is marked Lost; left as Dropped, it would be replaced again on
        // every update.
        _itemStates[i] = ItemState::Lost;
        addItem();
    }
}

// ---------------------------------------------------------------------------------------------
// Guidance

Vector3 BringItemsToHeliArea::GetIndicatorDestinationPosition() {
    GameObject* hero = playerObject.get();
    CarriedItemsHandler* h = carried();
    const int carrying = carriedCount();
    const int capacity = h ? h->GetTotalNumberOfItems() : NumberOfItemsPlayerCanCarryAtOnce;
    // Guides to something to collect only while the hero has room and still needs more. With 5
    // wanted, 3 delivered and 2 carried, 2 < 2 is false, so the arrow leads to the area even if a
    // third would fit.
    if (hero && carrying < capacity && carrying < _mainObjectiveItemsToCollect - _itemsCollected) {
        const Vector3 from = hero->transform()->position();
        float best = std::numeric_limits<float>::infinity();
        const GameObject* nearest = nullptr;
        auto consider = [&](const GameObject* candidate) {
            // Inactive candidates are skipped, which leaves out collected items, as these stay in
            // the list switched off.
            if (!candidate || !candidate->activeInHierarchy()) return;
            const float d2 = (candidate->transform()->position() - from).sqrMagnitude();
            // Strictly nearer: on a tie the earlier candidate stays.
            if (d2 < best) {
                best = d2;
                nearest = candidate;
            }
        };
        if (MissionController* missions = MissionController::Instance())
            for (Objective* optional : missions->getOptionalObjectives())
                if (optional && optional != this && optional->IsObjectiveActive() && !optional->IsObjectiveCompleted())
                    consider(optional->gameObject());
        for (const Ref<GameObject>& enemy : _enemiesThatHaveDrop) consider(enemy.get());
        for (const Ref<GameObject>& item : _items) consider(item.get());
        for (const Ref<GameObject>& burger : _listOfHamburgerAreaGeneratedObjects) consider(burger.get());
        if (nearest) return nearest->transform()->position();
    }
    // Also reached when nothing can be collected at the moment, so the arrow still has a
    // destination.
    return AreaObjective::GetIndicatorDestinationPosition();
}

// ---------------------------------------------------------------------------------------------
// Each frame

float BringItemsToHeliArea::updateObjectiveProgress() {
    replaceLostItems();
    const float left = SecondsLeft();
    // Rounds up, so 9.2 seconds left show as 10 and 0 appears only when the time is really over.
    // The panel is told only when this number changes.
    const int whole = static_cast<int>(std::ceil(left));
    if (whole != _lastSecondsLeft) {
        // With a limit of 60 the display animates from 60 down to 55 and again from 10 down.
        const bool animate = whole <= 10 || whole >= ObjectiveTimeInSeconds - 5;
        if (HeliObjectivePanelHandler* p = panel()) p->SetTimeLeft(static_cast<float>(whole), animate, animate);
        _lastSecondsLeft = whole;
    }
    handOver();
    if (left <= 0.0f) {
        fail();
        return 0.0f;
    }
    // With nothing to deliver the objective is complete at once, which also avoids dividing by
    // zero.
    if (_mainObjectiveItemsToCollect <= 0) return 1.0f;
    return std::min(1.0f, static_cast<float>(_itemsCollected) / static_cast<float>(_mainObjectiveItemsToCollect));
}

void BringItemsToHeliArea::showRing(bool show) {
    if (_ringShown == show) return;
    _ringShown = show;
    SetAllowObjectiveCircleToBeVisible(show);
}

void BringItemsToHeliArea::handOver() {
    if (carriedCount() == 0) {
        showRing(false);
        // The last carried item may vanish in the middle of a hand-over; the timer and the bar
        // must not keep its progress for the next one.
        if (_collectingInProgress) endHandOver();
        return;
    }
    showRing(true);
    // The ring's lit state is tracked even while it is hidden, so a hero who already stands inside
    // starts at once.
    const bool lit = isCircleActive();
    if (lit && !_collectingInProgress) {
        _collectingInProgress = true;
        _collectingItemPassedTime = 0.0f;
    }
    if (!_collectingInProgress) return;
    const float dt = Time::deltaTime();
    const float total = TimeToCollectSingleItem;
    // The upper limit never goes below 0, so a collecting time of zero or less delivers on the
    // first lit frame.
    _collectingItemPassedTime = lit ? std::min(_collectingItemPassedTime + dt, std::max(total, 0.0f))
                                    : std::max(_collectingItemPassedTime - dt, 0.0f);
    if (Image* bar = ItemsCollectingProgressImageRef.get())
        bar->setFillAmount(total > 0.0f ? _collectingItemPassedTime / total : 1.0f);
    // Delivery is tested before the empty timer: with a collecting time of 0 both conditions hold,
    // and the item has to count as delivered.
    if (_collectingItemPassedTime >= total) deliverOne();
    else if (_collectingItemPassedTime <= 0.0f) endHandOver();
}

void BringItemsToHeliArea::endHandOver() {
    _collectingInProgress = false;
    _collectingItemPassedTime = 0.0f;
    if (Image* bar = ItemsCollectingProgressImageRef.get()) bar->setFillAmount(0.0f);
}

void BringItemsToHeliArea::deliverOne() {
    ++_itemsCollected;
    if (CarriedItemsHandler* h = carried()) {
        // The handler hands over its last item that still exists: that one is no longer ours to lose.
        if (GameObject* handed = h->PeekSingleItem())
            for (std::size_t i = 0; i < _items.size(); ++i)
                if (_items[i].get() == handed) _itemStates[i] = ItemState::Delivered;
        h->RemoveSingleItemAndFlyItToTarget(transform()->position(), kDeliveryFlySeconds);
        h->UpdateText("");
    }
    if (HeliObjectivePanelHandler* p = panel()) p->SetProgress(_itemsCollected, _mainObjectiveItemsToCollect);
    // Clears the timer, so each item takes the full time. The ring is hidden too, and the next
    // handOver shows it again if the hero still carries something.
    endHandOver();
    showRing(false);
}

void BringItemsToHeliArea::fail() {
    IsObjectiveFailed(true);
    if (GameObject* view = VirtualCameraFocusObjectiveFailedRef.get()) {
        view->setActive(true);
        // The camera component is enabled as well as its object, since either one may have been
        // left switched off.
        if (auto* camera = view->getComponentInChildren<VirtualCamera>(true)) camera->setEnabled(true);
    }
    if (HeliObjectivePanelHandler* p = panel()) p->HidePanel();
    if (PathToObjectivesArrowsHandler* arrows = pathToObjectivesArrowsHandlerRef.get()) arrows->ResetArrowDelay();
    startCoroutine(flyOffRoutine());
}

// ---------------------------------------------------------------------------------------------
// Completion and the fly-off

void BringItemsToHeliArea::onObjectiveCompleted() {
    // The clean-up and the fly-off start are done for the first completion event only.
    if (_completionHandled) return;
    _completionHandled = true;
    if (PathToObjectivesArrowsHandler* arrows = pathToObjectivesArrowsHandlerRef.get()) arrows->ResetArrowDelay();
    startCoroutine(flyOffRoutine());
    SpawnerUtils::EnemySpawned.removeById(_spawnSubscription);
    _spawnSubscription = 0;
    if (CarriedItemsHandler* h = carried()) h->Hide();
    if (HeliObjectivePanelHandler* p = panel()) p->HidePanel();
    // The carriers first: the registry lists only the actors it has seen start.
    for (const Ref<GameObject>& enemy : _enemiesThatHaveDrop)
        if (GameObject* go = enemy.get())
            if (auto* indicator = go->getComponentInChildren<CarriedItemIndicator>(true)) indicator->Clear();
    if (LevelInfo* info = LevelInfo::Instance())
        for (const ObjectInfo& actor : info->getAliveObjectsInArea(transform()->position(), 1000000.0f))
            if (GameObject* go = actor.obj.get())
                if (auto* indicator = go->getComponentInChildren<CarriedItemIndicator>(true)) indicator->Clear();
    for (const Ref<GameObject>& item : _items)
        if (GameObject* go = item.get()) go->setActive(false);
    for (const Ref<GameObject>& burger : _listOfHamburgerAreaGeneratedObjects) {
        GameObject* go = burger.get();
        if (!go) continue;
        // Brings a running animation to its end before the object is switched off, so it is not
        // left halfway through a move or scale.
        tween::Tweens::complete(go->transform());
        go->setActive(false);
    }
}

// Plays the helicopter's departure in steps: effects at once, the collider off after 2 seconds,
// the dust stopped after 5. Both fail and onObjectiveCompleted start it, so the flag lets only the
// first run through. The references are read again after each wait because the objects may be gone
// by then.
Coroutine BringItemsToHeliArea::flyOffRoutine() {
    if (_flyingOff) co_return;
    _flyingOff = true;
    if (ParticleSystem* dust = HeliDustParticlesRef.get()) dust->play();
    if (Animator* animator = HeliAnimatorRef.get()) animator->setTrigger(FlyOff);
    if (AudioSource* source = HeliAudioSource.get())
        if (AudioClip* clip = HeliFlyOffAudioClip.get()) source->playOneShot(clip);
    co_await waitForSeconds(2.0f);
    if (BoxCollider* body = HeliCollider.get()) body->setEnabled(false);
    co_await waitForSeconds(3.0f);
    if (ParticleSystem* dust = HeliDustParticlesRef.get()) dust->stop();
}

// ---------------------------------------------------------------------------------------------
// The hero and the tracker

void BringItemsToHeliArea::onPlayerDisabled() {
    if (HeliObjectivePanelHandler* p = panel()) p->HidePanel();
}

// After completion the panel stays hidden, even when the hero is enabled again.
void BringItemsToHeliArea::onPlayerEnabled() {
    if (IsObjectiveCompleted()) return;
    if (HeliObjectivePanelHandler* p = panel()) p->ShowPanel();
}

// Combines two yes-or-no facts into an index from 0 to 3: carrying adds 1 and a lit ring adds 2.
// Carrying outside a dark ring gives 1, empty-handed with the ring lit gives 2, and both together
// give 3.
int BringItemsToHeliArea::getTrackerState() {
    return (carriedCount() > 0 ? 1 : 0) + (isCircleActive() ? 2 : 0);
}

void BringItemsToHeliArea::updateTrackerStates(std::vector<std::string>& states) {
    // The keys stand in the order of those indices, so 2 asks the hero to collect first and 3
    // reports the hand-over. The base's three texts are not added, as they would shift the
    // positions.
    for (const char* key : {"OBJECTIVE_BRING_ITEMS", "TUTORIAL_FOLLOW_ARROW", "OBJECTIVE_BRING_ITEMS_COLLECT_FIRST",
                            "OBJECTIVE_BRING_ITEMS_COLLECTING"})
        states.push_back(Localizer::text(key));
}

} // namespace hm::game
