#pragma once

namespace hm {
class GameObject;
class RectTransform;

// Runs layout: sizes are calculated bottom-up (children before parents), then set top-down, the
// horizontal axis first. The UI pass lays out every layout root once per frame (after tweens,
// before drawing); forceRebuildLayoutImmediate does it at once for code that needs current sizes.
class LayoutRebuilder {
 public:
  LayoutRebuilder() = delete;
  // Layout runs every frame anyway; this only records that the caller expects it.
  static void markLayoutForRebuild(RectTransform* rect);
  // Lays out `rect` and its controlled subtree now.
  static void forceRebuildLayoutImmediate(RectTransform* rect);
  // The topmost rect whose layout controls `rect` (walking up through parents with layout groups).
  static RectTransform* layoutRootOf(RectTransform* rect);
  // An object whose layout nobody above controls, but which controls something itself.
  static bool isLayoutRoot(const GameObject* go);
  // What layout makes of one object's live (enabled, not being destroyed) components, in one
  // look at them: a controller lets it root a layout, a group takes its children's layouts.
  struct Kinds {
    bool controller = false;
    bool group = false;
  };
  static Kinds kindsOf(const GameObject* go);
  static int rebuildCount();

 private:
  static void calculate(RectTransform* rect, int axis);
  static void control(RectTransform* rect, int axis);
};

}  // namespace hm
