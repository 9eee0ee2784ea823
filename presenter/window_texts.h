// SPDX-License-Identifier: MIT
// The texts the window shows besides the report, in one place for every
// window of the program (the Qt one and the Windows one).
#pragma once

#include "book/document_texts.h"
#include "checks/suggest.h"
#include "runtime/program.h"

namespace crackcheck::texts {

// The title of the window and of every message box: kProgramTitle (runtime/program.h).
// The document of a title before the inputs are saved: "无标题* - 裂缝验算程序".
inline constexpr const char* kUntitled = "无标题";

// The status bar: the fixed caption of panel 0 and the mark at the right of
// panel 1 while an input differs from the one the report was computed from.
inline constexpr const char* kStatusCaption = "计算结果";
inline constexpr const char* kStaleMark = "输入已修改，请重新计算";
// The mark of a report that a run-time error stopped halfway.
inline constexpr const char* kIncompleteMark = "报告未完成";
// The moment and force fields of a member whose values are combined from its
// actions (GB 55001-2021), greyed.
inline constexpr const char* kCombinedMomentTip =
    "弯矩由荷载组合得出（GB 55001-2021），见报告“荷载效应组合”：标准组合 Mk、准永久组合 Mq";
inline constexpr const char* kCombinedForceTip =
    "轴力由荷载组合得出（GB 55001-2021），见报告“荷载效应组合”：标准组合 Nk、准永久组合 Nq";
// 荷载组合…: the button beside the moment and force fields and its dialog
// (presenter/actions_dialog.h).
inline constexpr const char* kActionsButton = "荷载组合…";
inline constexpr const char* kActionsButtonTip = "由永久荷载与可变荷载的效应按 GB 55001-2021 组合 Mk、Mq 与 Md";
inline constexpr const char* kActionsTitle = "荷载组合（GB 55001-2021）";
inline constexpr const char* kPermanentActionRow = "永久荷载效应";
inline constexpr const char* kFirstVariableRow = "第一可变荷载";
inline constexpr const char* kSecondVariableRow = "第二可变荷载";
inline constexpr const char* kWorkingLifeRow = "设计工作年限";
inline constexpr const char* kActionUseCaption = "类别";
inline constexpr const char* kWorkingLifeCaption = "";
inline constexpr const char* kActionsHint =
    "轴力不参与组合时留空；板、墙按每米宽输入。ψc、ψq 按 GB 55001-2021 表 4.2.2 等取用，自定义时输入。"
    "清除后确定，弯矩、轴力恢复手工输入。";
inline constexpr const char* kClearAnswer = "清除";
inline constexpr const char* kActionsNeedMoment = "请输入永久荷载或第一可变荷载的弯矩 MGk 或 MQk：仅有轴力时不组合。";
inline constexpr const char* kActionsSecondAlone = "第二可变荷载须与第一可变荷载同时输入。";
inline constexpr const char* kActionsPsiMissing = "类别为自定义时，请输入组合值系数 ψc 和准永久值系数 ψq。";
// The combined fields' tool tip: this, then the combination's lines.
inline constexpr const char* kCombinationTipHead = "由荷载组合得出（GB 55001-2021）：";
// The mark is grey (0xRRGGBB).
inline constexpr unsigned kStaleMarkRgb = 0x808080;

// Panel 1 after a compute that stopped with an error (the reason follows)
// and after one that found no tension bars: kComputeStopped, kNoTensionBars
// (book/document_texts.h).

// The strip above the documented controls.
inline constexpr const char* kEditionCaption = "规范";
inline constexpr const char* kEnvironmentCaption = "环境类别";
inline constexpr const char* kWLimCaption = "ωlim";
inline constexpr const char* kWLimTip = "自定的最大裂缝宽度限值（mm），留空时取环境类别的限值";
inline constexpr const char* kSuggestButton = "配筋建议";
// The member type and the surface mesh, which the clause editions read.
inline constexpr const char* kMemberTypeCaption = "构件类型";
inline constexpr const char* kMemberTypeTip = "按混凝土规范裂缝宽度条文及限值表的注区分的构件类型（按条文计算时适用）";
inline constexpr const char* kMeshCaption = "表层钢筋网片";
// The member kind: a slab or a wall is checked on a strip of width b.
inline constexpr const char* kKindCaption = "构件形式";
inline constexpr const char* kPositionCaption = "截面位置";
inline constexpr const char* kPositionTip =
    "验算截面所在位置，如 跨中、支座、悬挑根部、迎土面、背土面，或任意文字；列于计算书的构件标题及汇总表。支座、悬挑根部的截面按受拉钢筋在上部绘图";
inline constexpr const char* kKindTip = "板、墙取 1 m 宽板带计算，弯矩、轴力按每米宽输入，钢筋可按间距输入，如 Φ12@150（按条文计算时适用）";
// What the bar lists take besides their items.
inline constexpr const char* kBarListTip = "选择列表中的一项，或按间距输入，如 Φ12@150（也可输入 12@150；按条文计算时适用）";
inline constexpr const char* kMeshTip = "按 GB 50010－2010 第 9.2.15 条配置表层钢筋网片的梁（保护层厚度大于 50 mm），ωmax 乘以 0.7";
// The strip's deflection row: the check box, then the controls shown while
// it is ticked.
inline constexpr const char* kDeflectionCaption = "挠度";
inline constexpr const char* kDeflectionCheck = "验算挠度";
inline constexpr const char* kDeflectionTip = "受弯构件同时验算挠度（按条文计算时适用），计算长度为计算跨度 l0，悬臂构件为悬臂长度";
inline constexpr const char* kSupportCaption = "支承";
inline constexpr const char* kCoefficientCaption = "S";
inline constexpr const char* kCoefficientTip = "自定的挠度系数 S（f ＝ S·M·l0²/B），留空时按支承与荷载取用";
inline constexpr const char* kAsCompAreaCaption = "As′";
inline constexpr const char* kAsCompAreaTip = "纵向受压钢筋面积 As′（mm²），用于挠度的 θ 与正截面承载力";
inline constexpr const char* kMqCaption = "Mq";
inline constexpr const char* kMqTip = "按荷载准永久组合计算的弯矩 Mq（kN·m，GB 50010－2002），留空时取 Mq ＝ Mk";
inline constexpr const char* kDeflectionLimitCaption = "限值";
inline constexpr const char* kCamberCaption = "起拱";
inline constexpr const char* kCamberTip = "构件的起拱值（mm），验算时从挠度中扣除";
// The strip's capacity row: the check box, then the controls shown while it
// is ticked; As′ (kAsCompAreaCaption) while either check reads it.
inline constexpr const char* kCapacityCaption = "承载力";
inline constexpr const char* kCapacityCheck = "承载力验算";
inline constexpr const char* kCapacityTip =
    "同时验算正截面受弯承载力（GB 50010 第 6.2.10、6.2.11、6.2.14 条；按条文计算时适用）";
inline constexpr const char* kDesignMomentCaption = "Md";
inline constexpr const char* kDesignMomentTip = "弯矩设计值 Md（kN·m，板、墙为每米宽），按荷载基本组合";
inline constexpr const char* kDesignMomentCombinedTip =
    "弯矩设计值 Md（kN·m），留空时取荷载组合的基本组合值（GB 55001-2021 第 3.1.13 条）";
inline constexpr const char* kDesignForceCaption = "Nd";
inline constexpr const char* kDesignForceTip = "轴力设计值 Nd（kN，板、墙为每米宽），按荷载基本组合；偏心受压、受拉构件适用";
inline constexpr const char* kDesignForceCombinedTip =
    "轴力设计值 Nd（kN），留空时取荷载组合的基本组合值（GB 55001-2021 第 3.1.13 条）";
inline constexpr const char* kM1RatioCaption = "M1/M2";
inline constexpr const char* kM1RatioTip =
    "偏心受压构件两端弯矩之比 M1/M2（同号为正，异号为负，|M1| ≤ |M2|），留空时取 1.0；用于 Cm（GB 50010 第 6.2.4 条）";
inline constexpr const char* kBarsCompCaption = "受压筋";
inline constexpr const char* kBarsCompTip =
    "受压钢筋，按钢筋组输入，如 2Φ16 或 Φ12@200（距受压边 as′），代替 As′；也用于挠度的 θ";
inline constexpr const char* kSafetyClassCaption = "安全等级";
inline constexpr const char* kSafetyClassTip = "结构安全等级：一级 γ0 ＝ 1.1，二级 γ0 ＝ 1.0，三级 γ0 ＝ 0.9";
// The span field's label while the deflection of a member in bending is checked.
inline constexpr const char* kSpanLabel = "计算跨度";
inline constexpr const char* kLengthLabel = "计算长度";

// Saving the report (保存文本).
inline constexpr const char* kSaveReportDialogTitle = "保存文本";
inline constexpr const char* kNothingToSave = "还没有计算结果，无法保存。";
inline constexpr const char* kSaveStaleQuestion = "输入已在计算后修改，报告仍是上次计算的结果。仍要保存这份报告吗？";
inline constexpr const char* kSaveIncompleteQuestion = "计算因错误中止，报告未完成。仍要保存这份不完整的报告吗？";
inline constexpr const char* kUtf8TextFilter = "UTF-8 文本 (*.txt)";
inline constexpr const char* kGbkTextFilter = "GBK 文本 (*.txt)";
// kPdfFilter (book/document_texts.h).
// A toolkit built without a code page 936 converter cannot write GBK text.
inline constexpr const char* kNoCp936 = "这个程序没有 GBK（代码页 936）编码，无法保存 GBK 文本。";
// The report's title and file name: kReportTitle, kReportFileName (book/document_texts.h).

// A system file dialog that could not be shown, with its error code for %1.
inline constexpr const char* kFileDialogFailed = "无法显示文件对话框（错误代码 %1）。";

// Member files (the 文件 menu).
inline constexpr const char* kFileMenu = "文件(&F)";
inline constexpr const char* kOpenItem = "打开(&O)…";
inline constexpr const char* kSaveItem = "保存(&S)";
inline constexpr const char* kSaveAsItem = "另存为(&A)…";
inline constexpr const char* kRecentItem = "最近打开(&R)";
inline constexpr const char* kQuitItem = "退出(&X)";
inline constexpr const char* kNewItem = "新建(&N)";
// The calculation book: the project information and the export.
inline constexpr const char* kProjectInfoItem = "工程信息(&I)…";
inline constexpr const char* kProjectInfoTitle = "工程信息";
inline constexpr const char* kProjectInfoHint = "姓名可留空，打印后手签；日期留空时取导出当日。";
inline constexpr const char* kOkAnswer = "确定";
inline constexpr const char* kExportBookItem = "导出计算书(&E)…";
inline constexpr const char* kExportBookDialogTitle = "导出计算书";
// The export dialog's types: BookWriters() (book/book_file.h).
inline constexpr const char* kPrintItem = "打印(&P)…";
inline constexpr const char* kPrintPreviewItem = "打印预览(&V)…";
inline constexpr const char* kPrintPreviewTitle = "打印预览";
// A window without a preview says so.
inline constexpr const char* kNoPrintPreview = "这个窗口没有打印预览：请导出计算书（PDF）后查看，或直接打印。";
// With the reason after it.
inline constexpr const char* kPreviewFailed = "无法显示打印预览：";
// After 导出计算书, with the book's path for %1: the message and its buttons.
inline constexpr const char* kBookExported = "计算书已导出：%1";
inline constexpr const char* kOpenBookAnswer = "打开";
inline constexpr const char* kOpenFolderAnswer = "打开所在文件夹";
inline constexpr const char* kCloseAnswer = "关闭";
// With the book's path, the folder's for %1.
inline constexpr const char* kBookNotOpened = "无法打开计算书 %1：系统没有能打开它的程序。";
inline constexpr const char* kFolderNotOpened = "无法打开文件夹 %1。";
// With the reason after it.
inline constexpr const char* kPrintFailed = "无法打印：";
inline constexpr const char* kNoRecentFiles = "（无）";
inline constexpr const char* kOpenMemberDialogTitle = "打开构件文件";
inline constexpr const char* kSaveMemberDialogTitle = "保存构件文件";
inline constexpr const char* kMemberOpenFilter = "构件文件 (*.crack.json *.json)";
inline constexpr const char* kMemberSaveFilter = "构件文件 (*.crack.json)";
inline constexpr const char* kAllFilesFilter = "所有文件 (*)";
inline constexpr const char* kMemberSuffix = "crack.json";
inline constexpr const char* kUnsavedNoFile = "输入已修改，尚未保存为构件文件。是否保存？";
// With the file's name for %1.
inline constexpr const char* kUnsavedInFile = "构件文件 %1 的输入已修改。是否保存？";
inline constexpr const char* kSaveAnswer = "保存";
inline constexpr const char* kDiscardAnswer = "不保存";
inline constexpr const char* kCancelAnswer = "取消";

// The 帮助 menu: the user guide shipped with the program and the 关于 box.
inline constexpr const char* kHelpMenu = "帮助(&H)";
inline constexpr const char* kManualItem = "使用说明(&M)";
inline constexpr const char* kAboutItem = "关于(&A)";
inline constexpr const char* kAboutTitle = "关于裂缝验算程序";
inline constexpr const char* kAboutVersion = "版本 ";
inline constexpr const char* kAboutEditions = "可选规范：";
inline constexpr const char* kAboutDefaultEdition = "（默认）";
inline constexpr const char* kAboutLicence = "许可证：MIT";
// With the path looked at first for %1.
inline constexpr const char* kManualMissing = "找不到使用说明：%1";
// With the user guide's path for %1.
inline constexpr const char* kManualNotOpened = "无法打开使用说明 %1：系统没有能打开它的程序。";

// The bar suggestions (配筋建议).
inline constexpr const char* kSuggestionTitle = "配筋建议";
inline constexpr const char* kOneLayerFilter = "一排放置（净距按 9.2.1 条）";
inline constexpr const char* kTwoDiametersFilter = "至多两种直径";
inline constexpr const char* kDetailingFilter = "构造要求（9.2.1 条）";
inline constexpr const char* kMinimumSteelFilter = "最小配筋率（8.5.1 条）";
// The filters and the as rule, with their clauses (GB 50010-2010; 2002 in brackets).
inline constexpr const char* kSuggestionHelp =
    "构造要求：至少 2 根，角部 2 根为最大直径；h ≥ 300 mm 时直径不小于 10 mm，h ＜ 300 mm 时不小于 8 mm；"
    "两种直径相差不超过两级；同一直径为一组；沿腹板中线对称布置（第 9.2.1 条，2002 版第 10.2.1 条）。"
    "柱（偏心受压）：d ≥ 12 mm，净距 ≥ 50 mm，中距 ≤ 300 mm（第 9.3.1 条，2002 版第 10.3.1 条 350 mm）。"
    "轴心受拉：沿周边布置，至少 4 根同一直径，根数为偶数。"
    "一排放置：钢筋净距不小于 25 mm 和 d（第 9.2.1 条）。"
    "最小配筋率：ρ ≥ ρmin（第 8.5.1 条及表 8.5.1，2002 版第 9.5.1 条）。"
    "as 取输入值与 c ＋ dmax/2 中的较大者。";
// A slab's or a wall's bars by spacing, per metre of width (GB 50010-2010;
// the spacings as checks/suggest.h gives them).
inline constexpr const char* kSuggestionStripHelp =
    "板、墙按间距配筋（每米宽）：间距取 100、120、125、130、140、150、160、180、200、220、250、300 mm；"
    "构造要求：直径不小于 8 mm；板的间距不大于 200 mm（h ≤ 150 mm）或 1.5h 且不大于 250 mm（第 9.1.3 条），"
    "墙的间距不大于 300 mm（第 9.4.4 条）。"
    "最小配筋率：ρ ≥ ρmin（第 8.5.1 条及表 8.5.1，2002 版第 9.5.1 条）。"
    "as 取输入值与 c ＋ d/2 中的较大者。";
inline constexpr const char* kTakeSuggestion = "采用";
inline constexpr const char* kSuggestionColumns[5] = {"配筋", "As (mm²)", "ωmax (mm)", "ωmax/ωlim", "根数"};

}  // namespace crackcheck::texts
