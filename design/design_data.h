// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/messages.h"

namespace crackcheck {

// Load case: the item index of the load-case list plus one. The list order is
// not the order in which the checks are usually discussed.
enum LoadCase : int32_t {
  Bending = 1,
  EccentricCompression = 2,
  AxialTension = 3,
  EccentricTension = 4,
};

// Section type: the item index of the section-type list plus one.
enum SectionType : int32_t {
  Rectangular = 1,
  TBeam = 2,
  InvertedTBeam = 3,
  IBeam = 4,
};

// The answer to "is ωmax within the limit": none when no check ran to its end.
// Invalid is the established report's answer for inputs the clause editions
// refuse, or for a negative ωmax: its figures describe no real member.
enum class Verdict : int32_t { None = 0, Ok, Exceeds, Exempt, Invalid };

// The ψ choice: computed by its formula, or taken as 1.0 for members under
// directly repeated loads; none for an item outside the window's list.
enum class PsiChoice : int32_t { None = 0, Computed, One };

// The member type of the clause editions, the item index of its list: what
// the notes of the crack clause and of the limit table single out.
enum class MemberType : int32_t {
  General = 0,   // 一般构件
  Crane,         // flexural member carrying crane loads, no fatigue check: ωmax × 0.85
  CraneFatigue,  // crane beam with a fatigue check: ωlim 0.20 mm in class 一
  Truss,         // roof truss, supporting truss: ωlim 0.20 mm in class 一
  RoofBeam,      // roof beam, supporting beam: ωlim 0.30 mm in class 一
};

// The member's form, the item index of its list: a beam, or a slab or a wall
// checked on a strip of width b (1000 mm) with its actions per metre. A slab
// resting on the ground (地基上的板: a raft, a base slab) is a slab whose
// tension steel takes ρmin 0.15 % (GB 50010-2010 8.5.2).
enum class MemberKind : int32_t { Beam = 0, Slab, Wall, GroundSlab };

// A crack width limit typed in place of the environment class's: its value,
// or the conversion error of a text that is not a number, raised when the
// check takes the limit.
struct TypedLimit {
  bool entered = false;
  long double value = 0;
  std::optional<Message> error;
  std::string field;  // the control it was typed in, for the error
};

struct CodeEdition;
struct SteelGrade;
struct EnvironmentClass;
struct SupportCase;
struct DeflectionLimitRow;
struct VariableActionKind;
struct WorkingLife;

// What the deflection check of a flexural member reads besides the crack
// check's inputs (clause editions, bending, when it is asked for). Lengths in
// mm, As′ in mm², Mq in kN·m.
struct DeflectionInputs {
  bool check = false;                         // 验算挠度
  const SupportCase* support = nullptr;       // the support and load case
  std::optional<double> typedS;               // a coefficient S typed in place of the support's
  double asCompArea = 0;                      // As′ for θ
  std::optional<double> mq;                   // GB 50010-2002: Mq; nothing when not typed (Mq = Mk)
  const DeflectionLimitRow* limit = nullptr;  // the row of the limit table
  double camber = 0;                          // subtracted from f
  std::optional<double> Ec;                   // N/mm², the edition's table by the concrete grade
};

// The deflection check's result, each value unrounded as the next step took
// it: the sheet prints them rounded, --json and the batch summary give them
// as they are. Bs and B in N·mm², lengths in mm, M in N·mm.
struct DeflectionResult {
  double Ec = 0;        // N/mm², table 4.1.5
  double alphaE = 0;    // Es / Ec
  double rho = 0;       // As / (b h0)
  double rhoPrime = 0;  // As′ / (b h0)
  double gammaF = 0;    // γf′ of the compression flange, 0 without one
  double psi = 0;       // ψ of the crack check
  double Bs = 0;        // short-term stiffness
  double theta = 0;     // θ, × 1.2 for an inverted T section
  double B = 0;         // long-term stiffness
  double S = 0;         // the coefficient of f = S M l0² / B
  double M = 0;         // Mq (2010) or Mk (2002) in N·mm
  double l0 = 0;        // the span
  double limitSpan = 0; // l0 as the limit takes it: twice the overhang of a cantilever
  int divisor = 0;      // flim = limitSpan / divisor
  double camber = 0;
  double f = 0;         // S M l0² / B − camber
  double fLim = 0;
  Verdict verdict = Verdict::None;  // ok or exceeds
};

// Which row or note of the minimum reinforcement table gives ρmin
// (GB 50010-2010 table 8.5.1, 2002 table 9.5.1).
enum class MinimumSteelRule : int32_t {
  OneSide,     // the first rows: 0.20 % (one side of a compressed member) or max(0.20 %, 45 ft/fy %)
  Slab,        // a slab in bending with 400 or 500 MPa bars: max(0.15 %, 45 ft/fy %) (table note 2)
  GroundSlab,  // a slab resting on the ground: 0.15 % (GB 50010-2010 8.5.2)
};

// The minimum reinforcement check's result (clause editions): ρ = As/A (half
// of As for axial tension) against ρmin, each a fraction stored once from
// its extended-precision value.
struct MinimumSteelResult {
  double rho = 0;
  double rhoMin = 0;
  MinimumSteelRule rule = MinimumSteelRule::OneSide;
  const char* clause = "";          // the clause and table that give ρmin: "8.5.1", "9.5.1"
  Verdict verdict = Verdict::None;  // ok when ρ ≥ ρmin, exceeds below it
};

// The clause editions' intermediate steps of the crack width, unrounded, as
// far as the member gets: the cover cs (c in 2002) ωmax takes, e0, ηs, e and
// the lever arm z as σs takes it (eccentric compression).
struct ClauseSteps {
  std::optional<double> cs, e0, etaS, e, z;
};

// The crack width check's result, in both reports, each value as the check
// took it: the established report's stored doubles, the clause editions'
// extended-precision values stored once. It is there from the moment the
// check starts and holds what the check got to: a check that a run-time
// error stopped has the values written before it and verdict none.
struct CrackResult {
  double As = 0;       // mm²: the established report's As, the clause editions' Σ ni π di² / 4
  double deq = 0;      // mm
  double alphaCr = 0;  // αcr of the load case
  double Ate = 0;      // mm²
  double rhoTe = 0;    // as ψ and ωmax took it, after the floor of 0.01
  double sigmaS = 0;   // N/mm², σsk (σsq in GB 50010-2010)
  double psi = 0;      // after its clamps, or 1.0 for directly repeated loads
  double wMax = 0;     // mm, as compared with ωlim: after the factors of the notes
  double wLim = 0;     // mm, the environment class's or the typed limit
  Verdict verdict = Verdict::None;
  // Why an established report's verdict is invalid: the clause editions'
  // refusal of its inputs, or a negative ωmax (NegativeCrackWidth).
  std::optional<Message> reason;
  // Lines of a clause sheet a reviewer must not miss (σs above fyk, bars
  // that one row does not take); the verdict does not depend on them.
  std::vector<std::string> warnings;
  ClauseSteps steps;  // the clause editions only
};

// What the normal-section flexural capacity reads besides the crack check's
// inputs (clause editions, bending, when it is asked for). Md in kN·m as
// typed; the basic combination of the load combinations may feed `md`.
struct CapacityInputs {
  bool check = false;            // 承载力验算
  std::optional<double> md;      // the design moment Md; nothing when not given
  std::optional<double> nd;      // the design axial force Nd in kN; nothing when not given
  // The basic combination's second case, the permanent action favourable
  // (γG = 1.0), which eccentric compression also tries; nothing when Md and
  // Nd were typed.
  std::optional<double> mdFavourable, ndFavourable;
  double m1Ratio = 1.0;          // M1/M2 of the member's end moments (6.2.3, 6.2.4)
  int safetyClass = 2;           // 1, 2 or 3
  double asCompArea = 0;         // As′, at as′ from the compression edge
  // The compression bars given as a bar group: their text (2Φ16) and Σ n π
  // d²/4 unrounded, which the check takes for As′; nothing when not given.
  std::string barsCompText;
  std::optional<long double> barsCompArea;
  bool barsAndArea = false;      // the bars and a typed As′ above 0 both given
  std::optional<double> fc;      // N/mm², the edition's table by the concrete grade
  std::optional<double> fyPrime; // N/mm², the edition's table by the steel grade
};

// How the compression zone was taken.
enum class CapacityCase : int32_t {
  Rectangular = 0,   // b × h, or bf′ × h with x ≤ hf′ (6.2.11-1 holds)
  FlangeInWeb,       // the neutral axis in the web of a flanged section (6.2.11-3)
};

// The capacity's result, each value unrounded: x and ξ as the equilibrium
// gives them, Mu with x clamped at ξb h0 (over-reinforced) or by 6.2.14
// (x < 2as′), γ0 Md against Mu.
struct CapacityResult {
  double fc = 0, fy = 0, fyPrime = 0, alpha1 = 0, beta1 = 0, epsilonCu = 0, xiB = 0;
  double gamma0 = 0, Md = 0;      // Md in N·mm on the strip
  double b = 0;                   // the compression zone's width: b, or bf′ when x ≤ hf′
  double x = 0, xi = 0;           // from the equilibrium, before any clamp
  bool flanged = false;           // the section has a compression flange
  CapacityCase zone = CapacityCase::Rectangular;
  bool overReinforced = false;    // ξ > ξb: Mu with x = ξb h0
  bool belowTwoAs = false;        // As′ > 0 and x < 2as′: Mu by 6.2.14
  double Mu = 0;                  // N·mm
  double gammaM = 0;              // γ0 Md, N·mm
  Verdict verdict = Verdict::None;

