// SPDX-License-Identifier: MIT
// The member's inputs by name: one table that the command line's options, the
// batch file's columns and member files all read, and that gives each input
// back as the user typed it.
#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "design/form_state.h"
#include "runtime/messages.h"

namespace crackcheck {

// The width b of a slab's or a wall's strip when none is given: one metre.
inline constexpr const char* kStripWidth = "1000";

// The longest member identifier, in characters: a drawing number and a grid
// line ("KL-3(2A) 5/B-D") take a few dozen; a longer one is a cell pasted by
// mistake, which would fill the summary, the report names and the book.
inline constexpr size_t kMaxIdCharacters = 200;

// Why `id` cannot be a member's identifier (longer than kMaxIdCharacters), or
// nothing. Characters are counted by their UTF-8 lead bytes.
std::optional<Message> IdProblem(const std::string& id);

// A value that is not one of an input's list items. `input` names the input
// ("load-case"), `reason` says what is wrong ("'bend' is not one of: bending,
// …"); `position` is the value's place in the lists given to ApplyInputs.
struct InputError : std::exception {
  InputError(std::string name, Message why)
      : input(std::move(name)), reason(std::move(why)), text(input + ": " + CommandLineText(reason)) {}
  // "load-case: 'bend' is not one of: bending, …".
  const char* what() const noexcept override { return text.c_str(); }

  std::string input;
  Message reason;
  size_t position = 0;

 private:
  std::string text;
};

// The inputs' names ("id", "load-case", "concrete", …, "wlim") in the table's
// fixed order; the command line's options without their dashes.
const std::vector<std::string>& InputNames();

// Index of an input in InputNames(), or -1.
int FindInput(const std::string& name);

// Sets input `index` from its text: a text field takes it as it is; a list
// takes its command-line word or an item's text ("bending" or "受弯", "C20",
// "3Φ20" or "3x20", "" for no bars). Throws InputError for a value that is not
// one of the list's items. The steel grades are those of the state's edition.
void ApplyInput(FormState& state, int index, const std::string& value);

// Sets inputs[i] to values[i] for each i: every edition first (it decides the
// steel list), then the others in their order, so a later value of an input
// replaces an earlier one. A slab or a wall whose b is not among the inputs
// takes b = kStripWidth.
void ApplyInputs(FormState& state, const std::vector<int>& inputs, const std::vector<std::string>& values);

// In the clause editions the bar surface follows the steel grade: when
// `inputs` (indices as ApplyInputs takes them, -1 for a value not typed by the
// user) name a surface that contradicts the state's grade, throws InputError
// for "surface" naming both, with `position` the surface's place in `inputs`.
// The established edition keeps its own surface input.
void CheckSurfaceAgainstGrade(const FormState& state, const std::vector<int>& inputs);

// The inputs only a clause edition reads: a surface mesh needs an edition with
// its factor (GB 50010-2010), a member type other than general and a member
// kind other than beam a clause edition. Throws InputError naming the input, `position` past every list.
void CheckClauseOnlyInputs(const FormState& state);

// Whether input `index` is one that a member file writes only when it is
// given (position, c, stirrup), so that a member without them keeps its
// file as it was.
bool IsWrittenWhenGiven(int index);

// Whether input `index` is one of the actions GB 55001-2021 combines (mgk …
// working-life): a member file writes them only for a member that has them.
bool IsActionInput(int index);

// Copies the actions (IsActionInput) of `from` into `to`, the other inputs
// untouched.
void CopyActions(const FormState& from, FormState& to);

// The actions to combine (GB 55001-2021): refuses a combined value typed
// (`inputs` as ApplyInputs takes them, -1 for a value not typed) beside the
// actions it would come from, typed or not (--mk or --mq with --mgk or --mqk,
// --nk with --ngk or --nqk), a
// variable action without its use or without a permanent one, and a custom use
// without its ψc and ψq. Throws InputError naming the input.
void CheckActionInputs(const FormState& state, const std::vector<int>& inputs);

// The cover: refuses cs (--cover) typed beside the concrete cover c (--c),
// a stirrup without c, a beam's c without its stirrup (0 for none: a slab's
// or a wall's distribution bar may lie inside its tension bars), and c in the
// editions of GB 50010-2002, whose c is measured to the tension bars. Throws
// InputError naming the input.
void CheckCoverInputs(const FormState& state, const std::vector<int>& inputs);

// Input `index` as ApplyInput takes it back: a text field as typed, a list's
// command-line word ("bending", "rectangular", "auto", "2010", "1"), or the
// item's text where the list has no words ("C20", "HRB335", "3Φ20", "" for no
// bars). "" for a list index outside its list.
std::string InputValue(const FormState& state, int index);

// The window control that holds input `index` ("Edit2", "ComboBox4",
// "EditWLim"), named as the FormState member it fills.
const char* InputControl(int index);

// Every input's value, in the table's order.
std::vector<std::string> InputValues(const FormState& state);

}  // namespace crackcheck
