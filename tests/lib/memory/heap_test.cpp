/*
 * Checks the counted heap: what adds to its counters, when free heap is given back, how a refused
 * request ends the program and what the memory report prints. The counters run on through the
 * whole process, so tests compare differences or move the count to where they need it. Free memory
 * and heap damage are not real here but set through platform::memory(). Requests that must end the
 * program run inside run_to_end, or in a child process where memory is truly used up.
 */
#include "lib/memory/heap.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <forward_list>

#include "lib/memory/memory_report.h"
#include "lib/program/library_state.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using Heap = MachineTest;

// This is 2^60 bytes, small enough for a 64-bit size_t but more than can be granted.
constexpr std::size_t kMoreThanAnyMachineHas = std::size_t{1} << 60;
constexpr std::string_view kFatalHeading =
    "    FATAL ERROR - INSUFFICIENT MEMORY AVAILABLE TO RUN PROGRAM";

// Whether free heap is given back before a request that is the n-th, modulo 50.
template <typename Request>
bool gives_back(unsigned n, Request request) {
  while ((heap_counters().allocations + 1) % 50 != n % 50) free_counted(alloc_counted(1));
  // The number is read only after the loop, whose own small requests may pass a fiftieth and cause
  // a give-back.
  const auto before = platform::memory().give_backs;
  free_counted(request());
  return platform::memory().give_backs != before;
}

TEST_F(Heap, FreeHeapIsGivenBackBeforeLargeRequestsAndEveryFiftieth) {
  // The 49th request is not a fiftieth, so its size alone decides, and the limit lies between 1024
  // and 1025 bytes. For zeroed memory the product counts: 41 * 25 = 1025. The last case gives
  // nothing back although 65 * 1024 is 66,560, which is 65,536 plus exactly 1024.
  EXPECT_FALSE(gives_back(49, [] { return alloc_counted(1024); }));
  EXPECT_TRUE(gives_back(49, [] { return alloc_counted(1025); }));
  EXPECT_TRUE(gives_back(50, [] { return dbf_alloc(1); }));
  EXPECT_TRUE(gives_back(50, [] { return alloc_zeroed_counted(1, 1); }));
  EXPECT_TRUE(gives_back(1, [] { return alloc_zeroed_counted(41, 25); }));
  EXPECT_FALSE(gives_back(1, [] { return alloc_zeroed_counted(65, 1024); }));
}

TEST_F(Heap, EveryWayToMemoryIsCounted) {
  const HeapCounters before = heap_counters();
  ::operator delete(::operator new(0));
  ::operator delete[](::operator new[](10, std::nothrow));
  // std::fill_n returns the end of the filled range, so taking off 100 leads back to the start of
  // the block to be freed.
  dbf_free(std::fill_n(static_cast<char*>(dbf_alloc(100)), 100, 'x') - 100);
  auto* zeroed = static_cast<char*>(alloc_zeroed_counted(10, 10));
  // The zeroed block is still held at this point, hence four allocations against three frees. The
  // request for 0 bytes counts like the others.
  const HeapCounters after = heap_counters();

  EXPECT_EQ(after.allocations - before.allocations, 4);
  EXPECT_EQ(after.frees - before.frees, 3);
  EXPECT_EQ(std::count(zeroed, zeroed + 100, 0), 100);
  free_counted(zeroed);
}

TEST_F(Heap, ARefusedRequestEndsAtTheFatalScreen) {
  // It is static so that the lambda can reach it without a capture.
  static int mode_code_set;
  library_state().routines.set_fatal_screen_mode = [](int code) { mode_code_set = code; };
  parameters().video_mode_code = 7;
  // In the last request 2^60 * 16 is 2^64, which wraps to 0 in a 64-bit size_t, so a plain
  // multiplication would make it look like a request for nothing.
  const std::function<void()> requests[] = {
      [] { ::operator delete(::operator new(kMoreThanAnyMachineHas)); },
      [] { dbf_free(dbf_alloc(kMoreThanAnyMachineHas)); },
      [] { free_counted(alloc_zeroed_counted(kMoreThanAnyMachineHas, 16)); }};
  for (const auto& request : requests) {
    // The fatal screen has to wipe this text, which the check of row 20 confirms.
    write_text_at({20, 0}, kTestColours.data, "The program's screen");
    script(sees({1, 0}, std::string{kFatalHeading}), sees({7, 4}, "after you press a key."),
           sees({10, 4}, "proceeding with any other computer operation"), Key::Enter);
    const Ending ending = run_to_end([&] {
      request();
      // This is reached only if the request returns instead of ending the program.
      ADD_FAILURE() << "The program went on.";
    });
    EXPECT_EQ(ending.exit_code, 0);
    EXPECT_EQ(get_cursor(), (Position{11, 68}));
    EXPECT_EQ(row_text(20), "");
  }
  EXPECT_EQ(mode_code_set, 7);
}

