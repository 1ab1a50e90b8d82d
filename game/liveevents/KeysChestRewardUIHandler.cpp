/*
 * Loads the key chest on offer, shows its prices against the keys held, and sells it. Load starts
 * a coroutine that waits for a current event, then ReadSwrveConfiguration fetches and checks the
 * four arrays and ProcessChestConfiguration turns the chest level into prices, a chest and the
 * notifications. Changes in key amounts rerun only that last step. ClaimClicked spends the keys
 * and raises the level, and the opening panel's continue action calls Load again for the next
 * offer.
 */
#include "game/liveevents/KeysChestRewardUIHandler.h"

#include <array>

#include "engine/app/Debug.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/ChestsConfig.h"
#include "game/core/GameCurrency.h"
#include "game/core/GameData.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/progression/chests/ChestContentPopupHandler.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {
// Ten entries, so a missing key array still passes the row check with prices 1 to 10.
const std::vector<int> kDefaultKeys{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
} // namespace

void KeysChestRewardUIHandler::awake() {
    if (GameData* gd = GameData::Instance()) {
        gd->KeysAAmountChanged.add(this, &KeysChestRewardUIHandler::onKeysChanged);
        gd->KeysBAmountChanged.add(this, &KeysChestRewardUIHandler::onKeysChanged);
        gd->KeysCAmountChanged.add(this, &KeysChestRewardUIHandler::onKeysChanged);
        _keysSubscribed = true;
    }
}

void KeysChestRewardUIHandler::onDestroy() {
    // Nothing was added if GameData was absent at awake, so there is nothing to remove.
    if (!_keysSubscribed) return;
    if (GameData* gd = GameData::Instance()) {
        gd->KeysAAmountChanged.remove(this, &KeysChestRewardUIHandler::onKeysChanged);
        gd->KeysBAmountChanged.remove(this, &KeysChestRewardUIHandler::onKeysChanged);
        gd->KeysCAmountChanged.remove(this, &KeysChestRewardUIHandler::onKeysChanged);
    }
}

// The tournament request subscription lasts only while the view is enabled, whereas the key
// subscriptions last from awake to destruction.
void KeysChestRewardUIHandler::onEnable() {
    if (LiveEventsController* schedule = LiveEventsController::Instance())
        schedule->onTournamentRequestAction.add(this, &KeysChestRewardUIHandler::Load);
    Load();
}

void KeysChestRewardUIHandler::onDisable() {
    if (LiveEventsController* schedule = LiveEventsController::Instance())
        schedule->onTournamentRequestAction.remove(this, &KeysChestRewardUIHandler::Load);
}

// The wrapper stays hidden until a valid configuration has been read. On an inactive object the
// load ends here, and onEnable calls it again later.
void KeysChestRewardUIHandler::Load() {
    if (GameObject* wrapper = ChestElementsWrapper.get()) wrapper->setActive(false);
    if (!gameObject()->activeInHierarchy()) return;
    // A load still waiting is stopped, so two routines never fill the view together.
    if (_loading.isRunning()) stopCoroutine(_loading);
    _loading = startCoroutine(loadingRoutine());
}

Coroutine KeysChestRewardUIHandler::loadingRoutine() {
    _loadingInProgress = true;
    if (GameObject* circle = LoadingCircle.get()) circle->setActive(true);
    // Checks once a frame, with no time limit, until the schedule has a current event, because the
    // resource name is built from its id.
    while (true) {
        const LiveEventsController* schedule = LiveEventsController::Instance();
        if (schedule && schedule->GetCurrentEvent()) break;
        co_await waitForEndOfFrame();
    }
    // This has to be cleared before processing, since ProcessChestConfiguration returns at once
    // while loading is in progress.
    _loadingInProgress = false;
    ReadSwrveConfiguration();
    ProcessChestConfiguration();
    if (GameObject* circle = LoadingCircle.get()) circle->setActive(false);
}

