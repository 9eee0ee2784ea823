// SPDX-License-Identifier: MIT
#include "sketch/section_outline.h"

#include <algorithm>

#include "design/section.h"
#include "runtime/arith.h"

namespace crackcheck {

SectionOutline ComputeSectionOutline(const SketchInputs& inputs, DesignData& data) {
  // A flange the type lacks is drawn as wide as the web; the extent is the
  // widest width present or the height. Any other type leaves the extent at 0.
  int32_t extent = 0;
  if (const auto flanges = FlangesOf(inputs.sectionType)) {
    if (!flanges->bottom) data.bfBottom = data.b;
    if (!flanges->top) data.bfTop = data.b;
    int32_t width = data.b;
    if (flanges->top) width = data.bfTop;
    if (flanges->bottom) width = flanges->top ? std::max(data.bfTop, data.bfBottom) : data.bfBottom;
    extent = std::max(width, data.h);
  }

  const double scale = StoreDouble(Div(inputs.width * 0.7L, extent));
  const long double half = data.h / 2.0L;
  auto H = [&](int32_t d) { return (d / 2.0L) * scale; };
  auto F = [&](int32_t f) { return (half - f) * scale; };
  auto at = [](long double x, long double y) { return SketchPoint{RoundInt(x), RoundInt(y)}; };

  const long double top = 85 - H(data.h);
  const long double bottom = 85 + H(data.h);
  const long double underTop = 85 - F(data.hfTop);
  const long double overBottom = 85 + F(data.hfBottom);
  return {
      at(85 - H(data.bfTop), top),
      at(85 + H(data.bfTop), top),
      at(85 + H(data.bfTop), underTop),
      at(85 + H(data.b), underTop),
      at(85 + H(data.b), overBottom),
      at(85 + H(data.bfBottom), overBottom),
      at(85 + H(data.bfBottom), bottom),
      at(85 - H(data.bfBottom), bottom),
      at(85 - H(data.bfBottom), overBottom),
      at(85 - H(data.b), overBottom),
      at(85 - H(data.b), underTop),
      at(85 - H(data.bfTop), underTop),
      at(85 - H(data.bfTop), top),
  };
}

}  // namespace crackcheck
