// SPDX-License-Identifier: MIT
#include "book/section_drawing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "checks/bar_layers.h"
#include "design/form_items.h"
#include "runtime/format.h"

namespace crackcheck {
namespace {

using Anchor = BookDrawing::Anchor;

// The section's sizes as drawn (every length at least 1 mm, the flanges no
// narrower than the web), the scale 1:n and the paper's place of the
// section's origin: the middle of its top edge.
struct Geometry {
  bool top = false, bottom = false;  // a flange at the top, at the bottom
  double b = 0, h = 0, bft = 0, hft = 0, bfb = 0, hfb = 0, width = 0;
  int n = 1;
  double s = 1;  // paper millimetres per section millimetre
  double cx = 0, topMargin = 0;

  double X(double x) const { return cx + x * s; }
  double Y(double y) const { return topMargin + y * s; }
};

// The section is drawn to a scale 1:n from a list of drawing scales, the
// smallest that fits it into 91 × 70 mm of paper: with its dimensions (34 mm
// at the left, 40 mm at the right) the drawing is then no wider than the
// book's text, 165 mm (A4 less margins of 25 and 20 mm).
constexpr double kMaxWidth = 91, kMaxHeight = 70;

Geometry GeometryOf(const DesignData& d) {
  Geometry g;
  g.top = d.sectionType == TBeam || d.sectionType == IBeam;
  g.bottom = d.sectionType == InvertedTBeam || d.sectionType == IBeam;
  g.b = std::max(d.b, 1), g.h = std::max(d.h, 1);
  g.bft = g.top ? std::max<double>(d.bfTop, g.b) : g.b;
  g.hft = g.top ? std::clamp<double>(d.hfTop, 0, g.h) : 0;
  g.bfb = g.bottom ? std::max<double>(d.bfBottom, g.b) : g.b;
  g.hfb = g.bottom ? std::clamp<double>(d.hfBottom, 0, g.h - g.hft) : 0;
  g.width = std::max({g.b, g.bft, g.bfb});
  static const int kScales[] = {1, 2, 5, 10, 15, 20, 25, 30, 40, 50, 60, 75, 100, 150, 200, 250, 300, 400, 500, 1000};
  for (const int scale : kScales) {
    g.n = scale;
    if (g.width / scale <= kMaxWidth && g.h / scale <= kMaxHeight) break;
  }
  g.s = 1.0 / g.n;
  g.topMargin = g.top ? 18 : 8;
  g.cx = 34 + g.width * g.s / 2;
  return g;
}

// The drawing being made: heavy outline lines, thin dimension lines with
// their labels, the bars.
class Sketcher {
 public:
  Sketcher(const DesignData& d, const Geometry& g) : d_(d), g_(g) {
    drawing_.width = 34 + g.width * g.s + 40;
    drawing_.height = g.topMargin + g.h * g.s + 18;
  }

  BookDrawing Draw() {
    Outline();
    const double right = g_.X(g_.width / 2) + 8;
    Dimensions(right);
    Bars(right);
    drawing_.labels.push_back({g_.cx, drawing_.height - 2, "截面示意 1:" + std::to_string(g_.n) + PositionNote(),
                               Anchor::Centre});
    return std::move(drawing_);
  }

  // Where the section lies, under the drawing: a face (迎土面) is the tension
  // face drawn at the bars, any other position (支座, 跨中) says itself.
  std::string PositionNote() const {
    const std::string& position = d_.position;
    if (position.empty()) return "";
    const std::string face = "面";
    const bool isFace = position.size() >= face.size() &&
                        position.compare(position.size() - face.size(), face.size(), face) == 0;
    return "（" + (isFace ? "受拉侧：" + position : position) + "）";
  }

 private:
  // The outline, clockwise from the top left.
  void Outline() {
    const Geometry& g = g_;
    const double b = g.b, h = g.h;
    std::vector<std::pair<double, double>> p;
    if (g.top) {
      p = {{-g.bft / 2, 0}, {g.bft / 2, 0}, {g.bft / 2, g.hft}, {b / 2, g.hft}};
    } else {
      p = {{-b / 2, 0}, {b / 2, 0}};
    }
    if (g.bottom) {
      p.insert(p.end(), {{b / 2, h - g.hfb}, {g.bfb / 2, h - g.hfb}, {g.bfb / 2, h}, {-g.bfb / 2, h},
                         {-g.bfb / 2, h - g.hfb}, {-b / 2, h - g.hfb}});
    } else {
      p.insert(p.end(), {{b / 2, h}, {-b / 2, h}});
    }
    if (g.top) p.insert(p.end(), {{-b / 2, g.hft}, {-g.bft / 2, g.hft}});
    for (size_t i = 0; i < p.size(); ++i) {
      const auto& a = p[i];
      const auto& e = p[(i + 1) % p.size()];
      drawing_.lines.push_back({g.X(a.first), g.Y(a.second), g.X(e.first), g.Y(e.second), false});
    }
  }

