#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/memory.h"

// The counted heap. The programs' operator new and delete come here, so standard containers are
// counted too. No request is ever seen to fail: the fatal screen ends the program instead.
namespace orv {

struct HeapCounters {
  std::uint64_t allocations = 0;
  std::uint64_t frees = 0;
  // The largest that check_heap has seen, in bytes.
  std::size_t largest_heap_size = 0;
  std::size_t largest_free_block = 0;
};

// They count from before main, and are never reset.
const HeapCounters& heap_counters();

// Whether check_heap runs after the operation.
enum class HeapCheck { No, Yes };

// Free heap is given back before every fiftieth request and every one above 1024 bytes.
[[nodiscard]] void* alloc_counted(std::size_t size, HeapCheck check = HeapCheck::No);
[[nodiscard]] void* alloc_zeroed_counted(std::size_t count, std::size_t size,
                                         HeapCheck check = HeapCheck::No);
void free_counted(void* block, HeapCheck check = HeapCheck::No);

// The dBASE layer's hooks.
[[nodiscard]] void* dbf_alloc(std::size_t size);
void dbf_free(void* block);

// Costs next to nothing, so long runs call it freely between their steps.
void give_back_free_heap();

// Of the system's memory, in 16-byte paragraphs. Tests set it through platform::memory().
using platform::largest_free_paragraphs;

// Ends the program with exit code -1, after a line on standard error, when the heap is damaged.
void check_heap();

// Shows the fatal screen, waits for a key and ends the program with exit code 0.
[[noreturn]] void fatal_out_of_memory();

}  // namespace orv
