#include "game/presentation/CurrencyGameplayHandler.h"

#include <string>

#include "game/core/GameData.h"

namespace hm::game {

void CurrencyGameplayHandler::onEnable() {
    if (GameData* gd = GameData::Instance(); gd && !_subscribed) {
        Event<int>& changed = currency == Currency::Gems ? gd->GemsAmountChanged : gd->RevivesAmountChanged;
        changed.add(this, &CurrencyGameplayHandler::onAmountChanged);
        _subscribed = true;
    }
    refresh();
}

void CurrencyGameplayHandler::onDisable() {
    if (GameData* gd = GameData::Instance(); gd && _subscribed) {
        Event<int>& changed = currency == Currency::Gems ? gd->GemsAmountChanged : gd->RevivesAmountChanged;
        changed.remove(this, &CurrencyGameplayHandler::onAmountChanged);
    }
    _subscribed = false;
}

void CurrencyGameplayHandler::onAmountChanged(int delta) {
    (void)delta;
    refresh();
}

void CurrencyGameplayHandler::refresh() {
    GameData* gd = GameData::Instance();
    _shown = !gd ? 0 : currency == Currency::Gems ? gd->getGems() : gd->getUsableRevives();
    if (label) label->setText(std::to_string(_shown));
}

} // namespace hm::game
