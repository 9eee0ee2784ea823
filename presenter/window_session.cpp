// SPDX-License-Identifier: MIT
#include "presenter/window_session.h"

#include <exception>
#include <stdexcept>
#include <string_view>

#include "checks/checks.h"
#include "checks/combination.h"
#include "design/form_items.h"
#include "design/inputs.h"
#include "design/member_file.h"
#include "design/read_input.h"
#include "book/book_file.h"
#include "book/pdf_font.h"
#include "presenter/actions_dialog.h"
#include "presenter/form_fields.h"
#include "presenter/program_info.h"
#include "presenter/suggestion_list.h"
#include "presenter/window_texts.h"
#include "runtime/checked_file.h"
#include "runtime/platform.h"
#include "runtime/runtime_error.h"

namespace crackcheck {

namespace {

// `text` with its "%1" replaced by `value`.
std::string Filled(std::string text, const std::string& value) {
  const size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, value);
  return text;
}

// The bar lists, whose edit fields may hold a spacing group.
const char* const kBarLists[3] = {"ComboBox6", "ComboBox7", "ComboBox8"};

// A remembered item, or the first when the list no longer has it.
int Clamped(int item, const std::vector<std::string>& items) {
  return item >= 0 && item < static_cast<int>(items.size()) ? item : 0;
}

}  // namespace

std::vector<std::string> RecentFiles(const SettingsStore& settings) {
  std::vector<std::string> files = settings.ReadList(settings::kRecentFiles);
  if (files.empty()) return files;
  const std::string latest = files.front();
  return RememberRecent(std::move(files), latest);
}

const std::vector<ReportFileType>& ReportFileTypes() {
  static const std::vector<ReportFileType> types = {
      {{texts::kUtf8TextFilter, "txt"}, ReportFormat::Utf8Text},
      {{texts::kGbkTextFilter, "txt"}, ReportFormat::GbkText},
      {{texts::kPdfFilter, "pdf"}, ReportFormat::Pdf},
  };
  return types;
}

const std::vector<FileMenuEntry>& FileMenuEntries() {
  static const std::vector<FileMenuEntry> entries = {
      {FileCommand::New, texts::kNewItem, "Ctrl+N", false},
      {FileCommand::Open, texts::kOpenItem, "Ctrl+O", false},
      {FileCommand::Save, texts::kSaveItem, "Ctrl+S", false},
      {FileCommand::SaveAs, texts::kSaveAsItem, "Ctrl+Shift+S", false},
      {FileCommand::ProjectInfo, texts::kProjectInfoItem, "", true},
      {FileCommand::ExportBook, texts::kExportBookItem, "Ctrl+E", false},
      {FileCommand::PrintPreview, texts::kPrintPreviewItem, "", false},
      {FileCommand::Print, texts::kPrintItem, "Ctrl+P", false},
      {FileCommand::Recent, texts::kRecentItem, "", true},
      {FileCommand::Quit, texts::kQuitItem, "Ctrl+Q", true},
  };
  return entries;
}

const std::vector<HelpMenuEntry>& HelpMenuEntries() {
  static const std::vector<HelpMenuEntry> entries = {
      {HelpCommand::Manual, texts::kManualItem, "F1"},
      {HelpCommand::About, texts::kAboutItem, ""},
  };
  return entries;
}

std::string WindowPort::ReportPdf(const std::vector<std::string>& lines, const std::string& title,
                                  const std::optional<PdfSketch>& sketch) const {
  return ReportPdfBytes(lines, title, sketch);
}

WindowSession::WindowSession(WindowPort& window, SettingsStore& settings) : window_(window), settings_(settings) {}

void WindowSession::Run(const std::function<void()>& work) {
  try {
    work();
  } catch (const RunTimeError& e) {
    // While a file is opened, the compute that follows shows the error once.
    if (!opening_) ShowStopped(Shown(e, window_.Selected("ComboBoxCode")), e.field());
  } catch (const std::exception& e) {
    // Nothing else is expected from the core; an exception must not cross the
    // window's event loop in any case.
    window_.ShowError(Shown(e));
  }
}

std::string WindowSession::Shown(const Message& message) const {
  return Shown(message, window_.Selected("ComboBoxCode"));
}

std::string WindowSession::Shown(const Message& message, int edition) const {
  return WindowText(message, EditionAt(edition).established);
}

std::string WindowSession::Shown(const std::exception& e) const { return Shown(e, window_.Selected("ComboBoxCode")); }

std::string WindowSession::Shown(const std::exception& e, int edition) const {
  if (const auto* error = dynamic_cast<const RunTimeError*>(&e)) return Shown(*error, edition);
  if (const auto* error = dynamic_cast<const MemberFileError*>(&e)) return Shown(error->message, edition);
  return e.what();
}

std::string WindowSession::Shown(const RunTimeError& e, int edition) const {
  const std::string caption = e.field().empty() ? std::string() : CaptionOf(e.field());
  if (caption.empty()) return Shown(e.message(), edition);
  return WindowText(Message(MessageId::FieldValue, {caption, e.message()}), false);
}