  void Thin(double x1, double y1, double x2, double y2) { drawing_.lines.push_back({x1, y1, x2, y2, true}); }

  // A dimension line between two paper points with 45° ticks at its ends and
  // its label at (lx, ly).
  void Dimension(double x1, double y1, double x2, double y2, const std::string& label, Anchor anchor, double lx,
                 double ly) {
    Thin(x1, y1, x2, y2);
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) Thin(x - 1.2, y + 1.2, x + 1.2, y - 1.2);
    drawing_.labels.push_back({lx, ly, label, anchor});
  }

  // A horizontal dimension `y` below (or above, for a negative `off`) the
  // edge at `edge`, over the width w, with its extension lines.
  void Across(double w, double edge, double off, const std::string& label) {
    const Geometry& g = g_;
    const double y = edge + off, ext = off > 0 ? 1.5 : -1.5;
    Thin(g.X(-w / 2), edge + ext, g.X(-w / 2), y + ext);
    Thin(g.X(w / 2), edge + ext, g.X(w / 2), y + ext);
    Dimension(g.X(-w / 2), y, g.X(w / 2), y, label, Anchor::Centre, g.X(0), y + (off > 0 ? 4 : -4));
  }

  // A flange's thickness on the left, between its inner and its outer edge
  // (section y), the inner edge's extension line first.
  void FlangeThickness(double bf, double inner, double outer, const std::string& label) {
    const Geometry& g = g_;
    const double x = g.X(-g.width / 2) - 8;
    const double y1 = std::min(inner, outer), y2 = std::max(inner, outer);
    Thin(g.X(-bf / 2) - 1.5, g.Y(inner), x - 1.5, g.Y(inner));
    Thin(g.X(-bf / 2) - 1.5, g.Y(outer), x - 1.5, g.Y(outer));
    Dimension(x, g.Y(y1), x, g.Y(y2), label, Anchor::Right, x - 2, (g.Y(y1) + g.Y(y2)) / 2);
  }

  // h on the right, 8 mm off the widest part; b below the section, or across
  // the web's middle when a bottom flange is below it; the flanges.
  void Dimensions(double right) {
    const Geometry& g = g_;
    const double b = g.b, h = g.h;
    Thin(g.X(g.bottom ? g.bfb / 2 : b / 2) + 1.5, g.Y(h), right + 1.5, g.Y(h));
    Thin(g.X(g.top ? g.bft / 2 : b / 2) + 1.5, g.Y(0), right + 1.5, g.Y(0));
    Dimension(right, g.Y(0), right, g.Y(h), "h＝" + std::to_string(d_.h), Anchor::Left, right + 2,
              (g.Y(0) + g.Y(h)) / 2);
    if (g.bottom) {
      const double y = (g.Y(g.hft) + g.Y(h - g.hfb)) / 2;
      Dimension(g.X(-b / 2), y, g.X(b / 2), y, "b＝" + std::to_string(d_.b), Anchor::Centre, g.X(0), y - 3);
    } else {
      Across(b, g.Y(h), 8, "b＝" + std::to_string(d_.b));
    }
    if (g.top) {
      Across(g.bft, g.Y(0), -8, "bf′＝" + std::to_string(d_.bfTop));
      FlangeThickness(g.bft, g.hft, 0, "hf′＝" + std::to_string(d_.hfTop));
    }
    if (g.bottom) {
      Across(g.bfb, g.Y(h), 8, "bf＝" + std::to_string(d_.bfBottom));
      FlangeThickness(g.bfb, h - g.hfb, h, "hf＝" + std::to_string(d_.hfBottom));
    }
  }

  // One row of bars at y, the largest diameters at the corners and the rest
  // between them, from c + dmax/2 off each side.
  void Row(const std::vector<int>& row, double y) {
    if (row.empty()) return;
    std::vector<int> ordered(row.size());
    ordered.front() = row[0];
    if (row.size() > 1) ordered.back() = row[1];
    for (size_t i = 2; i < row.size(); ++i) ordered[i - 1] = row[i];
    const double dmax = row[0];
    const double c = std::max(d_.c, 0);
    const double from = -g_.b / 2 + c + dmax / 2, to = g_.b / 2 - c - dmax / 2;
    for (size_t i = 0; i < ordered.size(); ++i) {
      const double x = ordered.size() == 1 ? 0 : from + (to - from) * static_cast<double>(i) / (ordered.size() - 1);
      drawing_.circles.push_back({g_.X(x), g_.Y(y), std::max(ordered[i] * g_.s / 2, 0.4)});
    }
  }

