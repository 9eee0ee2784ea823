// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "design/bar_arrangement.h"
#include "design/design_data.h"

namespace crackcheck {

struct FormState;

// A checked arrangement: the numbers its compute gives, each check's as the
// sheet of the arrangement entered back gives it.
struct Suggestion {
  BarArrangement bars;
  int32_t As = 0;
  // as the compute took: the entered as, or c + dmax/2 when that is more.
  int32_t as = 0;
  bool asRaised = false;  // as is more than the entered as
  double wMax = 0;
  double wLim = 0;
  double rho = 0;     // ρ of the minimum reinforcement check (minimum_steel.h)
  double rhoMin = 0;  // ρmin
  Verdict verdict = Verdict::None;  // the crack width's
  // The deflection f against flim, when the member checks it (mm).
  std::optional<DeflectionResult> deflection;
  // γ0 M against Mu (N·mm), or γ0 N against Nu (N) under an axial force,
  // when the member checks the capacity.
  std::optional<CapacityResult> capacity;
};

// Whether a capacity is that of a member under an axial force (γ0 N against
// Nu), else of one in bending (γ0 M against Mu).
bool AxialCapacity(const CapacityResult& c);

// The capacity's demand over its resistance: γ0 M/Mu, or γ0 N/Nu under an
// axial force.
double CapacityRatio(const CapacityResult& c);

// The arrangement's verdict over its checks: the crack width's, unless the
// deflection or the capacity exceeds its limit.
Verdict OverallVerdict(const Suggestion& s);

// The largest of the arrangement's ratios of a check to its limit: ωmax/ωlim
// (0 when the crack width need not be checked), f/flim and CapacityRatio of
// the checks that ran; above 1 when one of them fails.
double GoverningRatio(const Suggestion& s);

// The practical filters of the search; all on by default, all off searches
// every arrangement. Whatever they are, a suggestion passes every check the
// member has on: the crack width, the deflection and the capacity.
struct SuggestFilters {
  // At most two different diameters.
  bool twoDiameters = true;
  // The bars fit in one layer of the web: Σ ni·di + (n − 1)·max(25, dmax) ≤
  // b − 2c (clear spacing of the bottom bars, GB 50010-2010 9.2.1-3, 2002
  // 10.2.1). In axial tension the bars stand round the section and one face,
  // half of them, must fit. A column's (eccentric compression) in one row
  // across its tension face at a clear spacing of at least 50 mm (9.3.1-2,
  // 2002 10.3.1): Σ ni·di + (n − 1)·50 ≤ b − 2c.
  bool oneLayer = true;
  // The detailing a beam is built with (GB 50010-2010 9.2.1, 2002 10.2.1):
  // at least 2 bars; every diameter ≥ 10 mm when h ≥ 300 mm, ≥ 8 mm below;
  // at least 2 bars of the largest diameter, at the corners; a second
  // diameter at most two steps below the first in the bar list; symmetric
  // about the web's centre line, so with an even number of bars each
  // diameter's count is even. Axial tension: at least 4 bars of one diameter,
  // an even number, with the same smallest diameter. One diameter is one
  // group (MaxBarsOfADiameter). A column (eccentric compression) as a beam,
  // but by GB 50010-2010 9.3.1 (2002 10.3.1): every diameter ≥ 12 mm, and
  // the centres of its bars across the tension face, (b − 2c − dmax)/(n −
  // 1), at most ColumnBarCentres; all its bars (As, 2 As when symmetric) at
  // most 5 % of the section, checked with the compute. A slab's or a wall's
  // bars by spacing: StripDetailing.
  bool detailing = true;
  // ρ ≥ ρmin (GB 50010-2010 8.5.1, 2002 9.5.1).
  bool minimumSteel = true;

