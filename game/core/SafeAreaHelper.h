#pragma once

#include <cstdint>

#include "engine/app/Screen.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace hm::game {

// Keeps screen elements out of notches and rounded corners. The supported phones report the
// whole screen as safe, so the adjustor never has to move anything there.
class SafeAreaHelper {
public:
    enum class AdjustmentType : std::int32_t { None = 0, Strech = 1, ShrinkOneSide = 2, ShrinkBothSides = 3, Move = 4 };

    // Process-wide cache of the safe area, refilled after the screen turns.
    struct ScreenHelper {
        static inline bool IsCached = false;
        static inline ScreenOrientation CachedSafeAreaOrientation = ScreenOrientation::Unknown;
        static inline Rect CachedSafeArea;
        static inline bool NeedsToAdjust = false;

        static bool IsAnyAdjustmentNeeded();
        static Rect SafeArea();
        static void Invalidate() { IsCached = false; }

    private:
        static void fill();
    };

    class SafeAreaAdjustor : public Behaviour {
        HM_COMPONENT(SafeAreaAdjustor)

    public:
        bool ForceYSymetricalAdjustment = false;
        bool ForceXSymetricalAdjustment = false;
        AdjustmentType VerticalAdjustment = AdjustmentType::None;
        AdjustmentType HorizontalAdjustment = AdjustmentType::None;
        Ref<RectTransform> MyTransform;

        void awake() override;
        bool usesFrameUpdates() const override { return false; }
    };
};

} // namespace hm::game