std::string WindowSession::CaptionOf(const std::string& control) const {
  const FormField* field = FieldOf(control);
  if (field != nullptr && !field->label.empty()) return window_.Text(field->label);
  return StripCaptionOf(control);
}

void WindowSession::ShowStopped(const std::string& message, const std::string& field) {
  window_.ShowError(message);
  // After the box, which gives the focus back to where it was.
  if (!field.empty() && FieldOf(field) != nullptr && FieldOf(field)->onWindow) window_.FocusField(field);
}

void WindowSession::Start() {
  settingUp_ = true;
  for (const FormField& field : FormFields()) {
    if (field.items != nullptr && field.onWindow) window_.SetItems(field.control, field.items());
  }
  FormState defaults;
  defaults.ComboBoxCode = Clamped(settings_.ReadInt(settings::kEdition, 0), EditionItems());
  defaults.ComboBoxEnvironment =
      Clamped(settings_.ReadInt(settings::kEnvironment, 0), EnvironmentItemsOf(EditionAt(defaults.ComboBoxCode)));
  // An edition that refuses the form's C20 starts with its own concrete.
  if (EditionAt(defaults.ComboBoxCode).defaultConcrete >= 0) {
    defaults.ComboBox2 = EditionAt(defaults.ComboBoxCode).defaultConcrete;
  }
  SetState(defaults);
  for (const ProjectField& field : ProjectFields()) {
    project_.*field.member = settings_.ReadText(std::string(settings::kProjectPrefix) + field.key);
  }
  document_ = MemberDocument(CurrentState(), project_);
  settingUp_ = false;
  ShowTitleAndMark();
  Run([this] { DrawSection(); });
}

FormState WindowSession::CurrentState() const {
  ++formReads_;
  FormState state;
  for (const FormField& field : FormFields()) {
    const bool shown = field.onWindow;
    if (field.text != nullptr) state.*field.text = shown ? window_.Text(field.control) : offWindow_.*field.text;
    if (field.item != nullptr) state.*field.item = shown ? window_.Selected(field.control) : offWindow_.*field.item;
  }
  // The concrete list may start above C15: its items are ConcreteItems()
  // from concreteFirst_ on.
  if (state.ComboBox2 >= 0) state.ComboBox2 += concreteFirst_;
  const std::vector<std::string>& bars = BarGroupItems();
  const int groups[] = {state.ComboBox6, state.ComboBox7, state.ComboBox8};
  for (int group = 0; group < 3; ++group) {
    const int item = groups[group];
    state.barItemText[group] = item >= 0 && item < static_cast<int>(bars.size()) ? bars[item] : std::string();
    // A bar list's edit field may hold a spacing group (Φ12@150), which is
    // no item: the text counts, not the item last picked, and a spacing
    // group is kept as the sheet writes it.
    const std::string typed = window_.Text(kBarLists[group]);
    // A field emptied by hand holds no bars, whatever item was picked last.
    if (typed.empty()) {
      if (!state.barItemText[group].empty()) SelectBarItem(state, group, 0);
      continue;
    }
    if (typed != state.barItemText[group]) {
      const std::optional<BarSpacing> spacing = ParseBarSpacing(typed);
      SelectBarText(state, group, spacing ? BarSpacingText(spacing->diameter, spacing->spacing) : typed);
    }
  }
  state.Image1Width = window_.SketchWidth();
  state.Image1Height = window_.SketchHeight();
  CopyActions(actions_, state);
  // The fields a combination replaces show its values, which are no input:
  // the member holds them empty, as a member file read gives them.
  if (ActionsTyped(state)) {
    state.Edit8.clear();
    state.EditMq.clear();
    if (!state.EditNGk.empty() || !state.EditNQk.empty() || !state.EditNQk2.empty()) state.Edit11.clear();
  }
  return state;
}

