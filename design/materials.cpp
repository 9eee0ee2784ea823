// SPDX-License-Identifier: MIT
#include "design/materials.h"

#include <iterator>

namespace crackcheck {
namespace {

template <size_t N>
std::optional<double> Lookup(const double (&table)[N], int item) {
  if (item < 0 || item >= static_cast<int>(N)) return std::nullopt;
  return table[item];
}

constexpr double kNu[] = {0.7, 1.0};

}  // namespace

const std::vector<double>& EstablishedConcreteFtk() {
  static const std::vector<double> ftk = {1.27, 1.54, 1.78, 2.01, 2.20, 2.40, 2.51,
                                          2.65, 2.74, 2.85, 2.93, 3.00, 3.05, 3.10};
  return ftk;
}

const std::vector<double>& CodeConcreteFtk() {
  static const std::vector<double> ftk = {1.27, 1.54, 1.78, 2.01, 2.20, 2.39, 2.51,
                                          2.64, 2.74, 2.85, 2.93, 2.99, 3.05, 3.11};
  return ftk;
}

const std::vector<SteelGrade>& Steel2002() {
  static const std::vector<SteelGrade> grades = {
      {"HPB235", 210000}, {"HRB335", 200000}, {"HRB400", 200000}, {"RRB400", 200000}};
  return grades;
}

const std::vector<SteelGrade>& Steel2010() {
  static const std::vector<SteelGrade> grades = {
      {"HPB300", 210000}, {"HRB335", 200000}, {"HRB400", 200000},  {"RRB400", 200000},
      {"HRB500", 200000}, {"HRBF400", 200000}, {"HRBF500", 200000}};
  return grades;
}

const std::vector<SteelCharacteristic>& SteelCharacteristics2002() {
  static const std::vector<SteelCharacteristic> grades = {
      {"HPB235", 235, true}, {"HRB335", 335, false}, {"HRB400", 400, false}, {"RRB400", 400, false}};
  return grades;
}

const std::vector<SteelCharacteristic>& SteelCharacteristics2010() {
  static const std::vector<SteelCharacteristic> grades = {
      {"HPB300", 300, true},   {"HRB335", 335, false},  {"HRB400", 400, false}, {"RRB400", 400, false},
      {"HRB500", 500, false},  {"HRBF400", 400, false}, {"HRBF500", 500, false}};
  return grades;
}

std::optional<double> SurfaceNu(int item) { return Lookup(kNu, item); }

}  // namespace crackcheck
