// SPDX-License-Identifier: MIT
#include "book/calc_book.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "book/book_pages.h"
#include "book/document_texts.h"
#include "checks/clause_report.h"
#include "checks/member_result.h"
#include "checks/verdict.h"
#include "design/actions.h"
#include "design/code_edition.h"
#include "design/form_items.h"
#include "runtime/format.h"
#include "runtime/program.h"
#include "runtime/runtime_error.h"

namespace crackcheck {
namespace {

// The book's own texts.
constexpr const char* kTitle = "混凝土构件裂缝宽度验算计算书";
constexpr const char* kTitleWithDeflection = "混凝土构件裂缝宽度及挠度验算计算书";
constexpr const char* kContents = "目录";
constexpr const char* kBasisHeading = "1 设计依据";
constexpr const char* kSummaryHeading = "2 计算结果汇总";
constexpr const char* kMembersHeading = "3 构件计算";
constexpr const char* kNoId = "（无编号）";
// A book for 施工图设计 with members of a superseded edition.
constexpr const char* kConstructionStage = "施工图";
constexpr const char* kSupersededCover = "注：本计算书用于施工图设计，其中有构件按已废止或已被替代的规范验算，见 1 设计依据";
constexpr const char* kSupersededBasis =
    "注：施工图设计应采用现行《混凝土结构设计标准》GB/T 50010-2010（2024年版）；下列构件按已废止或已被替代的规范验算：";

// Over an established-format sheet in a book, which the clause sheets around
// it do not resemble: what it is and what it is for.
constexpr const char* kEstablishedNote =
    "注：以下为《混凝土结构设计规范》GB 50010-2002（已废止）的原报告格式，用于既有结构复核，计算过程按原报告列出；"
    "其后为验算结论。";

// Why a member's compute gave no sheet, in Chinese; "" when it gave one.
std::string StoppedReason(const MemberResult& r) {
  if (r.error) return WindowText(r.error->message(), EditionAt(r.inputs.ComboBoxCode).established);
  return r.NotComputed() ? texts::kNoTensionBars : "";
}

std::string MemberName(const FormState& state) { return state.Edit10.empty() ? kNoId : state.Edit10; }

// ωmax as the status bar and the batch summary show it, when a check ran to
// its end and was not exempt.
bool HasWMax(Verdict verdict) {
  return verdict == Verdict::Ok || verdict == Verdict::Exceeds || verdict == Verdict::Invalid;
}

// b×h and the flanges, the parts joined by `separator`.
std::string SectionText(const DesignData& d, const char* separator) {
  std::string text = std::to_string(d.b) + "×" + std::to_string(d.h);
  const bool top = d.sectionType == TBeam || d.sectionType == IBeam;
  const bool bottom = d.sectionType == InvertedTBeam || d.sectionType == IBeam;
  if (top) text += separator + std::string("bf′×hf′＝") + std::to_string(d.bfTop) + "×" + std::to_string(d.hfTop);
  if (bottom) text += separator + std::string("bf×hf＝") + std::to_string(d.bfBottom) + "×" + std::to_string(d.hfBottom);
  return text;
}

std::string ItemOf(const std::vector<std::string>& items, int index) {
  return index >= 0 && static_cast<size_t>(index) < items.size() ? items[index] : std::string();
}

std::string LoadCaseText(const FormState& state) {
  const auto& names = LoadCaseNames();
  const int i = state.ComboBox1;
  return i >= 0 && static_cast<size_t>(i) < names.size() ? names[i].item : std::string();
}

// The bar groups as entered: counted (3Φ20) or by their spacing (Φ12@150).
std::string BarsText(const FormState& state) {
  std::string text;
  for (const std::string& group : state.barItemText) {
    if (!group.empty()) text += (text.empty() ? "" : " + ") + group;
  }
  return text;
}

void AddOnce(std::vector<std::string>& list, const std::string& value) {
  if (!value.empty() && std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

BookBlock Block(BookBlock::Kind kind, std::string text = {}) {
  BookBlock block;
  block.kind = kind;
  block.text = std::move(text);
  // A heading never stands alone at the foot of a page.
  block.keepWithNext = kind == BookBlock::Kind::Heading1 || kind == BookBlock::Kind::Heading2;
  return block;
}

// The verdict line the established report does not print, as the clause
// sheets print theirs: ωmax against the limit of the member's environment,
// red when it is over.
std::optional<BookBlock> EstablishedVerdictLine(const DesignData& d) {
  if (!d.crack || !(d.crack->verdict == Verdict::Ok || d.crack->verdict == Verdict::Exceeds)) return std::nullopt;
  const CrackResult& crack = *d.crack;
  const bool ok = crack.verdict == Verdict::Ok;
  const int limitDigits = LimitDigits(crack.wLim);
  BookBlock block;
  block.kind = BookBlock::Kind::Paragraph;
  block.text = "ωmax ＝ " + FormatFixed(crack.wMax, 1, VerdictDigits(crack.wMax, crack.wLim, limitDigits)) + " mm" +
               (ok ? " ≤ " : " ＞ ") + "ωlim ＝ " + FormatFixed(crack.wLim, 1, limitDigits) + " mm" +
               (ok ? "，满足要求" : "，不满足要求");
  block.marked = !ok;
  block.keepWithNext = true;
  return block;
}

// The sheet's last lines that go to the page of the verdict under them.
constexpr size_t kLinesWithVerdict = 2;

}  // namespace

// The columns of the summary. A deflection check adds f, flim and its own
// 结论 after ωlim's 结论 (the title then reads 裂缝宽度及挠度).
const std::vector<std::string>& SummaryHeader() {
  static const std::vector<std::string> header = {"构件编号", "受力方式", "截面 b×h (mm)", "配筋",
                                                  "ωmax (mm)", "ωlim (mm)", "结论"};
  return header;
}

CalcBook::CalcBook(ProjectInfo project)
    : project_(std::move(project)),
      date_(BookDate(project_)),
      counter_(std::make_unique<MemberPageCounter>(kMembersHeading)) {}

CalcBook::CalcBook(ProjectInfo project, const std::vector<FormState>& members) : CalcBook(std::move(project)) {
  for (const FormState& state : members) Add(ComputeMemberResult(state, /*text=*/true));
}

CalcBook::CalcBook(ProjectInfo project, std::vector<MemberResult> members) : CalcBook(std::move(project)) {
  for (const MemberResult& member : members) Add(member);
  kept_ = std::move(members);
}

CalcBook::~CalcBook() = default;

void CalcBook::SetProject(ProjectInfo project) {
  project_ = std::move(project);
  date_ = BookDate(project_);
}

void CalcBook::Add(const MemberResult& member) {
  const FormState& state = member.inputs;
  inputs_.push_back(state);
  const std::string stopped = StoppedReason(member);
  const CodeEdition& edition = EditionAt(state.ComboBoxCode);
  if (std::find(editions_.begin(), editions_.end(), &edition) == editions_.end()) editions_.push_back(&edition);
  if (*edition.superseded) superseded_.push_back(MemberName(state));
  const std::string environment = ItemOf(EnvironmentItemsOf(edition), state.ComboBoxEnvironment);
  AddOnce(environments_, environment);
  BookSummaryRow row;
  row.edition = edition.item;
  const DesignData& d = member.data;
  const std::optional<CrackResult>& crack = d.crack;
  if (!stopped.empty()) {
    row.cells = {MemberName(state), LoadCaseText(state), "", "", "", "", texts::kComputeStopped + stopped};
    row.fails = true;
    row.stopped = true;
    sectionNumber_.push_back(0);
  } else {
    row.cells = {MemberName(state),
                 LoadCaseText(state),
                 SectionText(d, "\n"),
                 BarsText(state),
                 crack && HasWMax(crack->verdict) ? FormatFixed(crack->wMax, 0, 3) : std::string(),
                 crack && crack->verdict != Verdict::None ? FormatFixed(crack->wLim, 0, 2) : std::string(),
                 SummaryWord(member.conclusion.overall)};
    row.fails = Fails(member.conclusion.overall);
    row.invalid = member.conclusion.overall == Verdict::Invalid;
    if (d.deflection) {
      checksDeflection_ = true;
      row.deflectionCells = {FormatFixed(d.deflection->f, 0, 1), FormatFixed(d.deflection->fLim, 0, 1),
                             SummaryWord(d.deflection->verdict)};
    }
    if (d.combination) combinesActions_ = true;
    row.hasSection = true;
    sectionNumber_.push_back(++sections_);
  }
  summary_.push_back(std::move(row));
  CountPages(member);
}

// The member's section laid out for its pages, then dropped. A failure (the
// fonts unread) waits for the writer that asks for the pages.
void CalcBook::CountPages(const MemberResult& member) const {
  if (!counter_ || pagesFailed_) return;
  try {
    counter_->Add(SectionOf(member, inputs_.size() - 1));
  } catch (...) {
    pagesFailed_ = std::current_exception();
  }
}

const BookPagination& CalcBook::MemberPages() const {
  if (counter_ && !pagesFailed_) {
    try {
      memberPages_ = counter_->Finish();
    } catch (...) {
      pagesFailed_ = std::current_exception();
    }
    counter_.reset();
  }
  if (pagesFailed_) std::rethrow_exception(pagesFailed_);
  return memberPages_;
}

std::string CalcBook::Title() const { return checksDeflection_ ? kTitleWithDeflection : kTitle; }

std::string CalcBook::HeaderText() const {
  return project_.project.empty() ? Title() : project_.project + "　　" + Title();
}

std::string CalcBook::FooterText(int page, int pages) {
  return "第 " + std::to_string(page) + " 页 共 " + std::to_string(pages) + " 页";
}

std::vector<BookBlock> CalcBook::Front() const {
  using Kind = BookBlock::Kind;
  std::vector<BookBlock> blocks;
  // The cover.
  blocks.push_back(Block(Kind::Title, Title()));
  BookBlock info = Block(Kind::Table);
  info.table.widths = {0.3, 0.7};
  for (const ProjectField& field : ProjectFields()) {
    const std::string key = field.key;
    if (key == "designer" || key == "checker" || key == "reviewer" || key == "approver" || key == "leader") {
      continue;  // in the sign-off table
    }
    const std::string value = key == "date" ? date_ : project_.*field.member;
    info.table.rows.push_back({field.label, value});
  }
  blocks.push_back(std::move(info));
  BookBlock signOff = Block(Kind::Table);
  signOff.table.header = {"", "姓名", "签名", "日期"};
  signOff.table.widths = {0.19, 0.27, 0.27, 0.27};
  signOff.table.rows = {{"计算", project_.designer, "", ""},
                        {"校对", project_.checker, "", ""},
                        {"审核", project_.reviewer, "", ""},
                        {"审定", project_.approver, "", ""},
                        {"专业负责人", project_.leader, "", ""}};
  blocks.push_back(std::move(signOff));
  blocks.push_back(Block(Kind::Centred, std::string("计算程序：") + texts::kProgramTitle + "（crackcheck）版本 " +
                                            ProgramVersion()));
  if (WarnsOfSuperseded()) blocks.push_back(Block(Kind::Centred, kSupersededCover));
  blocks.push_back(Block(Kind::PageBreak));
  blocks.push_back(Block(Kind::Contents, kContents));
  blocks.push_back(Block(Kind::PageBreak));

  const std::vector<BookBlock> basis = BasisBlocks();
  blocks.insert(blocks.end(), basis.begin(), basis.end());

  // 2 计算结果汇总.
  blocks.push_back(Block(Kind::Heading1, kSummaryHeading));
  blocks.push_back(Block(Kind::Paragraph, SummaryCount()));
  blocks.push_back(SummaryTable());
  blocks.push_back(Block(Kind::PageBreak));
  blocks.push_back(Block(Kind::Heading1, kMembersHeading));
  return blocks;
}

// The members counted: those that fail a check, those with an input a check
// found unreasonable and those whose compute stopped, each apart.
std::string CalcBook::SummaryCount() const {
  size_t failing = 0, invalid = 0, stopped = 0;
  for (const BookSummaryRow& row : summary_) {
    if (row.stopped) {
      ++stopped;
    } else if (row.invalid) {
      ++invalid;
    } else if (row.fails) {
      ++failing;
    }
  }
  const std::string all = "共 " + std::to_string(summary_.size()) + " 个构件";
  if (failing + invalid + stopped == 0) return all + "，均满足要求。";
  std::string parts;
  const auto part = [&parts](const char* what, size_t count) {
    if (count > 0) parts += (parts.empty() ? "" : "，") + std::string(what) + " " + std::to_string(count) + " 个";
  };
  part("不满足要求", failing);
  part("输入不合理", invalid);
  part("计算中止", stopped);
  return all + "，其中" + parts + "（以红色标出）。";
}

bool CalcBook::WarnsOfSuperseded() const {
  return !superseded_.empty() && project_.stage.find(kConstructionStage) != std::string::npos;
}

// 1 设计依据: each edition with the combination it checks under and a
// superseded one's mark, the general codes of the code in force, and, in a
// book for 施工图设计, the members of a superseded edition.
std::vector<BookBlock> CalcBook::BasisBlocks() const {
  using Kind = BookBlock::Kind;
  std::vector<BookBlock> blocks;
  blocks.push_back(Block(Kind::Heading1, kBasisHeading));
  blocks.push_back(Block(Kind::Paragraph, "1.1 采用规范："));
  std::vector<std::string> general;
  for (const CodeEdition* edition : editions_) {
    std::string line = std::string("　　") + edition->bookName + "，荷载" + edition->combinationName;
    if (*edition->superseded) line += std::string("；") + edition->superseded;
    blocks.push_back(Block(Kind::Paragraph, line));
    for (const GeneralCode& code : edition->generalCodes) AddOnce(general, code.BookName());
  }
  // The combinations of actions of a member that has them.
  if (combinesActions_) AddOnce(general, CombinationCode().BookName());
  for (const std::string& code : general) blocks.push_back(Block(Kind::Paragraph, "　　" + code));
  if (WarnsOfSuperseded()) {
    std::string names;
    for (const std::string& name : superseded_) names += (names.empty() ? "" : "、") + name;
    blocks.push_back(Block(Kind::Paragraph, std::string("　　") + kSupersededBasis + names));
  }
  std::string classes;
  for (const std::string& environment : environments_) classes += (classes.empty() ? "" : "、") + environment;
  blocks.push_back(Block(Kind::Paragraph, "1.2 环境类别：" + classes + "；最大裂缝宽度限值 ωlim 按所列规范取用。"));
  blocks.push_back(Block(Kind::Paragraph,
                         std::string("1.3 适用范围：本计算书验算钢筋混凝土构件在荷载作用下的最大裂缝宽度") +
                             (checksDeflection_ ? "及受弯构件的挠度" : "") +
                             "，不适用于预应力混凝土构件；构件的承载力（强度）未在本计算书中验算，应另行计算。"));
  blocks.push_back(Block(Kind::Paragraph, std::string("1.4 计算程序：") + texts::kProgramTitle + "（crackcheck）版本 " +
                                              ProgramVersion() + "。"));

  return blocks;
}

// The summary's table: a book that warns of superseded editions names each
// member's edition after its identifier.
BookBlock CalcBook::SummaryTable() const {
  using Kind = BookBlock::Kind;
  BookBlock table = Block(Kind::Table);
  table.table.header = SummaryHeader();
  table.table.widths = {0.11, 0.11, 0.25, 0.16, 0.13, 0.13, 0.11};
  if (checksDeflection_) {
    table.table.header.insert(table.table.header.end(), {"f (mm)", "flim (mm)", "挠度结论"});
    table.table.widths = {0.09, 0.09, 0.16, 0.13, 0.08, 0.08, 0.1, 0.08, 0.08, 0.11};
  }
  for (const BookSummaryRow& row : summary_) {
    table.table.rows.push_back(row.cells);
    if (checksDeflection_) {
      table.table.rows.back().insert(table.table.rows.back().end(), row.deflectionCells.begin(),
                                     row.deflectionCells.end());
    }
    table.table.marked.push_back(row.fails);
  }
  if (WarnsOfSuperseded()) {
    table.table.header.insert(table.table.header.begin() + 1, "规范");
    table.table.widths = checksDeflection_
                             ? std::vector<double>{0.08, 0.11, 0.08, 0.13, 0.11, 0.07, 0.07, 0.09, 0.07, 0.08, 0.11}
                             : std::vector<double>{0.09, 0.14, 0.09, 0.18, 0.13, 0.13, 0.13, 0.11};
    for (size_t i = 0; i < summary_.size(); ++i) {
      table.table.rows[i].insert(table.table.rows[i].begin() + 1, summary_[i].edition);
    }
  }
  return table;
}

std::vector<BookHeading> CalcBook::Headings() const {
  std::vector<BookHeading> headings = {{1, kBasisHeading}, {1, kSummaryHeading}, {1, kMembersHeading}};
  for (size_t i = 0; i < inputs_.size(); ++i) {
    if (sectionNumber_[i] != 0) headings.push_back({2, MemberHeading(i)});
  }
  return headings;
}

std::string CalcBook::MemberHeading(size_t index) const {
  if (sectionNumber_[index] == 0) return std::string();
  return "3." + std::to_string(sectionNumber_[index]) + " 构件 " + MemberName(inputs_[index]);
}

std::vector<BookBlock> CalcBook::MemberSection(size_t index) const {
  if (sectionNumber_[index] == 0) return {};
  if (!kept_.empty()) return SectionOf(kept_[index], index);
  return SectionOf(ComputeMemberResult(inputs_[index], /*text=*/true), index);
}

std::vector<BookBlock> CalcBook::SectionOf(const MemberResult& member, size_t index) const {
  using Kind = BookBlock::Kind;
  std::vector<BookBlock> blocks;
  if (sectionNumber_[index] == 0) return blocks;
  const FormState& state = member.inputs;
  blocks.push_back(Block(Kind::Heading2, MemberHeading(index)));
  const DesignData& d = member.data;
  // The heading, the member's facts and its drawing stand on one page with
  // the sheet's first line.
  blocks.push_back(Block(Kind::Paragraph, "受力方式：" + LoadCaseText(state) + "；截面：" +
                                              ItemOf(SectionItems(), state.ComboBox4) + " " + SectionText(d, "；") +
                                              " mm；配筋：" + BarsText(state) + "。"));
  blocks.back().keepWithNext = true;
  BookBlock drawing = Block(Kind::Drawing);
  drawing.drawing = SectionDrawing(d);
  drawing.keepWithNext = true;
  blocks.push_back(std::move(drawing));
  const bool established = EditionAt(state.ComboBoxCode).established;
  if (established) {
    blocks.push_back(Block(Kind::Paragraph, kEstablishedNote));
    blocks.back().keepWithNext = true;
  }
  for (size_t i = 0; i < member.sheet.size(); ++i) {
    const SheetBlock& line = member.sheet[i];
    BookBlock block = Block(Kind::SheetLine, line.text);
    block.marked = line.kind == SheetBlockKind::FailingVerdict;
    block.sheetKind = line.kind;
    block.reference = line.reference;
    block.keepWithNext = i + kLinesWithVerdict >= member.sheet.size();
    blocks.push_back(std::move(block));
  }
  if (established) {
    if (std::optional<BookBlock> line = EstablishedVerdictLine(d)) blocks.push_back(std::move(*line));
  }
  BookBlock verdict = Block(Kind::Verdict, ConclusionText(member.conclusion));
  verdict.marked = Fails(member.conclusion.overall);
  blocks.push_back(std::move(verdict));
  return blocks;
}

}  // namespace crackcheck
