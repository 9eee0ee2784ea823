// SPDX-License-Identifier: MIT
// The calculation book of many members: the summary (every member computed
// without text), then the whole book as Word and as PDF into a sink that only
// counts the bytes, so that the disk stays out of the figure. See
// docs/performance.md.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_members.h"
#include "book/book_docx.h"
#include "book/calc_book.h"
#include "book/report_pdf.h"

namespace {

using namespace crackcheck;

using bench::Members;

ProjectInfo Project() {
  ProjectInfo project;
  project.project = "某办公楼";
  project.designer = "张三";
  return project;
}

void BM_BookSummary(benchmark::State& state) {
  const std::vector<FormState> members = Members(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CalcBook book(Project(), members);
    benchmark::DoNotOptimize(book.Summary().size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <void (*Write)(const CalcBook&, const ByteSink&)>
void BM_Book(benchmark::State& state) {
  const CalcBook book(Project(), Members(static_cast<int>(state.range(0))));
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    Write(book, [&bytes](const char*, size_t size) { bytes += size; });
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_BookSummary)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Book, WriteBookDocx)->Name("BM_BookDocx")->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Book, WriteBookPdf)->Name("BM_BookPdf")->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
