#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace hm::game {

// Refuses to start the game on a device with less memory than a remotely configured minimum. The
// check runs once per process; the loading screen binds its quit-only popup to
// OnInsufficientMemory.
class DeviceMemoryVerification : public Behaviour {
    HM_COMPONENT(DeviceMemoryVerification)

public:
    // Set on the object: the minimum in force (MB), and whether it wins over the given one.
    int minimumMemoryRequirements = 1600;
    bool forceMemoryRequirements = false;

    int currentDeviceMemorySize = 0;
    bool isRequirementsMet = false;
    bool isRequirementCalculate = false;

    // Raised once when the device has less memory than the minimum.
    Event<> OnInsufficientMemory;

    // The component in the loaded scenes, found on first use and cached.
    static DeviceMemoryVerification* Instance();

    // Tests the device on the first call only; later calls do nothing until CloseApplication.
    void CheckMemoryRequirementsForUserDevice(int memoryReqirementsFromSwrve);
    bool IsRequirementsMet() const { return isRequirementsMet; }
    void CheckDeviceMemorySize();
    void CloseApplication();

protected:
    void onDestroy() override;

private:
    void CalculateRequirements(int minimum);
};

} // namespace hm::game
