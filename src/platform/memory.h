#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The run-time heap and the machine's memory. All but memory_blocks work before main, and take
// nothing from the heap themselves.
namespace orv::platform {

inline constexpr std::size_t kParagraphSize = 16;

// Both give a null pointer when the request is refused.
void* take_memory(std::size_t size);
void* take_zeroed_memory(std::size_t count, std::size_t size);
void release_memory(void* block);

// The host's heap hands large blocks and its free end back by itself, so this only counts the call.
void give_back_free_memory();

// Frees what was set aside at the start, so that a program out of memory can still say so.
void release_memory_reserve();

std::size_t largest_free_paragraphs();

enum class HeapState { Sound, BadBegin, BadNode, BadPointer };

struct HeapWalk {
  // The host's heap stops the program itself when it meets damage, and so always reads as sound.
  HeapState state;
  std::size_t size;  // Of all entries, used and free, in bytes.
};

HeapWalk walk_heap();

// A DOS memory block. Processes are named by their segments.
struct MemoryBlock {
  static constexpr std::size_t kNoOwner = 0;
  static constexpr std::size_t kOwnedByDos = 8;

  std::size_t segment = 0;  // Of its control paragraph, which the data follows.
  std::size_t paragraphs = 0;
  std::size_t owner = kNoOwner;
  std::size_t owners_environment = 0;
  std::size_t owners_parent = 0;
  std::optional<std::string> owners_path{};
};

// In chain order: a block as large as this program's heap, and the free memory.
std::vector<MemoryBlock> memory_blocks();

// What the memory has been asked to do, and how tests make it misbehave.
struct Memory {
  std::uint64_t give_backs = 0;
  std::optional<std::size_t> pretended_free_paragraphs;
  HeapState pretended_heap_state = HeapState::Sound;
};

// Not a part of the Machine, which itself lives on the heap.
Memory& memory();

}  // namespace orv::platform
