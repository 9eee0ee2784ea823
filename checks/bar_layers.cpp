// SPDX-License-Identifier: MIT
#include "checks/bar_layers.h"

#include <algorithm>
#include <functional>

#include "design/code_edition.h"
#include "design/form_items.h"
#include "design/read_input.h"

namespace crackcheck {
namespace {

// Σd + (n − 1) × clear of the first n bars.
double RowWidth(const std::vector<int32_t>& bars, size_t from, size_t to, double clear) {
  double width = 0;
  for (size_t i = from; i < to; ++i) width += bars[i];
  return to > from ? width + static_cast<double>(to - from - 1) * clear : 0;
}

// One row's bars at y: the two largest at the corners, the rest evenly
// between them, each corner bar c + d/2 off its side face.
void PlaceRow(const std::vector<int32_t>& bars, size_t from, size_t to, double y, const DesignData& d,
              BarLayout& layout) {
  const size_t n = to - from;
  if (n == 0) return;
  std::vector<int32_t> ordered(n);
  ordered.front() = bars[from];
  if (n > 1) ordered.back() = bars[from + 1];
  for (size_t i = 2; i < n; ++i) ordered[i - 1] = bars[from + i];
  const double c = std::max(d.c, 0);
  const double left = -d.b / 2.0 + c + bars[from] / 2.0, right = d.b / 2.0 - c - bars[from] / 2.0;
  for (size_t i = 0; i < n; ++i) {
    const double x = n == 1 ? 0 : left + (right - left) * static_cast<double>(i) / static_cast<double>(n - 1);
    layout.bars.push_back({x, y, ordered[i]});
  }
}

}  // namespace

// A cantilever's bars, and those of a section marked as a support or the
// root of a cantilever, are at the top: their moment is negative.
bool TensionBarsOnTop(const DesignData& d) {
  const DeflectionInputs& in = d.deflectionInputs;
  return (in.check && in.support != nullptr && in.support->cantilever) || TensionAtTop(d.position);
}

BarLayout LayOutTensionBars(const DesignData& d) {
  BarLayout layout;
  layout.onTop = TensionBarsOnTop(d);
  if (d.loadCase == AxialTension) return layout;
  std::vector<int32_t> bars;
  for (int g = 0; g < 3; ++g) {
    if (d.barSpacing[g] > 0) return layout;
    for (int32_t i = 0; i < d.barCount[g]; ++i) bars.push_back(d.barDiameter[g]);
  }
  if (bars.empty()) return layout;
  std::stable_sort(bars.begin(), bars.end(), std::greater<int32_t>());
  const double dmax = bars.front();
  const double c = std::max(d.c, 0);
  layout.clear = layout.onTop ? std::max(30.0, 1.5 * dmax) : std::max(25.0, dmax);
  layout.layerClear = std::max(25.0, dmax);
  layout.available = d.b - 2 * c;
  layout.oneRowWidth = RowWidth(bars, 0, bars.size(), layout.clear);
  size_t lower = bars.size();
  if (layout.oneRowWidth <= layout.available) {
    layout.rows = 1;
  } else {
    // The lower row as full as it takes, leaving two bars or more above.
    lower = 0;
    while (lower < bars.size() && RowWidth(bars, 0, lower + 1, layout.clear) <= layout.available) ++lower;
    if (bars.size() - lower < 2 && lower > 2) lower = bars.size() - 2;
    layout.rows = 2;
    layout.fits = lower >= 1 && RowWidth(bars, lower, bars.size(), layout.clear) <= layout.available;
    if (lower == 0) lower = 1;
  }
  const double y1 = c + bars.front() / 2.0;
  PlaceRow(bars, 0, lower, y1, d, layout);
  if (lower < bars.size())
    PlaceRow(bars, lower, bars.size(), c + dmax + layout.layerClear + bars[lower] / 2.0, d, layout);
  long double area = 0, moment = 0;
  for (const LaidBar& bar : layout.bars) {
    area += BarArea(bar.diameter);
    moment += BarArea(bar.diameter) * bar.y;
  }
  layout.as = static_cast<double>(moment / area);
  return layout;
}

}  // namespace crackcheck
