// SPDX-License-Identifier: MIT
// A project of 100 members in the window: its file read, every member
// computed for its mark, and the file written again. See docs/performance.md.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "design/form_items.h"
#include "presenter/project_members.h"

namespace {

using namespace crackcheck;

// Members of every load case, section type and clause edition, with bars.
std::string ProjectText(int count) {
  std::vector<FormState> members;
  for (int i = 0; i < count; ++i) {
    FormState state;
    state.Edit10 = "L" + std::to_string(i + 1);
    state.ComboBox1 = i % 4;
    state.ComboBox4 = (i / 4) % 4;
    state.ComboBoxCode = i % 3;
    state.Edit3 = std::to_string(400 + 50 * (i % 5));
    SelectBarItem(state, 0, 1 + 14 * 2 + 7);  // 3Φ20
    members.push_back(state);
  }
  ProjectInfo project;
  project.project = "某办公楼";
  return ProjectFileText(project, members);
}

void BM_OpenProject(benchmark::State& s) {
  const std::string text = ProjectText(static_cast<int>(s.range(0)));
  for (auto _ : s) benchmark::DoNotOptimize(ProjectMembers(ParseProjectFile("p.json", text)).Count());
}
BENCHMARK(BM_OpenProject)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_ComputeProject(benchmark::State& s) {
  ProjectMembers project(ParseProjectFile("p.json", ProjectText(static_cast<int>(s.range(0)))));
  for (auto _ : s) benchmark::DoNotOptimize(project.ComputeAll().size());
}
BENCHMARK(BM_ComputeProject)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_SaveProject(benchmark::State& s) {
  const ProjectMembers project(ParseProjectFile("p.json", ProjectText(static_cast<int>(s.range(0)))));
  for (auto _ : s) benchmark::DoNotOptimize(project.FileText().size());
}
BENCHMARK(BM_SaveProject)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
