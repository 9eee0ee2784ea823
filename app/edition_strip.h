// SPDX-License-Identifier: MIT
#pragma once

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QToolBar;

namespace crackcheck {

// The strip above the documented controls: the code edition, the environment
// class with its crack width limit, a field for a limit of one's own, the
// member type and the surface mesh of the clause editions, and the bar
// suggestions. Its lists are filled from the core's item lists.
struct EditionStrip {
  QToolBar* bar = nullptr;
  QToolBar* memberBar = nullptr;     // the second row: the member type and the surface mesh
  QComboBox* code = nullptr;         // ComboBoxCode
  QComboBox* environment = nullptr;  // ComboBoxEnvironment
  QLineEdit* wLim = nullptr;         // EditWLim
  QComboBox* memberType = nullptr;   // ComboBoxMemberType
  QCheckBox* mesh = nullptr;         // CheckBoxMesh
  QComboBox* kind = nullptr;         // ComboBoxKind
  QLineEdit* position = nullptr;     // EditPosition
  QPushButton* suggest = nullptr;    // 配筋建议
  // The third row: 验算挠度 and, while it is ticked, the deflection's inputs.
  QToolBar* deflectionBar = nullptr;
  QCheckBox* deflection = nullptr;   // CheckBoxDeflection
  // The fourth row: 承载力验算 and, while it is ticked, its inputs; As′,
  // which the deflection reads too.
  QToolBar* capacityBar = nullptr;
  QCheckBox* capacity = nullptr;     // CheckBoxCapacity
};

// Adds the strip as a fixed tool bar at the top of `window`. A field of the
// strip with a unit has a label "Unit" + its name after it, which the window
// fills, and its caption "Caption" + its name.
EditionStrip AddEditionStrip(QMainWindow* window);

// The verdict panel at the right end of a status bar: text and colour from
// the core's verdict look.
QLabel* AddVerdictPanel(QMainWindow* window);

}  // namespace crackcheck
