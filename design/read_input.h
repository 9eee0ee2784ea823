// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "design/design_data.h"

namespace crackcheck {

struct FormState;

// The boundary between the window's controls and the computation: the checks
// and the sketch read the member from `DesignData` only, never a control.

// Reads every input of the window into `data`: first the lists that cannot
// fail (the edition, the steel grade, the concrete grade, the bar surface, the
// ψ choice, the environment class), then the fields in their fixed order,
// looking up ftk (the edition's table), Es (the edition's steel list) and υ;
// then the typed limit, the bar groups, As and deq. A conversion error stops
// the reading at its field: earlier fields hold their new values, that field
// and all later ones their old ones. A typed limit that is not a number is
// kept as its error, raised when the check takes the limit.
void ReadMember(const FormState& state, DesignData& data);

// In the clause editions the bar surface follows the steel grade of the
// state's edition: true for plain bars (HPB), false for ribbed ones (HRB,
// HRBF, RRB). Nothing in the established edition, which keeps the bar-surface
// list as chosen, or for a grade outside the list.
std::optional<bool> PlainBarsOf(const FormState& state);

// Whether the state's moments come from actions to combine: MGk or MQk typed.
bool ActionsTyped(const FormState& state);

// The actions of GB 55001-2021 as typed, as ReadMember takes them: a custom
// use takes the ψ typed, the others their kind's. A field that is not a
// number throws as ReadMember does.
ActionInputs ReadActions(const FormState& state);

// ReadMember, then As written into state.Edit9, which keeps its old text when
// the reading stops.
void ReadInput(FormState& state, DesignData& data);

// What the sketch reads besides the dimensions: the section type of the list
// (not data.sectionType, which only input reading sets) and the width of the
// sketch surface.
struct SketchInputs {
  int32_t sectionType = 0;
  int width = 0;
};

// Reads the six dimension fields into `data` again and returns the sketch's
// other inputs. A conversion error stops after the fields read so far.
SketchInputs ReadSketchInputs(const FormState& state, DesignData& data);

// as and h0 = h − as, as input reading sets them; the bar search sets the as
// of each arrangement with it.
void SetTensionSteelDistance(DesignData& data, int32_t as);

// The steel area As (the established report: π as 3.14, rounded half to
// even; the clause editions: π, As to whole mm² and steelArea unrounded) and the equivalent
// diameter deq of the bar groups in data.barCount (or data.barSpacing) and
// data.barDiameter, with
// data.nu; the last step of ReadInput, and the step a bar search repeats. deq
// keeps its old value when there are no bars.
void SteelAreaAndDeq(DesignData& data);

// A member of symmetric bars: the compression bars mirror the tension bars,
// as′ = as and As′ = As (the steel area unrounded, stored once); nothing for
// any other member. After SteelAreaAndDeq, whenever the bars or as change.
void MirrorTensionBars(DesignData& data);

// ni = b / s, the bars across the width b of spacing group `group` (not
// rounded): what As and deq take for it.
long double BarsAcross(const DesignData& data, int group);

// π to the precision of long double.
inline constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The area π d² / 4 of one bar of diameter d in mm², unrounded (GB 50010-2010
// table A.0.1 prints it to one decimal: 50.3, 490.9).
long double BarArea(int32_t diameter);

// The bars of group `group` as As takes them: the count, or b / s.
long double NominalBars(const DesignData& data, int group);

}  // namespace crackcheck
