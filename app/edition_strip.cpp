// SPDX-License-Identifier: MIT
#include "app/edition_strip.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include "app/short_lists.h"
#include "app/status_panel.h"
#include "design/form_items.h"
#include "presenter/window_layout.h"
#include "presenter/window_rules.h"
#include "presenter/window_texts.h"

namespace crackcheck {
namespace {

// A list whose open list is as wide as its longest item, measured when it
// first opens: measuring every item's text is what would cost the window's
// start most of the strip's share.
class WideWhenOpen : public QComboBox {
 public:
  using QComboBox::QComboBox;
  void showPopup() override {
    if (!measured_) {
      measured_ = true;
      view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);
    }
    QComboBox::showPopup();
  }

 private:
  bool measured_ = false;
};

QComboBox* List(const std::vector<std::string>& items, const char* name, QWidget* parent, bool wide = false) {
  auto* list = wide ? new WideWhenOpen(parent) : new QComboBox(parent);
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

// A tool bar row of the strip that stays where the form puts it.
QToolBar* FixedBar(const char* caption, const char* name, QMainWindow* window) {
  auto* bar = new QToolBar(QString::fromUtf8(caption), window);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->toggleViewAction()->setVisible(false);
  return bar;
}

// A field or list with its caption before it, named "Caption" + the
// control's name so that both hide together, and a field with its unit
// after it ("Unit" + the name), which the window fills.
void AddCaptioned(QHBoxLayout* row, QWidget* control, const char* caption, const char* tip) {
  QWidget* parent = control->parentWidget();
  QLabel* label = Caption(QString::fromUtf8(caption), control, parent);
  label->setObjectName(QStringLiteral("Caption") + control->objectName());
  if (*tip) control->setToolTip(QString::fromUtf8(tip));
  row->addWidget(label);
  row->addWidget(control);
  if (qobject_cast<QLineEdit*>(control) != nullptr) {
    auto* unit = new QLabel(parent);
    unit->setObjectName(QStringLiteral("Unit") + control->objectName());
    unit->setContentsMargins(2, 0, 0, 0);
    row->addWidget(unit);
  }
}

QLineEdit* Field(const char* name, int width, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(width);
  return edit;
}

}  // namespace

EditionStrip AddEditionStrip(QMainWindow* window) {
  EditionStrip strip;
  strip.bar = FixedBar(texts::kEditionCaption, "EditionStrip", window);

  // The controls in one row that the bar holds as one widget: the bar lays
  // out one item instead of one per control.
  auto* controls = new QWidget(strip.bar);
  controls->setObjectName(QStringLiteral("EditionStripControls"));
  auto* row = new QHBoxLayout(controls);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  // The list opens as wide as its longest edition with its mark.
  strip.code = List(EditionListItems(), "ComboBoxCode", controls, true);
  strip.code->setFixedWidth(layout::kEditionListWidth);
  // The list opens as wide as its longest class.
  strip.environment = List(EnvironmentItems(), "ComboBoxEnvironment", controls, true);
  strip.environment->setFixedWidth(layout::kEnvironmentListWidth);
  strip.wLim = new QLineEdit(controls);
  strip.wLim->setObjectName(QStringLiteral("EditWLim"));
  strip.wLim->setFixedWidth(layout::kWLimEditWidth);
  strip.wLim->setToolTip(QString::fromUtf8(texts::kWLimTip));
  strip.suggest = new QPushButton(QString::fromUtf8(texts::kSuggestButton), controls);
  strip.suggest->setObjectName(QStringLiteral("ButtonSuggest"));
  strip.suggest->setAutoDefault(true);

  row->addWidget(Caption(QString::fromUtf8(texts::kEditionCaption), strip.code, controls));
  row->addWidget(strip.code);
  row->addWidget(Caption(QString::fromUtf8(texts::kEnvironmentCaption), strip.environment, controls));
  row->addWidget(strip.environment);
  row->addWidget(Caption(QString::fromUtf8(texts::kWLimCaption), strip.wLim, controls));
  row->addWidget(strip.wLim);
  auto* wLimUnit = new QLabel(controls);
  wLimUnit->setObjectName(QStringLiteral("UnitEditWLim"));
  wLimUnit->setContentsMargins(2, 0, 0, 0);
  row->addWidget(wLimUnit);
  auto* separator = new QFrame(controls);
  separator->setFrameShape(QFrame::VLine);
  separator->setFrameShadow(QFrame::Sunken);
  row->addSpacing(6);
  row->addWidget(separator);
  row->addSpacing(6);
  row->addWidget(strip.suggest);
  // The room of a wide window goes after the row, not between a caption and
  // its control.
  row->addStretch(1);
  strip.bar->addWidget(controls);
  window->addToolBar(Qt::TopToolBarArea, strip.bar);

  // What the clause editions read about the member, in a row of its own.
  strip.memberBar = FixedBar(texts::kMemberTypeCaption, "MemberStrip", window);
  auto* member = new QWidget(strip.memberBar);
  member->setObjectName(QStringLiteral("MemberStripControls"));
  auto* memberRow = new QHBoxLayout(member);
  memberRow->setContentsMargins(0, 0, 0, 0);
  memberRow->setSpacing(0);
  strip.memberType = List(MemberTypeItems(), "ComboBoxMemberType", member, true);
  strip.memberType->setFixedWidth(layout::kMemberTypeListWidth);
  strip.memberType->setToolTip(QString::fromUtf8(texts::kMemberTypeTip));
  strip.mesh = new QCheckBox(QString::fromUtf8(texts::kMeshCaption), member);
  strip.mesh->setObjectName(QStringLiteral("CheckBoxMesh"));
  strip.mesh->setToolTip(QString::fromUtf8(texts::kMeshTip));
  memberRow->addWidget(Caption(QString::fromUtf8(texts::kMemberTypeCaption), strip.memberType, member));
  memberRow->addWidget(strip.memberType);
  memberRow->addSpacing(12);
  memberRow->addWidget(strip.mesh);
  strip.kind = List(MemberKindItems(), "ComboBoxKind", member);
  strip.kind->setFixedWidth(layout::kKindListWidth);
  strip.kind->setToolTip(QString::fromUtf8(texts::kKindTip));
  memberRow->addSpacing(12);
  memberRow->addWidget(Caption(QString::fromUtf8(texts::kKindCaption), strip.kind, member));
  memberRow->addWidget(strip.kind);
  strip.position = new QLineEdit(member);
  strip.position->setObjectName(QStringLiteral("EditPosition"));
  strip.position->setFixedWidth(layout::kPositionEditWidth);
  strip.position->setToolTip(QString::fromUtf8(texts::kPositionTip));
  memberRow->addSpacing(12);
  memberRow->addWidget(Caption(QString::fromUtf8(texts::kPositionCaption), strip.position, member));
  memberRow->addWidget(strip.position);
  memberRow->addStretch(1);
  strip.memberBar->addWidget(member);
  window->addToolBarBreak(Qt::TopToolBarArea);
  window->addToolBar(Qt::TopToolBarArea, strip.memberBar);

  // The deflection of a member in bending, in a row of its own: the check
  // box, then its inputs, which the session shows while it is ticked.
  strip.deflectionBar = FixedBar(texts::kDeflectionCaption, "DeflectionStrip", window);
  auto* deflection = new QWidget(strip.deflectionBar);
  deflection->setObjectName(QStringLiteral("DeflectionStripControls"));
  // Two lines, so that the form's width holds them with every field shown:
  // the check box with the support and the limit, then the typed values.
  auto* lines = new QVBoxLayout(deflection);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(2);
  auto* deflectionRow = new QHBoxLayout;
  auto* valuesRow = new QHBoxLayout;
  for (QHBoxLayout* line : {deflectionRow, valuesRow}) {
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    lines->addLayout(line);
  }
  strip.deflection = new QCheckBox(QString::fromUtf8(texts::kDeflectionCheck), deflection);
  strip.deflection->setObjectName(QStringLiteral("CheckBoxDeflection"));
  strip.deflection->setToolTip(QString::fromUtf8(texts::kDeflectionTip));
  deflectionRow->addSpacing(6);
  deflectionRow->addWidget(strip.deflection);
  valuesRow->addSpacing(6 + strip.deflection->sizeHint().width());
  // A field or list with its caption (and a field's unit), named "Caption"
  // (and "Unit") + the control's name so that they hide together (a hidden
  // one leaves no gap).
  QHBoxLayout* line = deflectionRow;
  const auto add = [&](QWidget* control, const char* caption, const char* tip) {
    AddCaptioned(line, control, caption, tip);
  };
  const auto field = [&](const char* name, int width) { return Field(name, width, deflection); };
  QComboBox* support = List(SupportItems(), "ComboBoxSupport", deflection, true);
  support->setFixedWidth(layout::kSupportListWidth);
  add(support, texts::kSupportCaption, "");
  QComboBox* limit = List(DeflectionLimitItems(), "ComboBoxDeflectionLimit", deflection, true);
  limit->setFixedWidth(layout::kDeflectionLimitListWidth);
  add(limit, texts::kDeflectionLimitCaption, "");
  deflectionRow->addStretch(1);
  line = valuesRow;
  add(field("EditDeflectionCoefficient", layout::kDeflectionFieldWidth), texts::kCoefficientCaption,
      texts::kCoefficientTip);
  add(field("EditMq", layout::kDeflectionFieldWidth), texts::kMqCaption, texts::kMqTip);
  add(field("EditCamber", layout::kDeflectionFieldWidth), texts::kCamberCaption, texts::kCamberTip);
  valuesRow->addStretch(1);
  // As tall with its inputs hidden as with them shown: the form below keeps
  // its place when 验算挠度 is ticked.
  deflection->setMinimumHeight(deflection->sizeHint().height());
  strip.deflectionBar->addWidget(deflection);
  window->addToolBarBreak(Qt::TopToolBarArea);
  window->addToolBar(Qt::TopToolBarArea, strip.deflectionBar);

  // The normal-section capacity in a row of its own, as the deflection.
  strip.capacityBar = FixedBar(texts::kCapacityCaption, "CapacityStrip", window);
  auto* capacity = new QWidget(strip.capacityBar);
  capacity->setObjectName(QStringLiteral("CapacityStripControls"));
  // Two lines, as the deflection's, so that a column's every field fits the
  // form's width: the check box with the safety class and the design values,
  // then M1/M2 and the compression steel.
  auto* capacityLines = new QVBoxLayout(capacity);
  capacityLines->setContentsMargins(0, 0, 0, 0);
  capacityLines->setSpacing(2);
  auto* capacityRow = new QHBoxLayout;
  auto* capacityValues = new QHBoxLayout;
  for (QHBoxLayout* row : {capacityRow, capacityValues}) {
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    capacityLines->addLayout(row);
  }
  strip.capacity = new QCheckBox(QString::fromUtf8(texts::kCapacityCheck), capacity);
  strip.capacity->setObjectName(QStringLiteral("CheckBoxCapacity"));
  strip.capacity->setToolTip(QString::fromUtf8(texts::kCapacityTip));
  capacityRow->addSpacing(6);
  capacityRow->addWidget(strip.capacity);
  capacityValues->addSpacing(6 + strip.capacity->sizeHint().width());
  QComboBox* safety = List(SafetyClassItems(), "ComboBoxSafetyClass", capacity);
  safety->setFixedWidth(layout::kSafetyClassListWidth);
  AddCaptioned(capacityRow, safety, texts::kSafetyClassCaption, texts::kSafetyClassTip);
  AddCaptioned(capacityRow, Field("EditMd", layout::kDesignMomentFieldWidth, capacity), texts::kDesignMomentCaption,
               texts::kDesignMomentTip);
  AddCaptioned(capacityRow, Field("EditNd", layout::kDesignMomentFieldWidth, capacity), texts::kDesignForceCaption,
               texts::kDesignForceTip);
  capacityRow->addStretch(1);
  AddCaptioned(capacityValues, Field("EditM1Ratio", layout::kM1RatioFieldWidth, capacity), texts::kM1RatioCaption,
               texts::kM1RatioTip);
  AddCaptioned(capacityValues, Field("EditBarsComp", layout::kBarsCompFieldWidth, capacity), texts::kBarsCompCaption,
               texts::kBarsCompTip);
  AddCaptioned(capacityValues, Field("EditAsCompArea", layout::kDeflectionFieldWidth, capacity),
               texts::kAsCompAreaCaption, texts::kAsCompAreaTip);
  capacityValues->addStretch(1);
  capacity->setMinimumHeight(capacity->sizeHint().height());
  strip.capacityBar->addWidget(capacity);
  window->addToolBarBreak(Qt::TopToolBarArea);
  window->addToolBar(Qt::TopToolBarArea, strip.capacityBar);
  return strip;
}

QLabel* AddVerdictPanel(QMainWindow* window) {
  // As wide as its text between the two widths; a longer one is cut with
  // "…" and whole in the tool tip.
  auto* panel = new ElidedPanel(window->statusBar(), layout::kVerdictPanelWidth, layout::kVerdictPanelMaxWidth);
  panel->setObjectName(QStringLiteral("VerdictPanel"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAlignment(Qt::AlignCenter);
  window->statusBar()->addPermanentWidget(panel);
  return panel;
}

}  // namespace crackcheck
