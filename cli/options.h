// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "design/form_state.h"

namespace crackcheck::cli {

struct Options {
  FormState state;  // the window's inputs, defaults unless an option sets them
  bool json = false;
  bool help = false;
};

// A command line that cannot be used: unknown option, missing argument or a
// value that is not one of a list's items. The message names what is allowed.
struct UsageError {
  std::string message;
};

// Parses the arguments after the program name; throws UsageError.
Options ParseOptions(const std::vector<std::string>& args);

// The text printed by --help.
std::string UsageText();

}  // namespace crackcheck::cli
