// SPDX-License-Identifier: MIT
#include "cli/member.h"

#include "checks/member_result.h"
#include "design/code_edition.h"

namespace crackcheck::cli {

ComputeResult ResultOf(const MemberResult& member) {
  ComputeResult result;
  result.code = EditionAt(member.inputs.ComboBoxCode).word;
  result.lines = member.Lines();
  result.status = member.status;
  result.areaText = member.areaText;
  if (member.error) result.error = member.error->what();
  result.sketch = member.sketch;
  result.data = member.data;
  result.conclusion = member.conclusion;
  return result;
}

ComputeResult ResultOf(MemberResult&& member) {
  std::vector<std::string> lines;
  lines.reserve(member.sheet.size());
  for (SheetBlock& block : member.sheet) lines.push_back(std::move(block.text));
  // Built in place, each part moved once: a batch takes a result a row.
  return ComputeResult{std::move(lines),
                       std::move(member.status),
                       std::move(member.areaText),
                       member.error ? std::optional<std::string>(member.error->what()) : std::nullopt,
                       std::move(member.sketch),
                       std::move(member.data),
                       std::move(member.conclusion),
                       EditionAt(member.inputs.ComboBoxCode).word};
}

ComputeResult ComputeMember(FormState state, bool text) { return ResultOf(ComputeMemberResult(state, text)); }

}  // namespace crackcheck::cli
