// SPDX-License-Identifier: MIT
// The combinations of actions of GB 55001-2021 (3.1.7, 3.1.8, 3.1.13,
// 3.1.16): a member whose moments come from actions has its Mk, Mq (Nk, Nq)
// formed here before the checks, which then read them as if typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/design_data.h"

namespace crackcheck {

struct FormState;
struct Report;

// With data.actions set: forms data.combination and puts the combined values
// where the checks read the typed ones: data.Mk (Nk) takes Mq (Nq) in an
// edition that checks with the quasi-permanent combination (GB 50010-2010 and
// its 2024 edition), Mk (Nk) in the others, and the 2002 deflection takes
// Mq for its B. Throws RunTimeError for a negative permanent moment with no
// variable action and for a ψ outside 0 to 1. Without actions does nothing.
void CombineActions(DesignData& data);

// The sheet's part "荷载效应组合（GB 55001-2021 …）": each combination
// written out with its values and sources; nothing without a combination.
void CombinationLines(Report& r);

// A form's combination as a window shows it before any compute, beside the
// fields it replaces: the value the moment field then stands for (Mk or Mq,
// as the edition's field is labelled), the force field's where N is
// combined, the 2002 deflection's Mq, the basic combination's Md (and Nd
// where N is combined), each as
// the sheet writes it ("116.65"), and the sheet's lines of the combination.
// Nothing without actions; a field that is not a number or a refused
// combination throws RunTimeError as the compute does.
struct CombinedFields {
  std::string moment, force, mq, md, nd;
  std::vector<std::string> lines;
};
std::optional<CombinedFields> CombinedFieldsOf(const FormState& state);

}  // namespace crackcheck
