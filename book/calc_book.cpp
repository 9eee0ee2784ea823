// SPDX-License-Identifier: MIT
#include "book/calc_book.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "book/book_pages.h"
#include "book/document_texts.h"
#include "checks/clause_report.h"
#include "checks/member_result.h"
#include "checks/sheet_block.h"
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

// The member as the book names it: 梁, 柱, 拉杆, 受拉构件, or a slab's or a
// wall's strip ("板（取 1 m 板带）", "墙（取 1500 mm 墙带）").
std::string MemberWordOf(const FormState& state, int32_t b) {
  const int32_t loadCase = state.ComboBox1 + 1;
  if (state.ComboBoxKind == 0 || b == 1000 || b <= 0) return MemberWord(state.ComboBoxKind, loadCase);
  const bool wall = state.ComboBoxKind == static_cast<int>(MemberKind::Wall);
  return MemberNoun(state.ComboBoxKind, loadCase) + "（取 " + std::to_string(b) + " mm " + (wall ? "墙带" : "板带") + "）";
}

// An edition as the summary's 规范 column names it, the code's number kept
// on one line ("GB/T 50010-2010" with a no-break space) and its year of
// revision free to go to the next.
std::string EditionCell(const CodeEdition& edition) {
  std::string text = edition.item;
  for (const char* prefix : {"GB/T 50010", "GB 50010"}) {
    const size_t at = text.find(prefix);
    if (at == std::string::npos) continue;
    text.replace(at + std::string(prefix).find(' '), 1, "\u00A0");
    break;
  }
  // The revision on a line of its own ("（2024年版）", "原报告").
  for (const char* before : {"（", " "}) {
    const size_t at = text.find(before);
    if (at != std::string::npos) return text.substr(0, at) + "\n" + text.substr(at + (*before == ' ' ? 1 : 0));
  }
  return text;
}

// The moment the crack check took, as the summary's Mq column gives it (a
// 2002 edition's Mk and an axial force named by their symbols; a strip's per
// metre).
std::string MomentCell(const DesignData& d, const CodeEdition& edition) {
  const std::string perMetre = d.kind == MemberKind::Beam ? "" : "/m";
  const bool moment = d.loadCase != AxialTension;
  const bool force = d.loadCase != Bending;
  const bool quasiPermanent = std::string(edition.momentSymbol) == "Mq";
  std::string text;
  if (moment) text = (quasiPermanent ? "" : std::string(edition.momentSymbol) + "＝") + FormatFixed(d.Mk, 0, 2) + perMetre;
  if (force) {
    text += (text.empty() ? "" : "\n") + std::string(edition.forceSymbol) + "＝" + FormatFixed(d.Nk, 0, 1) + perMetre;
  }
  return text;
}

// The summary's 结论: the member's word, or, when it fails, the checks that
// fail ("挠度不满足", "裂缝、挠度不满足").
std::string ConclusionCell(const Conclusion& conclusion) {
  // A member whose crack width need not be checked but whose deflection or
  // capacity was, and met its limit, meets every check that applies: "满足",
  // not a 可不验算 that reads as if nothing had been checked.
  if (conclusion.overall == Verdict::Exempt) {
    for (const CheckVerdict& check : conclusion.checks) {
      const bool checked = check.check == CheckKind::Deflection || check.check == CheckKind::Capacity;
      if (checked && check.verdict == Verdict::Ok) return "满足（裂缝可不验算）";
    }
  }
  if (conclusion.overall != Verdict::Exceeds) return SummaryWord(conclusion.overall);
  std::string failing;
  for (const CheckVerdict& check : conclusion.checks) {
    if (check.verdict != Verdict::Exceeds) continue;
    const char* word = check.check == CheckKind::CrackWidth     ? "裂缝"
                       : check.check == CheckKind::MinimumSteel ? "配筋率"
                       : check.check == CheckKind::Deflection   ? "挠度"
                                                                : "承载力";
    failing += (failing.empty() ? "" : "、") + std::string(word);
  }
  return failing.empty() ? SummaryWord(conclusion.overall) : failing + "不满足";
}

// The values joined by "、".
std::string Listed(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& value : values) text += (text.empty() ? "" : "、") + value;
  return text;
}

