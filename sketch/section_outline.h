// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "design/design_data.h"
#include "design/read_input.h"

namespace crackcheck {

struct SketchPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const SketchPoint& a, const SketchPoint& b) { return a.x == b.x && a.y == b.y; }
};

// The 13 corners P0 … P12 of the outline, in drawing order; P12 closes it at P0.
using SectionOutline = std::array<SketchPoint, 13>;

// The geometry of the section sketch from the dimensions in `data` as
// ReadSketchInputs has just read them: sets the width of a flange the section
// type does not have to the web width, and returns the outline scaled so that
// the largest dimension spans 70 % of the image width, around the point
// (85, 85). An extent of 0 raises the division error after the flange widths
// are set.
SectionOutline ComputeSectionOutline(const SketchInputs& inputs, DesignData& data);

}  // namespace crackcheck
