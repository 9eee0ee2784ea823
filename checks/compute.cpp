// SPDX-License-Identifier: MIT
#include "checks/checks.h"
#include "design/read_input.h"
#include "sketch/section_outline.h"

namespace crackcheck {

void ReadInput(FormState& state, DesignData& data, FormView& view) {
  // A reading that stops at a conversion error leaves Edit9 as it was; once the
  // steel area is known nothing after it can fail.
  ReadInput(state, data);
  view.SetAreaText(state.Edit9);
}

void DrawSection(const FormState& state, DesignData& data, FormView& view) {
  view.PaintSection(ComputeSectionOutline(state, data));
}

void Button1Click(FormState& state, DesignData& data, FormView& view) {
  ReadInput(state, data, view);
  DrawSection(state, data, view);
  if (data.As == 0) return;
  // The list order is not the order of the checks' discussion: item 1 is
  // eccentric compression, item 2 axial tension.
  switch (data.loadCase) {
    case Bending:
      CheckBending(state, data, view);
      break;
    case EccentricCompression:
      CheckEccentricCompression(state, data, view);
      break;
    case AxialTension:
      CheckAxialTension(state, data, view);
      break;
    case EccentricTension:
      CheckEccentricTension(state, data, view);
      break;
    default:
      break;
  }
}

}  // namespace crackcheck