  // Members under an axial force (N in N, lengths in mm). Eccentric
  // compression: e0 = M/N with M = Cm ηns M2 (6.2.4), ea, ei = e0 + ea, e =
  // ei + h/2 − as; the capacity Nu at that eccentricity, large (ξ ≤ ξb) or
  // small eccentricity with σs by 6.2.8; the axial capacity 0.9 φ (fc A + fy′
  // As′) of 6.2.15. Tension: Nu of 6.2.22 or 6.2.23.
  int32_t loadCase = 0;           // LoadCase the capacity was checked for
  double Nd = 0;                  // on the strip
  double M2 = 0, m1Ratio = 1, Cm = 0, etaNs = 1, CmEtaNs = 1, M = 0;
  bool secondOrder = false;       // 6.2.3 did not let the second-order effect be ignored
  double slenderness = 0;         // lc / i
  double slendernessLimit = 0;    // 34 − 12 M1/M2
  double axialRatio = 0;          // N / (fc A)
  double zetaC = 0;
  double e0 = 0, ea = 0, ei = 0, e = 0;
  bool largeEccentricity = false;
  double sigmaS = 0;              // N/mm², tension positive
  double Nu = 0;                  // the least of the capacities below
  double NuSection = 0;           // of 6.2.17 (6.2.22, 6.2.23) at the eccentricity
  double gammaN = 0;              // γ0 Nd
  double gammaG = 0;              // of the basic combination that governed; 0 when Md, Nd were typed
  double phi = 0, NuAxial = 0;    // 6.2.15, eccentric compression
  double NuFar = 0;               // 6.2.17-5 when it applies, else 0
  // The steel the design values need (mm²): As with the compression bars
  // given, As with none, and the compression bars a section needs whose
  // concrete alone cannot reach (x = ξb h0); nothing where no As suffices.
  std::optional<double> AsRequired, AsRequiredNoComp, AsCompRequired;
};

// Everything known about the member: inputs, looked-up material values, the
// derived steel area and equivalent diameter, and every result of a check.
// Lengths in mm, areas in mm², stresses and moduli in N/mm², Mk in kN·m, Nk in
// kN. Starts all zero and is never reset: a field keeps its value until its
// writer runs again.
// The actions of a member whose moments and forces are combined from them
// (GB 55001-2021), as input reading takes them: kN·m and kN, ψ of each
// variable action (the kind's, or typed for `custom`), γL of the working life.
struct ActionInputs {
  double MGk = 0, NGk = 0;
  std::optional<double> MQk1, NQk1, MQk2, NQk2;
  const VariableActionKind* kind1 = nullptr;
  const VariableActionKind* kind2 = nullptr;
  long double psiC1 = 0, psiQ1 = 0, psiC2 = 0, psiQ2 = 0;
  const WorkingLife* life = nullptr;
  bool combinesN = false;  // N from NGk, NQk (else N as typed)
};

// The combinations' results, each unrounded as the checks take it: the
// characteristic Sk = Gk + Q1k + ψc2 Q2k, the quasi-permanent Sq = Gk + ψq1
// Q1k + ψq2 Q2k and the basic Sd = γG Gk + γQ γL1 Q1k + γQ γL2 ψc2 Q2k, with
// the leading variable action the one that governs (`leading` 1 or 2). The
// basic combination is also formed with the permanent action favourable
// (γG = 1.0): MdFavourable, NdFavourable.
struct CombinationResult {
  double Mk = 0, Mq = 0, Md = 0, Nk = 0, Nq = 0, Nd = 0;
  double MdFavourable = 0, NdFavourable = 0;
  double gammaG = 1.3;  // of Md, Nd: 1.3, or 1.0 where the favourable case governs
  int leadingK = 1;     // the leading variable action of Mk
  int leadingD = 1;     // of Md
  double psiC1 = 0, psiC2 = 0, psiQ1 = 0, psiQ2 = 0;
  double gammaL = 1;                 // of the design working life, table 3.1.16
  double gammaL1 = 1, gammaL2 = 1;  // as each variable action takes it (1.0 but for live loads)
  // The variable actions each combination leaves out as favourable, their
  // moment of the other sign (bit 1: Q1, bit 2: Q2; γQ = 0 in the basic).
  int leftOutK = 0, leftOutQ = 0, leftOutD = 0;
  bool combinesN = false;
};

struct DesignData {
  int32_t b = 0;         // web width
  int32_t h = 0;         // section height
  int32_t bfTop = 0;     // upper flange width bf'
  int32_t hfTop = 0;     // upper flange height hf'
  int32_t bfBottom = 0;  // lower flange width bf
  int32_t hfBottom = 0;  // lower flange height hf
  int32_t barDiameter[3] = {0, 0, 0};  // bar groups 1, 2, 3
  int32_t barCount[3] = {0, 0, 0};
  // The spacing in mm of a bar group given by its spacing (Φ12@150), whose
  // barCount is 0: b / spacing bars across the width b. 0 for a counted group.
  int32_t barSpacing[3] = {0, 0, 0};
  int32_t As = 0;        // total tension steel area (clause editions: steelArea to whole mm²)
  // The tension steel area the clause editions compute with, Σ ni π di² / 4
  // unrounded; the established report's As as it is.
  long double steelArea = 0;
  double Es = 0;         // elastic modulus of the steel
  double ftk = 0;        // characteristic tensile strength of the concrete
  int32_t asComp = 0;    // as': compression steel resultant to the near edge
  // A column's symmetric bars (对称配筋; eccentric compression, clause
  // editions): as′ and As′ are the tension bars' as and As (MirrorTensionBars).
  bool symmetric = false;
  int32_t asTens = 0;    // as: tension steel resultant to the near edge
  int32_t h0 = 0;        // effective depth h - as
  int32_t c = 0;         // cover of the outermost tension bar
  // The concrete cover c to the outermost bar (GB 50010-2010 8.2.1) and the
  // diameter of that bar (a stirrup, or a slab's distribution bar), when
  // they were typed in place of the tension bars' cover: then c above is
  // their sum, cs.
  std::optional<int32_t> coverC;
  int32_t stirrup = 0;
  // Where the section lies (跨中, 支座 …), as typed; "" when not given.
  std::string position;
  double Mk = 0;         // characteristic moment
  double Nk = 0;         // characteristic axial force
  double nu = 0;         // relative bond coefficient υ
  double alphaCr = 0;    // member characteristic coefficient αcr
  double wMax = 0;       // maximum crack width ωmax
  double rhoTe = 0;      // reinforcement ratio on the effective tension area
  double Ate = 0;        // effective tension area
  double deq = 0;        // equivalent bar diameter
  double sigmaSk = 0;    // steel stress σsk
  int32_t loadCase = 0;      // LoadCase, 1 to 4
  int32_t sectionType = 0;   // SectionType, 1 to 4
  std::string memberId;      // member identifier, UTF-8
  double psi = 0;        // strain non-uniformity coefficient ψ
  int32_t e0 = 0;        // eccentricity of the axial force about the centroid
  int32_t ePrime = 0;    // e0 + ys
  int32_t ys = 0;        // centroid to the resultant of the upper steel
  double gammaF = 0;     // flange ratio γf' of the compression flange
  int32_t z = 0;         // lever arm
  double l0 = 0;         // effective length, read for the clause editions' eccentric compression
  double ft = 0;         // design tensile strength of the concrete, for ρmin
  double fy = 0;         // design tensile strength of the steel, for ρmin

