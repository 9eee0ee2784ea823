// SPDX-License-Identifier: MIT
// What the window remembers between runs, under
// HKCU\Software\crackcheck\crackcheck, one value a setting of the session
// (presenter/window_session.h) under the same name. Remembering is a
// convenience: a value that cannot be read gives the fallback, one that
// cannot be written is lost.
#pragma once

#include <string>
#include <vector>

#include "presenter/window_session.h"

namespace crackcheck::win {

// A number is a REG_DWORD, a text a REG_SZ, a list a REG_MULTI_SZ.
class RegistrySettings : public SettingsStore {
 public:
  int ReadInt(const std::string& key, int fallback) const override;
  std::string ReadText(const std::string& key) const override;
  std::vector<std::string> ReadList(const std::string& key) const override;

  void WriteInt(const std::string& key, int value) override;
  void WriteText(const std::string& key, const std::string& value) override;
  void WriteList(const std::string& key, const std::vector<std::string>& values) override;
};

}  // namespace crackcheck::win
