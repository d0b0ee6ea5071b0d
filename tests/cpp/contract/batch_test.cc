// The batch path and the two builds of the hot loops, checked over every
// registry row: `update_batch` over runs of any length gives, bit for bit,
// the values and outputs of one `update` per step, in the portable build and
// in the hardware fused multiply-add build alike, and never allocates once
// warm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contract/allocation_probe.h"
#include "contract/market_fixture.h"
#include "fma_path.h"
#include "registry.h"

namespace tolvex {
namespace {

using test::all_rows;
using test::Fixture;
using test::Step;

// What a run of steps gave: per step whether there was a value and its
// bits, and the outputs at the steps where a batch ends.
struct Trace {
  std::vector<bool> present;
  std::vector<std::uint64_t> bits;
  std::vector<std::vector<std::uint64_t>> outputs;  // one list per batch end
};

std::uint64_t bits_of(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

std::vector<std::uint64_t> outputs_of(const IndicatorEvaluator& ev) {
  std::vector<std::uint64_t> out;
  for (const NamedOutput& o : ev.fields()) out.push_back(bits_of(o.value));
  return out;
}

// Lengths of the batches a series is cut into, cycled: single steps, short
// runs and one long enough to cover a warm-up inside one batch.
constexpr std::size_t kCuts[] = {1, 2, 3, 5, 13, 100, 1, 250};

bool is_cut(std::size_t i) {
  std::size_t end = 0;
  for (std::size_t k = 0; end <= i; ++k) {
    end += kCuts[k % std::size(kCuts)];
    if (end == i + 1) return true;
  }
  return false;
}

Trace streamed(IndicatorEvaluator& ev, const std::vector<IndicatorInput>& in) {
  Trace t;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const std::optional<double> v = ev.update(in[i]);
    t.present.push_back(v.has_value());
    t.bits.push_back(v ? bits_of(*v) : bits_of(std::nan("")));
    if (is_cut(i) || i + 1 == in.size()) t.outputs.push_back(outputs_of(ev));
  }
  return t;
}

Trace batched(IndicatorEvaluator& ev, const std::vector<IndicatorInput>& in) {
  Trace t;
  std::vector<double> values(in.size());
  std::unique_ptr<bool[]> present(new bool[in.size()]);
  std::span<const IndicatorInput> all(in);
  std::size_t at = 0;
  for (std::size_t k = 0; at < in.size(); ++k) {
    const std::size_t n = std::min(kCuts[k % std::size(kCuts)], in.size() - at);
    ev.update_batch(all.subspan(at, n), std::span(values).subspan(at, n),
                    std::span(present.get() + at, n));
    at += n;
    t.outputs.push_back(outputs_of(ev));
  }
  for (std::size_t i = 0; i < in.size(); ++i) {
    t.present.push_back(present[i]);
    // A step without a value is written as NaN.
    EXPECT_TRUE(present[i] || std::isnan(values[i])) << "step " << i;
    t.bits.push_back(present[i] ? bits_of(values[i]) : bits_of(std::nan("")));
  }
  return t;
}

// Restores the build the process started with.
class FmaBuild {
 public:
  explicit FmaBuild(bool hardware) : before_(hardware_fma()) { use_hardware_fma(hardware); }
  ~FmaBuild() { use_hardware_fma(before_); }

 private:
  bool before_;
};

class Batch : public ::testing::TestWithParam<const IndicatorRow*> {
 protected:
  const IndicatorRow& row() const { return *GetParam(); }

  IndicatorBox build() const {
    BuildResult built = build_from_row(row(), row().typical.span());
    if (!built) {
      ADD_FAILURE() << "typical parameters rejected: " << to_string(built.error());
      return nullptr;
    }
    return std::move(built).value();
  }

  // A walk long enough to warm up and run on, where some steps lack their
  // side feeds and some carry a bar no type can use, so that steps without
  // a value fall inside batches too.
  std::vector<Step> steps(std::size_t warmup) {
    std::vector<Step> s = fixture_.moving(std::max<std::size_t>(3 * warmup + 200, 600));
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (i % 17 == 5) s[i].reference = s[i].deriv = s[i].books = s[i].sections = false;
      if (i % 23 == 11) s[i].bar.high = s[i].bar.low - 1;
      if (i % 29 == 3) s[i].bar.close = std::nan("");
    }
    return s;
  }

  std::vector<IndicatorInput> inputs(const std::vector<Step>& s) const {
    std::vector<IndicatorInput> in;
    for (const Step& step : s) in.push_back(fixture_.input(step));
    return in;
  }

  Fixture fixture_;
};

void expect_same(const Trace& want, const Trace& got, const char* what) {
  ASSERT_EQ(want.present.size(), got.present.size());
  for (std::size_t i = 0; i < want.present.size(); ++i)
    ASSERT_TRUE(want.present[i] == got.present[i] && want.bits[i] == got.bits[i])
        << what << ": step " << i;
  ASSERT_EQ(want.outputs.size(), got.outputs.size()) << what;
  for (std::size_t k = 0; k < want.outputs.size(); ++k)
    ASSERT_EQ(want.outputs[k], got.outputs[k]) << what << ": outputs at the end of batch " << k;
}

TEST_P(Batch, EveryPathGivesTheStreamedBits) {
  IndicatorBox probe = build();
  ASSERT_TRUE(probe);
  const std::vector<Step> s = steps(probe->warmup());
  const std::vector<IndicatorInput> in = inputs(s);
  Trace want;
  {
    FmaBuild portable(false);
    IndicatorBox ev = build();
    want = streamed(*ev, in);
    ev = build();
    expect_same(want, batched(*ev, in), "portable batch");
  }
  ASSERT_TRUE(std::count(want.present.begin(), want.present.end(), true) > 0);
  if (!processor_has_fma()) GTEST_SKIP() << "no fused multiply-add on this processor";
  FmaBuild hardware(true);
  ASSERT_TRUE(hardware_fma());
  IndicatorBox ev = build();
  expect_same(want, streamed(*ev, in), "hardware stream");
  ev = build();
  expect_same(want, batched(*ev, in), "hardware batch");
}

TEST_P(Batch, NeverAllocatesOnceWarm) {
  IndicatorBox ev = build();
  ASSERT_TRUE(ev);
  const std::vector<Step> s = steps(ev->warmup());
  const std::vector<IndicatorInput> in = inputs(s);
  std::vector<double> values(in.size());
  std::unique_ptr<bool[]> present(new bool[in.size()]);
  const std::size_t warm = in.size() / 2;
  ev->update_batch(std::span(in).first(warm), values, std::span(present.get(), in.size()));
  test::AllocationProbe probe;
  ev->update_batch(std::span(in).subspan(warm), std::span(values).subspan(warm),
                   std::span(present.get() + warm, in.size() - warm));
  EXPECT_EQ(probe.calls(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, Batch, ::testing::ValuesIn(all_rows()),
                         [](const ::testing::TestParamInfo<const IndicatorRow*>& info) {
                           return std::string(info.param->name);
                         });

}  // namespace
}  // namespace tolvex