  // A section depth from the tension edge on paper: from the bottom, or
  // from the top for a member whose tension bars lie there.
  double FromTension(double y) const { return onTop_ ? g_.Y(y) : g_.Y(g_.h - y); }

  void Circle(double x, double paperY, int32_t diameter) {
    drawing_.circles.push_back({g_.X(x), paperY, std::max(diameter * g_.s / 2, 0.4)});
  }

  // A row's bars as the lists write them, "2Φ28 + 4Φ25", left of the section
  // with a leader to the row's first bar; `shift` mm further left, so that a
  // label above another ends short of it and reads as a label of its own.
  void RowLabel(const std::vector<LaidBar>& bars, double y, double shift) {
    std::vector<std::pair<int32_t, int32_t>> groups;  // diameter, count; largest first
    for (const LaidBar& bar : bars) {
      if (bar.y != y) continue;
      auto at = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == bar.diameter; });
      if (at == groups.end()) groups.push_back({bar.diameter, 1});
      else ++at->second;
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string text;
    for (const auto& [diameter, count] : groups) text += (text.empty() ? "" : " + ") + BarGroupText(count, diameter);
    double first = 0;
    for (const LaidBar& bar : bars) {
      if (bar.y == y) {
        first = bar.x;
        break;
      }
    }
    const double x = g_.X(-g_.width / 2) - 3 - shift;
    Thin(x + 1, FromTension(y), g_.X(first), FromTension(y));
    drawing_.labels.push_back({x, FromTension(y), text, Anchor::Right});
  }

  // A slab's or a wall's bars by spacing: every bar at its spacing across b
  // from half a spacing in, the groups alternating (Φ12/Φ14@150 is Φ14@300 +
  // Φ12@300 at 150), each c + d/2 from the tension face.
  static constexpr double kMaxDrawnBars = 200;
  bool SpacedBars() {
    std::vector<int> groups;
    for (int k = 0; k < 3; ++k) {
      if (d_.barSpacing[k] > 0) groups.push_back(k);
    }
    if (groups.empty()) return false;
    const double s = static_cast<double>(d_.barSpacing[groups.front()]) / static_cast<double>(groups.size());
    const double c = std::max(d_.c, 0);
    int32_t dmax = 0;
    for (const int k : groups) dmax = std::max(dmax, d_.barDiameter[k]);
    // A strip of more bars than a drawing can show apart (a wall's full
    // length) shows its pattern: every m-th bar, the diameters still
    // alternating, at most kMaxDrawnBars circles whatever its width.
    const double positions = std::ceil((g_.b - s / 2) / s);
    const long long m = std::max(1LL, static_cast<long long>(std::ceil(positions / kMaxDrawnBars)));
    int j = 0;
    long long i = 0;
    for (double x = -g_.b / 2 + s / 2; x < g_.b / 2; x += s, ++i) {
      if (i % m != 0) continue;
      const int32_t diameter = d_.barDiameter[groups[static_cast<size_t>(j++) % groups.size()]];
      Circle(x, FromTension(c + diameter / 2.0), diameter);
    }
    std::string text;
    for (const int k : groups) text += (text.empty() ? "" : " + ") + BarSpacingText(d_.barDiameter[k], d_.barSpacing[k]);
    const double x = g_.X(-g_.width / 2) - 3;
    Thin(x + 1, FromTension(c + dmax / 2.0), g_.X(-g_.b / 2 + s / 2), FromTension(c + dmax / 2.0));
    drawing_.labels.push_back({x, FromTension(c + dmax / 2.0), text, Anchor::Right});
    return true;
  }

  // The stirrup of a beam drawn around its bars: its centreline half its
  // typed diameter inside the concrete cover c, or, with cs alone typed,
  // 4 mm inside cs, as a Φ8 stirrup lies; thin.
  void Stirrup() {
    if (d_.kind != MemberKind::Beam) return;
    if (d_.coverC && d_.stirrup == 0) return;
    if (!d_.coverC && d_.c <= 8) return;
    const double in = d_.coverC ? *d_.coverC + d_.stirrup / 2.0 : d_.c - 4.0;
    const double x1 = g_.X(-g_.b / 2 + in), x2 = g_.X(g_.b / 2 - in);
    const double y1 = g_.Y(in), y2 = g_.Y(g_.h - in);
    Thin(x1, y1, x2, y1), Thin(x2, y1, x2, y2), Thin(x2, y2, x1, y2), Thin(x1, y2, x1, y1);
  }

