// SPDX-License-Identifier: MIT
#include "presenter/program_info.h"

#include "design/code_edition.h"
#include "presenter/window_texts.h"
#include "presenter/member_document.h"
#include "runtime/platform.h"
#include "runtime/program.h"

namespace crackcheck {

std::string AboutText() {
  std::string text = std::string(texts::kProgramTitle) + "（crackcheck）\n" + texts::kAboutVersion +
                     ProgramVersion() + "\n\n" + ProgramDescriptionChinese() + "\n\n" + texts::kAboutEditions + "\n";
  for (const CodeEdition& edition : CodeEditions()) {
    text += std::string("  ") + edition.item + (edition.established ? texts::kAboutDefaultEdition : "") + "\n";
  }
  text += std::string("\n") + texts::kAboutLicence;
  return text;
}

std::string WindowVersionText() {
  std::string text = std::string("crackcheck ") + ProgramVersion() + "\ncode editions:\n";
  for (const CodeEdition& edition : CodeEditions()) {
    text += std::string("  ") + edition.word + std::string(13 - std::string(edition.word).size(), ' ') +
            edition.item + (edition.established ? " (the default)" : "") + "\n";
  }
  return text;
}

std::vector<std::string> ManualCandidates(const std::string& programFolder) {
  // The system's own separator, the last of the ones it knows ('\\' on Windows).
  const std::string sep(1, os::kFolderSeparators[sizeof os::kFolderSeparators - 2]);
  const std::string up = FolderOf(programFolder);
  return {programFolder + sep + "guide.txt", programFolder + sep + "guide.md", up + sep + "docs" + sep + "guide.md",
          up + sep + "share" + sep + "doc" + sep + "crackcheck" + sep + "guide.md"};
}

}  // namespace crackcheck
