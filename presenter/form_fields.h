// SPDX-License-Identifier: MIT
// The form's fields in one table: each input control by its name, the
// FormState member it fills, its input (design/inputs.h) and the label that
// captions it. Both windows read and set their controls through it.
#pragma once

#include <string>
#include <vector>

#include "design/form_state.h"

namespace crackcheck {

struct FormField {
  std::string control;  // "Edit2", "ComboBox4", "EditWLim"
  // A text field fills `text`, a list `item`; the other is null.
  std::string FormState::*text = nullptr;
  int FormState::*item = nullptr;
  // A list's fixed items; null for a text field and for the steel list, whose
  // grades follow the code edition.
  const std::vector<std::string>& (*items)() = nullptr;
  std::string input;  // "b"; "" for Edit9, the steel area the compute writes
  std::string label;  // the form's label that captions it ("Label7"), "" for the strip's fields
  // Whether the windows show it. An input they do not show yet (the flexural
  // capacity's) is kept as the member file or the record gave it.
  bool onWindow = true;

  // Whether the user gives it: a change of it may make the report stale and
  // the member file modified. Edit9, which the compute writes, is no input.
  bool IsInput() const { return !input.empty(); }
};

// Every field, the inputs in their table's order, then Edit9.
const std::vector<FormField>& FormFields();

// The field of a control, or nullptr.
const FormField* FieldOf(const std::string& control);

// The unit a window shows beside a field of `state` ("mm", "kN·m", "mm²"):
// a moment per metre ("kN·m/m") and a force per metre ("kN/m") on the strip
// of a slab or a wall in the clause editions; "" for a field without one
// (the member identifier, a list).
std::string UnitOf(const std::string& control, const FormState& state);

// The fields that show a unit, each with its unit in the state of the
// window's defaults.
const std::vector<std::string>& FieldsWithUnits();

}  // namespace crackcheck
