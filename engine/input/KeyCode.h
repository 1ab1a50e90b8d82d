#pragma once

namespace hm {

// Keys by their familiar names. Escape is also the phone's back key.
enum class KeyCode {
  None,
  Backspace,
  Tab,
  Return,
  Escape,
  Space,
  Delete,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  UpArrow, DownArrow, RightArrow, LeftArrow,
  Insert, Home, End, PageUp, PageDown,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  KeypadEnter,
  Minus, Equals, Comma, Period, Slash, BackQuote,
  Mouse0, Mouse1, Mouse2,
  Count
};

// "Escape", "F2", "UpArrow"...; "None" for out-of-range values.
const char* keyCodeName(KeyCode k);

}  // namespace hm
