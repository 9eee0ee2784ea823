// SPDX-License-Identifier: MIT
// The sizes of what both windows add around the documented form, in pixels at
// 96 dpi: the strip above it, the status bar's panels and the lists; and where
// the extra room of a larger window goes.
#pragma once

namespace crackcheck::layout {

// The strip: the edition list, the environment class list and the typed limit.
inline constexpr int kEditionListWidth = 168;
inline constexpr int kEnvironmentListWidth = 84;  // opens as wide as its longest class
inline constexpr int kWLimEditWidth = 40;
// The member type list: closed as wide as the row leaves it beside the mesh,
// the kind and the position (its tool tip holds the type chosen), open as
// wide as its longest type.
inline constexpr int kMemberTypeListWidth = 128;
// The deflection row: the support list, the limit list (both open as wide as
// their longest item; the limit's tool tip is the row chosen) and the fields
// for S, As′, Mq and the camber. The limit's closed list is as wide as its
// first row where the values have a line of their own (Qt), narrower where
// the row holds them all within the form's width (Win32).
inline constexpr int kSupportListWidth = 104;
inline constexpr int kDeflectionLimitListWidth = 160;
inline constexpr int kDeflectionLimitInRowWidth = 96;
inline constexpr int kDeflectionFieldWidth = 34;
// The capacity row: the design moment's field and the safety class list
// (一级, 二级, 三级).
inline constexpr int kDesignMomentFieldWidth = 44;
inline constexpr int kM1RatioFieldWidth = 36;
inline constexpr int kBarsCompFieldWidth = 64;
inline constexpr int kSafetyClassListWidth = 56;
// The member kind list: 梁, 板, 墙.
inline constexpr int kKindListWidth = 52;
// The section's position (跨中, 支座 … or free text).
inline constexpr int kPositionEditWidth = 60;

// The status bar: panel 0 ("计算结果") and the verdict panel at the right end.
inline constexpr int kStatusCaptionWidth = 60;
inline constexpr int kVerdictPanelWidth = 150;
// A verdict panel that grows with its text (输入不合理 and its reason) stops
// here; the text is cut with "…" and shown whole as the panel's tool tip.
inline constexpr int kVerdictPanelMaxWidth = 300;

// Rows an open list shows before it scrolls.
inline constexpr int kListRows = 14;

// The report's zoom (Ctrl + wheel, Ctrl +/−, Ctrl+0 back to the form's
// size): one step a point of its font, from the form's size down by
// kMemoZoomOut steps and up by kMemoZoomIn; remembered.
inline constexpr int kMemoZoomOut = 3;
inline constexpr int kMemoZoomIn = 16;
inline int ClampedMemoZoom(int steps) {
  return steps < -kMemoZoomOut ? -kMemoZoomOut : steps > kMemoZoomIn ? kMemoZoomIn : steps;
}

// A place in the form's client area: left, top, width, height.
struct Place {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Place& other) const {
    return x == other.x && y == other.y && width == other.width && height == other.height;
  }
};

// The sketch's box takes this part of the extra height, the memo the rest.
inline constexpr int kSketchShareOfHeight = 4;  // one quarter
// A client area lower than the form's (a screen lower than the window) takes
// the height from the memo, down to two of its lines (the strip's three rows
// leave no more on a 1366 × 768 screen at 125 %).
inline constexpr int kSmallestMemoHeight = 32;

// A window this much wider than the form shows the report beside the form,
// as high as the form's panel, in place of below it: the form column then
// keeps its width and its sketch takes the memo's place.
inline constexpr int kReportBesideExtraWidth = 400;
// The form's panel (Panel1) and the memo's place in it (Unit1.ui).
inline constexpr Place kFormPanel{0, 0, 569, 525};
inline constexpr Place kFormMemo{8, 400, 553, 121};