void AddOnce(std::vector<std::string>& list, const std::string& value) {
  if (!value.empty() && std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// The shape of the section without 梁, which a slab, a wall or a column
// is not ("矩形", "Ｔ形").
std::string ShapeText(const FormState& state) {
  std::string shape = ItemOf(SectionItems(), state.ComboBox4);
  const std::string beam = "梁";
  if (shape.size() > beam.size() && shape.compare(shape.size() - beam.size(), beam.size(), beam) == 0) {
    shape.erase(shape.size() - beam.size());
  }
  return shape;
}

// A member's facts above its drawing: what it is, its load case, where the
// section lies, its section, bars and cover.
std::string FactsText(const MemberResult& member) {
  const FormState& state = member.inputs;
  const DesignData& d = member.data;
  std::string text = "构件：" + MemberWordOf(state, d.b) + "；受力方式：" + LoadCaseText(state);
  if (!d.position.empty()) text += "；位置：" + d.position;
  text += "；截面：" + ShapeText(state) + " " + SectionText(d, "；") + " mm；配筋：" + BarsText(state);
  if (d.coverC) {
    text += "；保护层：c ＝ " + std::to_string(*d.coverC) + " mm";
    if (d.stirrup > 0) text += std::string("，") + (d.kind == MemberKind::Beam ? "箍筋" : "分布钢筋") + " Φ" + std::to_string(d.stirrup);
  }
  return text + "。";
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
  static const std::vector<std::string> header = {"构件",        "位置",      "规范",      "环境",
                                                  "材料",        "截面 (mm)", "配筋",      "Mq (kN·m)",
                                                  "ωmax (mm)", "ωlim (mm)"};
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
  const std::vector<std::string> steel = SteelItemsOf(edition);
  const std::string materials = ItemOf(ConcreteItems(), state.ComboBox2) + "\n" + ItemOf(steel, state.ComboBox3);
  AddOnce(lives_, ItemOf(WorkingLifeWords(), state.ComboBoxWorkingLife) + " 年");
  AddOnce(safetyClasses_, ItemOf(SafetyClassItems(), state.ComboBoxSafetyClass));
  if (!stopped.empty()) {
    // A stopped row keeps the section and the bars as they were typed.
    const std::string word = MemberNoun(state.ComboBoxKind, state.ComboBox1 + 1);
    row.cells = {MemberName(state) + "\n" + word, state.EditPosition, EditionCell(edition), environment, materials,
                 state.Edit2 + "×" + state.Edit3, BarsText(state), "", "", ""};
    row.conclusion = texts::kComputeStopped + stopped;
    row.fails = true;
    row.stopped = true;
    sectionNumber_.push_back(0);
  } else {
    row.cells = {MemberName(state) + "\n" + MemberNoun(state.ComboBoxKind, d.loadCase),
                 d.position,
                 EditionCell(edition),
                 environment,
                 materials,
                 SectionText(d, "\n"),
                 BarsText(state),
                 MomentCell(d, edition),
                 crack && HasWMax(crack->verdict) ? FormatFixed(crack->wMax, 0, 3) : std::string(),
                 crack && crack->verdict != Verdict::None ? FormatFixed(crack->wLim, 0, 2) : std::string()};
    row.conclusion = ConclusionCell(member.conclusion);
    row.fails = Fails(member.conclusion.overall);
    row.invalid = member.conclusion.overall == Verdict::Invalid;
    if (d.deflection) {
      checksDeflection_ = true;
      row.deflectionCells = {FormatFixed(d.deflection->f, 0, 1), FormatFixed(d.deflection->fLim, 0, 1)};
    }
    if (d.combination) combinesActions_ = true;
    if (d.capacity) checksCapacity_ = true;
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
    // The members' design working life and safety class after 设计阶段.
    if (key == "stage") {
      info.table.rows.push_back({"设计使用年限", Listed(lives_)});
      info.table.rows.push_back({"结构安全等级", Listed(safetyClasses_)});
    }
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

// How the checks take their actions and their values, stated once for the
// book: the combination of each edition with the long-term effects (GB
// 50010-2010 7.1.2 and 7.2.2; GB 50010-2002 8.1.2 and 8.2.2), and that
// intermediate values are carried unrounded (the established report keeps
// its own whole-millimetre steps).
std::string CalcBook::PrinciplesText() const {
  std::vector<std::string> combinations;
  bool established = false;
  for (const CodeEdition* edition : editions_) {
    AddOnce(combinations, edition->combinationName);
    established = established || edition->established;
  }
  const std::string checks = checksDeflection_ ? "裂缝宽度及挠度" : "裂缝宽度";
  std::string text;
  for (const std::string& combination : combinations) {
    std::string members;
    if (combinations.size() > 1) {
      for (const CodeEdition* edition : editions_) {
        if (edition->combinationName == combination) members += (members.empty() ? "" : "、") + std::string(edition->item);
      }
      members = "按" + members + "验算的构件，";
    }
    text += members + checks + "按荷载" + combination + "并考虑长期作用影响计算；";
  }
  text += established ? "除原报告格式的构件按其原有取整规则外，" : "";
  return text + "中间计算结果均按未修约的数值参与后续计算，书中仅显示修约后的数值。";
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
  blocks.push_back(Block(Kind::Paragraph, "1.2 环境类别：" + Listed(environments_) + "；最大裂缝宽度限值 ωlim 按所列规范取用。"));
  blocks.push_back(Block(Kind::Paragraph, "1.3 设计使用年限：" + Listed(lives_) + "；结构安全等级：" +
                                              Listed(safetyClasses_) + "。"));
  blocks.push_back(Block(Kind::Paragraph, "1.4 计算原则：" + PrinciplesText()));
  blocks.push_back(Block(Kind::Paragraph,
                         std::string("1.5 适用范围：本计算书验算钢筋混凝土构件在荷载作用下的最大裂缝宽度") +
                             (checksDeflection_ ? "及受弯构件的挠度" : "") +
                             "，不适用于预应力混凝土构件；" +
                             (checksCapacity_ ? "注明验算的构件另验算正截面受弯承载力，其余承载力（受剪、受扭、受冲切等）"
                                              : "构件的承载力（强度）") +
                             "未在本计算书中验算，应另行计算。"));
  blocks.push_back(Block(Kind::Paragraph, std::string("1.6 计算程序：") + texts::kProgramTitle + "（crackcheck）版本 " +
                                              ProgramVersion() + "。"));

  return blocks;
}

// The summary's table, in a smaller face so that its columns keep every
// number and bar text on one line; f and flim when a member checks its
// deflection.
BookBlock CalcBook::SummaryTable() const {
  using Kind = BookBlock::Kind;
  BookBlock table = Block(Kind::Table);
  table.table.fontSize = 7.5;
  table.table.header = SummaryHeader();
  //                    构件   位置   规范   环境   材料   截面   配筋   Mq     ωmax  ωlim
  table.table.widths = {0.065, 0.06, 0.15, 0.065, 0.08, 0.095, 0.085, 0.085, 0.06, 0.055};
  if (checksDeflection_) {
    table.table.header.insert(table.table.header.end(), {"f (mm)", "flim (mm)"});
    table.table.widths.insert(table.table.widths.end(), {0.05, 0.055});
  } else {
    // The room of f and flim to the member, its position, section and bars.
    for (const auto& [column, more] : {std::pair{0, 0.02}, {1, 0.02}, {5, 0.02}, {6, 0.02}}) {
      table.table.widths[static_cast<size_t>(column)] += more;
    }
  }
  table.table.header.push_back("结论");
  table.table.widths.push_back(checksDeflection_ ? 0.095 : 0.12);
  for (const BookSummaryRow& row : summary_) {
    std::vector<std::string> cells = row.cells;
    if (checksDeflection_) cells.insert(cells.end(), row.deflectionCells.begin(), row.deflectionCells.end());
    cells.push_back(row.conclusion);
    table.table.rows.push_back(std::move(cells));
    table.table.marked.push_back(row.fails);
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
  const FormState& state = inputs_[index];
  std::string heading = "3." + std::to_string(sectionNumber_[index]) + " " +
                        MemberNoun(state.ComboBoxKind, state.ComboBox1 + 1) + " " + MemberName(state);
  return state.EditPosition.empty() ? heading : heading + "（" + state.EditPosition + "）";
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
  blocks.push_back(Block(Kind::Paragraph, FactsText(member)));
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
  // The scope of the book is stated once, in 1 设计依据.
  std::vector<const SheetBlock*> lines;
  for (const SheetBlock& line : member.sheet) {
    if (line.text != kReinforcedOnly) lines.push_back(&line);
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const SheetBlock& line = *lines[i];
    BookBlock block = Block(Kind::SheetLine, line.text);
    block.marked = line.kind == SheetBlockKind::FailingVerdict;
    block.sheetKind = line.kind;
    block.reference = line.reference;
    block.keepWithNext = i + kLinesWithVerdict >= lines.size();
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
