// SPDX-License-Identifier: MIT
#include "app/suggestion_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/application.h"

namespace crackcheck {

int SuggestionDialog(QWidget* parent, const SuggestResult& result) {
  const bool passing = !result.passing.empty();
  const std::vector<Suggestion>& list = passing ? result.passing : result.closest;

  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("SuggestionDialog"));
  dialog.setWindowTitle(QStringLiteral("配筋建议"));
  auto* layout = new QVBoxLayout(&dialog);
  const double wLim = list.empty() ? 0 : list.front().wLim;
  QString heading;
  if (passing) {
    heading = QStringLiteral("满足 ωlim＝%1 mm 的配筋，钢筋用量少者在前（一排放置，至多两种直径）：").arg(wLim, 0, 'f', 2);
  } else if (!list.empty()) {
    heading = QStringLiteral("没有满足 ωlim＝%1 mm 的配筋；最接近限值的是：").arg(wLim, 0, 'f', 2);
  } else {
    heading = QStringLiteral("没有可以计算的配筋。");
  }
  layout->addWidget(new QLabel(heading, &dialog));

  auto* table = new QTableWidget(static_cast<int>(list.size()), 5, &dialog);
  table->setObjectName(QStringLiteral("SuggestionTable"));
  table->setHorizontalHeaderLabels({QStringLiteral("配筋"), QStringLiteral("As (mm²)"), QStringLiteral("ωmax (mm)"),
                                    QStringLiteral("ωmax/ωlim"), QStringLiteral("根数")});
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->setVisible(false);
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
  table->horizontalHeader()->setStretchLastSection(true);
  if (!list.empty()) table->selectRow(0);
  table->setMinimumSize(420, 260);
  layout->addWidget(table);

  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* take = buttons->addButton(QStringLiteral("采用"), QDialogButtonBox::AcceptRole);
  take->setEnabled(!list.empty());
  take->setDefault(true);
  buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(table, &QTableWidget::cellDoubleClicked, &dialog, &QDialog::accept);

  if (dialog.exec() != QDialog::Accepted || list.empty()) return -1;
  return table->currentRow();
}

}  // namespace crackcheck
