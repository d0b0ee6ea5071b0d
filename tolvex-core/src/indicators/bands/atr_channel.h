// Bands at m times Wilder's average true range around an average of the
// close: the shape Keltner (exponential) and STARC (simple) share. Both
// stages see every validated bar, so each fills on its own schedule.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/atr_stage.h"
#include "records.h"

namespace tolvex {

// `Middle` is a stage of the close with `push(double)` and `period()`.
template <class Derived, class Middle>
class AtrChannel : public BarDriven<Derived, MultiOutputEvaluator> {
 public:
  std::optional<double> push(const Candle& bar) {
    auto middle = middle_.push(bar.close);
    auto atr = atr_.push(bar);
    if (!middle || !atr) return std::nullopt;
    double width = m_ * *atr;
    return this->publish(
        {{"upper", *middle + width}, {"middle", *middle}, {"lower", *middle - width}});
  }
  std::size_t warmup() const override { return std::max(middle_.period(), atr_.period()); }

 protected:
  AtrChannel(std::size_t middle, std::size_t atr, double m) : middle_(middle), atr_(atr), m_(m) {}

 private:
  Middle middle_;
  AtrStage atr_;
  double m_;
};

}  // namespace tolvex