  // What the checks take from the lists and the typed limit, read with the
  // numbers above. The pointers lead into the editions', the classes' and the
  // concrete list's tables; null (or "") for an item outside its list.
  const CodeEdition* edition = nullptr;  // the code edition the member is checked to
  const SteelGrade* steel = nullptr;     // the steel grade of the edition's list
  const char* concreteGrade = "";        // "C20"; empty outside the list
  bool plainBars = true;                 // the bar surface: plain, else ribbed
  PsiChoice psiChoice = PsiChoice::None;
  const EnvironmentClass* environment = nullptr;
  TypedLimit typedLimit;
  MemberType memberType = MemberType::General;  // read by the clause editions only
  bool surfaceMesh = false;                     // a surface mesh per GB 50010-2010 9.2.15
  MemberKind kind = MemberKind::Beam;           // read by the clause editions only
  // The crack width check's result: there once the check of a load case
  // started, nothing before (no bars, a load case outside the list).
  std::optional<CrackResult> crack;
  // The minimum reinforcement check of the clause sheets, when it ran.
  std::optional<MinimumSteelResult> minimumSteel;
  // The deflection check (clause editions, bending): its inputs, and its
  // result when it ran; nothing when it was not asked for or did not run.
  DeflectionInputs deflectionInputs;
  std::optional<DeflectionResult> deflection;
  // The normal-section flexural capacity (clause editions, bending).
  CapacityInputs capacityInputs;
  std::optional<CapacityResult> capacity;
  // The actions the moments come from, when they were typed, and the
  // combinations formed from them before the checks; Mk, Nk and the 2002
  // deflection's Mq above are the combinations' then.
  std::optional<ActionInputs> actions;
  std::optional<CombinationResult> combination;
};

}  // namespace crackcheck
