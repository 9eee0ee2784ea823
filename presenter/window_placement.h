// SPDX-License-Identifier: MIT
// Where a window opens: where it was when it was last closed, as large as it
// was and maximised when it was, made to fit the screen it opens on.
#pragma once

#include <optional>

#include "presenter/window_layout.h"
#include "presenter/window_session.h"

namespace crackcheck {

// The window's frame in the screen's pixels (each window its own: Qt's
// device-independent pixels, the Windows window's physical ones, which it
// remembers as their size at 96 dpi) and whether it was maximised; the place
// is the one it has when not maximised.
struct WindowPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool maximized = false;
};

// The placement remembered by RememberPlacement, or none (never closed yet, or
// a value missing).
std::optional<WindowPlacement> RememberedPlacement(const SettingsStore& settings);
void RememberPlacement(SettingsStore& settings, const WindowPlacement& placement);

// `wanted` on a screen whose free room (without the task bar) is `room`: no
// larger than the room, no smaller than `minWidth` × `minHeight` where the room
// allows, and moved inside it (a screen that has gone, a lower resolution).
WindowPlacement PlacedOn(const WindowPlacement& wanted, const layout::Place& room, int minWidth, int minHeight);

}  // namespace crackcheck
