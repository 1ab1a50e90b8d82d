/*
 * Compares the device's memory with a minimum and keeps the verdict in isRequirementsMet, raising
 * an event on failure. Measuring must come before CalculateRequirements, which reads the stored
 * size; isRequirementCalculate blocks repeats.
 */
#include "game/services/DeviceMemoryVerification.h"

#include <exception>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Engine.h"

namespace hm::game {

namespace {
Ref<DeviceMemoryVerification> g_instance;
}

DeviceMemoryVerification* DeviceMemoryVerification::Instance() {
    // A failed search is not remembered, so the next call looks again.
    if (!g_instance) g_instance = findObjectOfType<DeviceMemoryVerification>(true);
    return g_instance.get();
}

void DeviceMemoryVerification::onDestroy() {
    if (g_instance.get() == this) g_instance = nullptr;
}

void DeviceMemoryVerification::CheckMemoryRequirementsForUserDevice(int memoryReqirementsFromSwrve) {
    if (isRequirementCalculate) return;
    // Set before the work, so a low-memory handler that calls back in here returns at once.
    isRequirementCalculate = true;
    CheckDeviceMemorySize();
    CalculateRequirements(memoryReqirementsFromSwrve);
}

void DeviceMemoryVerification::CheckDeviceMemorySize() { currentDeviceMemorySize = SystemInfo::systemMemorySize(); }

void DeviceMemoryVerification::CalculateRequirements(int minimum) {
    // When forced, the object's own value stands: with 1600 set and 2000 given, 1600 applies.
    // Memory equal to the minimum passes.
    if (!forceMemoryRequirements) minimumMemoryRequirements = minimum;
    const int required = minimumMemoryRequirements;
    if (currentDeviceMemorySize <= 0) {
        // A device that cannot tell its memory is not refused for it.
        Debug::logWarning("The device's memory size is unknown; the memory minimum is not applied");
        isRequirementsMet = true;
    } else if (currentDeviceMemorySize < required) {
        isRequirementsMet = false;
        Debug::logWarning("The device has " + std::to_string(currentDeviceMemorySize) + " MB of memory; the game needs " +
                          std::to_string(required) + " MB");
        // The verdict is already stored, so a handler that throws a standard exception is logged
        // without changing it.
        try {
            OnInsufficientMemory.invoke();
        } catch (const std::exception& e) {
            Debug::logError(std::string("DeviceMemoryVerification: a low-memory handler failed: ") + e.what());
        }
    } else {
        isRequirementsMet = true;
    }
}

void DeviceMemoryVerification::CloseApplication() {
    isRequirementCalculate = false;
    Application::quit();
}

} // namespace hm::game