// A member whose moments come from actions: the moment field (and the force
// field where the force is combined, and the 2002 deflection's Mq) shows the
// combined value, greyed, with the combination as its tool tip; the design
// moment field shows the basic combination's Md as the value it takes when
// left empty. A combination the compute would refuse shows no values: the
// compute says why.
void WindowSession::ShowCombination(const FormState& now) {
  const bool moments = ActionsTyped(now);
  const bool forces = moments && (!now.EditNGk.empty() || !now.EditNQk.empty() || !now.EditNQk2.empty());
  std::optional<CombinedFields> combined;
  if (moments) {
    try {
      combined = CombinedFieldsOf(now);
    } catch (const std::exception&) {
    }
  }
  std::string lines;
  if (combined) {
    for (const std::string& line : combined->lines) lines += "\n" + line;
  }
  const auto show = [&](const char* control, bool replaced, const std::string& value, const char* tip) {
    if (replaced && window_.Text(control) != value) {
      const bool wasSettingUp = settingUp_;
      settingUp_ = true;  // a value shown, no input changed
      window_.SetText(control, value);
      settingUp_ = wasSettingUp;
    }
    window_.SetEnabled(control, !replaced && LoadCaseReads(control, now));
    window_.SetToolTip(control, replaced && *tip ? tip + lines : "");
  };
  show("Edit8", moments, combined ? combined->moment : "", texts::kCombinedMomentTip);
  show("Edit11", forces, combined ? combined->force : "", texts::kCombinedForceTip);
  show("EditMq", moments, combined ? combined->mq : "", texts::kCombinedMomentTip);
  window_.SetPlaceholder("EditMd", combined ? combined->md : "");
  window_.SetToolTip("EditMd", combined ? texts::kDesignMomentCombinedTip : texts::kDesignMomentTip);
  window_.SetPlaceholder("EditNd", combined ? combined->nd : "");
  window_.SetToolTip("EditNd", combined && !combined->nd.empty() ? texts::kDesignForceCombinedTip
                                                                 : texts::kDesignForceTip);
}

void WindowSession::SetState(const FormState& state) {
  const bool wasSettingUp = settingUp_;
  settingUp_ = true;
  actions_ = FormState{};
  CopyActions(state, actions_);
  typedBeforeActions_.reset();
  // The edition first: it fills the steel list.
  window_.Select("ComboBoxCode", state.ComboBoxCode);
  EditionChanged();
  offWindow_ = state;
  for (const FormField& field : FormFields()) {
    if (!field.IsInput() || !field.onWindow || field.control == "ComboBoxCode") continue;
    if (field.text != nullptr) window_.SetText(field.control, state.*field.text);
    if (field.item != nullptr && field.control != "ComboBox2") window_.Select(field.control, state.*field.item);
  }
  // The state's bar surface is the user's, also where the edition derives it.
  userSurface_.reset();
  ShowConcrete(EditionAt(state.ComboBoxCode), state.ComboBox2);
  ShowBarTexts(state);
  EnvironmentChanged();
  ShowDerived();
  settingUp_ = wasSettingUp;
  SectionChanged();
  InputChanged();
}

void WindowSession::InputChanged() {
  if (settingUp_) return;
  InputsShown(CurrentState());
}

void WindowSession::InputsShown(FormState now) {
  ShowDerived(now);
  ShowTitleAndMark(now);
}

void WindowSession::ShowDerived() {
  FormState now = CurrentState();
  ShowDerived(now);
}

void WindowSession::ShowDerived(FormState& now) {
  // The clause editions take the bar surface from the grade, shown greyed;
  // the surface the user had comes back where the list is open again.
  const std::optional<bool> plain = PlainBarsOf(now);
  if (plain && !userSurface_) userSurface_ = now.ComboBox5;
  const std::optional<int> surface = plain ? std::optional<int>(*plain ? 0 : 1) : userSurface_;
  if (!plain) userSurface_.reset();
  if (surface && now.ComboBox5 != *surface) {
    now.ComboBox5 = *surface;
    window_.Select("ComboBox5", now.ComboBox5);
  }
  window_.SetEnabled("ComboBox5", !plain.has_value());
  const std::string placeholder = WLimPlaceholder(now);
  if (!placeholder.empty()) window_.SetPlaceholder("EditWLim", placeholder);
  // The deflection row: its controls while 验算挠度 is ticked, Mq only in
  // GB 50010-2002; the length field is the span of a member in bending.
  const DeflectionControls deflection = DeflectionControlsOf(now);
  for (const char* control : DeflectionRowControls()) {
    window_.SetVisible(control, std::string_view(control) == "EditMq" ? deflection.mq : deflection.shown);
  }
  // The member type chosen, whole, where the list cuts it, before what the
  // list is for.
  const std::vector<std::string>& types = MemberTypeItems();
  const int type = now.ComboBoxMemberType;
  window_.SetToolTip("ComboBoxMemberType", type >= 0 && type < static_cast<int>(types.size())
                                               ? types[static_cast<size_t>(type)] + "\n" + texts::kMemberTypeTip
                                               : std::string(texts::kMemberTypeTip));
  // The limit's row chosen, whole, where the list cuts it.
  const std::vector<std::string>& limits = DeflectionLimitItems();
  const int limit = now.ComboBoxDeflectionLimit;
  window_.SetToolTip("ComboBoxDeflectionLimit",
                     limit >= 0 && limit < static_cast<int>(limits.size()) ? limits[static_cast<size_t>(limit)] : "");
  const bool span = deflection.shown && now.ComboBox1 + 1 == Bending;
  window_.SetText(FieldOf("Edit13")->label, span ? texts::kSpanLabel : texts::kLengthLabel);
  // The capacity row: Md and the safety class while 承载力验算 is ticked, As′
  // while either check reads it.
  const CapacityControls capacity = CapacityControlsOf(now);
  const bool capacityShown[] = {capacity.md, capacity.nd, capacity.m1Ratio, capacity.shown, capacity.shown};
  for (size_t i = 0; i < CapacityRowControls().size(); ++i) {
    window_.SetVisible(CapacityRowControls()[i], capacityShown[i]);
  }
  window_.SetVisible("EditAsCompArea", capacity.asComp);
  window_.SetEnabled("Edit13", LoadCaseReads("Edit13", now));
  ShowCombination(now);
  ShowUnits(now);
}

