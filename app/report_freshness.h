// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QComboBox;
class QLineEdit;

namespace crackcheck {

// Whether the report on screen still belongs to the inputs: each input joins
// with one Watch call, Computed() records the values a report was computed
// from, and the report is stale while any watched input holds another value.
// Before the first report nothing is stale. StaleChanged fires on each change
// of the answer.
class ReportFreshness : public QObject {
  Q_OBJECT

 public:
  explicit ReportFreshness(QObject* parent = nullptr);

  void Watch(QLineEdit* edit);         // its text
  // Its text while `counts` says the report reads it.
  void Watch(QLineEdit* edit, std::function<bool()> counts);
  void Watch(QComboBox* list);         // its current item
  void Watch(QAbstractButton* button);  // checked or not
  void Watch(QAction* action);          // checked or not

  // The current values are those of the report now shown.
  void Computed();
  bool IsStale() const { return stale_; }

 signals:
  void StaleChanged(bool stale);

 private:
  struct Input {
    std::function<QVariant()> value;
    QVariant reported;
  };
  void Add(std::function<QVariant()> value);
  void Update();

  std::vector<Input> inputs_;
  bool hasReport_ = false;
  bool stale_ = false;
};

}  // namespace crackcheck
