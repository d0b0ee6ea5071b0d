// Batch scan throughput from JSON text: a "scan" command over 500 symbols x
// 2,000 bars with the condition close > Sma(50) and Rsi(14) < 70, ranked by
// Roc(20). Times each stage of the command (the syntax pass, reading "data"
// into records, stepping and evaluating, writing the reply) with one worker
// and with the whole pool, and the speed-up between the two.
//
// The machine may be shared: every figure is the best of several runs, and
// the two worker counts take turns so that both see the same neighbours.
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

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

struct Stages {
  double syntax = 1e9, read = 1e9, scan = 1e9, write = 1e9, total = 1e9;
  std::size_t reply_bytes = 0;
};

// The "scan" command's path through the engine, stage by stage.
bool run_once(const std::string& text, const ScanSpec& spec, std::size_t workers, Stages& best) {
  const auto t0 = Clock::now();
  auto outline = tolvex::json::outline(text);
  if (!outline) return false;
  const tolvex::json::MemberSpan* m = outline->find("data");
  const auto t1 = Clock::now();
  auto data = read_scan_data(std::string_view(text).substr(m->begin, m->end - m->begin));
  const auto t2 = Clock::now();
  if (!data) {
    std::printf("read failed: %s\n", data.error().display().c_str());
    return false;
  }
  auto result = run_scan(spec, *data, {workers});
  const auto t3 = Clock::now();
  if (!result) {
    std::printf("scan failed: %s\n", result.error().display().c_str());
    return false;
  }
  const std::string reply = write_result(*result);
  const auto t4 = Clock::now();
  best.syntax = std::min(best.syntax, seconds(t0, t1));
  best.read = std::min(best.read, seconds(t1, t2));
  best.scan = std::min(best.scan, seconds(t2, t3));
  best.write = std::min(best.write, seconds(t3, t4));
  best.total = std::min(best.total, seconds(t0, t4));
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
        "workers %zu: total %.3f s (syntax %.3f, read %.3f, scan %.3f, write %.4f), %.2f M "
        "bars/s, reply %zu bytes\n",
        workers, s.total, s.syntax, s.read, s.scan, s.write, updates / s.total / 1e6,
        s.reply_bytes);
  }
  const double speedup = one.total / all.total;
  std::printf("speed-up on %zu workers: %.2fx (efficiency %.0f%%)\n", pool, speedup,
              100 * speedup / double(pool));
  return 0;
}
