// SPDX-License-Identifier: MIT
// Every message of the program in its two forms, one row an id. The command
// line's form is the text the command line has always printed: English, and
// Chinese for the clause editions' refusals, which were written in Chinese
// from the start. The window's form is Chinese. A new message is one enum
// value in messages.h and one row here, in the enum's order.
#include <array>
#include <cstring>
#include <stdexcept>

#include "runtime/messages.h"

namespace crackcheck {
namespace {

using Id = MessageId;

// The clause editions' refusals read the same on the command line and in the
// windows.
constexpr MessageForms Same(Id id, int args, const char* text) { return {id, args, text, text, false}; }

constexpr std::array<MessageForms, static_cast<size_t>(Id::Count)> kTable = {{
    {Id::DivisionByZero, 0, "Floating point division by zero", "浮点除数为零"},
    {Id::InvalidOperation, 0, "Invalid floating point operation", "无效的浮点运算"},
    {Id::FloatOverflow, 0, "Floating point overflow", "浮点溢出"},
    {Id::IntegerOverflow, 0, "Integer overflow", "整数溢出"},
    {Id::NotAnInteger, 1, "'%1' is not a valid integer value", "'%1' 不是有效的整数", true},
    {Id::NotAFloat, 1, "'%1' is not a valid floating point value", "'%1' 不是有效的浮点数", true},
    {Id::LimitNotPositive, 0, "ωlim must be greater than 0 mm", "ωlim 必须大于 0 mm"},
    Same(Id::ClauseLimitNotPositive, 0, "ωlim 必须大于 0 mm"),

    Same(Id::WebWidth, 0, "b 必须大于 0 mm"),
    Same(Id::Height, 0, "h 必须大于 0 mm"),
    Same(Id::AsRange, 0, "as 必须不小于 0 mm 且小于 h"),
    Same(Id::AsCompRange, 0, "as′ 必须不小于 0 mm 且小于 h"),
    Same(Id::TopFlangeWidth, 0, "bf′ 不能小于腹板宽度 b"),
    Same(Id::TopFlangeHeight, 0, "hf′ 必须大于 0 mm"),
    Same(Id::BottomFlangeWidth, 0, "bf 不能小于腹板宽度 b"),
    Same(Id::BottomFlangeHeight, 0, "hf 必须大于 0 mm"),
    Same(Id::FlangeDepth, 0, "翼缘高度之和大于截面高度 h"),
    Same(Id::SteelDistances, 0, "as + as′ 必须小于 h"),
    Same(Id::AxialForce, 1, "%1 必须大于 0 kN"),
    // A negative moment puts the other face in tension, whose bars were not
    // entered.
    Same(Id::NegativeMoment, 1, "%1 不能为负：请按受拉钢筋一侧取弯矩的绝对值，并输入该侧的钢筋"),
    Same(Id::Moment, 1, "%1 必须大于 0 kN·m"),
    Same(Id::Length, 0, "l0 不能为负"),
    Same(Id::SteelGrade, 0, "钢筋牌号不在本规范的钢筋列表中"),
    Same(Id::CraneNotFlexural, 0, "构件类型“承受吊车荷载但不需作疲劳验算的受弯构件”只用于受弯构件"),
    Same(Id::MeshNotFlexural, 0, "表层钢筋网片的折减只用于受弯的梁"),
    Same(Id::MeshEdition, 0, "本规范没有表层钢筋网片的折减系数，只有 GB 50010－2010 有"),
    // GB 50010-2010 9.2.15 is for beams whose concrete cover exceeds 50 mm.
    Same(Id::MeshNotBeam, 0, "表层钢筋网片的折减只用于梁（混凝土规范第 9.2.15 条），板、墙不取"),
    Same(Id::MeshCover, 1, "表层钢筋网片的折减只用于混凝土保护层厚度大于 50 mm 的梁（混凝土规范第 9.2.15 条），本构件 cs ＝ %1 mm"),
    Same(Id::CraneNotBeam, 1, "构件类型“承受吊车荷载但不需作疲劳验算的受弯构件”只用于梁，板、墙不取（混凝土规范%1）"),
    Same(Id::Span, 0, "计算跨度 l0 必须大于 0 mm"),
    Same(Id::CompressionSteelArea, 0, "受压钢筋面积 As′ 不能为负"),
    Same(Id::MqNegative, 0, "准永久组合弯矩 Mq 不能为负"),
    Same(Id::MqAboveMk, 0, "准永久组合弯矩 Mq 不能大于标准组合弯矩 Mk"),
    Same(Id::Coefficient, 0, "挠度系数 S 必须大于 0"),
    Same(Id::Camber, 0, "起拱值不能为负"),
    Same(Id::Support, 0, "支承与荷载不在列表中"),
    Same(Id::DeflectionLimit, 0, "挠度限值不在列表中"),
    Same(Id::ConcreteEc, 0, "混凝土强度等级不在本规范的弹性模量表中"),
    {Id::StripWidth, 2, "b is %1 mm; a member with bars by spacing is at most %2 mm wide",
     "b ＝ %1 mm：按间距配筋的构件宽度不能大于 %2 mm"},
    {Id::BarsBySpacing, 6, "%1: %3 puts %4 bars across b = %5 mm; bars by spacing are at most %6 in a group",
     "%2 %3：b ＝ %5 mm 内有 %4 根钢筋，按间距配筋每组不能多于 %6 根"},
    {Id::CamberAbove, 2, "camber is %1 mm; it is at most %2 mm", "起拱值 %1 mm 大于 %2 mm"},
    {Id::IdTooLong, 2, "%1 characters; an identifier is at most %2", "构件编号有 %1 个字符，不能多于 %2 个字符"},
    {Id::SpacingAboveWidth, 4, "%1: %3 is wider apart than b = %4 mm, which then holds no bar (As = 0)",
     "%2 %3：钢筋间距大于 b ＝ %4 mm，构件内没有钢筋（As ＝ 0）"},
    {Id::LimitTooSmall, 0, "ωlim is too small to compute with (at least 2.2e-308 mm)",
     "ωlim 过小，无法计算（不能小于 2.2e-308 mm）"},
    {Id::LimitTooLarge, 0, "ωlim is too large to compute with", "ωlim 过大，无法计算"},
    Same(Id::NegativeCrackWidth, 1, "ωmax ＝ %1 mm ＜ 0"),
    Same(Id::DesignMomentMissing, 0, "承载力验算需要弯矩设计值 Md，请输入"),
    Same(Id::DesignMoment, 0, "弯矩设计值 Md 必须大于 0 kN·m"),
    Same(Id::ConcreteFc, 0, "混凝土强度等级不在本规范的轴心抗压强度设计值表中"),
    Same(Id::SteelFyPrime, 0, "钢筋牌号不在本规范的钢筋强度设计值表中"),
    Same(Id::DesignForceMissing, 0, "承载力验算需要轴向力设计值 Nd，请输入"),
    Same(Id::DesignForce, 0, "轴向力设计值 Nd 必须大于 0 kN"),
    Same(Id::DesignMomentNegative, 0, "弯矩设计值 Md 不能为负"),
    Same(Id::M1Ratio, 0, "杆端弯矩比 M1/M2 必须在 -1～1 之间"),
    Same(Id::CapacityRectangularOnly, 1,
         "偏心受力构件的正截面承载力按矩形截面验算（混凝土规范第 6.2.17、6.2.23 条），%1请按矩形截面 b×h 输入"),
    Same(Id::SlendernessAboveTable, 1, "l0 / b ＝ %1 超出混凝土规范表 6.2.15 的范围（不大于 50）"),
    Same(Id::CompressionBarsAndArea, 0, "受压钢筋请按钢筋组或按面积 As′ 输入其中之一"),

    Same(Id::BarGroupText, 2, "%1 “%2”不是钢筋组：请从列表中选择，或按间距输入，如 Φ12@150"),
    Same(Id::SpacingEdition, 4, "%1 %2：“%3”不接受按间距输入的钢筋，请改用%4"),
    Same(Id::SpacingNotPositive, 2, "%1 %2：钢筋间距必须大于 0 mm"),
    Same(Id::SpacingDiameter, 4, "%1 %2：钢筋直径 %3 mm 不在直径列表中（%4 mm）"),

    {Id::NotOneOf, 2, "'%1' is not one of: %2", "'%1' 不是可选值之一：%2"},
    {Id::NotABarGroup, 3,
     "'%1' is not a bar group; use \"\" or nΦd (or nxd) with n 1 to %2 and d one of %3, or Φd@s (or d@s): bars "
     "of d at a spacing of s mm",
     "'%1' 不是钢筋组，应为空或 nΦd（或 nxd），n 为 1～%2，d 为 %3 之一，或 Φd@s（或 d@s）：直径 d、间距 s mm"},
    {Id::SurfaceContradictsGrade, 5,
     "'%1' contradicts the steel grade %2, whose bars are %3 (--code %4 takes the bar surface from the grade)",
     "'%1' 与钢筋牌号 %2 不符：%2 为%3钢筋（“%5”按钢筋牌号确定钢筋表面）"},
    {Id::PlainBars, 0, "plain", "光圆"},
    {Id::RibbedBars, 0, "ribbed", "带肋"},
    {Id::MeshNotInEdition, 2, "--code %1 has no surface mesh factor (GB 50010-2010 7.1.2 note 2); use --code 2010",
     "“%2”没有表层钢筋网片的折减系数（GB 50010-2010 第 7.1.2 条注 2），请选用 GB 50010-2010"},
    {Id::MeshNotForKind, 2,
     "the surface mesh factor (GB 50010-2010 7.1.2 note 2) is for beams with the mesh of 9.2.15, not for --kind %1",
     "表层钢筋网片的折减（GB 50010-2010 第 7.1.2 条注 2）只用于配有第 9.2.15 条表层钢筋网片的梁，%2不取"},
    {Id::MeshCoverOption, 2,
     "the surface mesh factor is for beams whose cover exceeds 50 mm (GB 50010-2010 9.2.15); %2 is %1",
     "表层钢筋网片的折减只用于混凝土保护层厚度大于 50 mm 的梁（GB 50010-2010 第 9.2.15 条），保护层厚度为 %1 mm"},
    {Id::CraneNotForKind, 2,
     "crane (ωmax × 0.85) is for the flexural beams that carry cranes (GB 50010-2010 7.1.2 note 1, GB 50010-2002 "
     "8.1.2 note 1), not for --kind %1",
     "构件类型“承受吊车荷载但不需作疲劳验算的受弯构件”（ωmax × 0.85）只用于承受吊车荷载的受弯梁（GB 50010-2010 第 7.1.2 "
     "条注 1，GB 50010-2002 第 8.1.2 条注 1），%2不取"},
    {Id::DeflectionNotInEdition, 2,
     "--code %1 (the established report) checks no deflection; use --code 2002-strict or 2010",
     "“%2”不验算挠度，请选用按条文的规范"},
    {Id::CapacityNotInEdition, 2,
     "--code %1 (the established report) checks no flexural capacity; use --code 2002-strict, 2010 or 2024",
     "“%2”不验算正截面承载力，请选用按条文的规范"},
    {Id::CapacityNotInBending, 2,
     "--code 2002-strict checks the capacity of members in bending only; --load-case %1 is checked with --code 2010 "
     "or 2024 (GB 50010-2010 6.2.15 to 6.2.23)",
     "按 GB 50010-2002 条文只验算受弯构件的正截面承载力，%2请选用 GB 50010-2010（第 6.2.15～6.2.23 条）"},
    {Id::SymmetricNotInEdition, 2,
     "--code %1 (the established report) takes no symmetric bars; use --code 2002-strict, 2010 or 2024",
     "“%2”不取对称配筋，请选用按条文的规范"},
    {Id::SymmetricNotInCompression, 2,
     "only members in eccentric compression (columns) take symmetric bars, not --load-case %1",
     "对称配筋只用于偏心受压构件，%2不取"},
    {Id::KindNotInEdition, 2, "--code %1 (the established report) takes no member kind; use --code 2002-strict or 2010",
     "“%2”不区分梁、板、墙，请选用按条文的规范"},
    {Id::CoverAndConcreteCover, 0,
     "--cover and --c cannot both be given: --cover is cs, to the tension bars; --c the concrete cover to the "
     "stirrup (GB 50010-2010 8.2.1), from which cs = c + --stirrup",
     "保护层 cs 与混凝土保护层厚度 c 不能同时输入：cs ＝ c ＋ 箍筋直径（GB 50010-2010 第 8.2.1 条）"},
    {Id::ConcreteCoverInEdition, 2,
     "--code %1 measures its cover c to the tension bars (GB 50010-2002 9.2.1): give it as --cover; --c and "
     "--stirrup are for --code 2010 and 2024",
     "“%2”的保护层厚度 c 量至纵向受拉钢筋（GB 50010-2002 第 9.2.1 条），请直接输入保护层厚度"},
    {Id::MemberTypeNotInEdition, 2,
     "--code %1 (the established report) takes no member type; use --code 2002-strict or 2010",
     "“%2”不区分构件类型，请选用按条文的规范"},
    {Id::SteelNoLongerUsed, 4, "%1 is no longer used in %3 (article %4)", "%1 已不再用于 %2（第 %4 条）"},
    {Id::ConcreteBelowLowest, 5, "%1 is below %4, the lowest grade of reinforced concrete in %3 (article %5)",
     "%1 低于 %2对钢筋混凝土结构构件要求的最低强度等级 %4（第 %5 条）"},
    {Id::ConcreteBelowLowestWith500, 6,
     "%1 is below %4, the lowest grade with bars of 500 MPa and above (%6) in %3 (article %5)",
     "%1 低于 %2对 500 MPa 及以上钢筋（%6）构件要求的最低强度等级 %4（第 %5 条）"},
    {Id::CombinedAndActions, 2,
     "%1 and %2 cannot both be given: type the combined value, or the actions for GB 55001-2021 to combine",
     "%1 与 %2 不能同时输入：或输入组合后的值，或输入按 GB 55001-2021 组合的各作用"},
    {Id::ActionNeedsInput, 2, "%1 needs %2", "输入 %1 时须同时输入 %2"},
    {Id::NegativePermanentAlone, 1,
     "MGk = %1 kN·m is negative and no variable action is given: a permanent action alone cannot make the moment "
     "negative for this check",
     "MGk ＝ %1 kN·m 为负且未输入可变作用，永久作用单独不能使弯矩为负"},
    {Id::PsiOutOfRange, 2, "%1 = %2 is not between 0 and 1", "%1 ＝ %2 不在 0～1 之间"},

    {Id::StandardInput, 0, "standard input", "标准输入"},
    {Id::CannotRead, 2, "cannot read %1: %2", "无法读取 %1：%2"},
    {Id::FileTooLarge, 2, "%1 is larger than %2 bytes, too large for a member file", "%1 大于 %2 字节，不是构件文件"},
    {Id::NotJson, 4, "%1 is not JSON: line %2, column %3: %4", "%1 不是 JSON 文件：第 %2 行第 %3 列（%4）"},
    {Id::NotAnObject, 1, "%1 is not a crackcheck member file (not a JSON object)",
     "%1 不是本程序的构件文件（不是 JSON 对象）"},
    {Id::NoFormat, 1, "%1 is not a crackcheck member file (no \"format\")", "%1 不是本程序的构件文件（没有 \"format\"）"},
    {Id::OtherFormat, 2, "%1 is not a crackcheck member file (format '%2')", "%1 不是本程序的构件文件（format 为 '%2'）"},
    {Id::NoVersion, 1, "%1 has no \"version\"", "%1 没有 \"version\""},
    {Id::OtherVersion, 3, "%1 is version %2; this program reads version %3", "%1 的版本为 %2，本程序读取版本 %3"},
    {Id::UnknownKey, 2, "%1: unknown key '%2'", "%1：未知的键 '%2'"},
    {Id::ExpectedString, 2, "%1: %2: expected a string", "%1：%2 应为字符串"},
    {Id::ExpectedNumber, 2, "%1: %2: expected a number", "%1：%2 应为数字"},
    {Id::FileInput, 3, "%1: %2: %3", "%1：%2：%3"},
    {Id::ProjectMember, 2, "%1, member %2", "%1 第 %2 个构件"},
    {Id::ProjectFileTooLarge, 2, "%1 is larger than %2 bytes, too large for a project file",
     "%1 大于 %2 字节，不是项目文件"},
    {Id::ProjectOtherFormat, 2, "%1 is not a crackcheck project or member file (format '%2')",
     "%1 不是本程序的项目文件或构件文件（format 为 '%2'）"},
    {Id::ExpectedArray, 2, "%1: %2: expected an array", "%1：%2 应为数组"},
    {Id::ExpectedObject, 2, "%1: %2: expected an object", "%1：%2 应为对象"},
    {Id::TooManyMembers, 3, "%1 holds %2 members; a project holds at most %3", "%1 有 %2 个构件，一个项目最多 %3 个"},
    {Id::MemberIdUsed, 1, "another member of the project is '%1'", "项目中已有构件编号为“%1”的构件"},
    {Id::FieldValue, 2, "%1: %2", "%1：%2"},

    {Id::FontUnreadable, 3, "the font file '%1' cannot be read: %2 (Debian's package %3)",
     "无法读取字体文件 '%1'：%2（Debian 软件包 %3）"},
    {Id::FontOverLimit, 0, "larger than 64 MiB", "文件大于 64 MiB"},
    {Id::FontHoldsNoFace, 1, "the font file '%1' holds no font", "字体文件 '%1' 中没有字体"},
    {Id::FontNotSubset, 1, "the font in '%1' cannot be subset", "无法从 '%1' 中的字体取出所用的字形"},

    {Id::UnexpectedArgument, 1, "unexpected argument '%1'", "多余的参数 '%1'"},
    {Id::UnknownOption, 1, "unknown option '--%1'", "未知的选项 '--%1'"},
    {Id::TakesNoValue, 1, "--%1 takes no value", "选项 --%1 不带值"},
    {Id::NeedsValue, 1, "--%1 needs a value", "选项 --%1 需要一个值"},
    {Id::OptionNotUtf8, 1, "--%1: not valid UTF-8", "--%1：不是有效的 UTF-8 文本"},
    {Id::FileNameEmpty, 1, "--%1: the file name is empty", "--%1：文件名为空"},
    {Id::FolderNameEmpty, 1, "--%1: the folder name is empty", "--%1：文件夹名为空"},
    {Id::StandardInputTaken, 0, "--member -: standard input is already read by another option",
     "--member -：标准输入已由另一个选项读取"},
    {Id::NotAnEncoding, 2, "--%1: '%2' is not one of: utf-8, gbk", "--%1：'%2' 不是 utf-8 或 gbk"},
    {Id::SuggestCount, 1, "--suggest: '%1' is not a number of suggestions from 1 to 1000",
     "--suggest：'%1' 不是 1 至 1000 之间的建议数"},
    {Id::OptionInput, 2, "--%1: %2", "--%1：%2"},
    {Id::SaveMemberWithBatch, 0, "--save-member cannot be used with --batch", "--save-member 不能与 --batch 同用"},
    {Id::SaveMemberToOutput, 0,
     "--save-member -: standard output carries the member file alone (not with --json, --suggest or "
     "--fail-on-exceed)",
     "--save-member -：标准输出只写构件文件（不能与 --json、--suggest 或 --fail-on-exceed 同用）"},
    {Id::BookWithOthers, 0, "--book writes the report's sheets, not with --json, --suggest or --save-member -",
     "--book 写出计算书，不能与 --json、--suggest 或 --save-member - 同用"},
    {Id::ReportDirNeedsBatch, 0, "--report-dir needs --batch", "--report-dir 需要 --batch"},
    {Id::OverwriteNeedsReportDir, 0, "--overwrite needs --report-dir", "--overwrite 需要 --report-dir"},
    {Id::BomNeedsBatch, 0, "--bom needs --batch", "--bom 需要 --batch"},
    {Id::BomWithJson, 0, "--bom is for the CSV summary, not with --json", "--bom 用于 CSV 汇总表，不能与 --json 同用"},
    {Id::BomWithGbk, 0, "--bom marks UTF-8 text, not with --encoding gbk",
     "--bom 标记 UTF-8 文本，不能与 --encoding gbk 同用"},
    {Id::InputEncodingNeedsBatch, 0, "--input-encoding needs --batch", "--input-encoding 需要 --batch"},
    {Id::BookSuffix, 2, "--book: '%1' is neither %2 file name", "--book：'%1' 的扩展名不是计算书的格式（%2）"},
    {Id::BookIsMemberFile, 1, "--book and --save-member name the same file '%1'",
     "--book 与 --save-member 是同一个文件 '%1'"},
    {Id::ReportDirNotEmpty, 1, "--report-dir: '%1' is not empty (--overwrite writes into it)",
     "--report-dir：'%1' 不是空文件夹（加 --overwrite 写入其中）"},
    {Id::ReportDirInUse, 1, "report folder '%1' is in use by another run", "报告文件夹 '%1' 正由另一次运行使用"},
    {Id::BatchLine, 2, "line %1: %2", "第 %1 行：%2"},
    {Id::NoHeaderLine, 1, "%1 has no header line", "%1 没有表头行"},
    {Id::Utf16Batch, 1, "%1 is UTF-16 text, which is not read: save it as CSV (UTF-8 or GBK)",
     "%1 是 UTF-16 文本，不能读取：请另存为 CSV（UTF-8 或 GBK）"},
    {Id::ColumnTwice, 1, "column '%1' appears twice", "列 '%1' 出现两次"},
    {Id::UnknownColumn, 1, "unknown column '%1'", "未知的列 '%1'"},
    {Id::FieldNotGbk, 1, "%1: not valid GBK (GB 18030)", "%1：不是有效的 GBK（GB 18030）文本"},
    {Id::FieldNotUtf8, 1, "%1: not valid UTF-8", "%1：不是有效的 UTF-8 文本"},
    {Id::FieldCount, 2, "%1 fields where the header has %2", "有 %1 个字段，表头有 %2 个"},
    {Id::RecordTooLong, 1, "record longer than %1 bytes", "记录长于 %1 字节"},
    {Id::UnterminatedQuote, 0, "unterminated quoted field", "引号内的字段没有结束"},
    {Id::TextAfterQuote, 0, "text after a closing quote", "右引号后有文字"},
    {Id::QuoteInUnquoted, 0, "quote inside an unquoted field", "未加引号的字段中有引号"},
}};

constexpr bool InIdOrder() {
  for (size_t i = 0; i < kTable.size(); ++i) {
    if (static_cast<size_t>(kTable[i].id) != i) return false;
  }
  return true;
}
static_assert(InIdOrder(), "the table's rows follow the order of MessageId, one row an id");

// Writes `form` with its %n replaced by the message's values.
std::string Fill(const char* form, const Message& message, bool window) {
  std::string out;
  for (const char* c = form; *c != '\0';) {
    const char* mark = std::strchr(c, '%');
    if (mark == nullptr || mark[1] == '\0') {
      out += c;
      break;
    }
    out.append(c, static_cast<size_t>(mark - c));
    c = mark + 2;
    if (mark[1] == '%') {
      out += '%';
      continue;
    }
    const MessageArg& arg = message.args.at(static_cast<size_t>(mark[1] - '1'));
    switch (arg.kind) {
      case MessageArg::Kind::Text: out += arg.text; break;
      case MessageArg::Kind::Reason: out += window ? SystemReason(arg.text) : arg.text; break;
      case MessageArg::Kind::Message:
        out += window ? WindowText(*arg.message, false) : CommandLineText(*arg.message);
        break;
    }
  }
  return out;
}

}  // namespace

MessageArg::MessageArg(Message value)
    : kind(Kind::Message), message(std::make_shared<const Message>(std::move(value))) {}

MessageArg MessageArg::Reason(std::string reason) {
  MessageArg arg(std::move(reason));
  arg.kind = Kind::Reason;
  return arg;
}

Message::Message(MessageId which, std::vector<MessageArg> values) : id(which), args(std::move(values)) {
  if (static_cast<int>(args.size()) != FormsOf(id).args) {
    throw std::logic_error("message " + std::to_string(static_cast<int>(id)) + " takes " +
                           std::to_string(FormsOf(id).args) + " values, not " + std::to_string(args.size()));
  }
}

const MessageForms& FormsOf(MessageId id) {
  const size_t row = static_cast<size_t>(id);
  if (row >= kTable.size()) throw std::logic_error("no message " + std::to_string(row));
  return kTable[row];
}

std::string CommandLineText(const Message& message) { return Fill(FormsOf(message.id).commandLine, message, false); }

std::string WindowText(const Message& message, bool established) {
  const MessageForms& forms = FormsOf(message.id);
  if (established && forms.keptByEstablished) return Fill(forms.commandLine, message, false);
  return Fill(forms.window, message, true);
}

std::string SystemReason(const std::string& reason) {
  // The C library's texts (Linux and the Windows runtime) and the Windows
  // system's, as Windows and Wine word them, without the final full stop.
  static const struct {
    const char* system;
    const char* shown;
  } table[] = {
      {"No such file or directory", "文件或文件夹不存在"},
      {"The system cannot find the file specified", "文件或文件夹不存在"},
      {"The system cannot find the path specified", "文件或文件夹不存在"},
      {"File not found", "文件或文件夹不存在"},
      {"Path not found", "文件或文件夹不存在"},
      {"Permission denied", "没有访问权限"},
      {"Access is denied", "没有访问权限"},
      {"Access denied", "没有访问权限"},
      {"Operation not permitted", "没有访问权限"},
      {"No space left on device", "磁盘已满"},
      {"There is not enough space on the disk", "磁盘已满"},
      {"Disk full", "磁盘已满"},
      {"Disk quota exceeded", "磁盘已满"},
      {"Read-only file system", "磁盘是只读的"},
      {"The media is write protected", "磁盘是只读的"},
      {"Media is write protected", "磁盘是只读的"},
      {"Write protected", "磁盘是只读的"},
      {"Is a directory", "这是一个文件夹"},
      {"Not a directory", "路径中有一项不是文件夹"},
      {"not a regular file", "不是普通文件"},
      {"File too large", "文件过大"},
      {"Text file busy", "文件正被其他程序使用"},
      {"Device or resource busy", "文件正被其他程序使用"},
      {"The process cannot access the file because it is being used by another process", "文件正被其他程序使用"},
      {"Sharing violation", "文件正被其他程序使用"},
  };
  for (const auto& entry : table) {
    if (reason == entry.system) return entry.shown;
  }
  return "文件系统错误（" + reason + "）";
}

}  // namespace crackcheck
