// Hasbrouck's information share of the close against the reference: a
// vector error-correction model of the two series' changes, fitted by least
// squares over the last n observations, and the midpoint of the close's
// share under both Cholesky orderings of the residual covariance.
// Recomputed from the ring on every step (linear in n).
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "indicators/common/period_rules.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class HasbrouckInformationShare final : public PairDriven<HasbrouckInformationShare> {
 public:
  static Result<HasbrouckInformationShare, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 6, "information share needs period >= 6"));
    return HasbrouckInformationShare(n);
  }

  std::optional<double> push(double x, double y);
  std::size_t warmup() const override { return ring_.capacity() + 2; }

  // One observation: this step's changes, the previous step's x - y and
  // the previous step's changes.
  struct Observation {
    double dx;
    double dy;
    double z;
    double dx_prev;
    double dy_prev;
  };

 private:
  explicit HasbrouckInformationShare(std::size_t n) : ring_(n) {}
  double share() const;

  FifoWindow<Observation> ring_;
  int primed_ = 0;  // pairs seen, up to 2
  double x_ = 0.0;
  double y_ = 0.0;
  double dx_ = 0.0;
  double dy_ = 0.0;
};

using Vector4 = std::array<double, 4>;
using Matrix4 = std::array<Vector4, 4>;

// Solves a x = b by Gaussian elimination with partial pivoting (among equal
// magnitudes the later row), or nothing when a pivot is below 1e-12 in
// magnitude.
std::optional<Vector4> solve_pivoting(const Matrix4& a, const Vector4& b);

}  // namespace tolvex
