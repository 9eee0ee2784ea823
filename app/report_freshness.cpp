// SPDX-License-Identifier: MIT
#include "app/report_freshness.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace crackcheck {

ReportFreshness::ReportFreshness(QObject* parent) : QObject(parent) {}

void ReportFreshness::Watch(QLineEdit* edit) {
  QPointer<QLineEdit> watched(edit);
  Add([watched] { return watched ? QVariant(watched->text()) : QVariant(); });
  connect(edit, &QLineEdit::textChanged, this, &ReportFreshness::Update);
}

void ReportFreshness::Watch(QLineEdit* edit, std::function<bool()> counts) {
  QPointer<QLineEdit> watched(edit);
  Add([watched, counts] { return watched && counts() ? QVariant(watched->text()) : QVariant(); });
  connect(edit, &QLineEdit::textChanged, this, &ReportFreshness::Update);
}

void ReportFreshness::Watch(QComboBox* list) {
  QPointer<QComboBox> watched(list);
  Add([watched] { return watched ? QVariant(watched->currentIndex()) : QVariant(); });
  connect(list, &QComboBox::currentIndexChanged, this, &ReportFreshness::Update);
}

void ReportFreshness::Watch(QAbstractButton* button) {
  QPointer<QAbstractButton> watched(button);
  Add([watched] { return watched ? QVariant(watched->isChecked()) : QVariant(); });
  connect(button, &QAbstractButton::toggled, this, &ReportFreshness::Update);
}

void ReportFreshness::Watch(QAction* action) {
  QPointer<QAction> watched(action);
  Add([watched] { return watched ? QVariant(watched->isChecked()) : QVariant(); });
  connect(action, &QAction::toggled, this, &ReportFreshness::Update);
}

void ReportFreshness::Add(std::function<QVariant()> value) {
  // An input that joins after a report counts with the value it has now.
  QVariant now = value();
  inputs_.push_back({std::move(value), std::move(now)});
  Update();
}

void ReportFreshness::Computed() {
  for (Input& input : inputs_) input.reported = input.value();
  hasReport_ = true;
  Update();
}

void ReportFreshness::Update() {
  bool stale = false;
  if (hasReport_) {
    for (const Input& input : inputs_) {
      if (input.value() != input.reported) {
        stale = true;
        break;
      }
    }
  }
  if (stale == stale_) return;
  stale_ = stale;
  emit StaleChanged(stale_);
}

}  // namespace crackcheck
