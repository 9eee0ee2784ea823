// SPDX-License-Identifier: MIT
// A project of 100 members in the window: its file read, every member
// computed for its mark, and the file written again. See docs/performance.md.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_members.h"
#include "presenter/project_members.h"

namespace {

using namespace crackcheck;

// The file of `count` members of every load case, section type and edition.
std::string ProjectText(int count) {
  const std::vector<FormState> members = bench::Members(count);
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