// Where control `name` of the form goes when the form's client area is
// `extraWidth` (≥ 0) and `extraHeight` larger than the documented one: the
// memo takes the room, the sketch's box (Panel2 and Image1) the width and a
// quarter of the height, the buttons below it move with it, Panel1 covers it
// all; every other control keeps `atDefault`. A negative `extraHeight` comes
// off the memo alone, down to kSmallestMemoHeight. From
// kReportBesideExtraWidth on, BesidePlace.
inline Place BesidePlace(const char* name, Place atDefault, int extraWidth, int extraHeight);
inline Place GrownPlace(const char* name, Place atDefault, int extraWidth, int extraHeight) {
  if (extraWidth >= kReportBesideExtraWidth) return BesidePlace(name, atDefault, extraWidth, extraHeight);
  const auto is = [name](const char* other) {
    const char* a = name;
    const char* b = other;
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
  };
  const int sketchExtra = extraHeight > 0 ? extraHeight / kSketchShareOfHeight : 0;
  Place p = atDefault;
  if (is("Panel1")) {
    p.width += extraWidth;
    p.height += extraHeight > 0 ? extraHeight : 0;
  } else if (is("Panel2") || is("Image1")) {
    p.width += extraWidth;
    p.height += sketchExtra;
  } else if (is("Button1") || is("Button2")) {
    p.x += extraWidth;
    p.y += sketchExtra;
  } else if (is("Memo1")) {
    p.y += sketchExtra;
    p.width += extraWidth;
    p.height += extraHeight - sketchExtra;
    if (extraHeight < 0 && p.height < kSmallestMemoHeight) p.height = kSmallestMemoHeight;
  }
  return p;
}

// The report beside the form: the memo right of the form column, from the
// panel's top to its bottom, as wide as the extra width leaves; the sketch's
// box takes the memo's place below it and the extra height, the buttons move
// down with it; Panel1 covers it all.
inline Place BesidePlace(const char* name, Place atDefault, int extraWidth, int extraHeight) {
  const auto is = [name](const char* other) {
    const char* a = name;
    const char* b = other;
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
  };
  const int down = kFormMemo.height + (kFormPanel.height - kFormMemo.y - kFormMemo.height) + (extraHeight > 0 ? extraHeight : 0);
  const int gap = kFormMemo.x;
  Place p = atDefault;
  if (is("Panel1")) {
    p.width += extraWidth;
    p.height += extraHeight > 0 ? extraHeight : 0;
  } else if (is("Panel2") || is("Image1")) {
    p.height += down;
  } else if (is("Button1") || is("Button2")) {
    p.y += down;
  } else if (is("Memo1")) {
    p.x = kFormPanel.width;
    p.y = gap;
    p.width = extraWidth - gap;
    p.height = kFormPanel.height + extraHeight - 2 * gap;
    if (p.height < kSmallestMemoHeight) p.height = kSmallestMemoHeight;
  }
  return p;
}

// How the sketch, drawn on a surface of the form's size, is shown in a box of
// another size: scaled by `scale` (the same across and down, so that the
// section keeps its proportions) and moved by `dx`, `dy` so that the scaled
// surface sits in the middle of the box. At the form's size: 1, 0, 0.
struct SketchFit {
  double scale = 1;
  int dx = 0;
  int dy = 0;
};
inline SketchFit FitSketch(int surfaceWidth, int surfaceHeight, int boxWidth, int boxHeight) {
  SketchFit fit;
  if (surfaceWidth <= 0 || surfaceHeight <= 0) return fit;
  const double across = static_cast<double>(boxWidth) / surfaceWidth;
  const double down = static_cast<double>(boxHeight) / surfaceHeight;
  fit.scale = across < down ? across : down;
  if (fit.scale < 1) fit.scale = 1;
  fit.dx = (boxWidth - static_cast<int>(surfaceWidth * fit.scale + 0.5)) / 2;
  fit.dy = (boxHeight - static_cast<int>(surfaceHeight * fit.scale + 0.5)) / 2;
  return fit;
}

}  // namespace crackcheck::layout