TEST_F(Heap, TheFatalScreenHasMemoryOfItsOwn) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The sanitizer cannot work in a limited address space.";
#endif
  // The code differs from 0 and 1, so an ordinary exit or a wrong screen cannot pass for success.
  constexpr int kScreenWasShown = 42;
  const auto use_up_all_memory = [this] {
    // Reading the screen allocates, as a terminal does when it is first drawn on.
    terminal().unscripted_key = []() -> Key {
      // Row 0 is blank and contributes only its line break, so a heading at the start of row 1 is
      // found at index 1. std::_Exit leaves at once, without destructors or exit handlers that
      // might need memory.
      std::_Exit(screen_text().find(kFatalHeading) == 1 ? kScreenWasShown : 1);
    };
    const rlimit limit{64 << 20, 64 << 20};
    setrlimit(RLIMIT_AS, &limit);
    // Tiny nodes use up even the small gaps, which one huge request would leave free for the
    // screen to draw on.
    for (std::forward_list<char> hoard;;) hoard.push_front('x');
  };
  // A process of its own, whose reserve no other test has spent.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child leaves without running destructors, so it removes its own files first.
  EXPECT_EXIT((std::filesystem::remove(files.path()), use_up_all_memory()),
              testing::ExitedWithCode(kScreenWasShown), "");
}

TEST_F(Heap, ACheckKeepsTheLargestFreeBlockAndEndsAtDamage) {
  // A paragraph is 16 bytes, so 2^40 of them make the 2^44 expected below. The later, smaller
  // figure of 375 must not lower the recorded maximum.
  for (const std::size_t paragraphs : {std::size_t{1} << 40, std::size_t{375}}) {
    platform::memory().pretended_free_paragraphs = paragraphs;
    EXPECT_EQ(largest_free_paragraphs(), paragraphs);
    free_counted(alloc_counted(1, HeapCheck::Yes));
    EXPECT_EQ(heap_counters().largest_free_block, std::size_t{1} << 44);
  }

  using enum platform::HeapState;
  for (const auto& [state, line] : {std::pair{BadPointer, "BAD POINTER FOUND IN HEAP\n"},
                                    {BadNode, "HEAP WAS FOUND TO BE DAMAGED\n"},
                                    {BadBegin, "HEAP HEADER WAS FOUND TO BE INVALID\n"}}) {
    platform::memory().pretended_heap_state = state;
    testing::internal::CaptureStderr();
    // Only the free asks for a check, so the damage is found there and ends the program with -1.
    EXPECT_EQ(run_to_end([] { free_counted(alloc_counted(1), HeapCheck::Yes); }).exit_code, -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
  }
}

TEST_F(Heap, TheReportListsTheCountersAndEveryKindOfBlock) {
  // Sizes are in paragraphs and printed in bytes: 0x10 becomes 256 and 0x9000 becomes 589824. The
  // block at 0x02B2 is the only one whose fourth member is its own address plus 1, and the only
  // one marked Yes. A block without a path is named by its other members, such as FREE MEMORY
  // where the third is 0.
  const platform::MemoryBlock blocks[] = {{0x0200, 0x10, 8, 0, 0},
                                          {0x0211, 0xA0, 0x0212, 0, 0x0212},
                                          {0x02B2, 2, 0x02B6, 0x02B3, 0x0212, "C:\\A.EXE"},
                                          {0x02B5, 4, 0x02B6, 0x02B3, 0x0212},
                                          {0x02BA, 0x9000, 0, 0, 0}};
  // The copy is taken just before the report, which must print the same numbers and not count
  // allocations of its own first.
  const HeapCounters counters = heap_counters();
  ASSERT_EQ(write_memory_report("MEM.TXT", blocks), Result::Ok);

  using testing::_;
  const std::string rule(66, '=');
  EXPECT_THAT(
      files.lines("MEM.TXT"),
      testing::ElementsAre(
          "file: MEM.TXT", "total allocations: " + std::to_string(counters.allocations),
          "total frees:       " + std::to_string(counters.frees),
          "max heap size:     " + std::to_string(counters.largest_heap_size) + " bytes",
          "max dynamic memory available: " + std::to_string(counters.largest_free_block) + " bytes",
          "MEMORY MAP", rule, _, _, rule, "0200\t   256\t 0008\t No\t 0000\tIO.SYS/MSDOS.SYS",
          "0211\t  2560\t 0212\t No\t 0212\tCOMMAND.COM",
          "02B2\t    32\t 02B6\t Yes\t 0212\tC:\\A.EXE", "02B5\t    64\t 02B6\t No\t 0212\tUNKNOWN",
          "02BA\t589824\t 0000\t No\t 0000\tFREE MEMORY", rule));

  // Without a list of blocks the report describes the running test program itself.
  ASSERT_EQ(write_memory_report("MEM.TXT"), Result::Ok);
  EXPECT_THAT(files.read("MEM.TXT"), testing::ContainsRegex("lib_tests\r\n.*FREE MEMORY \r\n"));
  // A path that cannot be opened still gives Ok, whereas a full disk is passed on to the caller.
  EXPECT_EQ(write_memory_report("NOWHERE\\MEM.TXT"), Result::Ok);
  fill_disk_at_write(1);
  EXPECT_EQ(write_memory_report("MEM.TXT"), Result::DiskFull);
}

}  // namespace
}  // namespace orv::test
