/*
 * Splits marked-up text into styled runs in one left-to-right scan. parse() holds the current
 * style and a stack of open tags, each with the style to return to. An accepted tag changes the
 * style and disappears from the text; a rejected one stays as text. strip() joins the runs of the
 * same parser, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>

namespace hm {

namespace {

enum class TagKind { Bold, Italic, Color, Size };

// Holds the whole style from before the tag, so closing red nested in blue gives blue again, not
// the base colour.
struct OpenTag {
  TagKind kind;
  RichTextStyle before;
};

std::string lower(std::string_view s) {
  std::string out(s);
  // tolower() is undefined for negative values, which a plain char can hold for non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trimQuotes(std::string_view v) {
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
    return v.substr(1, v.size() - 2);
  return v;
}

std::optional<Color> parseColorValue(std::string_view v) {
  v = trimQuotes(v);
  if (!v.empty() && v.front() == '#') return Color::fromHex(v);
  // Lowered first because namedColor() compares exactly; RED is accepted this way.
  return RichText::namedColor(lower(v));
}

std::optional<int> parseSize(std::string_view v) {
  v = trimQuotes(v);
  int n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  // The number must use up the whole value, so 12px is refused, and must lie in 1..1000.
  if (ec != std::errc() || p != v.data() + v.size() || n <= 0 || n > 1000) return std::nullopt;
  return n;
}

}  // namespace

std::optional<Color> RichText::namedColor(std::string_view name) {
  struct Named {
    const char* name;
    unsigned rgba;
  };
  static const Named kColors[] = {
      {"aqua", 0x00ffffff},      {"black", 0x000000ff},  {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
      {"cyan", 0x00ffffff},      {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
      {"grey", 0x808080ff},      {"gray", 0x808080ff},   {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
      {"magenta", 0xff00ffff},   {"maroon", 0x800000ff}, {"navy", 0x000080ff},      {"olive", 0x808000ff},
      {"orange", 0xffa500ff},    {"purple", 0x800080ff}, {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
      {"teal", 0x008080ff},      {"white", 0xffffffff},  {"yellow", 0xffff00ff},
  };
  // The packed value has red in the top byte and alpha in the lowest: orange, 0xffa500ff, unpacks
  // to 255, 165, 0, 255.
  for (const auto& c : kColors)
    if (name == c.name)
      return Color::fromRGBA255(static_cast<float>((c.rgba >> 24) & 0xff), static_cast<float>((c.rgba >> 16) & 0xff),
                                static_cast<float>((c.rgba >> 8) & 0xff), static_cast<float>(c.rgba & 0xff));
  return std::nullopt;
}

std::vector<RichTextRun> RichText::parse(std::string_view text, const RichTextStyle& base) {
  std::vector<RichTextRun> runs;
  std::vector<OpenTag> open;
  RichTextStyle style = base;
  // Merging matters because styles come back: text on either side of an empty bold pair ends up in
  // one run, as does a rejected '<' with the text around it.
  auto emit = [&](std::string_view piece) {
    if (piece.empty()) return;
    if (!runs.empty() && runs.back().style == style)
      runs.back().text.append(piece);
    else
      runs.push_back({std::string(piece), style});
  };

  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      const size_t next = text.find('<', i);
      const size_t end = next == std::string_view::npos ? text.size() : next;
      emit(text.substr(i, end - i));
      i = end;
      continue;
    }
    // The first '>' ends the candidate, even inside quotes. A stray '<' may therefore swallow the
    // start of a real tag; the candidate is then refused and the scan resumes one character on,
    // where the real tag is found.
    const size_t close = text.find('>', i + 1);
    // A '<' that starts no well-formed tag is plain text.
    if (close == std::string_view::npos) {
      emit(text.substr(i));
      break;
    }
    const std::string_view body = text.substr(i + 1, close - i - 1);
    const bool closing = !body.empty() && body.front() == '/';
    const std::string_view inner = closing ? body.substr(1) : body;
    const size_t eq = inner.find('=');
    // Spaces are not trimmed, so a name with a space before it matches no tag.
    const std::string name = lower(eq == std::string_view::npos ? inner : inner.substr(0, eq));
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : inner.substr(eq + 1);

    std::optional<TagKind> kind;
    if (name == "b") kind = TagKind::Bold;
    else if (name == "i") kind = TagKind::Italic;
    else if (name == "color") kind = TagKind::Color;
    else if (name == "size") kind = TagKind::Size;

    bool accepted = false;
    // A closing tag carrying '=' fits neither branch and stays text.
    if (kind && closing && eq == std::string_view::npos) {
      // Only the innermost tag can close: with italic opened inside bold, a closing bold tag is
      // text until italic is closed.
      if (!open.empty() && open.back().kind == *kind) {
        style = open.back().before;
        open.pop_back();
        accepted = true;
      }
    } else if (kind && !closing) {
      // Changes go into a copy, so a tag that is refused leaves the current style alone.
      RichTextStyle next = style;
      switch (*kind) {
        case TagKind::Bold:
          // Bold and italic take no value; one with '=' is refused.
          accepted = eq == std::string_view::npos;
          next.bold = true;
          break;
        case TagKind::Italic:
          accepted = eq == std::string_view::npos;
          next.italic = true;
          break;
        case TagKind::Color:
          if (auto c = parseColorValue(value)) {
            next.color = *c;
            accepted = true;
          }
          break;
        case TagKind::Size:
          if (auto s = parseSize(value)) {
            next.size = *s;
            accepted = true;
          }
          break;
      }
      if (accepted) {
        // The old style is pushed before it is replaced, as it is what the closing tag restores.
        open.push_back({*kind, style});
        style = next;
      }
    }
    if (accepted) {
      i = close + 1;
    } else {
      // Not a tag we know: the '<' is text and scanning goes on right after it, so a real tag
      // inside ("<<b>x</b>") still works.
      emit(text.substr(i, 1));
      i += 1;
    }
  }
  return runs;
}

std::string RichText::strip(std::string_view text) {
  std::string out;
  for (const auto& r : parse(text)) out += r.text;
  return out;
}

}  // namespace hm
