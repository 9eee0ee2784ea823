// SPDX-License-Identifier: MIT
#include "app/suggestion_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/application.h"

namespace crackcheck {

namespace {

QString Heading(const SuggestResult& result) {
  const bool passing = !result.passing.empty();
  const std::vector<Suggestion>& list = passing ? result.passing : result.closest;
  if (list.empty()) return QStringLiteral("没有可以计算的配筋。");
  const double wLim = list.front().wLim;
  if (passing) return QStringLiteral("满足 ωlim＝%1 mm 的配筋，钢筋用量少者在前：").arg(wLim, 0, 'f', 2);
  return QStringLiteral("没有满足 ωlim＝%1 mm 的配筋；最接近限值的是：").arg(wLim, 0, 'f', 2);
}

void Fill(QTableWidget* table, const std::vector<Suggestion>& list) {
  table->setRowCount(static_cast<int>(list.size()));
  for (int row = 0; row < static_cast<int>(list.size()); ++row) {
    const Suggestion& s = list[row];
    const QString cells[] = {QString::fromStdString(s.bars.Text()), QString::number(s.As),
                             QString::number(s.wMax, 'f', 3), QString::number(s.wMax / s.wLim, 'f', 2),
                             QString::number(s.bars.Bars())};
    for (int column = 0; column < 5; ++column) {
      auto* cell = new QTableWidgetItem(cells[column]);
      if (column > 0) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(row, column, cell);
    }
  }
  table->resizeColumnsToContents();
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  if (!list.empty()) table->selectRow(0);
}

}  // namespace

std::optional<BarArrangement> SuggestionDialog(QWidget* parent, const SuggestResult& first,
                                               const SuggestSearch& search) {
  SuggestResult result = first;
  const auto shown = [&result]() -> const std::vector<Suggestion>& {
    return result.passing.empty() ? result.closest : result.passing;
  };

  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("SuggestionDialog"));
  dialog.setWindowTitle(QStringLiteral("配筋建议"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* heading = new QLabel(Heading(result), &dialog);
  layout->addWidget(heading);

  auto* filters = new QHBoxLayout;
  auto* oneLayer = new QCheckBox(QStringLiteral("一排放置（净距按 9.2.1 条）"), &dialog);
  auto* twoDiameters = new QCheckBox(QStringLiteral("至多两种直径"), &dialog);
  oneLayer->setChecked(true);
  twoDiameters->setChecked(true);
  filters->addWidget(oneLayer);
  filters->addWidget(twoDiameters);
  filters->addStretch(1);
  layout->addLayout(filters);

  auto* table = new QTableWidget(0, 5, &dialog);
  table->setObjectName(QStringLiteral("SuggestionTable"));
  table->setHorizontalHeaderLabels({QStringLiteral("配筋"), QStringLiteral("As (mm²)"), QStringLiteral("ωmax (mm)"),
                                    QStringLiteral("ωmax/ωlim"), QStringLiteral("根数")});
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->setVisible(false);
  table->setMinimumSize(470, 260);
  Fill(table, shown());
  layout->addWidget(table);

  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* take = buttons->addButton(QStringLiteral("采用"), QDialogButtonBox::AcceptRole);
  take->setEnabled(!shown().empty());
  take->setDefault(true);
  buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(table, &QTableWidget::cellDoubleClicked, &dialog, &QDialog::accept);

  // Another choice of filters searches again; the inputs have been read once
  // already, so the search cannot stop with an error now.
  const auto again = [&] {
    result = search(SuggestFilters{twoDiameters->isChecked(), oneLayer->isChecked()});
    heading->setText(Heading(result));
    Fill(table, shown());
    take->setEnabled(!shown().empty());
  };
  QObject::connect(oneLayer, &QCheckBox::toggled, &dialog, again);
  QObject::connect(twoDiameters, &QCheckBox::toggled, &dialog, again);

  if (dialog.exec() != QDialog::Accepted || shown().empty()) return std::nullopt;
  const int row = table->currentRow();
  if (row < 0 || row >= static_cast<int>(shown().size())) return std::nullopt;
  return shown()[row].bars;
}

}  // namespace crackcheck
