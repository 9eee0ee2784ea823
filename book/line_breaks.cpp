// SPDX-License-Identifier: MIT
#include "book/line_breaks.h"

#include "book/typeset.h"

namespace crackcheck {

namespace {

bool IsIn(char32_t c, const char32_t* set) {
  for (const char32_t* p = set; *p; ++p) {
    if (*p == c) return true;
  }
  return false;
}

// Marks no line starts with, and marks no line ends with.
bool Closing(char32_t c) { return IsIn(c, U"、，。；：？！）》」』】〕〉〗’”…·％‰,.;:!?)]}%"); }
bool Opening(char32_t c) { return IsIn(c, U"（《「『【〔〈〖‘“([{"); }
// Chinese characters and full-width forms: a line may break on either side of them.
bool Wide(char32_t c) { return c >= 0x2E80 && !(c >= 0xD800 && c <= 0xDFFF); }
bool Digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool UnitStart(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || IsIn(c, U"µμ°℃%‰");
}

// Whether the line may break before text[i] (0 < i < size).
bool BreakBefore(const std::u32string& text, size_t i) {
  // A subscript or a superscript breaks as the character it sets.
  const char32_t a = BaseOf(text[i - 1]), b = BaseOf(text[i]);
  if (Closing(b) || Opening(a) || b == U' ') return false;
  if (a == U' ') {
    size_t p = i - 1;
    while (p > 0 && text[p] == U' ') --p;
    return !(Digit(BaseOf(text[p])) && UnitStart(b));  // "35.8 mm" stays together
  }
  return Wide(a) || Wide(b);
}

void BreakParagraph(const std::u32string& text, double width, const std::function<double(char32_t)>& measure,
                    std::vector<std::u32string>& pieces) {
  // Each character measured once.
  std::vector<double> widths(text.size());
  for (size_t i = 0; i < text.size(); ++i) widths[i] = measure(text[i]);
  const auto advance = [&](size_t i) { return widths[i]; };
  size_t start = 0;
  bool first = true;
  while (start < text.size() || first) {
    if (!first) {
      while (start < text.size() && text[start] == U' ') ++start;
      if (start == text.size()) break;
    }
    first = false;
    // The furthest break that fits, and where the width runs out.
    double used = 0;
    size_t fits = std::u32string::npos, end = start;
    for (; end < text.size(); ++end) {
      if (end > start && BreakBefore(text, end)) {
        size_t last = end;
        while (last > start && text[last - 1] == U' ') --last;
        double trimmed = used;
        for (size_t k = last; k < end; ++k) trimmed -= advance(k);
        if (trimmed <= width + 1e-9 && last > start) fits = end;
      }
      used += advance(end);
      if (used > width + 1e-9 && end > start) break;
    }
    if (end == text.size()) {
      pieces.push_back(text.substr(start));
      return;
    }
    size_t cut = fits;
    if (cut == std::u32string::npos) {
      cut = end;  // nothing to break at: cut the run where it stops fitting
      if (cut > start + 1 && Closing(text[cut])) --cut;
    }
    size_t last = cut;
    while (last > start && text[last - 1] == U' ') --last;
    pieces.push_back(text.substr(start, last - start));
    start = cut;
  }
}

}  // namespace

std::vector<std::u32string> BrokenLines(const std::u32string& line, double width,
                                        const std::function<double(char32_t)>& advance) {
  std::vector<std::u32string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t newline = line.find(U'\n', start);
    BreakParagraph(line.substr(start, newline == std::u32string::npos ? std::u32string::npos : newline - start),
                   width, advance, pieces);
    if (newline == std::u32string::npos) return pieces;
    start = newline + 1;
  }
}

}  // namespace crackcheck
