#include "engine/gui/GUIUtility.h"

#include <SDL.h>

#include "engine/app/Debug.h"

namespace hm {

namespace {
std::string& localBuffer() {
  static std::string b;
  return b;
}
bool sdlClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

std::string GUIUtility::systemCopyBuffer() {
  if (sdlClipboard()) {
    char* t = SDL_GetClipboardText();
    if (t) {
      std::string s(t);
      SDL_free(t);
      // A display without a clipboard (offscreen runs) reads back empty: the local copy stands in.
      if (!s.empty() || localBuffer().empty()) return s;
    }
  }
  return localBuffer();
}

void GUIUtility::setSystemCopyBuffer(const std::string& text) {
  localBuffer() = text;
  if (sdlClipboard() && SDL_SetClipboardText(text.c_str()) != 0)
    Debug::logWarning(std::string("Clipboard: SDL refused the text: ") + SDL_GetError());
}

}  // namespace hm
