// SPDX-License-Identifier: MIT
// What the window's controls do to each other, without any toolkit: each
// window maps its controls to these rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "checks/verdict.h"
#include "design/code_edition.h"
#include "design/design_data.h"
#include "design/form_state.h"

namespace crackcheck {

// Which of the flange fields take input for section item `sectionItem`
// (ComboBox4's index): bf', hf' (Edit4, Edit5) and bf, hf (Edit6, Edit7).
// An item outside the list leaves the fields as they are (`known` false).
struct FlangeFields {
  bool known = false;
  bool top = false;     // Edit4, Edit5
  bool bottom = false;  // Edit6, Edit7
};
FlangeFields FlangeFieldsOf(int sectionItem);

// The b a member kind item takes from b's field text `b`: the one-metre strip
// (kStripWidth) for a slab or a wall while b holds the beam's default; nothing
// when b stays as it is.
std::optional<std::string> StripWidthFor(int kindItem, const std::string& b);

// The edition list as the windows show it: each edition's item, a
// superseded one followed by its mark ("GB 50010-2002 按条文　已废止（2011-07-01
// 起），仅用于既有结构复核"), in the order of CodeEditions().
const std::vector<std::string>& EditionListItems();

// The steel list for `edition` and the item to select, given the list shown
// now and its selection: a grade both lists hold stays chosen; a grade the
// edition refuses (HRB335 in 2024) stays chosen after the edition's grades, so
// that the member is kept and the compute says why it is refused; otherwise
// the same place, otherwise item 1. `changed` is false when the list is the
// same.
struct ListChoice {
  std::vector<std::string> items;
  int index = 0;
  bool changed = false;
};
ListChoice SteelListAfter(const CodeEdition& edition, const std::vector<std::string>& shown, int shownIndex);

// The concrete list for `edition`: the grades from the lowest it admits (C25
// in 2024) to C80, or from the grade `keep` (an item of ConcreteItems(), -1
// for none) where the edition refuses it, so that the member is kept and the
// compute says why. The list is ConcreteItems() from item `first` on.
struct ConcreteList {
  std::vector<std::string> items;
  int first = 0;
};
ConcreteList ConcreteListFor(const CodeEdition& edition, int keep);

// The environment list for `edition` and the item to select, given the
// edition whose list is shown now (null before the first) and its selection:
// a class both lists have stays chosen, 三a and 三b become GB 50010-2002's 三
// and 三 becomes 三a, otherwise the same place within the list.
ListChoice EnvironmentListAfter(const CodeEdition& edition, const CodeEdition* shown, int shownIndex);

// The limit the check takes when no limit is typed, as the empty ωlim field
// shows it ("0.30"): the state's environment class for its load case and, in
// the clause editions, its member type; "" for a class outside the list.
std::string WLimPlaceholder(const FormState& state);

// The verdict panel's text and colour (VerdictLook, LookOf) come with the
// member's conclusion from checks/verdict.h.

// Which of the deflection row's controls the state shows: the check box where
// an edition has the check, the others while it is ticked, Mq only where the
// edition's long-term stiffness takes it (GB 50010-2002).
struct DeflectionControls {
  bool box = false;
  bool shown = false;
  bool mq = false;
};
DeflectionControls DeflectionControlsOf(const FormState& state);

// The controls of the deflection row besides its check box, in its order.
const std::vector<const char*>& DeflectionRowControls();

// Which of the capacity row's controls the state shows: the check box
// 承载力验算 where the edition has the check (the clause editions); while it
// is ticked the safety class, Md but in axial tension, Nd but in bending,
// M1/M2 in eccentric compression; and As′, which the deflection's θ reads
// too, while either check is ticked.
struct CapacityControls {
  bool box = false;
  bool shown = false;
  bool md = false;
  bool nd = false;
  bool m1Ratio = false;
  bool asComp = false;
};
CapacityControls CapacityControlsOf(const FormState& state);

// Whether the state's load case reads the form's field `control` in a
// clause edition, where a field it does not read is greyed: the axial force
// (Edit11) in bending, the moment (Edit8) in axial tension, the effective
// length (Edit13) but in eccentric compression and in a deflection check.
// The established report shows every field as its form did: always true.
bool LoadCaseReads(const std::string& control, const FormState& state);

// What panel 1 of the status bar adds after ωmax for a deflection checked:
// "　f ＝ 28.9 mm，flim ＝ 22.5 mm", to the sheet's decimal.
std::string DeflectionStatus(const DeflectionResult& deflection);

// The controls of the capacity row besides its check box and As′, in its
// order: EditMd, EditNd, EditM1Ratio, EditBarsComp, ComboBoxSafetyClass.
const std::vector<const char*>& CapacityRowControls();

// The caption of a strip's field, which no label of the form captions
// ("ωlim" for EditWLim, "起拱" for EditCamber); "" for a form's control.
std::string StripCaptionOf(const std::string& control);

// Every input value a report reads, in one list: two states give the same
// report exactly when their lists are equal. The effective length counts only
// in the clause editions' eccentric compression; Edit9 (the output) never.
std::vector<std::string> ReportedInputs(const FormState& state);

// Whether the report on screen still belongs to the inputs: Computed records
// the inputs of a report; before the first report nothing is stale.
class ReportFreshness {
 public:
  void Computed(const FormState& state);
  bool IsStale(const FormState& now) const;

 private:
  bool hasReport_ = false;
  std::vector<std::string> reported_;
};

// Typing picks a bar group (items such as "3Φ20") by its digits: the count
// then the diameter, with or without a separator between (x X * × Φ φ), so
// "320", "3x20", "3*20" and "3Φ20" all pick 3Φ20 and "3x2" the first 3Φ2….
// Keys that follow each other within the keyboard's input interval make one
// search; a search that matches nothing starts again from its last key. A
// spacing group's diameter is every digit typed since the list took the focus
// (or since a whole group was picked and the keys paused), at any speed.
class BarGroupSearch {
 public:
  static constexpr int kNotTaken = -2;  // not a digit or separator: the list's own key
  static constexpr int kNoMatch = -1;   // taken, but no item has these digits

  // One typed character; `continues` when it follows the previous key within
  // the interval. The row to pick, kNoMatch or kNotTaken.
  int Key(char32_t c, bool continues, const std::vector<std::string>& items);

  // "@" typed after a diameter's digits starts a spacing group: the text the
  // list's edit field then holds ("12@" after 1, 2, @, however slowly; "10@"
  // after Φ, 1, 0), from where the edit field takes the keys. Nothing for any
  // other key, or "@" with no digits before it.
  std::optional<std::string> SpacingStart(char32_t c);

  // The list lost or took the focus: the next key starts afresh.
  void Reset();

  // The row whose digits are `digits` exactly, else the first that begins
  // with them, else kNoMatch.
  static int Find(const std::vector<std::string>& items, const std::string& digits);

 private:
  std::u32string typed_;
  // Every digit and separator typed since the search began, whatever the
  // pause between keys or the matches: a spacing's diameter is never cut.
  std::u32string run_;
};

}  // namespace crackcheck
