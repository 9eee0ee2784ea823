// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "runtime/runtime_error.h"

namespace crackcheck {

// The message of the run-time error that `action` raises, or a marker when it
// raises none; tests compare the whole text.
template <typename Action>
std::string ErrorOf(Action action) {
  try {
    action();
  } catch (const RunTimeError& e) {
    return e.what();
  }
  return "<no error>";
}

}  // namespace crackcheck