void WindowSession::ShowUnits(const FormState& now) {
  const std::vector<std::string>& fields = FieldsWithUnits();
  unitsShown_.resize(fields.size());
  for (size_t i = 0; i < fields.size(); ++i) {
    const std::string unit = UnitOf(fields[i], now);
    if (unit == unitsShown_[i]) continue;
    unitsShown_[i] = unit;
    window_.SetUnit(fields[i], unit);
  }
}

void WindowSession::ShowTitleAndMark() { ShowTitleAndMark(CurrentState()); }

void WindowSession::ShowTitleAndMark(const FormState& now) {
  window_.SetTitle(document_.Title(now));
  // Changed inputs first: a new compute is the answer to both.
  window_.ShowReportMark(freshness_.IsStale(now) ? texts::kStaleMark
                         : incomplete_           ? texts::kIncompleteMark
                                                 : "");
}

void WindowSession::EditionChanged() {
  const int item = window_.Selected("ComboBoxCode");
  if (item < 0) return;
  const CodeEdition& edition = EditionAt(item);
  // The steel list is the edition's; a grade both editions have stays chosen.
  const ListChoice steel = SteelListAfter(edition, steelShown_, window_.Selected("ComboBox3"));
  if (steel.changed) {
    steelShown_ = steel.items;
    window_.SetItems("ComboBox3", steel.items);
    window_.Select("ComboBox3", steel.index);
  }
  // The concrete grades are those the edition admits, and the one chosen.
  const int concrete = window_.Selected("ComboBox2");
  ShowConcrete(edition, concrete >= 0 ? concrete + concreteFirst_ : -1);
  // The environment classes are the edition's.
  const ListChoice classes = EnvironmentListAfter(edition, environmentEdition_, window_.Selected("ComboBoxEnvironment"));
  if (classes.changed) {
    environmentEdition_ = &edition;
    window_.SetItems("ComboBoxEnvironment", classes.items);
    window_.Select("ComboBoxEnvironment", classes.index);
  }
  window_.SetText(FieldOf("Edit8")->label, edition.momentLabel);
  window_.SetText(FieldOf("Edit11")->label, edition.forceLabel);
  window_.SetText(FieldOf("Edit12")->label, edition.coverLabel);
  window_.SetToolTip("Edit12", edition.coverTip);
  window_.SetToolTip("ComboBoxCode", edition.superseded);
  window_.SetEnabled("ComboBoxMemberType", !edition.established);
  window_.SetEnabled("ComboBoxKind", !edition.established);
  window_.SetEnabled("CheckBoxMesh", edition.meshFactor > 0);
  window_.SetEnabled("CheckBoxDeflection", edition.deflection);
  window_.SetEnabled("CheckBoxCapacity", edition.capacity && !edition.established);
  ShowDerived();
  Remember(settings::kEdition, item);
}

void WindowSession::EnvironmentChanged() {
  const int item = window_.Selected("ComboBoxEnvironment");
  ShowDerived();
  Remember(settings::kEnvironment, item);
}

void WindowSession::Remember(const char* key, int value) {
  // A store that is written only when a value changes: the start, which sets
  // the remembered values again, writes nothing.
  if (settings_.ReadInt(key, value == 0 ? 1 : 0) != value) settings_.WriteInt(key, value);
}

void WindowSession::SectionChanged() {
  Run([this] {
    // The fields of the flanges the section has.
    const FlangeFields flanges = FlangeFieldsOf(window_.Selected("ComboBox4"));
    if (flanges.known) {
      window_.SetEnabled("Edit4", flanges.top);
      window_.SetEnabled("Edit5", flanges.top);
      window_.SetEnabled("Edit6", flanges.bottom);
      window_.SetEnabled("Edit7", flanges.bottom);
    }
    DrawSection();
  });
}

void WindowSession::KindChanged() {
  const std::string b = window_.Text("Edit2");
  if (auto strip = StripWidthFor(window_.Selected("ComboBoxKind"), b)) window_.SetText("Edit2", *strip);
}

void WindowSession::ShowBarTexts(const FormState& state) {
  for (int group = 0; group < 3; ++group) {
    // A spacing group, or more bars than the list holds (8Φ28), is no item:
    // the list shows it in its edit field.
    const std::string& text = state.barItemText[group];
    const int lists[3] = {state.ComboBox6, state.ComboBox7, state.ComboBox8};
    if (ParseBarSpacing(text) || (lists[group] < 0 && ParseBarCount(text))) window_.SetText(kBarLists[group], text);
  }
}

