// SPDX-License-Identifier: MIT
// The clause editions' refusals of a member's inputs: what makes no physical
// sense (the section, the steel distances, the signs of M and N), the notes'
// factors where the clauses do not give them, and the deflection check's
// inputs. Each refusal stops the sheet before the memo changes.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "checks/clause_report.h"
#include "checks/clause_sheet.h"
#include "design/form_items.h"
#include "design/section.h"
#include "runtime/runtime_error.h"

namespace crackcheck {
namespace {

using LD = long double;

[[noreturn]] void Refuse(Message message) { throw RunTimeError(std::move(message)); }

// A member with bars by spacing is a strip of a slab or a wall, taken 1 m wide
// and at the widest a wall's full length: 100 m is no building's, and keeps
// b / s within reach of the sheet and the book's drawing.
constexpr int32_t kMaxStripWidth = 100000;
// Bars by spacing in one group: 10,000 fills 100 m at 10 mm, closer than any
// bar can lie; beyond it the spacing is a slip of the keyboard (12@1 for 12@100).
constexpr long double kMaxBarsBySpacing = 10000;
// A camber of a metre is no building's (GB 50010 takes a camber of a few
// thousandths of the span); beyond it f would be a number with no meaning.
constexpr double kMaxCamber = 1000;

// A value as a message names it: 10000000, 2.5, 1e+308.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

// GB 50010-2010 9.2.15: the surface mesh of a beam whose cover exceeds 50 mm.
constexpr int32_t kMeshCover = 50;

// GB 50010-2010 7.1.2 notes 1 and 2 (GB 50010-2002 8.1.2 note 1) speak of
// flexural members and beams: the crane factor of note 1 is for the beams
// that carry the crane (a slab or a wall under crane loads is no such
// member), the mesh of note 2 for the beams of 9.2.15, whose cover exceeds
// 50 mm.
void CheckFactors(const DesignData& d, const LoadCaseEntry& loadCase, const CodeEdition& edition) {
  if (d.memberType == MemberType::Crane && loadCase.id != Bending) Refuse(MessageId::CraneNotFlexural);
  if (d.memberType == MemberType::Crane && d.kind != MemberKind::Beam) {
    Refuse(Message(MessageId::CraneNotBeam, {edition.sources.craneNote}));
  }
  if (d.surfaceMesh) {
    if (!(edition.meshFactor > 0)) Refuse(MessageId::MeshEdition);
    if (loadCase.id != Bending) Refuse(MessageId::MeshNotFlexural);
    if (d.kind != MemberKind::Beam) Refuse(MessageId::MeshNotBeam);
    if (!(d.c > kMeshCover)) Refuse(Message(MessageId::MeshCover, {std::to_string(d.c)}));
  }
}

// The deflection check's inputs, where it runs.
void CheckDeflectionInputs(const DesignData& d, const CodeEdition& edition) {
  const DeflectionInputs& in = d.deflectionInputs;
  if (!(d.l0 > 0) || !std::isfinite(d.l0)) Refuse(MessageId::Span);
  if (in.support == nullptr) Refuse(MessageId::Support);
  if (in.typedS && (!(*in.typedS > 0) || !std::isfinite(*in.typedS))) Refuse(MessageId::Coefficient);
  if (!(in.asCompArea >= 0)) Refuse(MessageId::CompressionSteelArea);
  if (edition.longTermStiffness == LongTermStiffness::CharacteristicWithMq && in.mq) {
    if (!(*in.mq >= 0)) Refuse(MessageId::MqNegative);
    if (*in.mq > d.Mk) Refuse(MessageId::MqAboveMk);
  }
  if (!(in.camber >= 0)) Refuse(MessageId::Camber);
  if (in.camber > kMaxCamber) {
    Refuse(Message(MessageId::CamberAbove, {Number(in.camber), std::to_string(static_cast<int>(kMaxCamber))}));
  }
  if (in.limit == nullptr) Refuse(MessageId::DeflectionLimit);
  if (!in.Ec) Refuse(MessageId::ConcreteEc);
}

// Nd, Md and M1/M2 of a member under an axial force; its section rectangular
// where the clause is (6.2.17, 6.2.23); l0/b within table 6.2.15.
void CheckAxialCapacityInputs(const DesignData& d) {
  const CapacityInputs& in = d.capacityInputs;
  if (!in.nd) Refuse(MessageId::DesignForceMissing);
  if (!(*in.nd > 0) || !std::isfinite(*in.nd)) Refuse(MessageId::DesignForce);
  if (in.ndFavourable && !(*in.ndFavourable > 0)) Refuse(MessageId::DesignForce);
  if (d.loadCase == AxialTension) return;
  if (!in.md) Refuse(MessageId::DesignMomentMissing);
  if (!(*in.md >= 0) || !std::isfinite(*in.md)) Refuse(MessageId::DesignMomentNegative);
  if (in.mdFavourable && !(*in.mdFavourable >= 0)) Refuse(MessageId::DesignMomentNegative);
  if (d.sectionType != Rectangular) {
    Refuse(Message(MessageId::CapacityRectangularOnly, {SectionItems().at(static_cast<size_t>(d.sectionType - 1))}));
  }
  if (d.loadCase != EccentricCompression) return;
  if (!(in.m1Ratio >= -1 && in.m1Ratio <= 1)) Refuse(MessageId::M1Ratio);
  const double ratio = d.l0 / d.b;
  if (ratio > 50) Refuse(Message(MessageId::SlendernessAboveTable, {Number(ratio)}));
}

// The capacity check's inputs, where it runs.
void CheckCapacityInputs(const DesignData& d) {
  const CapacityInputs& in = d.capacityInputs;
  if (d.loadCase == Bending) {
    if (!in.md) Refuse(MessageId::DesignMomentMissing);
    if (!(*in.md > 0) || !std::isfinite(*in.md)) Refuse(MessageId::DesignMoment);
  } else {
    CheckAxialCapacityInputs(d);
  }
  if (!(in.asCompArea >= 0) || !std::isfinite(in.asCompArea)) Refuse(MessageId::CompressionSteelArea);
  if (in.barsAndArea) Refuse(MessageId::CompressionBarsAndArea);
  // The compression bars' lever arm h0 − as′ must be positive where they count.
  const bool counted = in.asCompArea > 0 || (in.barsCompArea && *in.barsCompArea > 0);
  if (counted && static_cast<long double>(d.asTens) + d.asComp >= d.h) Refuse(MessageId::SteelDistances);
  if (!in.fc) Refuse(MessageId::ConcreteFc);
  if (!in.fyPrime || !(d.fy > 0)) Refuse(MessageId::SteelFyPrime);
}

}  // namespace

std::optional<Message> PhysicalInputProblem(const DesignData& d, const LoadCaseEntry& loadCase,
                                            const CodeEdition& edition) {
  if (d.b <= 0) return MessageId::WebWidth;
  for (int g = 0; g < 3; ++g) {
    if (d.barSpacing[g] <= 0) continue;
    if (d.b > kMaxStripWidth) {
      return Message(MessageId::StripWidth, {std::to_string(d.b), std::to_string(kMaxStripWidth)});
    }
    const LD bars = static_cast<LD>(d.b) / d.barSpacing[g];
    if (bars > kMaxBarsBySpacing) {
      return Message(MessageId::BarsBySpacing,
                     {"bars" + std::to_string(g + 1), BarGroupNames()[static_cast<size_t>(g)],
                      BarSpacingText(d.barDiameter[g], d.barSpacing[g]), Number(static_cast<double>(bars)),
                      std::to_string(d.b), std::to_string(static_cast<int>(kMaxBarsBySpacing))});
    }
  }
  if (d.h <= 0) return MessageId::Height;
  if (d.asTens < 0 || d.asTens >= d.h) return MessageId::AsRange;
  if (d.asComp < 0 || d.asComp >= d.h) return MessageId::AsCompRange;
  const SectionFlanges flanges = FlangesOf(d.sectionType).value_or(SectionFlanges{false, false});
  LD depth = 0;
  if (flanges.top) {
    if (d.bfTop < d.b) return MessageId::TopFlangeWidth;
    if (d.hfTop <= 0) return MessageId::TopFlangeHeight;
    depth += d.hfTop;
  }
  if (flanges.bottom) {
    if (d.bfBottom < d.b) return MessageId::BottomFlangeWidth;
    if (d.hfBottom <= 0) return MessageId::BottomFlangeHeight;
    depth += d.hfBottom;
  }
  if (depth > d.h) return MessageId::FlangeDepth;
  const bool eccentric = loadCase.id == EccentricCompression || loadCase.id == EccentricTension;
  if (eccentric && static_cast<LD>(d.asTens) + d.asComp >= d.h) return MessageId::SteelDistances;
  // Every load case but axial tension reads the moment. A zero moment leaves
  // eccentric compression at e0 = 0, which e0/h0 ≤ 0.55 exempts.
  if (loadCase.id != AxialTension) {
    if (d.Mk < 0) return Message(MessageId::NegativeMoment, {edition.momentSymbol});
    if (loadCase.id != EccentricCompression && !(d.Mk > 0)) return Message(MessageId::Moment, {edition.momentSymbol});
  }
  if (loadCase.id != Bending && !(d.Nk > 0)) return Message(MessageId::AxialForce, {edition.forceSymbol});
  return std::nullopt;
}

namespace clause_sheet {

void CheckInputs(const DesignData& d, const LoadCaseEntry& loadCase, const CodeEdition& edition) {
  // Input reading took ftk and Es from the edition's tables.
  if (d.steel == nullptr) Refuse(MessageId::SteelGrade);
  if (const auto refusal = ConcreteRefusal(edition, d.concreteGrade, d.steel)) Refuse(refusal->message);
  if (const auto problem = PhysicalInputProblem(d, loadCase, edition)) Refuse(*problem);
  if (loadCase.id == EccentricCompression && d.l0 < 0) Refuse(MessageId::Length);
  CheckFactors(d, loadCase, edition);
  if (ChecksDeflection(d, edition)) CheckDeflectionInputs(d, edition);
  if (ChecksCapacity(d, edition)) CheckCapacityInputs(d);
}

}  // namespace clause_sheet
}  // namespace crackcheck
