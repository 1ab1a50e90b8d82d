/*
 * Shows the three key counts held by GameData. awake subscribes one handler per key kind, each
 * handler reads its count afresh, and onEnable refreshes all three labels.
 */
#include "game/liveevents/ChestKeysHandler.h"

#include <string>

#include "game/core/GameCurrency.h"
#include "game/core/GameData.h"

namespace hm::game {

namespace {
// Without a label or GameData the text stays as it is.
void show(const Ref<Text>& label, const char* prefix, GameCurrency kind) {
    const GameData* gd = GameData::Instance();
    if (Text* t = label.get(); t && gd) t->setText(prefix + std::to_string(gd->getKeys(kind)));
}
} // namespace

void ChestKeysHandler::awake() {
    if (GameData* gd = GameData::Instance()) {
        gd->KeysAAmountChanged.add(this, &ChestKeysHandler::showA);
        gd->KeysBAmountChanged.add(this, &ChestKeysHandler::showB);
        gd->KeysCAmountChanged.add(this, &ChestKeysHandler::showC);
        _subscribed = true;
    }
}

void ChestKeysHandler::onEnable() {
    showA(0);
    showB(0);
    showC(0);
}

void ChestKeysHandler::onDestroy() {
    // Handlers are removed only if awake added them, and GameData is looked up again because it
    // may be gone by now.
    if (!_subscribed) return;
    if (GameData* gd = GameData::Instance()) {
        gd->KeysAAmountChanged.remove(this, &ChestKeysHandler::showA);
        gd->KeysBAmountChanged.remove(this, &ChestKeysHandler::showB);
        gd->KeysCAmountChanged.remove(this, &ChestKeysHandler::showC);
    }
}

// The argument is ignored and the count read from GameData, which is why onEnable can pass 0.
void ChestKeysHandler::showA(int) { show(KeysAValue, "A:", GameCurrency::KEYS_A); }
void ChestKeysHandler::showB(int) { show(KeysBValue, "B: ", GameCurrency::KEYS_B); }
void ChestKeysHandler::showC(int) { show(KeysCValue, "C: ", GameCurrency::KEYS_C); }

} // namespace hm::game
