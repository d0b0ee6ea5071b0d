// Least-squares normal equations of the regression types, accumulated row by
// row in the given order and solved by Gaussian elimination without row
// exchanges. Storage is sized once, when the owner's ring fills; solving
// works in place, so an update allocates nothing.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace tolvex {

// A pivot of smaller magnitude than this means the system is singular.
inline constexpr double kSingularPivot = 1e-12;

class NormalEquations {
 public:
  // m unknowns and `rhs` right-hand sides; allocates the storage.
  void size(std::size_t m, std::size_t rhs) {
    m_ = m;
    rhs_ = rhs;
    a_.assign(m * m, 0.0);
    b_.assign(m * rhs, 0.0);
  }
  bool sized() const { return m_ != 0; }
  std::size_t unknowns() const { return m_; }

  // Starts a new accumulation from 0.
  void clear();
  // Adds row r (m regressors) with the values of the right-hand sides for
  // that row, one per side: A += r r', b_k += r * values[k].
  void add_row(std::span<const double> r, std::span<const double> values);
  // Copies the leading block of `from` (before it is solved): the equations
  // of a fit on the first unknowns() regressors of its rows, accumulated in
  // the same order and so bit for bit the same.
  void take_leading(const NormalEquations& from);
  // Sets the right-hand side k to the unit vector of position i.
  void set_unit_side(std::size_t k, std::size_t i);

  // Solves in place; false when a pivot is below kSingularPivot in
  // magnitude (or not a number).
  bool solve();
  // Component i of the solution for right-hand side `side`.
  double solution(std::size_t side, std::size_t i) const { return b_[i * rhs_ + side]; }

 private:
  std::size_t m_ = 0;
  std::size_t rhs_ = 0;
  std::vector<double> a_;  // row-major m x m
  std::vector<double> b_;  // row-major m x rhs
};

}  // namespace tolvex
