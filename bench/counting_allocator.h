#pragma once
// The heap allocations of a benchmark program: it links counting_allocator.cpp, whose global
// operator new counts every call.
namespace trevo::bench {

long AllocationsSoFar();

}  // namespace trevo::bench
