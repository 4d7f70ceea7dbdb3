#pragma once
// Counts the heap allocations made through the global operator new (which this library replaces in the
// program that links it) while counting is on. Benchmarks and the steady-frame test link it.

namespace lvalloc {

// Starts counting from zero.
void startCountingAllocations();
// Stops counting and returns the allocations since the start.
unsigned long stopCountingAllocations();
// Bytes asked for by the allocations of the last count (its total, not what is still held).
unsigned long long countedBytes();
// Of the blocks allocated during the last count, the heap (as the allocator sized the blocks) not freed
// by its end: what the counted work left behind.
long long heldBytes();

}  // namespace lvalloc
