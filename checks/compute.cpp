// SPDX-License-Identifier: MIT
#include "checks/checks.h"
#include "design/read_input.h"
#include "sketch/section_outline.h"

namespace crackcheck {

void ReadInput(FormState& state, DesignData& data, FormView& view) {
  // Edit9 changes only when the reading gets that far, so it is copied back
  // whether or not the reading completes.
  struct ShowArea {
    FormState& state;
    FormView& view;
    const std::string before = state.Edit9;
    ~ShowArea() {
      if (state.Edit9 != before) view.SetAreaText(state.Edit9);
    }
  } showArea{state, view};
  ReadInput(state, data);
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
