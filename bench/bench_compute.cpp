// SPDX-License-Identifier: MIT
// Time of one full compute per load case (input reading, sketch geometry, the
// check with all its report lines), of the formatter alone, and of glibc's
// snprintf on the same numbers as the floor.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "checks/checks.h"
#include "checks/suggest.h"
#include "design/inputs.h"
#include "design/form_state.h"
#include "runtime/format.h"

namespace {

class NullView : public crackcheck::FormView {
 public:
  void SetAreaText(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
  void PaintSection(const crackcheck::SectionOutline& outline) override { benchmark::DoNotOptimize(&outline); }
  void ClearMemo() override { lines = 0; }
  void AppendLine(const std::string& line) override {
    benchmark::DoNotOptimize(line.data());
    ++lines;
  }
  void SetStatus(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
  int lines = 0;
};

// The member of both compute benchmarks: 3Φ20 + 2Φ16, h 600.
crackcheck::FormState BenchMember(int loadCase, int section, int edition) {
  crackcheck::FormState form;
  form.ComboBox1 = loadCase;
  form.ComboBox4 = section;
  form.ComboBoxCode = edition;
  crackcheck::SelectBarItem(form, 0, 36);  // 3Φ20
  crackcheck::SelectBarItem(form, 1, 20);  // 2Φ16
  form.Edit3 = "600";
  return form;
}

void BM_Compute(benchmark::State& st) {
  crackcheck::FormState form = BenchMember(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)), 0);
  crackcheck::DesignData data;
  NullView view;
  for (auto _ : st) {
    crackcheck::Button1Click(form, data, view);
    benchmark::DoNotOptimize(data.wMax);
  }
  st.SetLabel(std::to_string(view.lines) + " lines");
}
// Load-case items: 0 bending, 1 eccentric compression, 2 axial tension,
// 3 eccentric tension; section items 0 rectangular, 3 I.
BENCHMARK(BM_Compute)->ArgsProduct({{0, 1, 2, 3}, {0, 3}})->ArgNames({"load", "section"});

// The same compute with a view that takes no text: the numbers only, as the
// bar search and the plain batch summary use it.
class NumbersView : public NullView {
 public:
  bool WantsText() const override { return false; }
};

void BM_ComputeNumbersOnly(benchmark::State& st) {
  crackcheck::FormState form = BenchMember(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)),
                                           static_cast<int>(st.range(2)));
  crackcheck::DesignData data;
  NumbersView view;
  for (auto _ : st) {
    crackcheck::Button1Click(form, data, view);
    benchmark::DoNotOptimize(data.wMax);
  }
}
BENCHMARK(BM_ComputeNumbersOnly)->ArgsProduct({{0, 1}, {0, 3}, {0, 2}})->ArgNames({"load", "section", "code"});

// The whole bar search for one member, every arrangement (filters off) or with
// the default filters (9.2.1 detailing, ρmin, one layer, two diameters); items
// per second are arrangements enumerated.
void BM_SuggestBars(benchmark::State& st) {
  crackcheck::FormState form;
  form.ComboBoxCode = 2;  // GB 50010-2010
  form.ComboBox1 = static_cast<int>(st.range(0));
  form.Edit2 = "250", form.Edit3 = "500", form.ComboBox2 = 3, form.ComboBox5 = 1, form.Edit8 = "150";
  const bool filters = st.range(1) != 0;
  int64_t candidates = 0;
  for (auto _ : st) {
    const auto result =
        crackcheck::SuggestBars(form, filters ? crackcheck::SuggestFilters{} : crackcheck::SuggestFilters::None(), 10);
    candidates += result.candidates;
    benchmark::DoNotOptimize(result.passing.data());
  }
  st.SetItemsProcessed(candidates);
}
BENCHMARK(BM_SuggestBars)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->ArgNames({"load", "filters"})->Unit(benchmark::kMillisecond);

// The window's search with every check on for a beam of the code in force
// (250 × 500, C30, HRB400, Mq 120 kN·m, 3Φ20 entered): the crack width, the
// deflection over 6 m and the capacity for Md 200 kN·m, the default filters;
// the window's goal is 50 ms. checks=0 is the same beam with the crack width
// alone.
void BM_SuggestBarsEveryCheck(benchmark::State& st) {
  std::vector<std::pair<std::string, std::string>> inputs = {
      {"code", "2024"}, {"b", "250"}, {"h", "500"}, {"as", "35"}, {"cover", "25"},
      {"concrete", "C30"}, {"steel", "HRB400"}, {"mk", "120"}, {"bars1", "3Φ20"}};
  if (st.range(0) != 0) {
    inputs.insert(inputs.end(), {{"deflection", "yes"}, {"length", "6000"}, {"capacity", "yes"}, {"md", "200"}});
  }
  std::vector<int> names;
  std::vector<std::string> values;
  for (const auto& [name, value] : inputs) {
    names.push_back(crackcheck::FindInput(name));
    values.push_back(value);
  }
  crackcheck::FormState form;
  crackcheck::ApplyInputs(form, names, values);
  int64_t checked = 0;
  for (auto _ : st) {
    const auto result = crackcheck::SuggestBars(form, crackcheck::SuggestFilters{}, 10);
    checked += result.checked;
    benchmark::DoNotOptimize(result.passing.data());
  }
  st.SetItemsProcessed(checked);
}
BENCHMARK(BM_SuggestBarsEveryCheck)->Arg(0)->Arg(1)->ArgName("checks")->Unit(benchmark::kMillisecond);

const std::vector<long double>& Values() {
  static const std::vector<long double> values = {0.2873L, 236.167L, 50000.5L, 1.54L, 0.01884L, 200000.0L,
                                                  -0.0001L, 90000000.0L, 28.571428571428573L, 1181.3L};
  return values;
}

void BM_FormatFixed(benchmark::State& st) {
  for (auto _ : st) {
    for (long double v : Values()) benchmark::DoNotOptimize(crackcheck::FormatFixed(v, 10, 3));
  }
  st.SetItemsProcessed(st.iterations() * Values().size());
}
BENCHMARK(BM_FormatFixed);

void BM_SnprintfFloor(benchmark::State& st) {
  char buffer[64];
  for (auto _ : st) {
    for (long double v : Values()) {
      std::snprintf(buffer, sizeof buffer, "%10.3Lf", v);
      benchmark::DoNotOptimize(buffer);
    }
  }
  st.SetItemsProcessed(st.iterations() * Values().size());
}
BENCHMARK(BM_SnprintfFloor);

}  // namespace

BENCHMARK_MAIN();
