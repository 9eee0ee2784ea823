// SPDX-License-Identifier: MIT
// crackcheck-cli: one fresh window, the options as its inputs, one compute; or,
// with --batch, one such compute per CSV row.
#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/book.h"
#include "cli/checked_io.h"
#include "cli/json.h"
#include "cli/member.h"
#include "cli/options.h"
#include "runtime/platform.h"
#include "runtime/report_text.h"
#include "cli/suggestions.h"
#include "design/member_file.h"
#include "runtime/runtime_error.h"

namespace {

// A message on stderr, with what a terminal would act on escaped.
void Complain(const std::string& message, bool usage = false) {
  std::cerr << "crackcheck-cli: " << crackcheck::cli::Printable(message) << "\n";
  if (usage) std::cerr << "Try 'crackcheck-cli --help'.\n";
}

// Standard output is written through `out`, which keeps its first failure:
// a full disk, a closed descriptor or a pipe whose reader has gone.
int Finish(crackcheck::cli::FdOutput& out, int status) {
  if (!out.Close()) {
    Complain(crackcheck::CommandLineText(crackcheck::Message(
        crackcheck::MessageId::WriteError, {crackcheck::MessageArg::Reason(crackcheck::cli::ErrnoText(out.error()))})));
    return status >= 128 ? status : 1;
  }
  return status;
}

// Set by a signal while a file of one member is written.
volatile std::sig_atomic_t g_signal = 0;

// A file given up on for a signal: the old one stays, the status is 128 + it.
int Stopped(int signal, const std::string& path) {
  std::cerr << "crackcheck-cli: "
            << (signal == SIGTERM ? "stopped by SIGTERM" : signal == SIGINT ? "interrupted" : "stopped by SIGHUP")
            << "; '" << crackcheck::cli::Printable(path) << "' was not written\n";
  return 128 + signal;
}

using namespace crackcheck::cli;

// What the options settle before any compute: the help, the version, a batch,
// the member file alone on standard output, the member file saved before the
// compute. The status when the run ends there; throws UsageError, RunError
// and WriteInterrupted.
std::optional<int> RunBeforeCompute(const std::vector<std::string>& args, Options& options, FdOutput& out) {
  namespace os = crackcheck::os;
  // A double click in Explorer: the help, kept on screen until Enter.
  if (args.empty() && os::StartedOnOwnConsole()) {
    out.Write(UsageText() + "\nPress Enter to close this window.\n");
    const int status = Finish(out, 0);
    char key = 0;
    while (os::ReadSome(0, &key, 1) == 1 && key != '\n') {
    }
    return status;
  }
  options = ParseOptions(args);
  if (!options.book.empty()) CheckBookName(options.book);
  CheckBookBesideMemberFile(options.book, options.saveMember);
  if (options.version || options.help) {
    out.Write(options.version ? VersionText() : UsageText());
    return Finish(out, 0);
  }
  if (!options.batch.empty()) return Finish(out, RunBatch(options, out, std::cerr));
  // "-": the member file alone on standard output, nothing computed.
  if (options.saveMember == "-") {
    out.Write(crackcheck::MemberFileText(options.state, options.project));
    return Finish(out, 0);
  }
  // A file being written when a signal comes is given up, the old one kept
  // (WriteInterrupted); nothing else of one member waits for long.
  if (!options.saveMember.empty() || !options.book.empty()) os::CatchInterrupt(&g_signal);
  // The inputs are saved before the compute, whatever it gives.
  if (!options.saveMember.empty()) {
    if (const auto error = crackcheck::WriteMemberFile(options.saveMember, options.state, options.project)) {
      throw RunError(crackcheck::Message(crackcheck::MessageId::CannotWrite,
                                         {"'" + options.saveMember + "'", crackcheck::MessageArg::Reason(*error)}));
    }
  }
  return std::nullopt;
}

// --suggest: the lightest arrangements, as a table or JSON.
int RunSuggestions(const Options& options, FdOutput& out, TextOutput& text) {
  using crackcheck::SuggestFilters;
  try {
    const crackcheck::SuggestResult found = crackcheck::SuggestBars(
        options.state, options.allArrangements ? SuggestFilters::None() : SuggestFilters{}, options.suggest);
    // A member that cannot be computed: its own reason, not a search.
    if (found.memberError) {
      out.Close();
      std::cerr << Printable(CommandLineText(*found.memberError)) << "\n";
      return 1;
    }
    if (options.json) {
      out.Write(SuggestionsJson(found) + "\n");
    } else {
      text.Write(SuggestionsTable(options.state, found));
    }
    const int status = Finish(out, found.passing.empty() ? 1 : 0);
    // A member none of whose arrangements computes: the compute's reason.
    if (found.passing.empty() && found.closest.empty() && found.firstError) {
      std::cerr << Printable(CommandLineText(*found.firstError)) << "\n";
    }
    return status;
  } catch (const crackcheck::RunTimeError& e) {
    out.Close();
    std::cerr << Printable(e.what()) << "\n";
    return 1;
  } catch (const RunError& e) {
    Complain(e.message);
    out.Close();
    return 1;
  }
}

// The report (or its JSON) on standard output; false after a write error,
// which it has reported.
bool WriteReport(const Options& options, const ComputeResult& result, FdOutput& out, TextOutput& text) {
  if (options.json) {
    out.Write(ToJson(result) + "\n");
  } else {
    // The whole report is converted before its first byte goes out. Text
    // shows the report's U+E010 as "²", as its files and the windows do;
    // JSON keeps the lines' own characters.
    std::string report;
    for (const auto& line : result.lines) report += crackcheck::WithSuperscriptTwo(line) + "\n";
    try {
      // A compute that wrote no line and no status (no bars, an input refused
      // before the sheet) leaves standard output empty: its reason is on stderr.
      if (!result.lines.empty() || !result.status.empty()) text.Write(report + "\n" + result.status + "\n");
    } catch (const RunError& e) {
      Complain(e.message);
      out.Close();
      return false;
    }
  }
  if (!out.Close()) {
    Complain(crackcheck::CommandLineText(
        crackcheck::Message(crackcheck::MessageId::WriteError, {crackcheck::MessageArg::Reason(ErrnoText(out.error()))})));
    return false;
  }
  return true;
}

// One member: its report, then its book; the status says how it went.
int RunOneMember(const Options& options, FdOutput& out, TextOutput& text) {
  using crackcheck::MemberResult;
  MemberResult member = crackcheck::ComputeMemberResult(options.state);
  const ComputeResult result = ResultOf(member);
  if (!WriteReport(options, result, out, text)) return 1;
  // Descriptor 1 stays taken (by /dev/null now), so that the book's temporary
  // file never becomes this process's standard output.
  OccupyClosedStandardDescriptors();
  // The book after the report: its member's sheet, or the reason in the
  // summary when the compute stopped.
  if (!options.book.empty()) {
    try {
      std::vector<MemberResult> members;
      members.push_back(std::move(member));
      WriteBook(options.book, options.project, std::move(members));
    } catch (const RunError& e) {
      Complain(e.message);
      return 1;
    } catch (const crackcheck::WriteInterrupted& stop) {
      return Stopped(stop.signal, options.book);
    }
  }
  // A signal after the last file was in place: the files stand, the status says it.
  if (g_signal != 0) return 128 + g_signal;
  if (result.error) {
    std::cerr << Printable(*result.error) << "\n";
    return 1;
  }
  if (NotComputed(result)) {
    // A first run without any bar group is told how to give one.
    std::cerr << kNoTensionBars << "\n" << (options.barsGiven ? "" : std::string(kHowToGiveBars) + "\n");
    return 1;
  }
  return options.failOnExceed && Fails(result.conclusion.overall) ? 3 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  namespace os = crackcheck::os;
  OccupyClosedStandardDescriptors();
  os::UseByteStandardStreams();
  os::IgnoreBrokenPipeSignal();
  FdOutput out(1);
  Options options;
  try {
    if (const auto status = RunBeforeCompute(os::CommandLineArguments(argc, argv), options, out)) return *status;
  } catch (const UsageError& e) {
    Complain(e.message, e.hint);
    out.Close();  // the rows before a malformed line were flushed with their rows
    return 2;
  } catch (const RunError& e) {
    Complain(e.message);
    out.Close();  // a write error is the message just given
    return 1;
  } catch (const crackcheck::WriteInterrupted& stop) {
    out.Close();
    return Stopped(stop.signal, options.saveMember);
  }
  // Text goes out in the --encoding chosen; JSON is UTF-8 always (RFC 8259).
  TextOutput text(out, options.outputEncoding);
  return options.suggest > 0 ? RunSuggestions(options, out, text) : RunOneMember(options, out, text);
}
