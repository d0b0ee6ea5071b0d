// The allocation behind the tests' replacements of operator new: a block
// from malloc, or from aligned_alloc for the over-aligned forms; both are
// released with free.
#pragma once

#include <cstddef>
#include <cstdlib>

inline void* raw_heap_allocate(std::size_t size, std::size_t align) {
  if (size == 0) size = 1;
  if (align <= alignof(std::max_align_t)) return std::malloc(size);
  // aligned_alloc wants a size that is a multiple of the alignment.
  return std::aligned_alloc(align, (size + align - 1) / align * align);
}
