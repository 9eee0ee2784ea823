// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace crackcheck {

// A plain record of what the computation reads from the window: the edit texts,
// the selected item of each list, the texts of the selected bar-group items, and
// the size of the sketch surface. The members carry the controls' names; the
// initial values are the window's defaults. Edit9 is the one output field: input
// reading writes the steel area into it.
struct FormState {
  std::string Edit1 = "35";    // as
  std::string Edit2 = "200";   // b
  std::string Edit3 = "400";   // h
  std::string Edit4 = "1000";  // bf'
  std::string Edit5 = "100";   // hf'
  std::string Edit6 = "1000";  // bf
  std::string Edit7 = "100";   // hf
  std::string Edit8 = "90";    // Mk
  std::string Edit9;           // As, written by input reading
  std::string Edit10 = "L1";   // member identifier
  std::string Edit11 = "90";   // Nk
  std::string Edit12 = "25";   // c
  std::string Edit13 = "1000"; // effective length l0, read by the clause editions only
  std::string Edit14 = "35";   // as'

  int ComboBox1 = 0;  // load case
  int ComboBox2 = 1;  // concrete grade, C20
  int ComboBox3 = 1;  // steel type, HRB335
  int ComboBox4 = 0;  // section type
  int ComboBox5 = 0;  // bar surface
  int ComboBox6 = 0;  // bar group 1
  int ComboBox7 = 0;  // bar group 2
  int ComboBox8 = 0;  // bar group 3
  int ComboBox9 = 0;  // ψ choice: 0 computed, 1 taken as 1.0

  // The code edition (CodeEditions() item), the environment class
  // (item of the edition's environment list) and a typed crack width limit in mm that
  // replaces the class's limit when it is not empty.
  int ComboBoxCode = 0;
  int ComboBoxEnvironment = 0;
  std::string EditWLim;
  // The member type (MemberType order) and the surface mesh check box (0 or
  // 1), read by the clause editions only.
  int ComboBoxMemberType = 0;
  int CheckBoxMesh = 0;
  // The deflection check of flexural members (clause editions): the check
  // box (0 or 1), the support and load case (SupportCases() order), a typed
  // coefficient S that replaces the support's, the compression steel area
  // As′ (mm²), Mq (kN·m, GB 50010-2002 only; empty: Mq = Mk), the row of the
  // limit table (DeflectionLimitRows() order) and a camber (mm).
  int CheckBoxDeflection = 0;
  int ComboBoxSupport = 0;
  std::string EditDeflectionCoefficient;
  std::string EditAsCompArea = "0";
  std::string EditMq;
  int ComboBoxDeflectionLimit = 0;
  std::string EditCamber = "0";
  // The normal-section flexural capacity (clause editions, bending): the
  // check box (0 or 1), the design moment Md (kN·m, per metre on a slab's or
  // a wall's strip) and the structural safety class (0 to 2: 一级, 二级, 三级).
  // The compression bars are EditAsCompArea at Edit14 (as′).
  int CheckBoxCapacity = 0;
  // 对称配筋: a column's (eccentric compression, clause editions) bars on the
  // compression face mirror the tension bars, As′ = As at as′ = as.
  int CheckBoxSymmetric = 0;
  std::string EditMd;
  // The design axial force Nd (kN, per metre on a strip) and M1/M2 of the
  // end moments of a member in eccentric compression (1.0 when blank).
  std::string EditNd;
  std::string EditM1Ratio;
  // The compression bars as a bar group (2Φ16, Φ10@200 across b), in place
  // of EditAsCompArea; "" for none.
  std::string EditBarsComp;
  int ComboBoxSafetyClass = 1;

  // The member kind (MemberKind order: beam, slab, wall), read by the clause
  // editions only.
  int ComboBoxKind = 0;

  // The actions the moments and forces come from (GB 55001-2021), in kN·m
  // and kN: the permanent action's MGk and NGk, the leading variable action's
  // MQk, NQk and its use (VariableActionKinds() order, -1 none), a second
  // variable action's, the typed ψc, ψq of a `custom` use and the design
  // working life (WorkingLives() order). With MGk or MQk typed the
  // combinations give Mk, Mq (and Nk, Nq where an N is typed) in place of
  // Edit8, Edit11 and EditMq.
  std::string EditMGk;
  std::string EditNGk;
  std::string EditMQk;
  std::string EditNQk;
  int ComboBoxUse = -1;
  std::string EditMQk2;
  std::string EditNQk2;
  int ComboBoxUse2 = -1;
  std::string EditPsiC;
  std::string EditPsiQ;
  std::string EditPsiC2;
  std::string EditPsiQ2;
  int ComboBoxWorkingLife = 1;

  // Where the checked section lies (跨中, 支座, 悬挑根部, 迎土面, 背土面 or
  // free text): the book's headings and summary show it, and a support
  // section or a cantilever's root is drawn with its tension bars on top.
  std::string EditPosition;
  // The concrete cover c of GB 50010-2010 8.2.1, to the outermost bar (a
  // beam's stirrup, a slab's or a wall's distribution bar), and the diameter
  // of that bar (mm): typed in place of Edit12, they give cs = c + the
  // diameter in the editions of 2010 and 2024.
  std::string EditCoverC;
  std::string EditStirrup;

  // Texts of the selected items of ComboBox6, ComboBox7 and ComboBox8; a bar
  // group typed by its spacing ("Φ12@150"), which is no item of the list,
  // stands here with its list at -1.
  std::string barItemText[3];

  int Image1Width = 184;
  int Image1Height = 175;
};

// Selects item `index` of bar group `group` (0 to 2) in the record: the index
// and the item's text from the bar-group list.
void SelectBarItem(FormState& state, int group, int index);

// Selects the item of bar group `group` whose text is `text`, or, for a text
// that is no item (a spacing group "Φ12@150"), keeps the text with the list
// at -1.
void SelectBarText(FormState& state, int group, const std::string& text);

}  // namespace crackcheck
