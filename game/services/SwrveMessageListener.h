#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "platform/analytics/AnalyticsSDK.h"

namespace hm::game {

// Shows the in-app message canvas while the analytics SDK shows a message, and gives the device
// back key to the message meanwhile: its back action closes the message and hands the key back to
// whatever had it before.
class SwrveMessageListener : public platform::AnalyticsSDK::MessageListener {
public:
    explicit SwrveMessageListener(GameObject* canvas) : canvas_(canvas) {}

    void onShow() override;
    void onShowing() override {}
    void onDismiss() override;

    // The back action this listener installs (equal to any other made for it).
    Callback<> backAction() { return Callback<>(this, &SwrveMessageListener::onBackButton); }
    const Callback<>& prevBackButton() const { return prevBackButton_; }

private:
    void onBackButton();
    void setCanvasVisible(bool visible);

    Ref<GameObject> canvas_;
    Callback<> prevBackButton_;
};

} // namespace hm::game
