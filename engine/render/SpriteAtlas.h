#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace hm {

// The game's pictures, drawn by the engine: each sprite is a coloured shape with a short label,
// packed into atlas pages. The names, shapes, colours and labels come from content/art/
// sprites.json; a name not listed there still gets a picture (a rounded tile in a colour taken
// from the name, with its initials), so every sprite the game asks for shows something.
// Sprites are drawn on first request and kept for the whole process.
class SpriteAtlas {
 public:
  static constexpr int kCellSize = 64;
  static constexpr int kPageSize = 1024;

  // Never null; an empty name is logged and gives the plain white sprite.
  static std::shared_ptr<Sprite> get(const std::string& name);
  static bool isListed(const std::string& name);
  static std::vector<std::string> listedNames();
  // A plain white square, for tinted panels and bars.
  static std::shared_ptr<Sprite> white();
  static size_t pageCount();
  static std::shared_ptr<Texture2D> page(size_t index);
  // Forgets every sprite and reads the list again (tests, reloading art).
  static void reload();
};

}  // namespace hm
