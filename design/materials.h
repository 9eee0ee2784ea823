// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace crackcheck {

// Characteristic tensile strength ftk (N/mm²) by the item of the concrete list,
// C15 to C80. The values are the program's own table: 2.40 for C40, 2.65 for
// C50, 3.00 for C70 and 3.10 for C80 are kept as they stand.
std::optional<double> ConcreteFtk(int item);

// Elastic modulus Es (N/mm²) by the item of the steel list.
std::optional<double> SteelEs(int item);

// Relative bond coefficient υ by the item of the bar-surface list.
std::optional<double> SurfaceNu(int item);

}  // namespace crackcheck
