#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "game/core/Debug.h"

namespace hm {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class Canvas;
class Material;
} // namespace hm

namespace hm::game {

// The game's shared static utilities: the game clock on which every calendar timer runs (free
// chests, offers, live events, notifications), the game's own small random generator and random
// picks over the engine's generator, the time and number texts shown to the player, searches over
// object trees, the native dialog, and store and platform queries.
class Utils {
public:
    Utils() = delete;

    static constexpr std::int64_t DAY_IN_SECONDS = 86400;
    static constexpr float FORCE_VERY_LOW = 200;
    static constexpr float FORCE_LOW = 500;
    static constexpr float FORCE_MEDIUM = 1000;
    static constexpr float FORCE_HIGH = 2000;
    static constexpr float FORCE_VERY_HIGH = 5000;
    static constexpr int GROUP_SIZE_LARGE = 20;
    static constexpr int GROUP_SIZE_MEDIUM = 10;
    static constexpr int GROUP_SIZE_SMALL = 5;
    static constexpr int GROUP_SIZE_TINY = 2;
    static constexpr float STAGGER_DURATION = 0.2f;
    // Where the store keeps its cache of purchase receipts, inside the data folder.
    static constexpr const char* kPurchaseCacheFolder = "/PurchaseCache";

    // A moment in UTC, whole seconds.
    using DateTime = std::chrono::sys_seconds;

    // ---- the game clock ----
    // Seconds since 1970 UTC by the back end's clock, held at the last value read while the back
    // end confirmed its time. Without a confirmation so far in this process the first value read
    // is held (0 is never held). In GameData's local-time mode: the device's local wall clock.
    static std::int64_t getSystemTimestamp();
    // The device's local wall-clock date and time (its time-zone offset included) as seconds
    // since 1970.
    static std::int64_t getLocalTimestamp();
    // The game clock minus the profile's player time difference.
    static std::int64_t getPlayerTimestamp();
    static DateTime getDateTimeFromTimestamp(std::int64_t timestamp);
    // The back end's current server time, without the holding rule.
    static DateTime GetGTMActualTime();
    // A timestamp as the device's culture writes a date and time ("3/7/2024 2:05:09 PM" in en-US).
    static std::string dateTimeText(std::int64_t timestamp);

    // Where the clock reads the server time; the back-end client unless a test sets its own.
    struct ServerClock {
        std::function<std::uint64_t(bool ensureTimeIsActual)> getServerTime;
        std::function<bool()> isTimeActual;
    };
    static void setServerClockForTests(ServerClock clock);
    // Forgets the held value and any test clock (a new process as far as the clock goes).
    static void resetGameClockForTests();
    static std::int64_t heldTimestampForTests();

    // ---- the game's own random generator (a 32-bit LCG; seeded from the game time when 0) ----
    static void setRandomSeed(std::uint32_t seed);
    static int random(int range);
    static float random(float range);
    static float random(float min, float max);

    // ---- random picks over the engine's generator ----
    static int WeightedRandom(std::span<const int> weights);
    static int WeightedRandom(const std::vector<int>& weights) { return WeightedRandom(std::span<const int>(weights)); }
    static int PickRandomIndex(const std::vector<float>& frequenciesList);
    static float SmoothedRandomDeviation(float mean, float deviation, int smoothing);
    // An element at a uniform index. An empty list gives a default value and logs an error.
    template <class T>
    static T RandomEntry(const std::vector<T>& list) {
        if (list.empty()) {
            Debug::logError("Utils.RandomEntry: the list is empty; a default value stands in");
            return T{};
        }
        return list[static_cast<std::size_t>(randomIndex(static_cast<int>(list.size())))];
    }
    template <class T>
    static T randomFromArray(std::span<const T> array) {
        if (array.empty()) {
            Debug::logError("Utils.randomFromArray: the array is empty; a default value stands in");
            return T{};
        }
        return array[static_cast<std::size_t>(randomIndex(static_cast<int>(array.size())))];
    }
    template <class T>
    static T randomFromArray(const std::vector<T>& array) {
        return randomFromArray(std::span<const T>(array));
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (std::size_t n = list.size(); n >= 2; --n) {
            auto j = static_cast<std::size_t>(randomIndex(static_cast<int>(n)));
            std::swap(list[j], list[n - 1]);
        }
    }
    template <class T>
    static void Swap(std::vector<T>& list, int index_a, int index_b) {
        const int n = static_cast<int>(list.size());
        if (index_a < 0 || index_b < 0 || index_a >= n || index_b >= n) {
            Debug::logError("Utils.Swap: index " + std::to_string(index_a) + " or " + std::to_string(index_b) +
                            " is outside a list of " + std::to_string(n));
            return;
        }
        std::swap(list[static_cast<std::size_t>(index_a)], list[static_cast<std::size_t>(index_b)]);
    }

    // ---- time and number texts ----
    static std::string timeInSecondsToMS(std::int64_t time);
    static std::string timeInSecondsToHMS(std::int64_t time, bool skipZeroHour);
    static std::string timeInSecondsToDHMS(std::int64_t time, int NumberOfSignificants, bool HideZeroDays);
    static int secondsPartofHMS(std::int64_t time);
    static std::string formatTime(float timeSeconds, bool zeroesInFront);
    static std::string formatThousands(std::int64_t value);

