// SPDX-License-Identifier: MIT
// The book's token rules for subscripts and superscripts, a table of sheet
// lines and the runs they are set in, and the page layout's placing of them.
#include "book/typeset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/book_pages.h"

namespace crackcheck {
namespace {

using R = TypesetRun;
constexpr Script N = Script::Normal, Sub = Script::Sub, Sup = Script::Super;

TEST(Typeset, RunsOfASheetLine) {
  struct Case {
    std::u32string line;
    bool symbols;
    std::vector<TypesetRun> runs;
  };
  const std::vector<Case> cases = {
      // A symbol's letters after the first are its subscript.
      {U"ωmax ＝ 0.213 mm", true, {{U"ω", N}, {U"max", Sub}, {U" ＝ 0.213 mm", N}}},
      {U"ρte ＝ As / Ate", true, {{U"ρ", N}, {U"te", Sub}, {U" ＝ A", N}, {U"s", Sub}, {U" / A", N}, {U"te", Sub}}},
      {U"h0 ＝ h - as", true, {{U"h", N}, {U"0", Sub}, {U" ＝ h - a", N}, {U"s", Sub}}},
      // A prime stays on the baseline after the subscript; the sum's sign is no letter.
      {U"bf′×hf′", true, {{U"b", N}, {U"f", Sub}, {U"′×h", N}, {U"f", Sub}, {U"′", N}}},
      {U"Σni di²", true, {{U"Σn", N}, {U"i", Sub}, {U" d", N}, {U"i", Sub}, {U"2", Sup}}},
      // Superscripts: ², the user character U+E010, ⁻⁹.
      {U"942 mm²", true, {{U"942 mm", N}, {U"2", Sup}}},
      {U"kN·m\uE010", true, {{U"kN·m", N}, {U"2", Sup}}},
      {U"×10⁻⁹", true, {{U"×10", N}, {U"-9", Sup}}},
      // Only a symbol standing apart: not inside a word or a number, not a word of its own table.
      {U"mm Asx 2As max", true, {{U"mm Asx 2As max", N}}},
      // A Greek letter starts a symbol after a number or another symbol.
      {U"6αEρ/(1+3.5γf′)", true, {{U"6α", N}, {U"E", Sub}, {U"ρ/(1+3.5γ", N}, {U"f", Sub}, {U"′)", N}}},
      {U"ψ ＝ 1.1 - 0.65 × ftk", true, {{U"ψ ＝ 1.1 - 0.65 × f", N}, {U"tk", Sub}}},
      {U"flim ＝ l0/200", true, {{U"f", N}, {U"lim", Sub}, {U" ＝ l", N}, {U"0", Sub}, {U"/200", N}}},
      // The established report's plain lines: only the superscript two.
      {U"ωmax ＝ αcr * ψ", false, {{U"ωmax ＝ αcr * ψ", N}}},
      {U"As = 942 mm\uE010 ×10⁻⁹", false, {{U"As = 942 mm", N}, {U"2", Sup}, {U" ×10⁻⁹", N}}},
      {U"", true, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypesetRuns(c.line, c.symbols), c.runs) << std::string(c.line.begin(), c.line.end()).size();
  }
}

// Tagged characters read back as their script and their character.
TEST(Typeset, TaggedCharactersReadBack) {
  const std::u32string tagged = Tagged({{U"ω", N}, {U"max", Sub}, {U"2", Sup}});
  ASSERT_EQ(tagged.size(), 5u);
  EXPECT_EQ(ScriptOf(tagged[0]), N);
  EXPECT_EQ(BaseOf(tagged[0]), U'ω');
  EXPECT_EQ(ScriptOf(tagged[1]), Sub);
  EXPECT_EQ(BaseOf(tagged[3]), U'x');
  EXPECT_EQ(ScriptOf(tagged[4]), Sup);
  EXPECT_EQ(BaseOf(tagged[4]), U'2');
}

// On the page: ω at 10 pt on the baseline, "max" at 6.5 pt lowered 1.5 pt
// right after it, then the rest at 10 pt; ω carries the symbol's text for a
// reader, "max" closes it.
TEST(Typeset, SubscriptsSetSmallerAndLowered) {
  BookPage page;
  SetText(page, Tagged(TypesetRuns(U"ωmax ＝ 1", true)), 100, 200, 10);
  ASSERT_EQ(page.items.size(), 3u);
  EXPECT_EQ(page.items[0].text, U"ω");
  EXPECT_EQ(page.items[0].size, 10);
  EXPECT_EQ(page.items[0].actualText, U"ωmax");
  EXPECT_EQ(page.items[1].text, U"max");
  EXPECT_DOUBLE_EQ(page.items[1].size, 6.5);
  EXPECT_DOUBLE_EQ(page.items[1].rise, -1.5);
  EXPECT_TRUE(page.items[1].endsSpan);
  EXPECT_DOUBLE_EQ(page.items[1].x, 100 + BookAdvance(U'ω', 10));
  EXPECT_DOUBLE_EQ(page.items[2].x, page.items[1].x + TextWidth(U"max", 6.5));
  EXPECT_EQ(page.items[2].rise, 0);
  EXPECT_TRUE(page.items[2].actualText.empty());
}

}  // namespace
}  // namespace crackcheck
