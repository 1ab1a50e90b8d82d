#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/Chests3DHandler.h"
#include "game/progression/chests/SkillCardDropRateHandler.h"

namespace hm::game {

class ChestOpeningPanelHandler;
class FreeChest;

// What a chest holds, shown before the player buys, claims or earns it: its name and picture, its
// tokens and bonus coins, the chance of each card rarity, and a buy button, a free-chest claim with
// its countdown, or where the chest is found. One per menu.
class ChestContentPopupHandler : public Behaviour {
    HM_COMPONENT(ChestContentPopupHandler)

public:
    static ChestContentPopupHandler* Instance();

    // Whole percentages of the four rarities from their weights, rounded half to even, the epic
    // share taking the rest when the galactic weight is 0 and the galactic share the rest after the
    // other three. None when the weights sum to 0 or less (nothing to show).
    static std::optional<std::array<int, 4>> DropRates(float common, float rare, float epic, float galactic);
    static std::optional<std::array<int, 4>> DropRates(const TokenCurrencyChest& chest);
    // Model name of a chest: live-event chests by the player's chest level (A below 3, B below 6, C).
    static std::string ModelNameFor(const std::string& chestName, int liveEventChestLevel);

    Ref<ChestOpeningPanelHandler> ChestOpeningPanel;
    Ref<GameObject> ContentWrapperRef;
    Ref<Text> XTokensTextRef;
    Ref<GameObject> BonusWrapper;
    Ref<Text> BonusAmountTextRef;
    // COMMON, RARE, EPIC, GALACTIC; the galactic one shows only with a share above 0.
    std::vector<Ref<SkillCardDropRateHandler>> SkillCards;
    Ref<GameObject> OptionalSection;
    Ref<Text> ChestNameTextRef;
    Ref<Text> GemsCostText;
    Ref<Button> BuyButton;
    Ref<Button> ClaimButton;
    Ref<GameObject> ClaimButtonWatchAdIcon;
    Ref<Text> ClaimButtonTextRef;
    Ref<GameObject> WatchAdWrapper;
    Ref<GameObject> WatchAdIcon;
    Ref<GameObject> WatchAdHeader;
    Ref<::hm::game::LightweightMaskTimer> LightweightMaskTimer;
    Ref<Text> CanBeFoundInTextRef;
    Color CanBeFoundInTextColor{1.0f, 0.84f, 0.31f, 1};
    Ref<Button> GoToButtonRef;
    // The plain picture (the chest's icon) when no chest model is shown.
    Ref<Image> Chest3DImage;
    Ref<Chests3DHandler> Chests3DHandlerRef;
    Ref<Chests3DHandler> ChestsAdditional3DHandlerRef;

    bool IsBuyButtonVisible = false;
    bool IsAdFeatureVisible = false;

    void Show(TokenCurrencyChest* chest, bool showBuyButton, bool use3dChests, bool showLocationInfo,
              bool dontDisable3dChestOnClose, bool useAdditional3dChests);
    // The free-chest form.
    void ShowFreeChest(TokenCurrencyChest* chest, int freeChestSlot, FreeChest* freeChest);
    void ShowContent(TokenCurrencyChest* chest, bool showBuyButton, bool freeChestFeature, int freeChestSlot,
                     FreeChest* freeChest, bool use3dChests, bool showLocationInfo, bool dontDisable3dChestOnClose,
                     bool useAdditional3dChests);
    void Close();
    void BuyButtonClicked();
    void ClaimButtonClicked();
    void GotoClicked();

    bool isOpen() const;
    TokenCurrencyChest* shownChest() const { return _tokenCurrencyChest.get(); }
    // One refresh of the free-chest part (the popup does it every half second).
    void refreshFreeChest();

protected:
    void awake() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine freeChestRoutine();
    Chests3DHandler* viewer() const;

    Ref<TokenCurrencyChest> _tokenCurrencyChest;
    CoroutineHandle _freeChestRoutine;
    int _freeChestSlot = -1;
    Ref<FreeChest> _freechest;
    bool _use3dChests = false;
    bool _showLocationInfo = false;
    bool _dontDisable3dChestOnClose = false;
    bool _useAdditional3dChests = false;
    std::string xTokensLockitId;
};

} // namespace hm::game

// Completes the types referred to above (they refer back to this one).
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/chests/FreeChest.h"
