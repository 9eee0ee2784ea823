// SPDX-License-Identifier: MIT
#include "book/typeset.h"

#include <algorithm>
#include <iterator>

#include "runtime/report_text.h"

namespace crackcheck {
namespace {

// The symbols of the clauses whose letters after the first are a subscript,
// as the sheets write them.
const char32_t* const kSymbols[] = {
    U"αcr", U"αE", U"σsq", U"σsk", U"σs", U"ρte", U"ρmin", U"ftk", U"ft", U"fy", U"fyk", U"fc", U"fck",
    U"h0", U"hf", U"bf", U"Es", U"Ec", U"deq", U"di", U"ni", U"νi", U"cs", U"Bs", U"flim", U"ωmax", U"ωlim",
    U"Mq", U"Mk", U"Mu", U"Nq", U"Nk", U"Nu", U"As", U"as", U"Ate", U"γf", U"l0", U"e0", U"ei", U"ys", U"yc", U"ηs",
};

// Letters and digits that make a symbol (Σ is the sum's sign, not a letter).
bool Greek(char32_t c) { return c >= 0x391 && c <= 0x3C9 && c != 0x3A3; }
bool LatinOrDigit(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}
bool SymbolCharacter(char32_t c) { return LatinOrDigit(c) || Greek(c); }

// A symbol starts at a Greek letter wherever it stands (6αEρ is 6, αE and
// ρ; 3.5γf′ is 3.5 and γf′), at a Latin letter after none of these.
bool StartsSymbol(const std::u32string& line, size_t i) {
  return Greek(line[i]) || (LatinOrDigit(line[i]) && (i == 0 || !SymbolCharacter(line[i - 1])));
}

// A superscript character as the digit or sign it raises, or 0.
char32_t Raised(char32_t c) {
  switch (c) {
    case 0xB2: return U'2';
    case 0xB3: return U'3';
    case 0xB9: return U'1';
    case 0x2070: return U'0';
    case 0x207B: return U'-';
    default: break;
  }
  if (c == UserCharAAB1CodePoint) return U'2';
  if (c >= 0x2074 && c <= 0x2079) return U'4' + (c - 0x2074);
  return 0;
}

bool IsSymbol(const std::u32string& token) {
  return std::any_of(std::begin(kSymbols), std::end(kSymbols), [&](const char32_t* s) { return token == s; });
}

void Append(std::vector<TypesetRun>& runs, char32_t c, Script script) {
  if (runs.empty() || runs.back().script != script) runs.push_back({U"", script});
  runs.back().text += c;
}

}  // namespace

std::vector<TypesetRun> TypesetRuns(const std::u32string& line, bool symbols) {
  std::vector<TypesetRun> runs;
  for (size_t i = 0; i < line.size();) {
    const char32_t c = line[i];
    const char32_t raised = Raised(c);
    if (raised != 0 && (symbols || c == 0xB2 || c == UserCharAAB1CodePoint)) {
      Append(runs, raised, Script::Super);
      ++i;
      continue;
    }
    if (symbols && StartsSymbol(line, i)) {
      // The letter, then the Latin letters and digits after it.
      size_t end = i + 1;
      while (end < line.size() && LatinOrDigit(line[end])) ++end;
      const std::u32string token = line.substr(i, end - i);
      if (IsSymbol(token)) {
        Append(runs, token[0], Script::Normal);
        for (size_t k = 1; k < token.size(); ++k) Append(runs, token[k], Script::Sub);
      } else {
        for (const char32_t t : token) Append(runs, t, Script::Normal);
      }
      i = end;
      continue;
    }
    Append(runs, c, Script::Normal);
    ++i;
  }
  return runs;
}

constexpr char32_t kSubPlane = 0xF0000, kSuperPlane = 0x100000;

std::u32string Tagged(const std::vector<TypesetRun>& runs) {
  std::u32string out;
  for (const TypesetRun& run : runs) {
    for (const char32_t c : run.text) {
      const bool tags = c < 0x10000 && run.script != Script::Normal;
      out += tags ? (run.script == Script::Sub ? kSubPlane : kSuperPlane) + c : c;
    }
  }
  return out;
}

Script ScriptOf(char32_t c) {
  if (c >= kSuperPlane && c < kSuperPlane + 0x10000) return Script::Super;
  if (c >= kSubPlane && c < kSubPlane + 0x10000) return Script::Sub;
  return Script::Normal;
}

char32_t BaseOf(char32_t c) { return ScriptOf(c) == Script::Normal ? c : c & 0xFFFF; }

}  // namespace crackcheck
