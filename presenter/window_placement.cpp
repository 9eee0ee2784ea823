// SPDX-License-Identifier: MIT
#include "presenter/window_placement.h"

#include <algorithm>

namespace crackcheck {

namespace {

constexpr int kMissing = -1000000;

}  // namespace

std::optional<WindowPlacement> RememberedPlacement(const SettingsStore& settings) {
  WindowPlacement p;
  p.x = settings.ReadInt(settings::kWindowX, kMissing);
  p.y = settings.ReadInt(settings::kWindowY, kMissing);
  p.width = settings.ReadInt(settings::kWindowWidth, kMissing);
  p.height = settings.ReadInt(settings::kWindowHeight, kMissing);
  p.maximized = settings.ReadInt(settings::kWindowMaximized, 0) != 0;
  if (p.x == kMissing || p.y == kMissing || p.width <= 0 || p.height <= 0) return std::nullopt;
  return p;
}

void RememberPlacement(SettingsStore& settings, const WindowPlacement& placement) {
  settings.WriteInt(settings::kWindowX, placement.x);
  settings.WriteInt(settings::kWindowY, placement.y);
  settings.WriteInt(settings::kWindowWidth, placement.width);
  settings.WriteInt(settings::kWindowHeight, placement.height);
  settings.WriteInt(settings::kWindowMaximized, placement.maximized ? 1 : 0);
}

WindowPlacement PlacedOn(const WindowPlacement& wanted, const layout::Place& room, int minWidth, int minHeight) {
  WindowPlacement p = wanted;
  p.width = std::min(std::max(p.width, minWidth), room.width);
  p.height = std::min(std::max(p.height, minHeight), room.height);
  p.x = std::clamp(p.x, room.x, room.x + room.width - p.width);
  p.y = std::clamp(p.y, room.y, room.y + room.height - p.height);
  return p;
}

}  // namespace crackcheck
