// SPDX-License-Identifier: MIT
// Ends the event loop right after the first paint of a top-level window: the
// filter sees the window's first Paint (or UpdateRequest) event and queues a
// quit behind it, so the paint that is under way finishes first.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

class QuitAfterFirstPaint : public QObject {
 public:
  explicit QuitAfterFirstPaint(const QElapsedTimer& sinceMain) : sinceMain_(sinceMain) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest)) {
      seen_ = true;
      // CRACKCHECK_BENCH_VERBOSE=1 prints the time from main() to the first paint.
      if (const char* v = std::getenv("CRACKCHECK_BENCH_VERBOSE"); v != nullptr && *v == '1') {
        std::fprintf(stderr, "first paint %.3f ms after main\n", sinceMain_.nsecsElapsed() / 1e6);
      }
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QElapsedTimer& sinceMain_;
  bool seen_ = false;
};
