/*
 * Replaces the ordinary global new and delete with malloc and free and counts the allocations;
 * frees never lower the count.
 */
#include "bench/counting_allocator.h"

#include <cstdlib>
#include <new>

namespace {
// One thread runs the program; nothing in it calls malloc itself.
long g_allocations = 0;
}  // namespace

namespace trevo::bench {
long AllocationsSoFar() {
  return g_allocations;
}
}  // namespace trevo::bench

void* operator new(std::size_t size) {
  ++g_allocations;
  // malloc(0) may return null, which would look like a failure here, so an empty request asks for
  // one byte.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  // Counted once, by the operator it forwards to.
  return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++g_allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}
