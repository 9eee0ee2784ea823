// SPDX-License-Identifier: MIT
// The sizes of what both windows add around the documented form, in pixels at
// 96 dpi: the strip above it, the status bar's panels and the lists.
#pragma once

namespace crackcheck::layout {

// The strip: the edition list, the environment class list and the typed limit.
inline constexpr int kEditionListWidth = 168;
inline constexpr int kEnvironmentListWidth = 84;
inline constexpr int kWLimEditWidth = 40;

// The status bar: panel 0 ("计算结果") and the verdict panel at the right end.
inline constexpr int kStatusCaptionWidth = 60;
inline constexpr int kVerdictPanelWidth = 150;
// A verdict panel that grows with its text (输入不合理 and its reason) stops
// here; the text is cut with "…" and shown whole as the panel's tool tip.
inline constexpr int kVerdictPanelMaxWidth = 300;

// Rows an open list shows before it scrolls.
inline constexpr int kListRows = 14;

}  // namespace crackcheck::layout
