// SPDX-License-Identifier: MIT
#include "win/settings.h"

#include <windows.h>

#include "win/wide.h"

namespace crackcheck::win {

namespace {

constexpr const wchar_t* kKey = L"Software\\crackcheck\\crackcheck";

class Key {
 public:
  explicit Key(bool write) {
    if (write) {
      ok_ = RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key_, nullptr) ==
            ERROR_SUCCESS;
    } else {
      ok_ = RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_QUERY_VALUE, &key_) == ERROR_SUCCESS;
    }
  }
  ~Key() {
    if (ok_) RegCloseKey(key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  bool ok() const { return ok_; }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
  bool ok_ = false;
};

// A value's raw UTF-16 data of `type`, or false.
bool ReadWide(const std::string& setting, DWORD wanted, std::wstring& out) {
  const std::wstring name = W(setting);
  const Key key(false);
  if (!key.ok()) return false;
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != wanted) {
    return false;
  }
  std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
  size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
  if (RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) !=
          ERROR_SUCCESS ||
      type != wanted) {
    return false;
  }
  data.resize(size / sizeof(wchar_t));
  out = data;
  return true;
}

void WriteWide(const std::string& setting, DWORD type, const std::wstring& data) {
  const Key key(true);
  if (!key.ok()) return;
  RegSetValueExW(key.get(), W(setting).c_str(), 0, type, reinterpret_cast<const BYTE*>(data.c_str()),
                 static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
}

}  // namespace

int RegistrySettings::ReadInt(const std::string& setting, int fallback) const {
  const Key key(false);
  if (!key.ok()) return fallback;
  DWORD type = 0;
  DWORD value = 0;
  DWORD size = sizeof value;
  if (RegQueryValueExW(key.get(), W(setting).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
      type != REG_DWORD) {
    return fallback;
  }
  return static_cast<int>(value);
}

void RegistrySettings::WriteInt(const std::string& setting, int value) {
  const Key key(true);
  if (!key.ok()) return;
  const DWORD data = static_cast<DWORD>(value);
  RegSetValueExW(key.get(), W(setting).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
}

std::string RegistrySettings::ReadText(const std::string& setting) const {
  std::wstring data;
  if (!ReadWide(setting, REG_SZ, data)) return {};
  const size_t end = data.find(L'\0');
  if (end != std::wstring::npos) data.resize(end);
  return U8(data);
}

void RegistrySettings::WriteText(const std::string& setting, const std::string& value) {
  WriteWide(setting, REG_SZ, W(value));
}

std::vector<std::string> RegistrySettings::ReadList(const std::string& setting) const {
  std::wstring data;
  std::vector<std::string> values;
  if (!ReadWide(setting, REG_MULTI_SZ, data)) return values;
  // REG_MULTI_SZ: strings each ended by a NUL, the list by one more.
  size_t start = 0;
  while (start < data.size()) {
    const size_t end = data.find(L'\0', start);
    const std::wstring item = data.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    if (item.empty()) break;
    values.push_back(U8(item));
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return values;
}

void RegistrySettings::WriteList(const std::string& setting, const std::vector<std::string>& values) {
  std::wstring data;
  for (const std::string& value : values) {
    if (value.empty()) continue;
    data += W(value);
    data += L'\0';
  }
  // WriteWide adds the final NUL; an empty list is two NULs.
  if (data.empty()) data += L'\0';
  WriteWide(setting, REG_MULTI_SZ, data);
}

}  // namespace crackcheck::win
