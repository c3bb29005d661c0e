/*
 * Forwards allocation to the C heap and reports memory in DOS terms, as 16-byte paragraphs and a
 * chain of two blocks. The figures come from the host, but values set through memory() take the
 * place of the free size and the heap state.
 */
#include "platform/memory.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
// A refused request is the program's to report, not the sanitizer's.
extern "C" const char* __asan_default_options() {
  return "allocator_may_return_null=1";
}
#endif

namespace orv::platform {
namespace {

// Ample for taking the terminal and drawing a screen. Its pages are never touched, so cost nothing.
constexpr std::size_t kReserveSize = 4 * 1024 * 1024;
void* reserve = std::malloc(kReserveSize);

constinit Memory this_memory;

}  // namespace

void* take_memory(std::size_t size) {
  return std::malloc(size);
}

void* take_zeroed_memory(std::size_t count, std::size_t size) {
  return std::calloc(count, size);
}

void release_memory(void* block) {
  std::free(block);
}

void give_back_free_memory() {
  ++this_memory.give_backs;
}

void release_memory_reserve() {
  // Leaves null behind, so a second call frees nothing.
  std::free(std::exchange(reserve, nullptr));
}

std::size_t largest_free_paragraphs() {
  // sysconf gives -1 on failure, which counts as no free pages. With 1000 free pages of 4096 bytes
  // the result is 4096000 / 16 = 256000 paragraphs.
  const long free_bytes = std::max(::sysconf(_SC_AVPHYS_PAGES), 0L) * ::sysconf(_SC_PAGESIZE);
  return this_memory.pretended_free_paragraphs.value_or(free_bytes / kParagraphSize);
}

HeapWalk walk_heap() {
  const auto totals = ::mallinfo2();
  return {this_memory.pretended_heap_state, totals.arena + totals.hblkhd};
}

std::vector<MemoryBlock> memory_blocks() {
  constexpr std::size_t kFirstSegment = 0x1000;
  const MemoryBlock program{.segment = kFirstSegment,
                            .paragraphs = walk_heap().size / kParagraphSize,
                            .owner = kFirstSegment + 1,
                            .owners_path = program_invocation_short_name};
  // The extra 1 skips the program block's control paragraph: with 0x200 paragraphs at 0x1000, the
  // free block starts at 0x1201.
  return {program,
          {.segment = program.segment + program.paragraphs + 1,
           .paragraphs = largest_free_paragraphs()}};
}

Memory& memory() {
  return this_memory;
}

}  // namespace orv::platform
