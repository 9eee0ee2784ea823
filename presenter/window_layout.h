// SPDX-License-Identifier: MIT
// The sizes of what both windows add around the documented form, in pixels at
// 96 dpi: the strip above it, the status bar's panels and the lists.
#pragma once

namespace crackcheck::layout {

// The strip: the edition list, the environment class list and the typed limit.
inline constexpr int kEditionListWidth = 168;
inline constexpr int kEnvironmentListWidth = 84;  // opens as wide as its longest class
inline constexpr int kWLimEditWidth = 40;
// The member type list, as wide as its longest type.
inline constexpr int kMemberTypeListWidth = 250;

// The status bar: panel 0 ("计算结果") and the verdict panel at the right end.
inline constexpr int kStatusCaptionWidth = 60;
inline constexpr int kVerdictPanelWidth = 150;

// Rows an open list shows before it scrolls.
inline constexpr int kListRows = 14;

}  // namespace crackcheck::layout
