#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/liveevents/KeysRewardChest.h"
#include "game/progression/LiveEventChestPopupHandler.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/chests/Chests3DHandler.h"

namespace hm::game {

// The live event's key chest in the menu: the keys that tournaments pay (A, B, C) buy it, at
// prices by the player's live-event chest level from the remote "LiveEventKeyChest_" + event id
// (four arrays of ten: chest names and keys A, B and C). Each claim raises the chest level, which
// offers the next row; past the table the prices grow linearly and the chest pays more.
class KeysChestRewardUIHandler : public Behaviour {
    HM_COMPONENT(KeysChestRewardUIHandler)

public:
    static constexpr int kRows = 10;

    bool ClaimingEnabled = true;
    Ref<Chests3DHandler> Chests3DHandlerRef;
    // Without a 3D display: the offered chest's icon.
    Ref<Image> ChestImageRef;
    Ref<Text> KeyAValueTextRef;
    Ref<Text> KeyBValueTextRef;
    Ref<Text> KeyCValueTextRef;
    Ref<LiveEventChestPopupHandler> LiveEventChestPopupHandlerRef;
    Ref<ChestOpeningPanelHandler> ChestOpeningPanelHandlerRef;
    Ref<GameObject> InfoNotification;
    Ref<GameObject> ClaimNotification;
    Ref<GameObject> ChestElementsWrapper;
    Ref<GameObject> LoadingCircle;
    KeysRewardChest Chest;

    void Load();
    void ReadSwrveConfiguration();
    void ProcessChestConfiguration();
    void ClaimClicked();
    void OpenChestContentPopup();

    bool chestReadyToClaim() const { return _chestReadyToClaim; }
    bool configurationFailed() const { return _swrveReadFail; }
    // The failing attribute's mark of the last unusable configuration (" [Attribute 'KeysB' FAIL] ").
    const std::string& configurationError() const { return _configurationError; }
    bool loadingInProgress() const { return _loadingInProgress; }
    int chestLevelRow() const { return _chestLevel; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine loadingRoutine();
    void onKeysChanged(int) { ProcessChestConfiguration(); }

    bool _chestReadyToClaim = true;
    bool _swrveReadFail = false;
    bool _loadingInProgress = false;
    bool _keysSubscribed = false;
    std::vector<std::string> _tokentCurrencyChestNames;
    std::vector<int> _swrveKeysA;
    std::vector<int> _swrveKeysB;
    std::vector<int> _swrveKeysC;
    int _chestLevel = 0;
    std::string _configurationError;
    // The chest on offer is this view's own copy of its definition: a multiplier past the table
    // must not reach the chests other screens give from the same definition.
    std::shared_ptr<TokenCurrencyChest> _offeredChest;
    CoroutineHandle _loading;
};

} // namespace hm::game
