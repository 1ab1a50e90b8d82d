#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace hm::app {

// A scripted press of the command line: at simulated time `atSeconds`, a tap at a screen point or
// on a named object, given to the engine's scripted input like a finger (or the mouse where there
// is no touch screen), so it lands on whatever is on top there.
struct ScriptedTouch {
  float atSeconds = 0;
  // --tap: pixels from the left and from the top of the screen, as in a screenshot.
  bool hasPoint = false;
  Vector2 point;
  // --press: an active object's name, or a path below one ("Popup/Window/OkButton").
  std::string object;
};

// "X,Y@T" (X, Y, T numbers, T >= 0; "@T" may be left out for 0).
bool parseTap(const std::string& text, ScriptedTouch& out, std::string& error);
// "NAME@T" (the last '@' separates the time; "@T" may be left out for 0).
bool parsePress(const std::string& text, ScriptedTouch& out, std::string& error);

// Hands every touch that is due at the current simulated time to the scripted input and removes it
// from `pending`. A press whose object is not there is logged as an error and dropped.
void deliverDueTouches(std::vector<ScriptedTouch>& pending);

}  // namespace hm::app
