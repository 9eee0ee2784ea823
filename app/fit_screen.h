// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

class QMainWindow;

namespace crackcheck {

// Room kept free for the window manager's frame and title bar, which are only
// known once the window is shown.
constexpr int kFrameAllowanceWidth = 16;
constexpr int kFrameAllowanceHeight = 48;

// A fixed-size window that does not fit `available` (the screen's available
// geometry, in device-independent pixels, e.g. at QT_SCALE_FACTOR=2) gets its
// central content in a scroll area: the window shrinks to the room left, the
// content keeps its size and places, the status bar and any menu bar stay in
// view, and the window moves to the top left of the room. A window that fits
// is left exactly as it is. Returns whether the content now scrolls.
bool FitToScreen(QMainWindow* window, const QRect& available);

}  // namespace crackcheck
