#pragma once
#include <string>

namespace hm {

// Helpers of the immediate-mode GUI that the rest of the UI uses too.
class GUIUtility {
 public:
  GUIUtility() = delete;
  // The system clipboard (through SDL while a window runs; a process-wide buffer otherwise).
  static std::string systemCopyBuffer();
  static void setSystemCopyBuffer(const std::string& text);
};

}  // namespace hm