    // ---- other texts and numbers ----
    static std::string PruneLineEnds(const std::string& text);
    static std::string ReplaceFirst(const std::string& text, const std::string& search, const std::string& replace);
    static std::int64_t VersionStringToLong(const std::string& version);
    static std::vector<int> getArrayOfIntsFromString(const std::string& text);
    static float roundFloat(float value, float precision);
    static float ScaleValue(float x, float a, float b, float c, float d);
    static float DeltaLerp();
    static float UnscaledDeltaLerp();
    static Color ChangeAlpha(Color color, float a);
    // Rounds to a multiple of quantization: a remainder of half the step or more goes up (away
    // from zero), less goes down.
    static int Quantize(int value, int quantization);
    template <class T>
    static bool isInArray(const T& value, std::span<const T> array) {
        for (const T& v : array)
            if (v == value) return true;
        return false;
    }
    template <class T>
    static bool isInArray(const T& value, const std::vector<T>& array) {
        return isInArray(value, std::span<const T>(array));
    }

    // ---- geometry (ground plane x-z, up +y) ----
    static Vector3 v2To3(Vector2 v) { return {v.x, 0, v.y}; }
    static Vector2 v3To2(Vector3 v) { return {v.x, v.z}; }
    static bool Intersect(const Rect& a, const Rect& b);
    // points + 1 positions clockwise from straight ahead (+z), the last repeating the first.
    static std::vector<Vector3> getCirclePoints(Vector3 center, float radius, int points);
    static bool isWorldPointOnScreen(Vector3 point);
    static GameObject* FindClosestObjectWithTag(Vector3 position, const std::string& tag);
    template <class T>
    static T* getClosestFromArray(const std::vector<T*>& objects, Vector3 position) {
        T* best = nullptr;
        float bestDistance = 0;
        for (T* c : objects) {
            if (!c || !c->gameObject()) continue;
            float d = distanceTo(c->gameObject(), position);
            if (!best || d < bestDistance) {
                best = c;
                bestDistance = d;
            }
        }
        return best;
    }

    // ---- object trees (depth first, a child before its own children) ----
    static void setTag(GameObject* object, const std::string& tag);
    static void SetLayer(GameObject* object, int layer);
    static Canvas* findParentCanvas(GameObject* object);
    static GameObject* findGameObjectRecursively(GameObject* parent, const std::string& name);
    static GameObject* findGameObjectWithTagRecursively(GameObject* parent, const std::string& tag);
    template <class T>
    static T* getComponentInInactiveChildren(GameObject* parent) {
        if (!parent) return nullptr;
        for (const auto& child : parent->children()) {
            if (T* c = child->getComponent<T>()) return c;
            if (T* c = getComponentInInactiveChildren<T>(child.get())) return c;
        }
        return nullptr;
    }
    static void RemoveChildren(GameObject* object);
    static void HideChildrenByName(GameObject* object, const std::string& name);
    static void Initialize(GameObject* object);
    static void SetUIMaterial(GameObject* object, const std::shared_ptr<Material>& material);
    static void SetUIMaterial(GameObject* object, const std::shared_ptr<Material>& material,
                              const std::shared_ptr<Material>& textMaterial);
    static AudioSource* add2DAudioSource(GameObject* object, AudioMixerGroup* group, AudioClip* clip, bool looped);
    // A routine for the caller to start: after `delay` seconds of scaled time sets the object's
    // active state (nothing when the object is gone by then).
    static Coroutine SetActiveAfterDelay(Ref<GameObject> object, float delay, bool value);
    static void FixTapSwipeProblem();

    // ---- native dialog ----
    static bool isNativePopupShowing();
    static void showNativePopup(const std::string& title, const std::string& message,
                                const std::string& singleButtonText, std::function<void()> singleButtonAction,
                                std::function<void()> dismissAction);
    static void showNativePopup(const std::string& title, const std::string& message,
                                const std::string& firstButtonText, const std::string& secondButtonText,
                                std::function<void()> firstButtonAction, std::function<void()> secondButtonAction,
                                std::function<void()> dismissAction);

    // ---- platform and store ----
    enum class AppStore : int { NotSpecified = 0, GooglePlay = 1 };
    // The Android API level; 0 where there is no Android (desktop, headless), unless a device is
    // posed with SetSDKLevelOverride.
    static int GetSDKLevel();
    // A level to report instead of the device's (tests posing as an old phone); negative clears.
    static void SetSDKLevelOverride(int level);
    static AppStore GetCurrentAppStore() { return AppStore::GooglePlay; }
    static std::string GetCurrentStoreName() { return "google"; }
    // The analytics SDK exists and holds at least one downloaded remote-configuration resource.
    static bool isSwrveInitializedAndDownloadedResources();
    // The quit behind the quit buttons of blocking error popups: the session-end event, the
    // analytics shut-down, then the application quits.
    static void ForceQuit();
    // Drops the store's purchase cache so that the next store start restores every purchase again,
    // then restarts the store when the shop is initialised.
    static void repeatAutoRestore();

    // Runs the trials on the state in order until one returns true. A trial that throws is logged
    // (an information line: a trial that cannot work on this device is expected, not a fault) and
    // the next one runs.
    template <class State>
    static void SequencedTrials(State& state, const std::vector<std::function<bool(State&)>>& trials) {
        for (const auto& trial : trials) {
            try {
                if (trial(state)) return;
            } catch (const std::exception& e) {
                Debug::log(std::string("SequencedTrials EXC (don't worry): ") + e.what());
            } catch (...) {
                Debug::log("SequencedTrials EXC (don't worry): unknown exception");
            }
        }
    }

private:
    // An engine integer in [0, count).
    static int randomIndex(int count);
    static float distanceTo(const GameObject* object, Vector3 position);
};

} // namespace hm::game