void KeysChestRewardUIHandler::ReadSwrveConfiguration() {
    _swrveReadFail = false;
    const LiveEventsController* schedule = LiveEventsController::Instance();
    const auto event = schedule ? schedule->GetCurrentEvent() : std::nullopt;
    const std::string resource = "LiveEventKeyChest_" + std::to_string(event ? event->eventId : 0);
    // The fallback has one entry, not ten, so missing chest names fail the size check below,
    // unlike missing key arrays.
    _tokentCurrencyChestNames =
        SWRVE::GetResourceAttributeArray<std::string>(resource, "TokenCurrencyChest", std::vector<std::string>{""});
    _swrveKeysA = SWRVE::GetResourceAttributeArray<int>(resource, "KeysA", kDefaultKeys);
    _swrveKeysB = SWRVE::GetResourceAttributeArray<int>(resource, "KeysB", kDefaultKeys);
    _swrveKeysC = SWRVE::GetResourceAttributeArray<int>(resource, "KeysC", kDefaultKeys);
    std::string suffix;
    // Only the first array of the wrong length is named, and an empty suffix means that all four
    // passed.
    if (_tokentCurrencyChestNames.size() != kRows) suffix = " [Attribute 'TokenCurrencyChest' FAIL] ";
    else if (_swrveKeysA.size() != kRows) suffix = " [Attribute 'KeysA' FAIL] ";
    else if (_swrveKeysB.size() != kRows) suffix = " [Attribute 'KeysB' FAIL] ";
    else if (_swrveKeysC.size() != kRows) suffix = " [Attribute 'KeysC' FAIL] ";
    _swrveReadFail = !suffix.empty();
    _configurationError = suffix;
    if (_swrveReadFail) {
        if (GameObject* wrapper = ChestElementsWrapper.get()) wrapper->setActive(false);
        Debug::logError("KeysChest in Live Events Has Wrong configuration (Resource: " + resource + ")" + suffix);
    } else if (GameObject* wrapper = ChestElementsWrapper.get()) {
        wrapper->setActive(true);
    }
}

void KeysChestRewardUIHandler::ProcessChestConfiguration() {
    // The size check covers a key change that arrives before the first read, when the arrays are
    // still empty. Once KeysA has ten entries, the failure flag vouches for the other arrays.
    if (_swrveReadFail || _loadingInProgress || _swrveKeysA.size() != kRows) return;
    const GameData* gd = GameData::Instance();
    const int level = gd ? gd->getLiveEventChestLevel() : 0;
    const int extra = level - 9;
    // Levels 0 to 9 map straight to rows, negative levels use row 0, and higher levels stay on row
    // 9 with extra counting the steps past it.
    const int row = extra < 1 ? std::max(level, 0) : 9;
    _chestLevel = row;
    auto need = [row, extra](const std::vector<int>& values) {
        const int v = values[static_cast<std::size_t>(row)];
        // Past the table, the last price step is repeated: with prices ending in 9 and 10, level
        // 12 has extra 3 and costs 10 + 3 * (10 - 9) = 13.
        return extra > 0 ? values[9] + extra * (values[9] - values[8]) : v;
    };
    Chest.KeysARequiredAmount = need(_swrveKeysA);
    Chest.KeysBRequiredAmount = need(_swrveKeysB);
    Chest.KeysCRequiredAmount = need(_swrveKeysC);

    const ChestsConfig* chests = ChestsConfig::Instance();
    const TokenCurrencyChest* definition =
        chests ? chests->GetChest(_tokentCurrencyChestNames[static_cast<std::size_t>(row)]) : nullptr;
    if (definition) {
        _offeredChest = std::make_shared<TokenCurrencyChest>(*definition);
        // The multiplier starts at 2 on level 10, the first past the table, and grows by one per
        // level.
        if (extra > 0) _offeredChest->SetRewardsMultiplier(static_cast<float>(level - 8));
        else _offeredChest->ResetRewardsMultiplier();
        Chest.ChestConfig = _offeredChest.get();
        if (Chests3DHandler* models = Chests3DHandlerRef.get()) models->Show(definition->name());
        if (Image* icon = ChestImageRef.get(); icon && !definition->ChestIcon.empty())
            icon->setSprite(SpriteAtlas::get(definition->ChestIcon));
    } else {
        _offeredChest.reset();
        Chest.ChestConfig = nullptr;
        Debug::logWarning("KeysChestRewardUIHandler: the key chest of row " + std::to_string(row) + " (\"" +
                          _tokentCurrencyChestNames[static_cast<std::size_t>(row)] + "\") names no chest definition");
    }

    // Starts true and is cleared by any kind that falls short, so a chest whose prices are all
    // below 1 is claimable at once.
    _chestReadyToClaim = true;
    const std::array<std::pair<GameCurrency, std::pair<int, Text*>>, 3> kinds{{
        {GameCurrency::KEYS_A, {Chest.KeysARequiredAmount, KeyAValueTextRef.get()}},
        {GameCurrency::KEYS_B, {Chest.KeysBRequiredAmount, KeyBValueTextRef.get()}},
        {GameCurrency::KEYS_C, {Chest.KeysCRequiredAmount, KeyCValueTextRef.get()}},
    }};
    for (const auto& [kind, entry] : kinds) {
        const auto [needed, label] = entry;
        if (needed >= 1) {
            const int held = gd ? gd->getKeys(kind) : 0;
            if (label) {
                label->gameObject()->setActive(true);
                label->setText(std::to_string(held) + "/" + std::to_string(needed));
            }
            if (held < needed) _chestReadyToClaim = false;
        } else if (label) {
            label->gameObject()->setActive(false);
        }
    }
    // The info mark is the default and stays on when claiming is disabled. With claiming enabled,
    // one of the two marks shows, depending on readiness.
    if (GameObject* info = InfoNotification.get()) info->setActive(true);
    if (ClaimingEnabled) {
        if (GameObject* claim = ClaimNotification.get()) claim->setActive(_chestReadyToClaim);
        if (GameObject* info = InfoNotification.get()) info->setActive(!_chestReadyToClaim);
    }
}

