/*
 * Runs markup strings through RichText::parse and RichText::strip and checks which tags take
 * effect and which stay as text. The parsed runs are flattened by describe into short strings, so
 * a table row can list what it expects, and a difference in text, style or number of runs shows up
 * in one vector comparison.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace hm {
namespace {

// A compact picture of a run: its text and style, e.g. "b|x", "i|y", "c=ff0000ff|z", "s=20|w".
std::string describe(const RichTextRun& r) {
  // Marks go in the fixed order b, i, c=, s= with no separator, whatever the nesting in the input,
  // so bold inside size 30 reads bs=30.
  std::string d;
  if (r.style.bold) d += "b";
  if (r.style.italic) d += "i";
  if (r.style.color) d += "c=" + r.style.color->toHexRGBA();
  if (r.style.size) d += "s=" + std::to_string(*r.style.size);
  return d + "|" + r.text;
}

struct RichCase {
  const char* input;
  std::vector<std::string> runs;
};

void PrintTo(const RichCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

class RichTextParsing : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParsing, GivesTheStyledRuns) {
  std::vector<std::string> got;
  for (const auto& r : RichText::parse(GetParam().input)) got.push_back(describe(r));
  EXPECT_EQ(got, GetParam().runs) << GetParam().input;
}

// Six-digit colours come out with alpha FF. A rejected opening tag opens nothing, so its closing
// tag is text too. Where b and i are closed in the wrong order, the closing b meets an open i and
// joins the text as part of the same run; the closing i then works, and no text is left for a bold
// run.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParsing,
    ::testing::Values(
        RichCase{"plain", {"|plain"}},
        RichCase{"a <b>bold</b> word", {"|a ", "b|bold", "| word"}},
        RichCase{"<i>it</i>", {"i|it"}},
        RichCase{"<color=#FF0000>red</color>", {"c=FF0000FF|red"}},
        RichCase{"<color=#00FF0080>half</color>", {"c=00FF0080|half"}},
        RichCase{"<color=red>named</color>", {"c=FF0000FF|named"}},
        RichCase{"<size=20>big</size>", {"s=20|big"}},
        RichCase{"<b>x<i>y<color=#0000FF>z</color></i></b>w", {"b|x", "bi|y", "bic=0000FFFF|z", "|w"}},
        RichCase{"<size=30><b>A</b></size>B", {"bs=30|A", "|B"}},
        RichCase{"<B>upper</B>", {"b|upper"}},
        // Unknown or malformed tags stay as text.
        RichCase{"<u>under</u>", {"|<u>under</u>"}},
        RichCase{"a < b and c > d", {"|a < b and c > d"}},
        RichCase{"<color=#GG0000>bad</color>", {"|<color=#GG0000>bad</color>"}},
        RichCase{"<color=nope>x</color>", {"|<color=nope>x</color>"}},
        RichCase{"<size=-3>x</size>", {"|<size=-3>x</size>"}},
        RichCase{"<b=1>x</b>", {"|<b=1>x</b>"}},
        RichCase{"1 <3 you", {"|1 <3 you"}},
        RichCase{"unclosed <", {"|unclosed <"}},
        // A closing tag that does not close the innermost open one is text; open tags run on.
        RichCase{"<b><i>x</b></i>", {"bi|x</b>"}},
        RichCase{"stray</b> close", {"|stray</b> close"}},
        RichCase{"<b>open to the end", {"b|open to the end"}},
        RichCase{"<<b>x</b>", {"|<", "b|x"}}));

TEST(RichText, StripRemovesOnlyRealTags) {
  // The u pair is not a known tag, so it is kept along with the text inside it.
  EXPECT_EQ(RichText::strip("<b>Score:</b> <color=#FFD700>120</color> <u>x</u>"), "Score: 120 <u>x</u>");
  EXPECT_EQ(RichText::strip(""), "");
}

}  // namespace
}  // namespace hm