void WindowSession::BarTextEdited() {
  if (!settingUp_) ShowBarTexts(CurrentState());
}

void WindowSession::SketchClicked() {
  Run([this] { DrawSection(); });
}

void WindowSession::DrawSection() { crackcheck::DrawSection(CurrentState(), data_, *this); }

void WindowSession::Compute() {
  // The form is read once: the check, the report's inputs and what is shown
  // after it all work on this reading.
  FormState state = CurrentState();
  computing_ = &state;
  reportBegun_ = false;
  std::string stopped;
  std::string field;
  try {
    RefuseShownSteel(state);
    Button1Click(state, data_, *this);
    if (data_.As == 0) {
      // No check ran: the report on screen, if any, is of other bars.
      window_.SetStatus(texts::kNoTensionBars);
      window_.SetVerdict(LookOf(Verdict::None, 0));
    }
  } catch (const RunTimeError& e) {
    stopped = Shown(e, state.ComboBoxCode);
    field = e.field();
  } catch (const std::exception& e) {
    // Nothing but RunTimeError is expected from the core, and nothing may
    // cross the window's event loop.
    stopped = Shown(e, state.ComboBoxCode);
  }
  computing_ = nullptr;
  if (stopped.empty()) {
    // A check that ran wrote the whole report; the clause editions show its
    // member as the book draws it, the established report its outline.
    if (data_.As != 0) incomplete_ = false;
    if (data_.As != 0 && !EditionAt(state.ComboBoxCode).established) window_.PaintDrawing(SectionDrawing(data_));
    InputsShown(state);
    return;
  }
  if (!reportBegun_) {
    // Stopped before its check began: the report on screen was of other
    // inputs (another member, another edition) and goes, and the mark says
    // that this compute has none.
    lines_.clear();
    reportMemberId_.clear();
    reportSketch_.reset();
    freshness_.Computed(state);
    incomplete_ = true;
    window_.ClearReport();
  }
  window_.SetStatus(texts::kComputeStopped + stopped);
  window_.SetVerdict(LookOf(Verdict::None, 0));
  InputsShown(state);
  ShowStopped(stopped, field);
}

void WindowSession::ShowConcrete(const CodeEdition& edition, int item) {
  const ConcreteList list = ConcreteListFor(edition, item);
  if (list.first != concreteFirst_) {
    concreteFirst_ = list.first;
    window_.SetItems("ComboBox2", list.items);
  }
  window_.Select("ComboBox2", item >= 0 ? item - concreteFirst_ : -1);
}

void WindowSession::RefuseShownSteel(const FormState& state) const {
  const CodeEdition& edition = EditionAt(state.ComboBoxCode);
  const int item = state.ComboBox3;
  if (item < static_cast<int>(edition.steel.size()) || item >= static_cast<int>(steelShown_.size())) return;
  if (const auto refusal = SteelRefusal(edition, steelShown_[static_cast<size_t>(item)])) throw RunTimeError(refusal->message);
}

void WindowSession::Suggest() {
  Run([this] {
    FormState state = CurrentState();
    RefuseShownSteel(state);
    // A field that is not a number stops here, before any list is shown. The
    // list's reasons are in the window's words; a row is taken only from a
    // list with passing rows.
    SuggestResult first = SuggestBars(state, RememberedFilters(), 10);
    SuggestResult last = first;
    const std::string rules = SuggestionRules(state);
    const auto chosen = window_.ChooseSuggestion(first, rules, [this, &state, &last](const SuggestFilters& filters) {
      try {
        RememberFilters(filters);
        last = SuggestBars(state, filters, 10);
        return last;
      } catch (const RunTimeError& e) {
        // The dialog shows the text of what its search throws.
        throw std::runtime_error(Shown(e, state.ComboBoxCode));
      }
    });
    if (!chosen || !CanTakeSuggestion(last)) return;
    ApplySuggestion(state, *chosen);
    window_.Select("ComboBox6", state.ComboBox6);
    window_.Select("ComboBox7", state.ComboBox7);
    window_.Select("ComboBox8", state.ComboBox8);
    ShowBarTexts(state);
    window_.SetText("Edit1", state.Edit1);
    Compute();
  });
}

void WindowSession::EditActions() {
  Run([this] {
    const FormState now = CurrentState();
    const std::optional<FormState> edited = window_.AskActions(ActionsDialogOpened(now));
    if (!edited) return;
    const FormState accepted = ActionsAccepted(*edited);
    const bool had = ActionsTyped(actions_);
    const bool has = ActionsTyped(accepted);
    if (!had && has) typedBeforeActions_ = now;
    actions_ = FormState{};
    CopyActions(accepted, actions_);
    if (had && !has && typedBeforeActions_) {
      // The fields as they were before the combination took them.
      const bool wasSettingUp = settingUp_;
      settingUp_ = true;
      for (const char* control : {"Edit8", "Edit11", "EditMq"}) {
        window_.SetText(control, (*typedBeforeActions_).*FieldOf(control)->text);
      }
      settingUp_ = wasSettingUp;
    }
    if (!has) typedBeforeActions_.reset();
    InputsShown(CurrentState());
  });
}

