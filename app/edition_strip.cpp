// SPDX-License-Identifier: MIT
#include "app/edition_strip.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include "app/short_lists.h"
#include "design/form_items.h"
#include "presenter/window_layout.h"
#include "presenter/window_texts.h"

namespace crackcheck {
namespace {

QComboBox* List(const std::vector<std::string>& items, const char* name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  for (const auto& item : items) list->addItem(QString::fromStdString(item));
  MakeShortList(list);
  return list;
}

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  label->setContentsMargins(6, 0, 3, 0);
  return label;
}

}  // namespace

EditionStrip AddEditionStrip(QMainWindow* window) {
  EditionStrip strip;
  strip.bar = new QToolBar(QString::fromUtf8(texts::kEditionCaption), window);
  strip.bar->setObjectName(QStringLiteral("EditionStrip"));
  strip.bar->setMovable(false);
  strip.bar->setFloatable(false);
  strip.bar->toggleViewAction()->setVisible(false);

  strip.code = List(EditionItems(), "ComboBoxCode", strip.bar);
  strip.code->setFixedWidth(layout::kEditionListWidth);
  strip.environment = List(EnvironmentItems(), "ComboBoxEnvironment", strip.bar);
  // The list opens as wide as its longest class.
  strip.environment->setFixedWidth(layout::kEnvironmentListWidth);
  strip.environment->view()->setMinimumWidth(strip.environment->view()->sizeHintForColumn(0) + 24);
  strip.wLim = new QLineEdit(strip.bar);
  strip.wLim->setObjectName(QStringLiteral("EditWLim"));
  strip.wLim->setFixedWidth(layout::kWLimEditWidth);
  strip.wLim->setToolTip(QString::fromUtf8(texts::kWLimTip));
  strip.suggest = new QPushButton(QString::fromUtf8(texts::kSuggestButton), strip.bar);
  strip.suggest->setObjectName(QStringLiteral("ButtonSuggest"));
  strip.suggest->setAutoDefault(true);

  strip.bar->addWidget(Caption(QString::fromUtf8(texts::kEditionCaption), strip.code, strip.bar));
  strip.bar->addWidget(strip.code);
  strip.bar->addWidget(Caption(QString::fromUtf8(texts::kEnvironmentCaption), strip.environment, strip.bar));
  strip.bar->addWidget(strip.environment);
  strip.bar->addWidget(Caption(QString::fromUtf8(texts::kWLimCaption), strip.wLim, strip.bar));
  strip.bar->addWidget(strip.wLim);
  strip.bar->addSeparator();
  strip.bar->addWidget(strip.suggest);
  window->addToolBar(Qt::TopToolBarArea, strip.bar);
  return strip;
}

QLabel* AddVerdictPanel(QMainWindow* window) {
  auto* panel = new QLabel(window->statusBar());
  panel->setObjectName(QStringLiteral("VerdictPanel"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setMinimumWidth(layout::kVerdictPanelWidth);
  panel->setMaximumWidth(layout::kVerdictPanelMaxWidth);
  panel->setAlignment(Qt::AlignCenter);
  window->statusBar()->addPermanentWidget(panel);
  return panel;
}

}  // namespace crackcheck
