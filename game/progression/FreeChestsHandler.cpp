/*
 * Keeps a small set of timed chest records in the saved profile. InitFreeChests has to run first,
 * because it reads the list of waits the other methods depend on; it then fills a new profile,
 * binds the slot views and asks for the ready notification. Refresh swaps opened records for new
 * ones, whose wait comes from the count of chests made so far, then saves and reschedules. It runs
 * again when the component is enabled or disabled.
 */
#include "game/progression/FreeChestsHandler.h"

#include <chrono>

#include "engine/app/Debug.h"
#include "engine/text/Strings.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/menus/navigation/MenuNavigationBar.h"
#include "game/progression/chests/FreeChest.h"
#include "game/services/LocalPushNotificationIds.h"
#include "game/services/PushNotificationsManager.h"
#include "game/services/SWRVE.h"
#include "game/shop/ShopManager.h"

namespace hm::game {

std::optional<std::vector<int>> FreeChestsHandler::parseSpawnTimes(const std::string& text) {
    std::vector<int> minutes;
    for (const std::string& part : Strings::split(text, ',')) {
        const std::string trimmed = Strings::trim(part);
        if (trimmed.empty()) return std::nullopt;
        std::size_t used = 0;
        long value = 0;
        try {
            value = std::stol(trimmed, &used);
        } catch (...) {
            return std::nullopt;
        }
        // std::stol reads "15x" as 15 and reports 2 used characters out of 3, so the length check
        // rejects it. The upper limit keeps minutes * 60 within an int: 1000000 gives 60000000.
        if (used != trimmed.size() || value < 0 || value > 1000000) return std::nullopt;
        minutes.push_back(static_cast<int>(value));
    }
    if (minutes.empty()) return std::nullopt;
    return minutes;
}

void FreeChestsHandler::readSpawnTimes() {
    const std::string remote = SWRVE::GetResourceAttribute<std::string>("FreeChests", "SpawnTimes", kDefaultSpawnTimes);
    if (auto parsed = parseSpawnTimes(remote)) {
        _spawnTimes = std::move(*parsed);
        return;
    }
    Debug::logError("FreeChests: \"SpawnTimes\" is not a list of whole minutes (\"" + remote +
                    "\"); the default list is used");
    // Dereferenced without a check, so kDefaultSpawnTimes must itself stay a list that
    // parseSpawnTimes accepts.
    _spawnTimes = *parseSpawnTimes(kDefaultSpawnTimes);
}

int FreeChestsHandler::GetTimeInterval(int counter) const {
    if (_spawnTimes.empty()) return 0;
    const std::size_t index = counter < 0 ? 0 : static_cast<std::size_t>(counter);
    // Past the end the last wait repeats: with the default list, counter 0 gives 5 * 60 = 300 s,
    // and counter 4 or more gives 240 * 60 = 14400 s.
    const int minutes = index < _spawnTimes.size() ? _spawnTimes[index] : _spawnTimes.back();
    return minutes * 60;
}

FreeChestData FreeChestsHandler::CreateNewChest() {
    GameData* gd = GameData::Instance();
    const int made = gd ? gd->GetTotalFreeChests() : 0;
    // The count is read before it is raised, so the first chest of a profile uses entry 0 of the
    // list.
    FreeChestData chest(Utils::getSystemTimestamp() + GetTimeInterval(made));
    if (gd) gd->IncreaseTotalFreeChests();
    return chest;
}

void FreeChestsHandler::InitFreeChests() {
    ++_initCount;
    readSpawnTimes();
    GameData* gd = GameData::Instance();
    if (!gd || !gd->getPlayerData()) return;
    std::vector<FreeChestData>& records = gd->GetFreeChests();
    // A new profile holds two placeholder records due at 0; no chest was ever timed for it, so the
    // player gets the two first waits instead of two chests at once.
    if (records.size() <= 1 || gd->GetTotalFreeChests() == 0) {
        records.clear();
        for (int i = 0; i < PlayerData::NUMBER_OF_FREE_CHESTS; ++i) records.push_back(CreateNewChest());
        gd->savePlayerData();
    }
    // Refresh schedules by itself when it replaces a record, so this covers only the case where it
    // did not.
    if (!Refresh()) ScheduleNotifications();
    for (std::size_t i = 0; i < FreeChests.size(); ++i)
        if (FreeChest* slot = FreeChests[i].get()) slot->bindRecord(static_cast<int>(i));
}

bool FreeChestsHandler::Refresh() {
    GameData* gd = GameData::Instance();
    // onEnable can come before InitFreeChests. With no waits read yet a new record would be due at
    // once, so opened ones are left alone until then.
    if (!gd || !gd->getPlayerData() || _spawnTimes.empty()) return false;
    std::vector<FreeChestData>& records = gd->GetFreeChests();
    bool replaced = false;
    for (std::size_t i = 0; i < records.size() && i < static_cast<std::size_t>(PlayerData::NUMBER_OF_FREE_CHESTS); ++i) {
        if (!records[i].isOpened) continue;
        records[i] = CreateNewChest();
        replaced = true;
        if (i < FreeChests.size())
            if (FreeChest* slot = FreeChests[i].get()) slot->bindRecord(static_cast<int>(i));
    }
    if (!replaced) return false;
    gd->savePlayerData();
    ScheduleNotifications();
    return true;
}

void FreeChestsHandler::ScheduleNotifications() {
    GameData* gd = GameData::Instance();
    const std::int64_t s = gd ? gd->GetClosestFreeChestInSeconds() : 0;
    // Zero or less leaves no wait to announce, and _scheduledDelay keeps its earlier value.
    if (s <= 0) return;
    _scheduledDelay = s;
    if (MenuNavigationBar* bar = menuNavigationBar.get()) bar->ScheduleUpdateNotifications(static_cast<float>(s + 1));
    if (PushNotificationsManager* notifications = PushNotificationsManager::Instance())
        notifications->ScheduleLocalNotification(LocalPushNotificationIds::NOTIFY_CHEST, std::chrono::seconds(s),
                                                 "Hollowmarch", Localizer::text("MESSAGE_24"));
}

void FreeChestsHandler::onEnable() {
    Refresh();
    // The shop's screen is where the store is wanted: a store that did not start tries again.
    if (ShopManager* shop = ShopManager::Instance(); shop && !shop->IsInitialized()) shop->ForceShopInitialize();
}

void FreeChestsHandler::onDisable() {
    if (GameData::Instance()) Refresh();
}

} // namespace hm::game
