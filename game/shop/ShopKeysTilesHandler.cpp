/*
 * Keeps three key counters up to date and folds the tile away while live events are locked. Change
 * events subscribed in start lead to refreshCounts. ShowOrHideDependingOnRank compares the unlock
 * state with _hidden and moves the neighbours when the two disagree, so _hidden also records
 * whether the gap is closed at the moment.
 */
#include "game/shop/ShopKeysTilesHandler.h"

#include <string>

#include "game/core/GameCurrency.h"
#include "game/core/GameData.h"

namespace hm::game {

void ShopKeysTilesHandler::awake() {
    auto* own = dynamic_cast<RectTransform*>(transform());
    // A tile 200 wide gives a shift of 220 with the margin. A transform that is no RectTransform
    // counts as width 0.
    _movementWidth = (own ? own->sizeDelta().x : 0) + kMargin;
    if (!CanvasGroupRef) CanvasGroupRef = getComponent<CanvasGroup>();
}

void ShopKeysTilesHandler::start() {
    GameData* gd = GameData::Instance();
    // The flag prevents a double subscription and tells onDestroy whether there is something to
    // remove.
    if (!gd || _registered) return;
    gd->KeysAAmountChanged.add(this, &ShopKeysTilesHandler::onKeysChanged);
    gd->KeysBAmountChanged.add(this, &ShopKeysTilesHandler::onKeysChanged);
    gd->KeysCAmountChanged.add(this, &ShopKeysTilesHandler::onKeysChanged);
    _registered = true;
    // The events report changes, so the present amounts are written once by hand.
    refreshCounts();
}

void ShopKeysTilesHandler::onDestroy() {
    if (!_registered) return;
    if (GameData* gd = GameData::Instance()) {
        gd->KeysAAmountChanged.remove(this, &ShopKeysTilesHandler::onKeysChanged);
        gd->KeysBAmountChanged.remove(this, &ShopKeysTilesHandler::onKeysChanged);
        gd->KeysCAmountChanged.remove(this, &ShopKeysTilesHandler::onKeysChanged);
    }
    _registered = false;
}

void ShopKeysTilesHandler::onEnable() {
    CanvasGroup* group = CanvasGroupRef.get();
    if (_hidden || _disableByDesigner) {
        if (group) {
            group->setAlpha(0);
            group->interactable = false;
            group->blocksRaycasts = false;
        }
        return;
    }
    if (group) group->setAlpha(1);
    refreshCounts();
}

void ShopKeysTilesHandler::refreshCounts() {
    const GameData* gd = GameData::Instance();
    if (!gd) return;
    if (Text* a = KeyAValueTextRef.get()) a->setText(std::to_string(gd->getKeys(GameCurrency::KEYS_A)));
    if (Text* b = KeyBValueTextRef.get()) b->setText(std::to_string(gd->getKeys(GameCurrency::KEYS_B)));
    if (Text* c = KeyCValueTextRef.get()) c->setText(std::to_string(gd->getKeys(GameCurrency::KEYS_C)));
}

void ShopKeysTilesHandler::ShowOrHideDependingOnRank() {
    // The designer's flag wins over the unlock state. The gap closes on the first call, and later
    // calls return because _hidden stays true.
    if (_disableByDesigner) {
        if (_hidden) return;
        _hidden = true;
        moveOtherElements(-1);
        setTransparency(0);
        return;
    }
    const GameData* gd = GameData::Instance();
    const bool unlocked = gd && gd->AreEventsUnlocked();
    // Neighbours move on a change of state alone; shifting them at each show of the panel would
    // add up. A missing GameData counts as locked.
    if (!unlocked && !_hidden) {
        _hidden = true;
        moveOtherElements(-1);
    } else if (unlocked && _hidden) {
        _hidden = false;
        moveOtherElements(+1);
    }
    setTransparency(_hidden ? 0.0f : 1.0f);
}

void ShopKeysTilesHandler::setTransparency(float alpha) {
    if (CanvasGroup* group = CanvasGroupRef.get()) {
        group->setAlpha(alpha);
        // A hidden tile must not take the taps meant for the tile that closed up over it.
        group->interactable = alpha > 0;
        group->blocksRaycasts = alpha > 0;
    }
    if (alpha > 0) refreshCounts();
}

void ShopKeysTilesHandler::moveOtherElements(float direction) {
    // Zero is the width before awake has run, so the tile is measured here if the panel's call
    // comes first.
    if (_movementWidth <= 0) awake();
    const float shift = direction * _movementWidth;
    for (const Ref<RectTransform>& element : ElementsToMove)
        if (RectTransform* r = element.get()) {
            const Vector3 p = r->localPosition();
            r->setLocalPosition({p.x + shift, p.y, p.z});
        }
    // The scroll range follows the tiles: closing a gap of 220 takes content 2000 wide down to
    // 1780.
    if (RectTransform* content = ScrollContent.get())
        content->setSizeDelta(Vector2(content->sizeDelta().x + shift, content->sizeDelta().y));
}

void ShopKeysTilesHandler::OpenHint() {
    if (GameObject* hint = Hint.get()) hint->setActive(true);
}

} // namespace hm::game
