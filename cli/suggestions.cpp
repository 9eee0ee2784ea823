// SPDX-License-Identifier: MIT
#include "cli/suggestions.h"

#include <cstdio>

#include "cli/json.h"
#include "design/code_edition.h"
#include "runtime/format.h"

namespace crackcheck::cli {
namespace {

// Pads UTF-8 text to `width` columns, counting each character as one column.
std::string Pad(const std::string& text, size_t width) {
  size_t columns = 0;
  for (const char ch : text) columns += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return text + std::string(columns < width ? width - columns : 0, ' ');
}

// The checks besides the crack width that the member has on: their columns.
struct Shown {
  bool deflection = false, capacity = false;
  bool axial = false;  // the capacity is Nu, of a member under an axial force
};

// f in mm and f/flim; blank where the check did not run.
std::string DeflectionCells(const Suggestion& s) {
  if (!s.deflection) return std::string(17, ' ');
  return FormatFixed(s.deflection->f, 9, 2) + FormatFixed(s.deflection->f / s.deflection->fLim, 8, 2);
}

// Mu in kN·m (Nu in kN under an axial force) and the demand over it.
std::string CapacityCells(const Suggestion& s) {
  if (!s.capacity) return std::string(17, ' ');
  const CapacityResult& c = *s.capacity;
  const double resistance = AxialCapacity(c) ? c.Nu / 1.0e3 : c.Mu / 1.0e6;
  return FormatFixed(resistance, 9, 1) + FormatFixed(CapacityRatio(c), 8, 2);
}

std::string Rows(const std::vector<Suggestion>& list, Shown shown) {
  std::string text = "   #  bars                   As mm²  as mm  ωmax mm  ωmax/ωlim";
  if (shown.deflection) text += "     f mm  f/flim";
  if (shown.capacity) text += shown.axial ? "    Nu kN  γ0N/Nu" : "  Mu kN·m  γ0M/Mu";
  text += "  n  verdict\n";
  for (size_t i = 0; i < list.size(); ++i) {
    const Suggestion& s = list[i];
    char row[96];
    std::snprintf(row, sizeof row, "%4zu  ", i + 1);
    text += row + Pad(s.bars.Text(), 21);
    text += FormatFixed(s.As, 8, 0) + FormatFixed(s.as, 7, 0) + FormatFixed(s.wMax, 9, 3) +
            FormatFixed(s.wMax / s.wLim, 11, 2);
    if (shown.deflection) text += DeflectionCells(s);
    if (shown.capacity) text += CapacityCells(s);
    // Bars by spacing have no count: their spacing is in the text.
    if (s.bars.BarSpacing() > 0) {
      std::snprintf(row, sizeof row, "%3s  %s\n", "-", VerdictWord(OverallVerdict(s)));
    } else {
      std::snprintf(row, sizeof row, "%3d  %s\n", s.bars.Bars(), VerdictWord(OverallVerdict(s)));
    }
    text += row;
  }
  return text;
}

std::string List(const std::vector<Suggestion>& list) {
  std::string out = "[";
  for (size_t i = 0; i < list.size(); ++i) {
    const Suggestion& s = list[i];
    const auto items = s.bars.Items();
    out += i ? ",{" : "{";
    out += "\"bars\":[" + JsonString(items[0]) + "," + JsonString(items[1]) + "," + JsonString(items[2]) + "]";
    out += ",\"As\":" + std::to_string(s.As) + ",\"as\":" + std::to_string(s.as) + ",\"wMax\":" +
           JsonNumber(s.wMax) + ",\"wLim\":" + JsonNumber(s.wLim) + ",\"rho\":" + JsonNumber(s.rho) +
           ",\"rhoMin\":" + JsonNumber(s.rhoMin) + ",\"verdict\":" + JsonString(VerdictWord(s.verdict));
    // The other checks, only where the member has them on.
    if (s.deflection) {
      out += ",\"deflection\":{\"f\":" + JsonNumber(s.deflection->f) + ",\"fLim\":" + JsonNumber(s.deflection->fLim) +
             ",\"verdict\":" + JsonString(VerdictWord(s.deflection->verdict)) + "}";
    }
    if (s.capacity) {
      const CapacityResult& c = *s.capacity;
      out += AxialCapacity(c) ? ",\"capacity\":{\"Nu\":" + JsonNumber(c.Nu) + ",\"gammaN\":" + JsonNumber(c.gammaN)
                              : ",\"capacity\":{\"Mu\":" + JsonNumber(c.Mu) + ",\"gammaM\":" + JsonNumber(c.gammaM);
      out += ",\"verdict\":" + JsonString(VerdictWord(c.verdict)) + "}";
    }
    out += "}";
  }
  return out + "]";
}

}  // namespace

std::string SuggestionsTable(const FormState& state, const SuggestResult& result) {
  // Every arrangement that meets the filters is checked: the header says so,
  // so that the count never reads as a search given up part way.
  const std::string checked = result.checked == 0   ? "none meets the filters"
                              : result.checked == 1 ? "the 1 that meets the filters checked"
                                                    : "all " + std::to_string(result.checked) +
                                                          " that meet the filters checked";
  std::string text = std::string("Bar arrangements for ") + EditionAt(state.ComboBoxCode).item + " (" +
                     std::to_string(result.candidates) + " arrangements; " + checked + ")\n" +
                     SuggestionBasis(result) + "\n";
  const Shown shown{result.deflection, result.capacity, result.capacity && result.loadCase != Bending};
  if (!result.passing.empty()) return text + Rows(result.passing, shown);
  const bool others = result.deflection || result.capacity;
  text += others ? "No arrangement meets every check" : "No arrangement meets the limit";
  if (result.closest.empty()) {
    if (result.candidates > 0 && result.checked == 0) return text + ", and none meets the filters.\n";
    return text + ", and none could be computed.\n";
  }
  if (others) return text + "; the closest to their limits:\n" + Rows(result.closest, shown);
  return text + Format("; the closest to ωlim = %1.2f mm:\n", {result.closest.front().wLim}) +
         Rows(result.closest, shown);
}

std::string SuggestionsFields(const SuggestResult& result) {
  return "\"suggestions\":" + List(result.passing) + ",\"closest\":" + List(result.closest) +
         ",\"candidates\":" + std::to_string(result.candidates) + ",\"checked\":" + std::to_string(result.checked);
}

std::string SuggestionsJson(const SuggestResult& result) { return "{" + SuggestionsFields(result) + "}"; }

}  // namespace crackcheck::cli