void KeysChestRewardUIHandler::ClaimClicked() {
    if (!ClaimingEnabled || _loadingInProgress || _swrveReadFail) return;
    GameData* gd = GameData::Instance();
    ChestOpeningPanelHandler* panel = ChestOpeningPanelHandlerRef.get();
    if (_chestReadyToClaim && panel && gd && Chest.ChestConfig) {
        panel->ChestsConfigs = {Chest.ChestConfig};
        // The panel may call back after this view is gone, so the action holds a Ref and checks it
        // before loading.
        Ref<KeysChestRewardUIHandler> self(this);
        panel->ContinueButtonAction = [self] {
            if (KeysChestRewardUIHandler* view = self.get()) view->Load();
        };
        // The prices are read from Chest at each spend and a key change recalculates Chest, so the
        // level is raised only afterwards; raising it first could charge the next row's price.
        if (Chest.KeysARequiredAmount > 0) gd->spendKeys(GameCurrency::KEYS_A, Chest.KeysARequiredAmount);
        if (Chest.KeysBRequiredAmount > 0) gd->spendKeys(GameCurrency::KEYS_B, Chest.KeysBRequiredAmount);
        if (Chest.KeysCRequiredAmount > 0) gd->spendKeys(GameCurrency::KEYS_C, Chest.KeysCRequiredAmount);
        gd->increaseLiveEventChestLevel();
        gd->savePlayerData();
        // The panel is shown last, once its chest and continue action are set.
        panel->gameObject()->setActive(true);
        return;
    }
    // Reached when keys are short, or when the panel, game data or chest definition is missing;
    // nothing has been spent by then.
    if (LiveEventChestPopupHandler* info = LiveEventChestPopupHandlerRef.get()) info->gameObject()->setActive(true);
}

void KeysChestRewardUIHandler::OpenChestContentPopup() {
    ChestContentPopupHandler* popup = ChestContentPopupHandler::Instance();
    if (!popup || !Chest.ChestConfig) return;
    popup->Show(Chest.ChestConfig.get(), false, true, false, true, false);
}

} // namespace hm::game
