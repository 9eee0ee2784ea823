// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

#include "checks/sheet_block.h"
#include "design/design_data.h"
#include "sketch/section_outline.h"

namespace crackcheck {

// What the computation writes to the window: the steel area field, the sketch,
// the report memo and panel 1 of the status bar. The window implements it with
// its controls, the command line with plain strings. Texts are UTF-8; the
// report's user character AA B1 is U+E010.
class FormView {
 public:
  virtual ~FormView() = default;
  virtual void SetAreaText(const std::string& text) = 0;        // Edit9
  virtual void PaintSection(const SectionOutline& outline) = 0;  // Image1
  virtual void ClearMemo() = 0;                                  // Memo1
  virtual void AppendLine(const std::string& line) = 0;          // Memo1
  virtual void SetStatus(const std::string& text) = 0;           // StatusBar1, panel 1
  // The line `fromEnd` lines before the last one appended (0: the last) is
  // a block of `kind`: a part heading, a check's verdict line, a warning. A
  // view that keeps typed blocks takes it; the others keep plain lines.
  // A formula line carries its equation number or clause in `reference`.
  virtual void MarkLine(size_t /*fromEnd*/, SheetBlockKind /*kind*/, const std::string& /*reference*/) {}
  // A compute ran to its end: every check's result is in `data` (its crack
  // width result, the minimum steel, the deflection, the capacity).
  virtual void SetVerdict(const DesignData& /*data*/) {}
  // False for a view that only wants the numbers: the report then formats no
  // line, and AppendLine is never called.
  virtual bool WantsText() const { return true; }
};

}  // namespace crackcheck
