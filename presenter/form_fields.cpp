// SPDX-License-Identifier: MIT
#include "presenter/form_fields.h"

#include <stdexcept>

#include "checks/load_cases.h"
#include "design/code_edition.h"
#include "design/design_data.h"
#include "design/form_items.h"
#include "design/inputs.h"
#include "presenter/window_rules.h"

namespace crackcheck {

namespace {

// What the form adds to an input's control: the member, the items and the
// caption. The control's input and its name come from the inputs' table.
struct FieldLook {
  const char* control;
  std::string FormState::*text;
  int FormState::*item;
  const std::vector<std::string>& (*items)();
  const char* label;
  bool onWindow = true;
};

#define TEXT_FIELD(control, label) {#control, &FormState::control, nullptr, nullptr, label}
#define LIST_FIELD(control, items, label) {#control, nullptr, &FormState::control, items, label}

const FieldLook kLooks[] = {
    TEXT_FIELD(Edit1, "Label4"),
    TEXT_FIELD(Edit2, "Label6"),
    TEXT_FIELD(Edit3, "Label7"),
    TEXT_FIELD(Edit4, "Label8"),
    TEXT_FIELD(Edit5, "Label9"),
    TEXT_FIELD(Edit6, "Label10"),
    TEXT_FIELD(Edit7, "Label11"),
    TEXT_FIELD(Edit8, "Label12"),
    TEXT_FIELD(Edit9, "Label13"),
    TEXT_FIELD(Edit10, "Label14"),
    TEXT_FIELD(Edit11, "Label15"),
    TEXT_FIELD(Edit12, "Label16"),
    TEXT_FIELD(Edit13, "Label21"),
    TEXT_FIELD(Edit14, "Label24"),
    TEXT_FIELD(EditWLim, ""),
    LIST_FIELD(ComboBox1, LoadCaseItems, "Label1"),
    LIST_FIELD(ComboBox2, ConcreteItems, "Label2"),
    LIST_FIELD(ComboBox3, nullptr, "Label3"),
    LIST_FIELD(ComboBox4, SectionItems, "Label5"),
    LIST_FIELD(ComboBox5, SurfaceItems, "Label17"),
    LIST_FIELD(ComboBox6, BarGroupItems, "Label18"),
    LIST_FIELD(ComboBox7, BarGroupItems, "Label19"),
    LIST_FIELD(ComboBox8, BarGroupItems, "Label20"),
    LIST_FIELD(ComboBox9, PsiItems, "Label22"),
    LIST_FIELD(ComboBoxCode, EditionListItems, ""),
    LIST_FIELD(ComboBoxEnvironment, EnvironmentItems, ""),
    LIST_FIELD(ComboBoxMemberType, MemberTypeItems, ""),
    LIST_FIELD(ComboBoxKind, MemberKindItems, ""),
    // A check box: item 1 when ticked.
    LIST_FIELD(CheckBoxMesh, nullptr, ""),
    // The deflection row of the strip, shown while 验算挠度 is ticked.
    LIST_FIELD(CheckBoxDeflection, nullptr, ""),
    LIST_FIELD(ComboBoxSupport, SupportItems, ""),
    TEXT_FIELD(EditDeflectionCoefficient, ""),
    TEXT_FIELD(EditAsCompArea, ""),
    TEXT_FIELD(EditMq, ""),
    LIST_FIELD(ComboBoxDeflectionLimit, DeflectionLimitItems, ""),
    TEXT_FIELD(EditCamber, ""),
    // The capacity row of the strip: 承载力验算, and while it is ticked the
    // design moment, the design axial force (members under an axial force),
    // M1/M2 (eccentric compression), the compression bars and the
    // structural safety class.
    LIST_FIELD(CheckBoxCapacity, nullptr, ""),
    TEXT_FIELD(EditMd, ""),
    TEXT_FIELD(EditNd, ""),
    TEXT_FIELD(EditM1Ratio, ""),
    TEXT_FIELD(EditBarsComp, ""),
    LIST_FIELD(ComboBoxSafetyClass, SafetyClassItems, ""),
    // A column's symmetric bars: read from member files and the command line.
    {"CheckBoxSymmetric", nullptr, &FormState::CheckBoxSymmetric, nullptr, "", false},
    // The section's position (the book's headings and summary), on the
    // member row; the concrete cover c with the stirrup behind cs, read from
    // member files and the command line.
    TEXT_FIELD(EditPosition, ""),
    {"EditCoverC", &FormState::EditCoverC, nullptr, nullptr, "", false},
    {"EditStirrup", &FormState::EditStirrup, nullptr, nullptr, "", false},
};

#undef TEXT_FIELD
#undef LIST_FIELD

FormField FieldFrom(const FieldLook& look, const std::string& input) {
  FormField field;
  field.control = look.control;
  field.text = look.text;
  field.item = look.item;
  field.items = look.items;
  field.input = input;
  field.label = look.label;
  field.onWindow = look.onWindow;
  return field;
}

const FieldLook& LookOf(const std::string& control) {
  for (const FieldLook& look : kLooks) {
    if (control == look.control) return look;
  }
  // Only a new input without its place on the form gets here.
  throw std::logic_error("input control " + control + " is not on the form");
}

// The actions GB 55001-2021 combines belong to the 荷载组合… dialog, not to
// the form; the form's fields leave them out.
bool OnTheDialog(const std::string& control) {
  static const char* const controls[] = {"EditMGk",   "EditNGk",   "EditMQk",     "EditNQk",   "ComboBoxUse",
                                         "EditMQk2",  "EditNQk2",  "ComboBoxUse2", "EditPsiC", "EditPsiQ",
                                         "EditPsiC2", "EditPsiQ2", "ComboBoxWorkingLife"};
  for (const char* c : controls) {
    if (control == c) return true;
  }
  return false;
}

}  // namespace

const std::vector<FormField>& FormFields() {
  static const std::vector<FormField> fields = [] {
    std::vector<FormField> list;
    const std::vector<std::string>& inputs = InputNames();
    for (size_t i = 0; i < inputs.size(); ++i) {
      if (OnTheDialog(InputControl(static_cast<int>(i)))) continue;
      list.push_back(FieldFrom(LookOf(InputControl(static_cast<int>(i))), inputs[i]));
    }
    list.push_back(FieldFrom(LookOf("Edit9"), ""));
    return list;
  }();
  return fields;
}

namespace {

// The fields whose value is a length, an area, a moment or a force.
const struct {
  const char* control;
  const char* unit;
} kUnits[] = {
    {"Edit1", "mm"},  {"Edit2", "mm"},  {"Edit3", "mm"},      {"Edit4", "mm"},    {"Edit5", "mm"},
    {"Edit6", "mm"},  {"Edit7", "mm"},  {"Edit8", "kN·m"},    {"Edit9", "mm²"},   {"Edit11", "kN"},
    {"Edit12", "mm"}, {"Edit13", "mm"}, {"Edit14", "mm"},     {"EditWLim", "mm"}, {"EditAsCompArea", "mm²"},
    {"EditMq", "kN·m"}, {"EditCamber", "mm"}, {"EditMd", "kN·m"}, {"EditNd", "kN"},
};

}  // namespace

std::string UnitOf(const std::string& control, const FormState& state) {
  for (const auto& entry : kUnits) {
    if (control != entry.control) continue;
    const std::string unit = entry.unit;
    // The clause editions check a slab or a wall on a strip of width b,
    // with its moments and forces per metre.
    const bool strip = state.ComboBoxKind != static_cast<int>(MemberKind::Beam) &&
                       !EditionAt(state.ComboBoxCode).established;
    if (strip && (unit == "kN·m" || unit == "kN")) return unit + "/m";
    return unit;
  }
  return std::string();
}

const std::vector<std::string>& FieldsWithUnits() {
  static const std::vector<std::string> fields = [] {
    std::vector<std::string> list;
    for (const auto& entry : kUnits) list.push_back(entry.control);
    return list;
  }();
  return fields;
}

const FormField* FieldOf(const std::string& control) {
  for (const FormField& field : FormFields()) {
    if (field.control == control) return &field;
  }
  return nullptr;
}

}  // namespace crackcheck
