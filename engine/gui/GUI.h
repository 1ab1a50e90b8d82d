#pragma once
#include <memory>
#include <string>

#include "engine/gui/GUIStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace hm {
class Texture;

// Immediate-mode controls for developer panels, called from onGUI. Rects are GUI pixels with the
// origin at the top left, transformed by matrix() (scale and offset); inside a scroll view they are
// relative to its content. Controls are told apart by call order, so keep it the same every frame.
// Headless runs work the same (see GuiSystem).
class GUI {
 public:
  GUI() = delete;

  // Tint of everything drawn after it (the alpha too).
  static Color color();
  static void setColor(Color c);
  static Color backgroundColor();
  static void setBackgroundColor(Color c);
  static bool enabled();
  static void setEnabled(bool v);
  static Matrix4x4 matrix();
  static void setMatrix(const Matrix4x4& m);
  static GUISkin& skin();

  static void label(const Rect& position, const std::string& text);
  static void label(const Rect& position, const std::string& text, const GUIStyle& style);
  // True in the frame the button is clicked (released over it).
  static bool button(const Rect& position, const std::string& text);
  static bool button(const Rect& position, const std::string& text, const GUIStyle& style);
  // Returns the text as edited this frame; maxLength (characters) 0 means no limit.
  static std::string textField(const Rect& position, const std::string& text, int maxLength = 0);
  static std::string textField(const Rect& position, const std::string& text, const GUIStyle& style);
  static bool toggle(const Rect& position, bool value, const std::string& text);
  static void box(const Rect& position, const std::string& text);
  // Fills the rect with the texture tinted by color() (textures the GUI cannot sample, and the
  // white texture, fill with the tint alone: veils).
  static void drawTexture(const Rect& position, const Texture* texture);
  static void drawTexture(const Rect& position, const std::shared_ptr<Texture>& texture) {
    drawTexture(position, texture.get());
  }
  // A scrolled region showing viewRect's worth of content; returns the scroll position.
  static Vector2 beginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect);
  static void endScrollView();

  // Screen pixels (top-left origin) of a GUI rect: the matrix and the current scroll view applied.
  static Rect toScreen(const Rect& position);
  static float fontScale(const GUIStyle& style);
};

}  // namespace hm
