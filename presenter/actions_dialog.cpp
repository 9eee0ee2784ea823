// SPDX-License-Identifier: MIT
#include "presenter/actions_dialog.h"

#include "design/actions.h"
#include "design/inputs.h"
#include "design/read_input.h"
#include "presenter/form_fields.h"
#include "presenter/window_texts.h"

namespace crackcheck {

namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

#define ACTION_FIELD(member, caption, row, column) {#member, &FormState::member, nullptr, nullptr, caption, row, column}
#define ACTION_LIST(member, items, caption, row) {#member, nullptr, &FormState::member, items, caption, row, 0}

}  // namespace

const std::vector<ActionsDialogControl>& ActionsDialogControls() {
  static const std::vector<ActionsDialogControl> controls = {
      ACTION_FIELD(EditMGk, "MGk", 0, 0),
      ACTION_FIELD(EditNGk, "NGk", 0, 1),
      ACTION_FIELD(EditMQk, "MQk", 1, 0),
      ACTION_FIELD(EditNQk, "NQk", 1, 1),
      ACTION_LIST(ComboBoxUse, VariableActionItems, texts::kActionUseCaption, 2),
      ACTION_FIELD(EditPsiC, "ψc", 3, 0),
      ACTION_FIELD(EditPsiQ, "ψq", 3, 1),
      ACTION_FIELD(EditMQk2, "MQk2", 4, 0),
      ACTION_FIELD(EditNQk2, "NQk2", 4, 1),
      ACTION_LIST(ComboBoxUse2, VariableActionItems, texts::kActionUseCaption, 5),
      ACTION_FIELD(EditPsiC2, "ψc2", 6, 0),
      ACTION_FIELD(EditPsiQ2, "ψq2", 6, 1),
      ACTION_LIST(ComboBoxWorkingLife, WorkingLifeItems, texts::kWorkingLifeCaption, 7),
  };
  return controls;
}

#undef ACTION_FIELD
#undef ACTION_LIST

const std::vector<std::string>& ActionsDialogRows() {
  static const std::vector<std::string> rows = {
      texts::kPermanentActionRow, texts::kFirstVariableRow, "", "", texts::kSecondVariableRow, "", "",
      texts::kWorkingLifeRow};
  return rows;
}

std::string ActionsDialogUnit(const ActionsDialogControl& control, const FormState& state) {
  if (control.text == nullptr) return std::string();
  const std::string name = control.name;
  if (name.rfind("EditM", 0) == 0) return UnitOf("Edit8", state);
  if (name.rfind("EditN", 0) == 0) return UnitOf("Edit11", state);
  return std::string();
}

const std::vector<std::string>& WorkingLifeItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> list;
    for (const WorkingLife& life : WorkingLives()) list.push_back(std::string(life.word) + " 年");
    return list;
  }();
  return items;
}

FormState ActionsDialogOpened(const FormState& state) {
  FormState dialog = ActionsCleared();
  CopyActions(state, dialog);
  if (dialog.ComboBoxUse < 0) dialog.ComboBoxUse = 0;
  if (dialog.ComboBoxUse2 < 0) dialog.ComboBoxUse2 = 0;
  if (dialog.ComboBoxWorkingLife < 0) dialog.ComboBoxWorkingLife = kDefaultWorkingLife;
  return dialog;
}

bool PsiFieldsOpen(const FormState& dialog, int variable) {
  const int item = variable == 1 ? dialog.ComboBoxUse : dialog.ComboBoxUse2;
  const auto& kinds = VariableActionKinds();
  return item >= 0 && item < static_cast<int>(kinds.size()) && kinds[static_cast<size_t>(item)].custom;
}

FormState ActionsAccepted(const FormState& dialog) {
  FormState accepted = ActionsCleared();
  for (const ActionsDialogControl& control : ActionsDialogControls()) {
    if (control.text != nullptr) accepted.*control.text = Trimmed(dialog.*control.text);
    if (control.item != nullptr) accepted.*control.item = dialog.*control.item;
  }
  const bool first = !accepted.EditMQk.empty() || !accepted.EditNQk.empty();
  const bool second = !accepted.EditMQk2.empty() || !accepted.EditNQk2.empty();
  if (!first) accepted.ComboBoxUse = -1;
  if (!second) accepted.ComboBoxUse2 = -1;
  if (!PsiFieldsOpen(accepted, 1)) accepted.EditPsiC.clear(), accepted.EditPsiQ.clear();
  if (!PsiFieldsOpen(accepted, 2)) accepted.EditPsiC2.clear(), accepted.EditPsiQ2.clear();
  // Nothing to combine: no actions at all, the form's fields again.
  if (!ActionsTyped(accepted)) return ActionsCleared();
  return accepted;
}

std::optional<std::string> ActionsProblem(const FormState& dialog) {
  const FormState accepted = ActionsAccepted(dialog);
  const auto typed = [](const std::string& text) { return !Trimmed(text).empty(); };
  // Forces alone combine nothing: the moments are what the checks start from.
  if (!ActionsTyped(accepted) && (typed(dialog.EditNGk) || typed(dialog.EditNQk) || typed(dialog.EditNQk2))) {
    return std::string(texts::kActionsNeedMoment);
  }
  // A second variable action accompanies a first.
  if (typed(accepted.EditMQk2) || typed(accepted.EditNQk2)) {
    if (!typed(accepted.EditMQk) && !typed(accepted.EditNQk)) return std::string(texts::kActionsSecondAlone);
  }
  // A custom use takes both its factors.
  if (PsiFieldsOpen(accepted, 1) && (!typed(accepted.EditPsiC) || !typed(accepted.EditPsiQ))) {
    return std::string(texts::kActionsPsiMissing);
  }
  if (PsiFieldsOpen(accepted, 2) && (!typed(accepted.EditPsiC2) || !typed(accepted.EditPsiQ2))) {
    return std::string(texts::kActionsPsiMissing);
  }
  return std::nullopt;
}

FormState ActionsCleared() {
  FormState cleared;
  for (const ActionsDialogControl& control : ActionsDialogControls()) {
    if (control.text != nullptr) cleared.*control.text = std::string();
  }
  cleared.ComboBoxUse = -1;
  cleared.ComboBoxUse2 = -1;
  cleared.ComboBoxWorkingLife = kDefaultWorkingLife;
  return cleared;
}

}  // namespace crackcheck
