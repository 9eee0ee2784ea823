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
#include "presenter/suggestion_list.h"
#include "presenter/window_texts.h"

namespace crackcheck {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Text(const char* text) { return QString::fromUtf8(text); }

void Fill(QTableWidget* table, const std::vector<Suggestion>& list) {
  table->setRowCount(static_cast<int>(list.size()));
  for (int row = 0; row < static_cast<int>(list.size()); ++row) {
    const Suggestion& s = list[row];
    const auto cells = SuggestionCells(s);
    for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
      auto* cell = new QTableWidgetItem(Text(cells[column]));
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
  const auto shown = [&result]() -> const std::vector<Suggestion>& { return ShownSuggestions(result); };

  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("SuggestionDialog"));
  dialog.setWindowTitle(Text(texts::kSuggestionTitle));
  auto* layout = new QVBoxLayout(&dialog);
  auto* heading = new QLabel(Text(SuggestionHeading(result)), &dialog);
  layout->addWidget(heading);

  auto* filters = new QHBoxLayout;
  auto* oneLayer = new QCheckBox(Text(texts::kOneLayerFilter), &dialog);
  auto* twoDiameters = new QCheckBox(Text(texts::kTwoDiametersFilter), &dialog);
  oneLayer->setChecked(true);
  twoDiameters->setChecked(true);
  filters->addWidget(oneLayer);
  filters->addWidget(twoDiameters);
  filters->addStretch(1);
  layout->addLayout(filters);

  auto* table = new QTableWidget(0, 5, &dialog);
  table->setObjectName(QStringLiteral("SuggestionTable"));
  QStringList columns;
  for (const char* column : texts::kSuggestionColumns) columns << Text(column);
  table->setHorizontalHeaderLabels(columns);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->setVisible(false);
  table->setMinimumSize(470, 260);
  Fill(table, shown());
  layout->addWidget(table);

  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* take = buttons->addButton(Text(texts::kTakeSuggestion), QDialogButtonBox::AcceptRole);
  take->setEnabled(!shown().empty());
  take->setDefault(true);
  buttons->addButton(Text(texts::kCancelAnswer), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(table, &QTableWidget::cellDoubleClicked, &dialog, &QDialog::accept);

  // Another choice of filters searches again; the inputs have been read once
  // already, so the search cannot stop with an error now.
  const auto again = [&] {
    result = search(SuggestFilters{twoDiameters->isChecked(), oneLayer->isChecked()});
    heading->setText(Text(SuggestionHeading(result)));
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