namespace {

// The 配筋建议 boxes under their names in the settings.
const std::pair<const char*, bool SuggestFilters::*> kFilterNames[] = {
    {"twoDiameters", &SuggestFilters::twoDiameters},
    {"oneLayer", &SuggestFilters::oneLayer},
    {"detailing", &SuggestFilters::detailing},
    {"minimumSteel", &SuggestFilters::minimumSteel},
};

}  // namespace

SuggestFilters WindowSession::RememberedFilters() const {
  SuggestFilters filters;
  for (const auto& [name, member] : kFilterNames) {
    const std::string key = std::string(settings::kSuggestFilterPrefix) + name;
    filters.*member = settings_.ReadInt(key, filters.*member ? 1 : 0) != 0;
  }
  return filters;
}

void WindowSession::RememberFilters(const SuggestFilters& filters) {
  for (const auto& [name, member] : kFilterNames) {
    Remember((std::string(settings::kSuggestFilterPrefix) + name).c_str(), filters.*member ? 1 : 0);
  }
}

void WindowSession::SaveReport() {
  if (lines_.empty()) {
    window_.ShowInformation(texts::kNothingToSave);
    return;
  }
  if (incomplete_) {
    if (!window_.AskYesNo(texts::kSaveIncompleteQuestion)) return;
  } else if (IsStale() && !window_.AskYesNo(texts::kSaveStaleQuestion)) {
    return;
  }
  const std::vector<ReportFileType>& types = ReportFileTypes();
  FileQuestion question;
  question.purpose = FileQuestion::Purpose::SaveReport;
  question.save = true;
  question.title = texts::kSaveReportDialogTitle;
  for (const ReportFileType& type : types) question.types.push_back(type.type);
  // Beside the member's file; without one, where the last report went (the
  // window's documents folder the first time).
  question.folder = document_.Path().empty() ? settings_.ReadText(settings::kSaveFolder) : FolderOf(document_.Path());
  question.proposed = ProposedReportFileName(reportMemberId_, ReportFormat::Utf8Text);
  const FileAnswer answer = window_.AskFile(question);
  if (answer.path.empty()) return;
  const bool known = answer.type >= 0 && answer.type < static_cast<int>(types.size());
  const ReportFormat format = known ? types[answer.type].format : ReportFormat::Utf8Text;

  std::string bytes;
  switch (format) {
    case ReportFormat::Utf8Text:
      bytes = ReportFileBytes(lines_);
      break;
    case ReportFormat::GbkText: {
      if (!window_.HasCp936()) {
        window_.ShowError(texts::kNoCp936);
        return;
      }
      GbkBytes gbk = ReportGbkBytes(lines_, [this](char32_t c) { return window_.Cp936Of(c); });
      if (!gbk.error.empty()) {
        window_.ShowError(gbk.error);
        return;
      }
      bytes = std::move(gbk.bytes);
      break;
    }
    case ReportFormat::Pdf:
      try {
        bytes = window_.ReportPdf(lines_, ReportTitle(reportMemberId_), reportSketch_);
      } catch (const FontFileError& e) {
        window_.ShowError(CannotSaveMessage(answer.path, WindowText(e.message(), false)));
        return;
      }
      break;
  }
  if (const auto failure = WriteFileReplacing(answer.path, bytes)) {
    window_.ShowError(CannotSaveMessage(answer.path, SystemReason(*failure)));
    return;
  }
  // The dialog opens next time, also after a restart, in the folder the
  // report went to: that of the path as typed (a full path in the name field
  // included), and only once the file is written.
  settings_.WriteText(settings::kSaveFolder, FolderOf(answer.path));
}

// FormView

void WindowSession::SetAreaText(const std::string& text) { window_.SetText("Edit9", text); }

void WindowSession::PaintSection(const SectionOutline& outline) {
  sketch_ = PdfSketch{outline, window_.SketchWidth(), window_.SketchHeight()};
  window_.PaintSketch(outline);
}

void WindowSession::ClearMemo() {
  // A check empties the memo after input reading and the sketch, so the record
  // and the sketch belong to the report that follows.
  reportMemberId_ = data_.memberId;
  reportSketch_ = sketch_;
  freshness_.Computed(computing_ != nullptr ? *computing_ : CurrentState());
  // Until the compute ends without an error, which shows the mark it leaves:
  // a mark shown and taken away within the click would only make the window
  // lay out its bars again.
  incomplete_ = true;
  reportBegun_ = true;
  lines_.clear();
  window_.ClearReport();
}

void WindowSession::AppendLine(const std::string& line) {
  lines_.push_back(line);
  window_.AppendReportLine(line);
}


