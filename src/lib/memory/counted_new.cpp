// Routes operator new and delete through the counted heap. This file is no part of the library:
// each program links it itself. Every form is here, since a sanitizer brings its own of any that is
// left out, and the two kinds don't mix.

#include <new>

#include "lib/memory/heap.h"

void* operator new(std::size_t size) {
  return orv::alloc_counted(size);
}

void* operator new[](std::size_t size) {
  return orv::alloc_counted(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return orv::alloc_counted(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return orv::alloc_counted(size);
}

void operator delete(void* block) noexcept {
  orv::free_counted(block);
}

void operator delete[](void* block) noexcept {
  orv::free_counted(block);
}

void operator delete(void* block, std::size_t) noexcept {
  orv::free_counted(block);
}

void operator delete[](void* block, std::size_t) noexcept {
  orv::free_counted(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
  orv::free_counted(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
  orv::free_counted(block);
}
