// Which build of the hot loops runs: the types' stage code is compiled twice
// on x86-64, once for the baseline target, where every std::fma is a call
// into the maths library, and once with the fused multiply-add instruction
// enabled, taken when the processor has it. A fused multiply-add rounds once
// whichever way it is computed, and the build never contracts a * b + c on
// its own (-ffp-contract=off), so both builds give the same bits.
//
// On arm64 the instruction is part of the base architecture, and a build
// that already targets it (-mfma, -march=native) has nothing to choose:
// there TOLVEX_FMA_DISPATCH is 0 and only one build exists.
#pragma once

#include <atomic>

#if defined(__x86_64__) && !defined(__FMA__) && (defined(__GNUC__) || defined(__clang__))
#define TOLVEX_FMA_DISPATCH 1
// Marks a function whose body, with everything inlined into it, is the
// hardware fused multiply-add build.
#define TOLVEX_FMA_TARGET __attribute__((target("fma")))
#else
#define TOLVEX_FMA_DISPATCH 0
#define TOLVEX_FMA_TARGET
#endif

namespace tolvex {

namespace detail {
// Set once when the library loads; read on every update. Before it is set
// it reads false, the portable build, which gives the same results.
extern std::atomic<bool> g_hardware_fma;
}  // namespace detail

// True when the hot loops take their hardware fused multiply-add build.
inline bool hardware_fma() {
  return TOLVEX_FMA_DISPATCH && detail::g_hardware_fma.load(std::memory_order_relaxed);
}

// True when this processor can run the hardware build.
bool processor_has_fma();

// Lets a test run the portable build on a processor that has the
// instruction, and switch back. Asking for the hardware build where the
// processor lacks it keeps the portable one. Returns the build now in use
// (true: hardware). Not for use while other threads step evaluators.
bool use_hardware_fma(bool wanted);

}  // namespace tolvex
