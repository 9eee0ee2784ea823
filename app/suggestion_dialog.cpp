// SPDX-License-Identifier: MIT
#include "app/suggestion_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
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
  if (!list.empty()) table->setCurrentCell(0, 0);
}

}  // namespace

std::optional<BarArrangement> SuggestionDialog(QWidget* parent, const SuggestResult& first, const std::string& rules,
                                               const SuggestSearch& search) {
  SuggestResult result = first;
  const auto shown = [&result]() -> const std::vector<Suggestion>& { return ShownSuggestions(result); };

  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("SuggestionDialog"));
  dialog.setWindowTitle(Text(texts::kSuggestionTitle));
  auto* layout = new QVBoxLayout(&dialog);
  auto* heading = new QLabel(Text(SuggestionHeading(result)), &dialog);
  layout->addWidget(heading);

  auto* filters = new QGridLayout;
  auto* oneLayer = new QCheckBox(Text(texts::kOneLayerFilter), &dialog);
  auto* twoDiameters = new QCheckBox(Text(texts::kTwoDiametersFilter), &dialog);
  auto* detailing = new QCheckBox(Text(texts::kDetailingFilter), &dialog);
  auto* minimumSteel = new QCheckBox(Text(texts::kMinimumSteelFilter), &dialog);
  oneLayer->setChecked(first.filters.oneLayer);
  twoDiameters->setChecked(first.filters.twoDiameters);
  detailing->setChecked(first.filters.detailing);
  minimumSteel->setChecked(first.filters.minimumSteel);
  filters->addWidget(detailing, 0, 0);
  filters->addWidget(minimumSteel, 0, 1);
  filters->addWidget(oneLayer, 1, 0);
  filters->addWidget(twoDiameters, 1, 1);
  filters->setColumnStretch(2, 1);
  layout->addLayout(filters);
  auto* help = new QLabel(QString::fromStdString(rules), &dialog);
  help->setObjectName(QStringLiteral("SuggestionHelp"));
  help->setWordWrap(true);
  layout->addWidget(help);
  auto* basis = new QLabel(Text(SuggestionNote(result)), &dialog);
  basis->setObjectName(QStringLiteral("SuggestionBasis"));
  layout->addWidget(basis);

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
  take->setEnabled(CanTakeSuggestion(result));
  take->setDefault(true);
  buttons->addButton(Text(texts::kCancelAnswer), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Only a passing row is taken: with nothing passing a double click does nothing.
  QObject::connect(table, &QTableWidget::cellDoubleClicked, &dialog, [&] {
    if (CanTakeSuggestion(result)) dialog.accept();
  });

  // Another choice of filters searches again; the inputs have been read once
  // already, so the search cannot stop with an error now.
  const auto again = [&] {
    result = search(SuggestFilters{twoDiameters->isChecked(), oneLayer->isChecked(), detailing->isChecked(),
                                   minimumSteel->isChecked()});
    heading->setText(Text(SuggestionHeading(result)));
    basis->setText(Text(SuggestionNote(result)));
    Fill(table, shown());
    take->setEnabled(CanTakeSuggestion(result));
  };
  for (QCheckBox* box : {oneLayer, twoDiameters, detailing, minimumSteel}) {
    QObject::connect(box, &QCheckBox::toggled, &dialog, again);
  }

  // The list's first row has the focus: Down, Down, Return takes row 3.
  table->setFocus();
  if (dialog.exec() != QDialog::Accepted || !CanTakeSuggestion(result)) return std::nullopt;
  const int row = table->currentRow();
  if (row < 0 || row >= static_cast<int>(shown().size())) return std::nullopt;
  return shown()[row].bars;
}

}  // namespace crackcheck
