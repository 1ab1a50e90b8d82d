#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The live-event chest popup: the chest level, which of the running tournaments give keys, and a
// chests-left counter. The counter is made up from the event's remaining time alone (it falls from
// 10000 at the start to 300 at the end, less the player's chest level) and wobbles a little by
// being recomputed at random moments; the back end holds no such count.
class LiveEventChestPopupHandler : public Behaviour {
    HM_COMPONENT(LiveEventChestPopupHandler)

public:
    static constexpr int kChestsTotal = 10000;

    std::array<Ref<GameObject>, 3> KeyWrappers;
    std::array<Ref<Text>, 3> KeysTextRefs;
    Ref<Text> FakeNumberOfChestsLeftTextRef;
    Ref<GameObject> LoadingIndicator;
    Ref<GameObject> Content;
    Ref<Text> HeaderTextRef;

    // Pops its back-key binding and closes the popup.
    void CloseButtonClick();

    // R / D x 9700 + 300 - L, whole part; none without a current event.
    static std::optional<int> chestsLeft(std::int64_t remaining, std::int64_t duration, int chestLevel);
    bool isLoading() const { return _isLoading; }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void refresh();
    void showLoading();
    void refreshKeysInformation();
    void refreshChestsLeft();

    bool _isLoading = false;
    float _nextChestNumberRefreshTime = 0;

private:
    void subscribe(bool on);
    bool _subscribed = false;
    bool _backBound = false;
};

} // namespace hm::game
