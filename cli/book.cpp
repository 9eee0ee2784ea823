// SPDX-License-Identifier: MIT
#include "cli/book.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "cli/checked_io.h"
#include "cli/options.h"
#include "book/book_file.h"
#include "book/pdf_font.h"
#include "runtime/echo.h"

namespace crackcheck::cli {

void CheckBookName(const std::string& path) {
  if (BookWriterOf(path) != nullptr) return;
  std::string suffixes;
  for (const BookWriter& writer : BookWriters()) {
    suffixes += (suffixes.empty() ? "a ." : " nor a .") + std::string(writer.suffix);
  }
  throw UsageError(Message(MessageId::BookSuffix, {Echoed(path), suffixes}));
}

void CheckBookBesideMemberFile(const std::string& book, const std::string& memberFile) {
  if (book.empty() || memberFile.empty() || memberFile == "-") return;
  // Both names as the writes will meet them: "a.docx", "./a.docx" and
  // "d/../a.docx" are one file. The last part is not resolved, since a link
  // there is replaced by the write, never followed.
  std::error_code ignored;
  const auto resolved = [&ignored](const std::string& name) {
    const std::filesystem::path path = std::filesystem::absolute(std::filesystem::u8path(name), ignored);
    return std::filesystem::weakly_canonical(path.parent_path(), ignored) / path.filename();
  };
  if (resolved(book) == resolved(memberFile)) {
    throw UsageError(Message(MessageId::BookIsMemberFile, {Echoed(book)}));
  }
}

void WriteBook(const std::string& path, const CalcBook& book) {
  std::optional<std::string> failure;
  try {
    failure = WriteBookFile(path, book, *BookWriterOf(path));
  } catch (const FontFileError& e) {
    failure = e.what();
  }
  if (failure) throw RunError{"cannot write '" + path + "': " + *failure};
}

void WriteBook(const std::string& path, const ProjectInfo& project, std::vector<FormState> members) {
  WriteBook(path, CalcBook(project, members));
}

void WriteBook(const std::string& path, const ProjectInfo& project, std::vector<MemberResult> members) {
  WriteBook(path, CalcBook(project, std::move(members)));
}

}  // namespace crackcheck::cli
