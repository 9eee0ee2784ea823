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

constexpr double kFtk[] = {1.27, 1.54, 1.78, 2.01, 2.20, 2.40, 2.51,
                           2.65, 2.74, 2.85, 2.93, 3.00, 3.05, 3.10};
constexpr double kEs[] = {210000, 200000, 200000, 200000};
constexpr double kNu[] = {0.7, 1.0};

}  // namespace

std::optional<double> ConcreteFtk(int item) { return Lookup(kFtk, item); }
std::optional<double> SteelEs(int item) { return Lookup(kEs, item); }
std::optional<double> SurfaceNu(int item) { return Lookup(kNu, item); }

}  // namespace crackcheck
