/*
 * Calls the emulated video, keyboard, printer and DOS services through register sets and checks
 * the registers they return along with their effect on the machine. The calls in a test build on
 * each other: the cursor, the cells and the waiting keys left by one are what the next one sees.
 * The last test covers far_copy on overlapping memory.
 */
#include "lib/screen/interrupt.h"

#include "lib/screen/video.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using Interrupts = MachineTest;

// Registers that a caller does not name are zero, which the calls below use for page 0 and for the
// top left corner.
InterruptRegisters video(InterruptRegisters registers) {
  return invoke_interrupt(Interrupt::Video, registers).registers;
}

TEST_F(Interrupts, TheVideoServiceWorksOnTheLibrarysScreen) {
  // The cursor goes to row 3, column 5. Four x's are written there without moving it, then two y's
  // over the first two in the same colours. The z replaces the first y and moves the cursor on,
  // leaving "zyxx" with the cursor on the remaining y.
  video({.ah = 0x02, .dh = 3, .dl = 5});
  video({.ah = 0x09, .al = 'x', .bl = 0x9E, .cl = 4});
  video({.ah = 0x0A, .al = 'y', .cl = 2});
  video({.ah = 0x0E, .al = 'z'});
  EXPECT_EQ(row_text(3), "     zyxx");
  EXPECT_EQ(video({.ah = 0x08}).ax(), 0x9E00 + 'y');

  video({.ah = 0x01, .ch = 0x22, .cl = 7});
  EXPECT_EQ(video({.ah = 0x03}),
            (InterruptRegisters{.ah = 0x03, .ch = 0x22, .cl = 7, .dh = 3, .dl = 6}));

  // Only columns 6 and 7 of rows 0 to 3 move, so the "yx" of row 3 rises two rows to row 1. The
  // freed rows take attribute 0x21, which is colour 1 on 2.
  video({.ah = 0x06, .al = 2, .bh = 0x21, .ch = 0, .cl = 6, .dh = 3, .dl = 7});
  EXPECT_EQ(row_text(1), "      yx");
  EXPECT_EQ(colours_at({3, 6}), (ColourPair{1, 2}));
  video({.ah = 0x07, .al = 1, .dh = 24, .dl = 79});
  EXPECT_EQ(row_text(2), "      yx");

  video({.ah = 0x00, .al = 1});
  EXPECT_EQ(row_text(2), "");
  // The column count comes back in ah and the mode in al, while bh is overwritten with page 0.
  EXPECT_EQ(video({.ah = 0x0F, .bh = 9}), (InterruptRegisters{.ah = 40, .al = 1}));
}

TEST_F(Interrupts, TheKeyboardServiceGivesKeysUntranslated) {
  const auto keyboard = [](std::uint8_t function) {
    return invoke_interrupt(Interrupt::Keyboard, {.ah = function}).registers.ax();
  };
  // Up is already waiting, so function 1 reports it without taking it and function 0 then takes
  // it. The other two keys arrive only when a read waits for them, so function 1 finds nothing in
  // between. They stay apart here as 3 and 0.
  script(WhileBusy{Key::Up}, Key::CtrlC, Key::CtrlBreak);
  EXPECT_EQ(keyboard(0x01), 0x4800);
  EXPECT_EQ(keyboard(0x00), 0x4800);
  EXPECT_EQ(keyboard(0x01), 0);
  EXPECT_EQ(keyboard(0x00), 3);
  EXPECT_EQ(keyboard(0x00), 0);
}

TEST_F(Interrupts, ThePrinterServiceReportsAStatus) {
  EXPECT_EQ(invoke_interrupt(Interrupt::Printer, {.ah = 0x00, .al = 'p'}).registers.ah, 0x90);
  EXPECT_EQ(invoke_interrupt(Interrupt::Printer, {.ah = 0x02, .dl = 1}).registers.ah, 0x08);
  // The job has to be finished before its byte can be expected in the file.
  EXPECT_EQ(platform::machine().printer.finish(), platform::Error::None);
  EXPECT_EQ(files.read("LPT1.PRN"), "p");
}

TEST_F(Interrupts, DosTellsTheTimeAndDeletesThroughAFarPointer) {
  set_clock({1995, 1, 5}, {13, 14, 15, 16});
  EXPECT_EQ(invoke_interrupt(Interrupt::Dos, {.ah = 0x2C}).registers,
            (InterruptRegisters{.ah = 0x2C, .ch = 13, .cl = 14, .dh = 15, .dl = 16}));

  files.write("OLD.DAT", "");
  const char path[] = "old.dat";
  // The path is passed as a segment and an offset, so the array must outlive the calls that use
  // them. A segment that belongs to no such pointer, like 77 below, gives PathNotFound.
  InterruptRegisters request{.ds = far_pointer_segment(path), .ah = 0x41};
  request.set_dx(far_pointer_offset(path));
  EXPECT_EQ(invoke_interrupt(Interrupt::Dos, request).error, DosError::None);
  EXPECT_FALSE(files.has("OLD.DAT"));

  const InterruptResult again = invoke_interrupt(Interrupt::Dos, request);
  EXPECT_EQ(again.error, DosError::FileNotFound);
  EXPECT_EQ(again.registers.ax(), 2);
  EXPECT_EQ(invoke_interrupt(Interrupt::Dos, {.ds = 77, .ah = 0x41}).error, DosError::PathNotFound);
  EXPECT_EQ(invoke_interrupt(Interrupt::Dos, {.ah = 0xEE}).error, DosError::InvalidFunction);
  EXPECT_EQ(invoke_interrupt(Interrupt::None, request).registers, request);
}

TEST_F(Interrupts, TheMachineHasAColourDisplayAndOnePrinter) {
  EXPECT_THAT(read_equipment(), testing::FieldsAre(1, false, 0, 0, true, 640));
  EXPECT_TRUE(is_color_display());
  EXPECT_FALSE(is_mono_display());
}

// The target starts two bytes after the source, so a copy in ascending order reads bytes it has
// just written and repeats "ab". A copy that allowed for the overlap would give "abab...".
TEST(FarCopy, RunsInAscendingOrder) {
  std::string text = "ab.....";
  const Bytes bytes = writable_bytes_of(text);
  far_copy(bytes, bytes.subspan(2, 4));
  EXPECT_EQ(text, "ababab.");
}

}  // namespace
}  // namespace orv::test
