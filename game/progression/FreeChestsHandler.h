#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/ProfileRecords.h"

namespace hm::game {

class FreeChest;
class MenuNavigationBar;
class ChestContentPopupHandler;

// The shop's two free chests: the two saved records with the time each opens, the waits that grow
// with every chest given, and the notification for the nearest one. The menu starts them once the
// daily-reward tutorial is behind the player (or as that tutorial starts).
class FreeChestsHandler : public Behaviour {
    HM_COMPONENT(FreeChestsHandler)

public:
    static constexpr const char* kDefaultSpawnTimes = "5,15,30,60,240";

    Ref<MenuNavigationBar> menuNavigationBar;
    // The two slot views; index = slot.
    std::vector<Ref<FreeChest>> FreeChests;
    Color readyChestMaterial{1, 1, 1, 1};
    Color grayedChestMaterial{0.45f, 0.47f, 0.5f, 1};
    Ref<ChestContentPopupHandler> ChestContentPopup;

    void InitFreeChests();
    // Replaces opened records with new timed ones; true when any was replaced.
    bool Refresh();
    FreeChestData CreateNewChest();
    // Seconds a new record waits when `counter` records were made before it.
    int GetTimeInterval(int counter) const;
    void ScheduleNotifications();

    // Minutes from a comma list of whole numbers (blanks allowed around each); none when any part
    // is not a whole number or the list is empty.
    static std::optional<std::vector<int>> parseSpawnTimes(const std::string& text);
    const std::vector<int>& spawnTimes() const { return _spawnTimes; }
    // The records are ready for the slots (InitFreeChests has run).
    bool isInitialized() const { return !_spawnTimes.empty(); }
    int initCount() const { return _initCount; }
    // The delay of the last ready notification asked for (0: none was).
    std::int64_t scheduledNotificationDelay() const { return _scheduledDelay; }

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void readSpawnTimes();

    std::vector<int> _spawnTimes;
    int _initCount = 0;
    std::int64_t _scheduledDelay = 0;
};

} // namespace hm::game

// Completes the types referred to above (they refer back to this one).
#include "game/menus/navigation/MenuNavigationBar.h"
#include "game/progression/chests/ChestContentPopupHandler.h"
#include "game/progression/chests/FreeChest.h"
