// Batch scan throughput from JSON text: a "scan" command over 500 symbols x
// 2,000 bars with the condition close > Sma(50) and Rsi(14) < 70, ranked by
// Roc(20). Times each stage of the command (the syntax pass, reading "data"
// into records, stepping and evaluating, writing the reply) with one worker
// and with the whole pool, and the speed-up between the two.
//
// The machine may be shared: every figure is the best of several runs, and
// the two worker counts take turns so that both see the same neighbours.
// When the machine is busy, wall time cannot show what a second worker
// gives (the scheduler shares the cores between sessions, not threads), so
// each stage is also timed in CPU time: the caller's, and the rest of the
// process's (the workers'). A stage's "critical path" is the larger of the
// two, which is its wall time on otherwise idle cores.
#include <time.h>
#include <algorithm>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "feeds/documents.h"
#include "json/json.h"
#include "scan/engine.h"
#include "scan/spec.h"
#include "util/worker_pool.h"

using namespace tolvex::screener;

namespace {

constexpr int kSymbols = 500;
constexpr int kBars = 2000;
constexpr int kRuns = 7;

std::string command_document() {
  std::string out = "{\"cmd\":\"scan\",\"data\":{";
  char buf[160];
  for (int s = 0; s < kSymbols; ++s) {
    std::snprintf(buf, sizeof buf, "%s\"S%04d\":[", s ? "," : "", s);
    out += buf;
    double price = 50 + s % 97;
    for (int i = 0; i < kBars; ++i) {
      const double next = price * (1 + 0.01 * std::sin(i * 0.37 + s) + 0.002 * std::cos(i * 1.3));
      const double hi = std::max(price, next) * 1.004;
      const double lo = std::min(price, next) * 0.996;
      std::snprintf(buf, sizeof buf, "%s[%d,%.6f,%.6f,%.6f,%.6f,%d]", i ? "," : "",
                    1700000000 + i * 60, price, hi, lo, next, 1000 + (i * 37 + s) % 500);
      out += buf;
      price = next;
    }
    out += "]";
  }
  out += "}}";
  return out;
}

ScanSpec bench_spec() {
  ScanSpec spec;
  for (int s = 0; s < kSymbols; ++s) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "S%04d", s);
    spec.universe.push_back(buf);
  }
  spec.condition = Condition::all({
      Condition::cmp(Expr::price(PriceField::Close), CmpOp::Gt, Expr::indicator("Sma", {50})),
      Condition::cmp(Expr::indicator("Rsi", {14}), CmpOp::Lt, Expr::constant(70)),
  });
  spec.rank = RankSpec{Expr::indicator("Roc", {20}), true};
  spec.limit = 20;
  return spec;
}

double clock_seconds(clockid_t id) {
  timespec ts;
  clock_gettime(id, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// A moment on the three clocks.
struct Mark {
  double wall = clock_seconds(CLOCK_MONOTONIC);
  double caller = clock_seconds(CLOCK_THREAD_CPUTIME_ID);
  double process = clock_seconds(CLOCK_PROCESS_CPUTIME_ID);
};

struct Stage {
  double wall = 1e9;
  double path = 1e9;  // critical path in CPU time
  void add(const Mark& a, const Mark& b) {
    const double caller = b.caller - a.caller;
    const double workers = (b.process - a.process) - caller;
    wall = std::min(wall, b.wall - a.wall);
    path = std::min(path, std::max(caller, workers));
  }
};

struct Stages {
  Stage syntax, read, scan, write, total;
  std::size_t reply_bytes = 0;
};

// The "scan" command's path through the engine, stage by stage.
bool run_once(const std::string& text, const ScanSpec& spec, std::size_t workers, Stages& best) {
  const Mark t0;
  auto outline = tolvex::json::outline(text);
  if (!outline) return false;
  const tolvex::json::MemberSpan* m = outline->find("data");
  const Mark t1;
  auto data = read_scan_data(*outline, *m, workers);
  const Mark t2;
  if (!data) {
    std::printf("read failed: %s\n", data.error().display().c_str());
    return false;
  }
  auto result = run_scan(spec, *data, {workers});
  const Mark t3;
  if (!result) {
    std::printf("scan failed: %s\n", result.error().display().c_str());
    return false;
  }
  const std::string reply = write_result(*result);
  const Mark t4;
  const Mark* marks[] = {&t0, &t1, &t2, &t3, &t4};
  Stage* stages[] = {&best.syntax, &best.read, &best.scan, &best.write};
  double path = 0;
  for (int k = 0; k < 4; ++k) {
    Stage run;
    run.add(*marks[k], *marks[k + 1]);
    stages[k]->add(*marks[k], *marks[k + 1]);
    path += run.path;
  }
  best.total.wall = std::min(best.total.wall, t4.wall - t0.wall);
  best.total.path = std::min(best.total.path, path);
  best.reply_bytes = reply.size();
  return true;
}

}  // namespace

int main() {
  const std::string text = command_document();
  const ScanSpec spec = bench_spec();
  const std::size_t pool = WorkerPool::instance().size();
  std::printf("command document: %.1f MB, %d symbols x %d bars, best of %d runs\n",
              text.size() / 1e6, kSymbols, kBars, kRuns);

  Stages one, all;
  for (int run = 0; run < kRuns; ++run) {
    if (!run_once(text, spec, 1, one) || !run_once(text, spec, pool, all)) return 1;
  }
  const double updates = double(kSymbols) * kBars;
  for (const auto& [workers, s] : {std::pair{std::size_t{1}, one}, std::pair{pool, all}}) {
    std::printf(
        "workers %zu: wall %.3f s (syntax %.3f, read %.3f, scan %.3f, write %.4f), %.2f M bars/s\n",
        workers, s.total.wall, s.syntax.wall, s.read.wall, s.scan.wall, s.write.wall,
        updates / s.total.wall / 1e6);
    std::printf(
        "           critical path %.3f s (syntax %.3f, read %.3f, scan %.3f, write %.4f), reply "
        "%zu "
        "bytes\n",
        s.total.path, s.syntax.path, s.read.path, s.scan.path, s.write.path, s.reply_bytes);
  }
  const double wall = one.total.wall / all.total.wall;
  const double path = one.total.path / all.total.path;
  std::printf(
      "speed-up on %zu workers: wall %.2fx (efficiency %.0f%%), critical path %.2fx (%.0f%%)\n",
      pool, wall, 100 * wall / double(pool), path, 100 * path / double(pool));
  return 0;
}
