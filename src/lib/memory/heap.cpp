/*
 * Counts heap requests and releases on their way to the platform's memory functions. A request is
 * counted first, which may give free heap back, then taken, then passed through granted, where
 * null ends the program and a wanted check runs. The counters are shared by these paths, and
 * check_heap adds the peaks to them.
 */
#include "lib/memory/heap.h"

#include <algorithm>
#include <cstdio>

#include "platform/machine.h"

namespace orv {
namespace {

constexpr std::size_t kLargestSmallRequest = 1024;
constexpr std::uint64_t kRequestsBetweenGiveBacks = 50;
constexpr int kDamagedHeapExitCode = -1;

// Not in the LibraryState, which itself takes from the heap.
constinit HeapCounters counters;

void count_request(std::size_t size) {
  ++counters.allocations;
  // The count is already raised here, so requests 50, 100 and 150 give heap back; by size, 1025
  // bytes do and 1024 don't.
  if (size > kLargestSmallRequest || counters.allocations % kRequestsBetweenGiveBacks == 0) {
    give_back_free_heap();
  }
}

void* granted(void* block, HeapCheck check) {
  if (block == nullptr) fatal_out_of_memory();
  if (check == HeapCheck::Yes) check_heap();
  return block;
}

[[noreturn]] void end_with_damaged_heap(const char* complaint) {
  platform::machine().console.terminal().release();
  std::fprintf(stderr, "%s\n", complaint);
  platform::exit_program(kDamagedHeapExitCode);
}

}  // namespace

const HeapCounters& heap_counters() {
  return counters;
}

void* alloc_counted(std::size_t size, HeapCheck check) {
  count_request(size);
  return granted(platform::take_memory(size), check);
}

// A request of 256 by 256 bytes has the product 65,536, whose low word is 0, so it counts as
// small. The platform still gets both full factors.
void* alloc_zeroed_counted(std::size_t count, std::size_t size, HeapCheck check) {
  // Only the low word of the product decides whether free heap is given back first.
  count_request(static_cast<std::uint16_t>(count * size));
  return granted(platform::take_zeroed_memory(count, size), check);
}

void free_counted(void* block, HeapCheck check) {
  // Rises for a null block too.
  ++counters.frees;
  platform::release_memory(block);
  if (check == HeapCheck::Yes) check_heap();
}

void* dbf_alloc(std::size_t size) {
  return alloc_counted(size);
}

void dbf_free(void* block) {
  free_counted(block);
}

void give_back_free_heap() {
  platform::give_back_free_memory();
}

void check_heap() {
  const std::size_t free_block = largest_free_paragraphs() * platform::kParagraphSize;
  counters.largest_free_block = std::max(counters.largest_free_block, free_block);
  const platform::HeapWalk walk = platform::walk_heap();
  counters.largest_heap_size = std::max(counters.largest_heap_size, walk.size);

  using enum platform::HeapState;
  // The damaged cases need no break, since end_with_damaged_heap never returns.
  switch (walk.state) {
    case Sound: return;
    case BadPointer: end_with_damaged_heap("BAD POINTER FOUND IN HEAP");
    case BadNode: end_with_damaged_heap("HEAP WAS FOUND TO BE DAMAGED");
    case BadBegin: end_with_damaged_heap("HEAP HEADER WAS FOUND TO BE INVALID");
  }
}

}  // namespace orv
