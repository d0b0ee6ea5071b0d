#include "fma_path.h"

namespace tolvex {

bool processor_has_fma() {
#if TOLVEX_FMA_DISPATCH
  // The compiler's probe also checks that the system saves the AVX state
  // the instruction's registers belong to.
  __builtin_cpu_init();
  return __builtin_cpu_supports("fma") && __builtin_cpu_supports("avx");
#else
  return false;
#endif
}

namespace detail {
std::atomic<bool> g_hardware_fma{processor_has_fma()};
}  // namespace detail

bool use_hardware_fma(bool wanted) {
  const bool on = wanted && processor_has_fma();
  detail::g_hardware_fma.store(on, std::memory_order_relaxed);
  return on;
}

}  // namespace tolvex
