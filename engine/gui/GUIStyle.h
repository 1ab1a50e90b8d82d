#pragma once
#include "engine/math/Color.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

namespace hm {

struct GUIStyleState {
  Color textColor = Color::white();
};

// How an immediate-mode GUI element looks. Copied from the skin's and then adjusted.
struct GUIStyle {
  int fontSize = 0;  // 0: the skin's default size
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  GUIStyleState normal;
};

struct GUISkin {
  GUIStyle label;
  GUIStyle button;
  GUIStyle textField;
  GUIStyle toggle;
  GUIStyle box;
  GUISkin() {
    button.alignment = TextAnchor::MiddleCenter;
    box.alignment = TextAnchor::UpperCenter;
    label.wordWrap = true;
  }
};

}  // namespace hm
