// SPDX-License-Identifier: MIT
// memo_fill [REPS]: what filling Memo1 costs, and what it would cost filled
// another way. The report of the default member with 3Φ20 (30 lines) is put
// into the real window's Memo1 REPS times (1000) in each of three ways, the
// ways interleaved, and the thread CPU time of each fill is taken:
//   lines   Memo1->clear() then appendPlainText once per line (the window's way)
//   joined  Memo1->clear() then one appendPlainText of the lines joined by '\n'
//   set     Memo1->setPlainText(joined)
// and, for scale, the whole click on Button1 that writes the same report.
// The event loop runs once, untimed, after each fill.
#include <time.h>

#include <QApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "checks/checks.h"
#include "design/design_data.h"
#include "design/form_items.h"

namespace {

class Collect : public crackcheck::FormView {
 public:
  void SetAreaText(const std::string&) override {}
  void PaintSection(const crackcheck::SectionOutline&) override {}
  void ClearMemo() override { lines.clear(); }
  void AppendLine(const std::string& line) override { lines << QString::fromStdString(line); }
  void SetStatus(const std::string&) override {}
  QStringList lines;
};

long long ThreadCpuNs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int reps = argc > 1 ? std::atoi(argv[1]) : 1000;

  crackcheck::FormState state;
  crackcheck::SelectBarItem(state, 0, 36);  // 3Φ20
  crackcheck::DesignData data;
  Collect report;
  crackcheck::Button1Click(state, data, report);
  const QString joined = report.lines.join(QLatin1Char('\n'));

  TForm1 form;
  form.show();
  app.processEvents();
  form.ComboBox6->setCurrentIndex(form.ComboBox6->findText(QStringLiteral("3Φ20")));
  QPlainTextEdit* memo = form.Memo1;

  std::vector<double> ms[4];
  for (int r = 0; r < reps; ++r) {
    for (int way = 0; way < 4; ++way) {
      const long long start = ThreadCpuNs();
      if (way == 0) {
        memo->clear();
        for (const QString& line : report.lines) memo->appendPlainText(line);
      } else if (way == 1) {
        memo->clear();
        memo->appendPlainText(joined);
      } else if (way == 2) {
        memo->setPlainText(joined);
      } else {
        form.Button1->click();
      }
      ms[way].push_back((ThreadCpuNs() - start) / 1e6);
      if (memo->blockCount() != report.lines.size()) {
        std::fprintf(stderr, "memo_fill: way %d left %d lines, not %lld\n", way, memo->blockCount(),
                     static_cast<long long>(report.lines.size()));
        return 1;
      }
      app.processEvents();
    }
  }
  std::printf("%lld report lines, %d fills each, thread CPU ms median: lines %.3f  joined %.3f  set %.3f"
              "  (whole click %.3f)\n",
              static_cast<long long>(report.lines.size()), reps, Median(ms[0]), Median(ms[1]), Median(ms[2]),
              Median(ms[3]));
  return 0;
}