  static SuggestFilters None() { return {false, false, false, false}; }
};

struct SuggestResult {
  // The passing arrangements (the crack width "ok" or "exempt", and "ok" for
  // the deflection and the capacity when they are checked), least steel
  // first, then fewer bars (bars by spacing: the larger spacing), then
  // smaller ωmax; at most `limit` of them.
  std::vector<Suggestion> passing;
  // When none passes: the arrangements closest to their limits (smallest
  // GoverningRatio), at most `limit`. They meet the filters but not every
  // check.
  std::vector<Suggestion> closest;
  int64_t candidates = 0;  // arrangements enumerated
  int64_t checked = 0;     // of them, computed after the filters
  // The run-time error of the first arrangement whose compute stopped: the
  // reason when none could be computed. `established`: the member's edition
  // is the established report, whose window keeps its conversion messages.
  std::optional<Message> firstError;
  // When no arrangement meets the filters: why the member itself cannot be
  // computed (b 必须大于 0 mm), found with the first arrangement; nothing
  // when it can (the filters alone left none).
  std::optional<Message> memberError;
  bool established = false;
  // What filtered the arrangements: the filters, and the checks besides the
  // crack width that the member has on.
  SuggestFilters filters;
  bool deflection = false;
  bool capacity = false;
  bool symmetric = false;  // a column's symmetric bars: As′ = As
  int32_t loadCase = 0;    // the member's
};

// The line under the list and the table naming exactly what filtered the
// arrangements: "仅按裂缝宽度、最小配筋率与构造要求筛选；承载力另行验算" with the
// default filters and neither the deflection nor the capacity checked; 挠度 and
// 正截面承载力 join the list when they are checked (the note on the capacity
// then goes), a filter turned off leaves its words out (构造要求 stands for
// the detailing, the one layer and the two diameters); a column of symmetric
// bars adds "；对称配筋，As′ ＝ As" before the note.
std::string SuggestionBasis(const SuggestResult& result);

// The spacings, mm, a slab's or a wall's suggestions take their bars at: the
// set of drawing practice, 10 mm steps from 100 to 160 with 125, then 180,
// 200, 220, 250 and 300. The handbooks' tables of bar areas per metre width
// list more (70 to 300 mm, 110, 170, 175, 190 and 240 among them), which
// drawings seldom show.
inline constexpr int32_t kSuggestedSpacings[] = {100, 120, 125, 130, 140, 150, 160, 180, 200, 220, 250, 300};

// The most bars of one arrangement, and of one diameter: one diameter is one
// group ("10Φ10", never "6Φ10 + 4Φ10"), holding up to kMaxSuggestedBars in
// the clause editions, which take a typed group beyond the list. The
// established report keeps its lists' groups of kMaxBarsInGroup: a diameter
// of more bars fills its groups in turn (6Φ10 + 4Φ10 is its 10Φ10).
inline constexpr int32_t kMaxSuggestedBars = 18;
int32_t MaxBarsOfADiameter(const CodeEdition& edition);

// A column's bars (GB 50010-2010 9.3.1, 2002 10.3.1): diameter at least
// 12 mm, clear spacing at least 50 mm, and at most ColumnBarCentres mm
// between centres on a face: 300 in GB 50010-2010, 350 in GB 50010-2002.
inline constexpr int32_t kColumnMinDiameter = 12;
inline constexpr int32_t kColumnMinClearSpacing = 50;
// And all its longitudinal bars at most 5 % of the section (9.3.1-1): As, or
// 2 As for symmetric bars.
inline constexpr long double kColumnMaxRatio = 0.05L;
int32_t ColumnBarCentres(const CodeEdition& edition);

// The largest spacing of a slab's or a wall's bars of thickness h, mm:
// slabs GB 50010-2010 9.1.3 (200 for h ≤ 150, else 1.5 h and 250), walls
// 9.4.4 (300); 0 for a beam.
long double MaxBarSpacing(MemberKind kind, int32_t h);

// The smallest diameter of a slab's or a wall's bars, mm: 8 for walls
// (GB 50010-2010 9.4.4, distributed bars) and, as drawn in practice, slabs.
inline constexpr int32_t kStripMinDiameter = 8;

// The detailing of an arrangement by spacing for a slab or a wall of
// thickness h: every diameter at least kStripMinDiameter and the bar
// spacing within MaxBarSpacing.
bool StripDetailing(const BarArrangement& bars, MemberKind kind, int32_t h);

// Whether an arrangement meets the filters for a member of height h, width b
// of the face that holds the bars (a column's tension face; a beam's web)
// and cover c in the load case, before its compute. Each rule is the one its
// field above describes; `centres` is a column's ColumnBarCentres and
// `groupMost` the edition's MaxBarsOfADiameter.
bool MeetsFilters(const BarArrangement& bars, const SuggestFilters& filters, int32_t loadCase, int32_t b,
                  int32_t h, int32_t c, int32_t centres = 300, int32_t groupMost = kMaxSuggestedBars);

// as for an arrangement in one layer: the entered as, or c + dmax/2 rounded
// up to a whole millimetre (the as field holds whole millimetres) when that is
// more (cs for c in GB 50010-2010).
int32_t AsForBars(const BarArrangement& bars, int32_t enteredAs, int32_t c);

// Sets the bar lists to the arrangement and the as field to AsForBars of its
// entered as and cover: the as the search computed the arrangement with. The
// fields were read by the search that found it.
void ApplySuggestion(FormState& state, const BarArrangement& bars);

// Every arrangement of one or two diameters of the bar list's 14, one group
// each, largest first (counts from 1 to kMaxSuggestedBars in all), and
// without the two-diameter filter of three diameters of 1 to kMaxBarsInGroup
// bars each; in the established report every arrangement its three lists
// hold (counts 1 to 6, a diameter over more than one list filling them in
// turn) — for a slab or a wall every diameter at each of kSuggestedSpacings,
// and each two neighbouring diameters of the list alternating at it — for the
// member of `state`, with all its other inputs, edition and limits as
// entered (the actions combined as the compute combines them), each checked
// by the same compute as the report, without its text, with as from
// AsForBars. A field that is not a number raises its run-time error before
// the search.
SuggestResult SuggestBars(const FormState& state, const SuggestFilters& filters, size_t limit);

}  // namespace crackcheck