void WindowSession::SetStatus(const std::string& text) {
  status_ = text;
  window_.SetStatus(text);
}

void WindowSession::SetVerdict(const DesignData& data) {
  // The compute has stored every check's result before it gives its verdict:
  // the panel shows the member's conclusion over all of them, and panel 1
  // the deflection beside ωmax where it was checked.
  if (data.deflectionInputs.check && data.deflection && data.deflection->verdict != Verdict::None) {
    window_.SetStatus(status_ + DeflectionStatus(*data.deflection));
  }
  window_.SetVerdict(LookOf(ConclusionOf(data), data.crack ? data.crack->wLim : 0));
}

// The 文件 menu.

bool WindowSession::MayReplaceInputs() {
  if (!IsModified()) return true;
  switch (window_.AskUnsaved(document_.UnsavedQuestion())) {
    case UnsavedAnswer::Save: return Save();
    case UnsavedAnswer::Discard: return true;
    case UnsavedAnswer::Cancel: break;
  }
  return false;
}

std::string WindowSession::MemberFolder() const {
  if (!document_.Path().empty()) return FolderOf(document_.Path());
  const std::vector<std::string> recent = RecentFiles();
  return recent.empty() ? std::string() : FolderOf(recent.front());
}

bool WindowSession::New() {
  if (!MayReplaceInputs()) return false;
  FormState defaults;
  defaults.ComboBoxCode = window_.Selected("ComboBoxCode");
  defaults.ComboBoxEnvironment = window_.Selected("ComboBoxEnvironment");
  SetState(defaults);
  document_ = MemberDocument(CurrentState(), project_);
  // The report on screen was another member's.
  lines_.clear();
  reportMemberId_.clear();
  reportSketch_.reset();
  freshness_ = ReportFreshness();
  incomplete_ = false;
  window_.ClearReport();
  window_.SetText("Edit9", "");
  window_.SetStatus("");
  window_.SetVerdict(LookOf(Verdict::None, 0));
  ShowTitleAndMark();
  return true;
}

void WindowSession::ShowManual() {
  const std::vector<std::string> places = ManualCandidates(window_.ProgramFolder());
  for (const std::string& path : places) {
    const int fd = os::OpenForReading(path, true);
    if (fd < 0) continue;
    os::CloseDescriptor(fd);
    if (!window_.OpenDocument(path)) window_.ShowError(Filled(texts::kManualNotOpened, path));
    return;
  }
  window_.ShowError(Filled(texts::kManualMissing, places.front()));
}

void WindowSession::ShowAbout() { window_.ShowAbout(texts::kAboutTitle, AboutText()); }

bool WindowSession::OpenWithDialog() {
  // The question comes before the dialog, which the answer may make moot.
  if (!MayReplaceInputs()) return false;
  FileQuestion question;
  question.purpose = FileQuestion::Purpose::OpenMember;
  question.title = texts::kOpenMemberDialogTitle;
  question.types = {{texts::kMemberOpenFilter, texts::kMemberSuffix}, {texts::kAllFilesFilter, ""}};
  question.folder = MemberFolder();
  const FileAnswer answer = window_.AskFile(question);
  return !answer.path.empty() && OpenFile(answer.path);
}

bool WindowSession::Open(const std::string& path) { return MayReplaceInputs() && OpenFile(path); }

bool WindowSession::OpenRecent(size_t index) {
  const std::vector<std::string> files = RecentFiles();
  return index < files.size() && Open(files[index]);
}

bool WindowSession::OpenFile(const std::string& path) {
  FormState state;
  ProjectInfo project;
  try {
    state = document_.Open(path, &project);
  } catch (const MemberFileError& e) {
    window_.ShowError(Shown(e.message));
    // A file that can no longer be read (moved, deleted) leaves the recent
    // list; a file with a wrong value stays, to be mended.
    if (e.unreadable) ChangeRecent(ForgetRecent, path);
    return false;
  } catch (const std::exception& e) {
    window_.ShowError(Shown(e));
    return false;
  }
  opening_ = true;
  SetState(state);
  opening_ = false;
  if (!IsBlank(project)) SetProject(project);
  document_.Opened(path, CurrentState());
  ChangeRecent(RememberRecent, path);
  ShowTitleAndMark();
  // The file's report, or why there is none, as after 计算输出.
  Compute();
  return true;
}

bool WindowSession::Save() { return document_.Path().empty() ? SaveAs() : WriteMember(document_.Path()); }

bool WindowSession::SaveAs() {
  FileQuestion question;
  question.purpose = FileQuestion::Purpose::SaveMember;
  question.save = true;
  question.title = texts::kSaveMemberDialogTitle;
  question.types = {{texts::kMemberSaveFilter, texts::kMemberSuffix}, {texts::kAllFilesFilter, ""}};
  question.folder = MemberFolder();
  question.proposed = document_.Path().empty() ? MemberDocument::ProposedFileName(CurrentState())
                                               : FileNameOf(document_.Path());
  const FileAnswer answer = window_.AskFile(question);
  return !answer.path.empty() && WriteMember(answer.path);
}

