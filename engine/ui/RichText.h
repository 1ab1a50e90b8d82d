#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace hm {

struct RichTextStyle {
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
  std::optional<int> size;
  friend bool operator==(const RichTextStyle& a, const RichTextStyle& b) {
    return a.bold == b.bold && a.italic == b.italic && a.size == b.size && a.color.has_value() == b.color.has_value() &&
           (!a.color || (*a.color == *b.color && a.color->a == b.color->a));
  }
};

struct RichTextRun {
  std::string text;
  RichTextStyle style;
};

// Markup for labels: <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA> (also #RGB, #RGBA and colour
// names such as red), <size=N>, each closed by its </tag>; tags nest. Anything else that looks like
// a tag (an unknown name, a bad value, a closing tag that does not close the innermost open one)
// stays as text. Tags left open run to the end.
class RichText {
 public:
  RichText() = delete;
  // Runs of text with their style, in order; adjacent runs with equal styles are merged.
  static std::vector<RichTextRun> parse(std::string_view text, const RichTextStyle& base = {});
  // The text without its markup.
  static std::string strip(std::string_view text);
  // A colour name the tags accept (lower case), or nullopt.
  static std::optional<Color> namedColor(std::string_view name);
};

}  // namespace hm
