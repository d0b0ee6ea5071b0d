/*
 * Accumulates A = sum r r' (upper triangle only) and b = sum r v' in flat row-major storage.
 * solve() mirrors the triangle, eliminates forward without row exchanges and back-substitutes,
 * leaving the solution in b_. Callers size(), then clear() and add_row() before solve(). solve()
 * overwrites A and b, so another solve needs a fresh accumulation.
 */
#include "indicators/pairs/normal_equations.h"

#include <cmath>

namespace tolvex {

void NormalEquations::clear() {
  for (double& a : a_) a = 0.0;
  for (double& b : b_) b = 0.0;
}

void NormalEquations::add_row(std::span<const double> r, std::span<const double> values) {
  for (std::size_t i = 0; i < m_; ++i) {
    double* row = a_.data() + i * m_;
    const double ri = r[i];
    // The upper triangle only: solve() mirrors it (r_i r_j = r_j r_i).
    for (std::size_t j = i; j < m_; ++j) row[j] += ri * r[j];
    for (std::size_t k = 0; k < rhs_; ++k) b_[i * rhs_ + k] += ri * values[k];
  }
}

void NormalEquations::take_leading(const NormalEquations& from) {
  for (std::size_t i = 0; i < m_; ++i) {
    // Reads with from's stride: entry (i, j) for i, j < m_ sums the same r_i r_j products over the
    // same rows, so m_ must not exceed from.m_.
    for (std::size_t j = i; j < m_; ++j) a_[i * m_ + j] = from.a_[i * from.m_ + j];
    for (std::size_t k = 0; k < rhs_; ++k) b_[i * rhs_ + k] = from.b_[i * from.rhs_ + k];
  }
}

// After solve(), side k holds column i of the inverse of A.
void NormalEquations::set_unit_side(std::size_t k, std::size_t i) {
  for (std::size_t j = 0; j < m_; ++j) b_[j * rhs_ + k] = j == i ? 1.0 : 0.0;
}

bool NormalEquations::solve() {
  double* a = a_.data();
  double* b = b_.data();
  for (std::size_t i = 1; i < m_; ++i)
    for (std::size_t j = 0; j < i; ++j) a[i * m_ + j] = a[j * m_ + i];
  for (std::size_t k = 0; k < m_; ++k) {
    const double pivot = a[k * m_ + k];
    // A NaN pivot fails this test as well.
    if (!(std::fabs(pivot) >= kSingularPivot)) return false;
    for (std::size_t i = k + 1; i < m_; ++i) {
      const double f = a[i * m_ + k] / pivot;
      for (std::size_t j = k + 1; j < m_; ++j) a[i * m_ + j] -= f * a[k * m_ + j];
      a[i * m_ + k] = 0.0;
      for (std::size_t s = 0; s < rhs_; ++s) b[i * rhs_ + s] -= f * b[k * rhs_ + s];
    }
  }
  // Bottom row first, so each b[j] with j > i already holds its solved component when row i reads
  // it.
  for (std::size_t i = m_; i-- > 0;) {
    for (std::size_t s = 0; s < rhs_; ++s) {
      double sum = b[i * rhs_ + s];
      for (std::size_t j = i + 1; j < m_; ++j) sum -= a[i * m_ + j] * b[j * rhs_ + s];
      b[i * rhs_ + s] = sum / a[i * m_ + i];
    }
  }
  return true;
}

}  // namespace tolvex
