// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string_view>

#include "checks/form_view.h"
#include "design/design_data.h"
#include "design/form_state.h"
#include "runtime/format.h"

namespace crackcheck {

// The user-defined character with the code page 936 bytes AA B1 (U+E010), which
// the report writes right after "N/mm" as its superscript two.
inline constexpr const char* UserCharAAB1 = "\xEE\x80\x90";

// What a hook works on: the record, the window's state (for the ψ choice) and
// the memo it appends to.
struct Report {
  DesignData& data;
  const FormState& state;
  FormView& view;

  void Append(std::string_view line) { view.AppendLine(std::string(line)); }
  void Append(std::string_view format, std::initializer_list<FormatArg> values) {
    view.AppendLine(Format(format, values));
  }
};

using Hook = void (*)(Report&);

// Everything in which the load cases differ; the steps of the report are the
// same for all of them.
struct CaseItems {
  double alphaCr;              // member characteristic coefficient αcr
  const char* memberKindLine;  // names the member kind and αcr
  Hook LoadLines;              // after the ftk line
  Hook AteLines;               // sets Ate, after the ρte formula line
  Hook StressPreamble;         // after the ρte floor; may do nothing
  Hook StressLines;            // sets sigmaSk, after the σsk introduction line
  const char* wMaxValueLine;   // the ωmax value line with the case's αcr digits
};

// The common report procedure: basic data, ρte, σsk, ψ and ωmax (GB 50010
// clause 8.1.2), with the case's items in their places. Empties the memo, writes
// every line as it is produced and finally sets panel 1 of the status bar. A
// run-time error stops it at the failing operation; lines and fields already
// written stay.
void RunReport(const CaseItems& items, const FormState& state, DesignData& data, FormView& view);

// A hook that does nothing.
void NoLines(Report& report);

}  // namespace crackcheck