  // The compression bars of the deflection check's As′: two corner bars of
  // the diameter whose pair has that area, at as′ (else c + d/2) from the
  // compression face, labelled with As′.
  void CompressionBars() {
    const double area = d_.deflectionInputs.check ? d_.deflectionInputs.asCompArea : 0;
    if (!(area > 0)) return;
    const double dia = std::sqrt(2 * area / 3.141592653589793);
    const double c = std::max(d_.c, 0);
    const double y = d_.asComp > 0 ? d_.asComp : c + dia / 2;
    const double paperY = onTop_ ? g_.Y(g_.h - y) : g_.Y(y);
    for (const double x : {-g_.b / 2 + c + dia / 2, g_.b / 2 - c - dia / 2}) {
      drawing_.circles.push_back({g_.X(x), paperY, std::max(dia * g_.s / 2, 0.4)});
    }
    const double lx = g_.X(-g_.width / 2) - 3;
    Thin(lx + 1, paperY, g_.X(-g_.b / 2 + c + dia / 2), paperY);
    drawing_.labels.push_back({lx, paperY, "As′＝" + FormatFixed(area, 1, 0) + " mm²", Anchor::Right});
  }

  // The tension bars: a beam's in the layers of GB 50010-2010 9.2.1 at the
  // tension face (the top of a cantilever), a slab's at their spacing, an
  // axially tensioned member's half at each face; as dimensioned beside h.
  void Bars(double right) {
    const Geometry& g = g_;
    Stirrup();
    CompressionBars();
    const BarLayout layout = LayOutTensionBars(d_);
    std::vector<int> bars;
    for (int k = 0; k < 3; ++k) {
      // A group by its spacing puts b / s bars across the width.
      const int count = d_.barCount[k] == 0 && d_.barSpacing[k] > 0
                            ? std::max(1, static_cast<int>(std::lround(g.b / d_.barSpacing[k])))
                            : d_.barCount[k];
      for (int i = 0; i < count; ++i) bars.push_back(d_.barDiameter[k]);
    }
    std::stable_sort(bars.begin(), bars.end(), std::greater<int>());
    const double h = g.h, as = std::clamp<double>(d_.asTens, 0, h);
    if (layout.rows > 0) {
      for (const LaidBar& bar : layout.bars) Circle(bar.x, FromTension(bar.y), bar.diameter);
      std::vector<double> rows;
      for (const LaidBar& bar : layout.bars) {
        if (std::find(rows.begin(), rows.end(), bar.y) == rows.end()) rows.push_back(bar.y);
      }
      // The row drawn higher on the page gets its label further left.
      std::sort(rows.begin(), rows.end(), [&](double a, double b) { return FromTension(a) < FromTension(b); });
      for (size_t i = 0; i < rows.size(); ++i) RowLabel(layout.bars, rows[i], 8.0 * static_cast<double>(rows.size() - 1 - i));
    } else if (d_.loadCase == AxialTension) {
      std::vector<int> lower, upper;
      for (size_t i = 0; i < bars.size(); ++i) (i % 4 < 2 ? lower : upper).push_back(bars[i]);
      Row(lower, h - as);
      Row(upper, as);
    } else if (!SpacedBars()) {
      Row(bars, h - as);
    }
    if (bars.empty() || as <= 0) return;
    const double x = right + 16;
    const double at = FromTension(as), edge = onTop_ ? g.Y(0) : g.Y(h);
    Thin(g.X(g.b / 2) + 1.5, at, x + 1.5, at);
    Thin(right + 1.5, edge, x + 1.5, edge);
    Dimension(x, std::min(at, edge), x, std::max(at, edge), "as＝" + std::to_string(d_.asTens), Anchor::Left, x + 2,
              (at + edge) / 2 + 3);
  }

  const DesignData& d_;
  const Geometry& g_;
  bool onTop_ = TensionBarsOnTop(d_);
  BookDrawing drawing_;
};

}  // namespace

// The dimension lines stand 8 mm (a second row 16 mm) off the outline.
BookDrawing SectionDrawing(const DesignData& d) {
  const Geometry g = GeometryOf(d);
  return Sketcher(d, g).Draw();
}

}  // namespace crackcheck