bool WindowSession::WriteMember(const std::string& path) {
  if (const auto failure = document_.Save(path, CurrentState(), project_)) {
    window_.ShowError(CannotSaveMessage(path, SystemReason(*failure)));
    return false;
  }
  ChangeRecent(RememberRecent, path);
  ShowTitleAndMark();
  return true;
}

std::vector<std::string> WindowSession::RecentFiles() const { return crackcheck::RecentFiles(settings_); }

std::vector<RecentEntry> WindowSession::RecentMenu() const {
  const std::vector<std::string> files = RecentFiles();
  const std::vector<std::string> shown = RecentMenuTexts(files);
  std::vector<RecentEntry> entries;
  for (size_t i = 0; i < files.size(); ++i) entries.push_back({shown[i], files[i]});
  return entries;
}

void WindowSession::ChangeRecent(std::vector<std::string> (*change)(std::vector<std::string>, const std::string&),
                                 const std::string& path) {
  settings_.WriteList(settings::kRecentFiles, change(RecentFiles(), path));
  window_.RecentFilesChanged();
}

void WindowSession::SetProject(const ProjectInfo& project) {
  project_ = project;
  document_.SetProject(project_);
  for (const ProjectField& field : ProjectFields()) {
    settings_.WriteText(std::string(settings::kProjectPrefix) + field.key, project_.*field.member);
  }
}

void WindowSession::EditProjectInfo() {
  if (const auto edited = window_.AskProjectInfo(project_)) {
    SetProject(*edited);
    // Saved with the member: the title marks it, closing asks about it.
    ShowTitleAndMark();
  }
}

void WindowSession::ExportBook() {
  FileQuestion question;
  question.purpose = FileQuestion::Purpose::SaveBook;
  question.save = true;
  question.title = texts::kExportBookDialogTitle;
  const auto& writers = BookWriters();
  for (const BookWriter& writer : writers) question.types.push_back({writer.filter, writer.suffix});
  // The member's book goes beside its file; without one, where the last went.
  question.folder = document_.Path().empty() ? settings_.ReadText(settings::kBookFolder) : FolderOf(document_.Path());
  const FormState state = CurrentState();
  question.proposed = ProposedBookFileName(state.Edit10, writers.front());
  const FileAnswer answer = window_.AskFile(question);
  if (answer.path.empty()) return;
  // The type chosen decides, unless the name typed ends in another's suffix.
  const BookWriter* writer = BookWriterOf(answer.path);
  if (writer == nullptr) {
    const bool known = answer.type >= 0 && static_cast<size_t>(answer.type) < writers.size();
    writer = &writers[known ? answer.type : 0];
  }
  const CalcBook book(project_, {state});
  std::optional<std::string> failure;
  try {
    failure = WriteBookFile(answer.path, book, *writer);
  } catch (const FontFileError& e) {
    window_.ShowError(CannotSaveMessage(answer.path, WindowText(e.message(), false)));
    return;
  }
  if (failure) {
    window_.ShowError(CannotSaveMessage(answer.path, SystemReason(*failure)));
    return;
  }
  settings_.WriteText(settings::kBookFolder, FolderOf(answer.path));
  switch (window_.AskAfterExport(Filled(texts::kBookExported, answer.path))) {
    case WindowPort::AfterExport::Open:
      if (!window_.OpenDocument(answer.path)) window_.ShowError(Filled(texts::kBookNotOpened, answer.path));
      break;
    case WindowPort::AfterExport::OpenFolder:
      if (!window_.OpenDocument(FolderOf(answer.path))) {
        window_.ShowError(Filled(texts::kFolderNotOpened, FolderOf(answer.path)));
      }
      break;
    case WindowPort::AfterExport::Close: break;
  }
}

bool WindowSession::BookFontsReady(const char* failure) {
  try {
    DocumentFonts::Get();  // the pages are measured with the PDF's fonts: before the printer starts
  } catch (const FontFileError& e) {
    window_.ShowError(failure + WindowText(e.message(), false));
    return false;
  }
  return true;
}

void WindowSession::Print() {
  const CalcBook book(project_, {CurrentState()});
  if (!BookFontsReady(texts::kPrintFailed)) return;
  if (const auto failure = window_.PrintBook(book)) window_.ShowError(texts::kPrintFailed + SystemReason(*failure));
}

void WindowSession::PrintPreview() {
  if (!window_.CanPreview()) {
    window_.ShowInformation(texts::kNoPrintPreview);
    return;
  }
  const CalcBook book(project_, {CurrentState()});
  if (!BookFontsReady(texts::kPreviewFailed)) return;
  if (const auto failure = window_.PreviewBook(book)) {
    window_.ShowError(texts::kPreviewFailed + SystemReason(*failure));
  }
}

}  // namespace crackcheck
