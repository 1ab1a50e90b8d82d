#pragma once
#include <initializer_list>
#include <string>

#include "engine/gui/GUIStyle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace hm {

struct GUILayoutOption {
  enum class Type { Width, Height, ExpandWidth, ExpandHeight };
  Type type;
  float value;
};

// Immediate-mode controls placed one after another (downwards, or side by side inside a
// horizontal group). Each Begin needs its End in the same frame; ones left open are closed at the
// end of the frame with a logged warning.
class GUILayout {
 public:
  using Options = std::initializer_list<GUILayoutOption>;
  GUILayout() = delete;

  static GUILayoutOption width(float w) { return {GUILayoutOption::Type::Width, w}; }
  static GUILayoutOption height(float h) { return {GUILayoutOption::Type::Height, h}; }
  static GUILayoutOption expandWidth(bool e) { return {GUILayoutOption::Type::ExpandWidth, e ? 1.0f : 0.0f}; }
  static GUILayoutOption expandHeight(bool e) { return {GUILayoutOption::Type::ExpandHeight, e ? 1.0f : 0.0f}; }

  static void beginArea(const Rect& screenRect);
  static void endArea();
  static void beginHorizontal(Options options = {});
  static void endHorizontal();
  static void beginVertical(Options options = {});
  static void endVertical();
  static Vector2 beginScrollView(Vector2 scrollPosition, Options options = {});
  static void endScrollView();

  static void label(const std::string& text, Options options = {});
  static void label(const std::string& text, const GUIStyle& style, Options options = {});
  static bool button(const std::string& text, Options options = {});
  static bool button(const std::string& text, const GUIStyle& style, Options options = {});
  static std::string textField(const std::string& text, Options options = {});
  static std::string textField(const std::string& text, int maxLength, Options options = {});
  static bool toggle(bool value, const std::string& text, Options options = {});
  static void box(const std::string& text, Options options = {});
  static void space(float pixels);
  static void flexibleSpace();
};

}  // namespace hm
