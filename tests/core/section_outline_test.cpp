// SPDX-License-Identifier: MIT
#include "sketch/section_outline.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "design/design_data.h"
#include "design/form_state.h"
#include "runtime/runtime_error.h"
#include "error_of.h"

namespace crackcheck {

void PrintTo(const SketchPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

// The sketch as the window draws it: its inputs read, then its geometry.
SectionOutline ComputeSectionOutline(const FormState& state, DesignData& data) {
  return crackcheck::ComputeSectionOutline(ReadSketchInputs(state, data), data);
}

// The window with a section item and the six dimension texts b, h, bf', hf',
// bf, hf.
template <typename Texts>
FormState SectionForm(int section, const Texts& dims) {
  FormState state;
  state.ComboBox4 = section;
  state.Edit2 = dims[0];
  state.Edit3 = dims[1];
  state.Edit4 = dims[2];
  state.Edit5 = dims[3];
  state.Edit6 = dims[4];
  state.Edit7 = dims[5];
  return state;
}

struct OutlineCase {
  const char* name;
  int section;  // item of ComboBox4
  const char* dims[6];  // Edit2 … Edit7: b, h, bf', hf', bf, hf
  int imageWidth;
  SectionOutline points;
  int32_t bfTop;
  int32_t bfBottom;
};

TEST(SectionOutlineTest, PointsAndFlangeWidths) {
  const char* const defaults[6] = {"200", "400", "1000", "100", "1000", "100"};
  const OutlineCase cases[] = {
      {"rectangular", 0, {defaults[0], defaults[1], defaults[2], defaults[3], defaults[4], defaults[5]}, 184,
       {{{53, 21}, {117, 21}, {117, 53}, {117, 53}, {117, 117}, {117, 117}, {117, 149},
         {53, 149}, {53, 117}, {53, 117}, {53, 53}, {53, 53}, {53, 21}}},
       200, 200},
      {"T", 1, {defaults[0], defaults[1], defaults[2], defaults[3], defaults[4], defaults[5]}, 184,
       {{{21, 59}, {149, 59}, {149, 72}, {98, 72}, {98, 98}, {98, 98}, {98, 111},
         {72, 111}, {72, 98}, {72, 98}, {72, 72}, {21, 72}, {21, 59}}},
       1000, 200},
      {"inverted T", 2, {defaults[0], defaults[1], defaults[2], defaults[3], defaults[4], defaults[5]}, 184,
       {{{72, 59}, {98, 59}, {98, 72}, {98, 72}, {98, 98}, {149, 98}, {149, 111},
         {21, 111}, {21, 98}, {72, 98}, {72, 72}, {72, 72}, {72, 59}}},
       200, 1000},
      {"I", 3, {defaults[0], defaults[1], defaults[2], defaults[3], defaults[4], defaults[5]}, 184,
       {{{21, 59}, {149, 59}, {149, 72}, {98, 72}, {98, 98}, {149, 98}, {149, 111},
         {21, 111}, {21, 98}, {72, 98}, {72, 72}, {21, 72}, {21, 59}}},
       1000, 1000},
      {"I 200x500, 400x100 over 300x120", 3, {"200", "500", "400", "100", "300", "120"}, 184,
       {{{33, 21}, {137, 21}, {137, 46}, {111, 46}, {111, 118}, {124, 118}, {124, 149},
         {46, 149}, {46, 118}, {59, 118}, {59, 46}, {33, 46}, {33, 21}}},
       400, 300},
      // Scale 280 / 400: only the image width enters it, and the outline stays
      // centred on (85, 85) even where it leaves the picture.
      {"rectangular on a 400 wide image", 0,
       {defaults[0], defaults[1], defaults[2], defaults[3], defaults[4], defaults[5]}, 400,
       {{{15, -55}, {155, -55}, {155, 15}, {155, 15}, {155, 155}, {155, 155}, {155, 225},
         {15, 225}, {15, 155}, {15, 155}, {15, 15}, {15, 15}, {15, -55}}},
       200, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormState state = SectionForm(c.section, c.dims);
    state.Image1Width = c.imageWidth;
    state.Image1Height = 50;
    DesignData data;
    data.sectionType = 7;  // the sketch goes by the list, not by this field
    const SectionOutline points = ComputeSectionOutline(state, data);
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(points[i], c.points[i]) << "P" << i;
    }
    EXPECT_EQ(data.b, std::stoi(c.dims[0]));
    EXPECT_EQ(data.h, std::stoi(c.dims[1]));
    EXPECT_EQ(data.bfTop, c.bfTop);
    EXPECT_EQ(data.hfTop, std::stoi(c.dims[3]));
    EXPECT_EQ(data.bfBottom, c.bfBottom);
    EXPECT_EQ(data.hfBottom, std::stoi(c.dims[5]));
    EXPECT_EQ(data.sectionType, 7);
  }
}

TEST(SectionOutlineTest, SecondCallGivesTheSamePoints) {
  FormState state;
  state.ComboBox4 = 1;
  DesignData data;
  const SectionOutline first = ComputeSectionOutline(state, data);
  EXPECT_EQ(ComputeSectionOutline(state, data), first);
}

// A zero extent divides by zero after the flange widths have been set.
TEST(SectionOutlineTest, ZeroExtentIsDivisionByZero) {
  const struct {
    const char* name;
    int section;
    const char* dims[6];
    int32_t bfTop;
    int32_t bfBottom;
  } cases[] = {
      {"rectangular 0 x 0", 0, {"0", "0", "1000", "100", "1000", "100"}, 0, 0},
      // The web width does not enter the extent of a flanged shape.
      {"T without flange or height", 1, {"200", "0", "0", "100", "1000", "100"}, 0, 200},
      {"inverted T without flange or height", 2, {"200", "0", "1000", "100", "0", "100"}, 200, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormState state = SectionForm(c.section, c.dims);
    DesignData data;
    EXPECT_EQ(ErrorOf([&] { ComputeSectionOutline(state, data); }), "Floating point division by zero");
    EXPECT_EQ(data.bfTop, c.bfTop);
    EXPECT_EQ(data.bfBottom, c.bfBottom);
  }
}

TEST(SectionOutlineTest, ConversionErrorKeepsTheFieldsReadBeforeIt) {
  FormState state;
  state.Edit2 = "250";
  state.Edit3 = "500";
  state.Edit4 = "800";
  state.Edit5 = "10 0";
  DesignData data;
  data.hfTop = data.bfBottom = data.hfBottom = -1;
  EXPECT_EQ(ErrorOf([&] { ComputeSectionOutline(state, data); }), "'10 0' is not a valid integer value");
  EXPECT_EQ(data.b, 250);
  EXPECT_EQ(data.h, 500);
  // Stopped before step 2, so the rectangular section has not replaced it.
  EXPECT_EQ(data.bfTop, 800);
  EXPECT_EQ(data.hfTop, -1);
  EXPECT_EQ(data.bfBottom, -1);
  EXPECT_EQ(data.hfBottom, -1);
}

}  // namespace
}  // namespace crackcheck
