/*
 * Answers BIOS and DOS calls made through registers by turning them into calls on the library's
 * own machine. invoke_interrupt passes a copy of the registers to the server for the interrupt
 * number; the server picks a function by AH, writes its answer into the same copy, and that copy
 * is returned. Far pointers work through a table in the library state: far_pointer_segment enters
 * a stretch of memory there, and the DOS delete function looks it up again to rebuild the address.
 * The equipment queries at the end go through invoke_interrupt too, so both ways of asking give
 * the same answer.
 */
#include "lib/screen/interrupt.h"

#include <algorithm>

#include "lib/program/library_state.h"
#include "platform/machine.h"

namespace orv {
namespace {

// A host address splits here: the bits above are looked up in the segment table, the 16 below are
// the offset.
constexpr int kOffsetBits = 16;

// Some neighbouring bits of the equipment word.
struct BitField {
  int first;
  int count;

  // The shift binds tighter than the mask. For the printers in 0x4020, 0x4020 >> 14 is 1, and 1 &
  // 3 leaves 1.
  constexpr int in(int word) const { return word >> first & ((1 << count) - 1); }
  constexpr int holding(int value) const { return value << first; }
};

constexpr BitField kHasFloppyDrives{0, 1};
constexpr BitField kDisplayType{4, 2};
constexpr BitField kFurtherFloppyDrives{6, 2};
constexpr BitField kSerialPorts{9, 3};
constexpr BitField kGameAdapter{12, 1};
constexpr BitField kPrinters{14, 2};
constexpr int kColourDisplay = 2;
constexpr int kMonochromeDisplay = 3;

// This comes to 2 << 4 | 1 << 14, or 0x4020. The fields left out read as 0, so there are no floppy
// drives, serial ports or game adapter.
constexpr int kEquipmentWord = kDisplayType.holding(kColourDisplay) | kPrinters.holding(1);
constexpr int kMemoryKilobytes = 640;

// In CH, beside the cursor's start line.
constexpr int kCursorHiddenBit = 0x20;

// Drops everything above eight bits, so a cursor column of -1 is reported as 255.
constexpr std::uint8_t low_byte(int value) {
  return static_cast<std::uint8_t>(value);
}

// Packs the shape in the form that kSetCursorShape unpacks, so CX from here can be handed back to
// restore it. AX and BX stay as they were.
void report_cursor(const platform::Screen& screen, InterruptRegisters& registers) {
  const platform::CursorShape shape = screen.cursor_shape;
  registers.ch = low_byte(shape.start_line | (shape.hidden ? kCursorHiddenBit : 0));
  registers.cl = low_byte(shape.end_line);
  registers.dh = low_byte(screen.cursor.row);
  registers.dl = low_byte(screen.cursor.column);
}

void serve_video(InterruptRegisters& registers) {
  using namespace video_function;
  platform::Screen& screen = platform::machine().console.screen();
  const auto character = static_cast<char>(registers.al);
  // CX has two readings: a repeat count for the write functions, and the window's top row and left
  // column for the scrolls. Both are prepared here, and each case uses at most one.
  const int count = registers.ch << 8 | registers.cl;
  const Rect window{registers.ch, registers.cl, registers.dh, registers.dl};

  switch (registers.ah) {
    case kSetMode: return screen.set_mode(registers.al);
    case kSetCursorShape:
      screen.cursor_shape = {(registers.ch & kCursorHiddenBit) != 0,
                             registers.ch & ~kCursorHiddenBit, registers.cl};
      return;
    case kSetCursor: return set_cursor({registers.dh, registers.dl});
    case kGetCursor: return report_cursor(screen, registers);
    // Goes straight to the screen, so the checks in scroll_window do not apply to these two calls.
    case kScrollUp: return screen.scroll(window, registers.al, ScrollDirection::Up, registers.bh);
    case kScrollDown:
      return screen.scroll(window, registers.al, ScrollDirection::Down, registers.bh);
    case kReadCell:
      registers.al = low_byte(read_cell().character);
      // The attribute replaces the function number in AH. read_cell works from the cursor and not
      // from the registers, so overwriting them in between does no harm.
      registers.ah = read_cell().colours.attribute();
      return;
    case kWriteCells: return write_cells(count, character, ColourPair::of_attribute(registers.bl));
    case kWriteCharacters: return write_chars(count, character);
    case kTeletype: return teletype_char(character);
    case kGetMode:
      registers.al = low_byte(screen.mode);
      registers.ah = low_byte(screen.columns());
      registers.bh = 0;
      return;
  }
}

void serve_keyboard(InterruptRegisters& registers) {
  platform::Console& console = platform::machine().console;
  // An extended key with code 0x48 becomes 0x4800, leaving AL 0; a plain key with code 0x41
  // becomes 0x0041, leaving AH 0.
  const auto as_word = [](Key key) {
    return is_extended(key) ? key_code(key) << 8 : key_code(key);
  };
  if (registers.ah == keyboard_function::kReadKey) {
    // Reads from the console and not through the library's read_key, so Ctrl-C and Ctrl-Break are
    // not turned into Key::Break here.
    registers.set_ax(as_word(console.read_key()));
  } else if (registers.ah == keyboard_function::kPeekKey) {
    const std::optional<Key> waiting = console.peek_key();
    registers.set_ax(waiting ? as_word(*waiting) : 0);
  }
}

// DX selects the printer. Both functions give the status bits back in AH, over the function
// number; for any other function AH stays unchanged.
void serve_printer(InterruptRegisters& registers) {
  platform::Printer& printer = platform::machine().printer;
  if (registers.ah == printer_function::kPutCharacter) {
    registers.ah = printer.put(registers.dx(), static_cast<char>(registers.al)).bits;
  } else if (registers.ah == printer_function::kGetStatus) {
    registers.ah = printer.status(registers.dx()).bits;
  }
}

void report_time(InterruptRegisters& registers) {
  const TimeOfDay time = get_time_of_day();
  registers.ch = low_byte(time.hours);
  registers.cl = low_byte(time.minutes);
  registers.dh = low_byte(time.seconds);
  registers.dl = low_byte(time.hundredths);
}

DosError delete_file_at(std::size_t segment, int offset) {
  const std::vector<std::uintptr_t>& segments = library_state().far_segments;
  // Segments count from 1, so 0 and numbers never handed out are refused before an address is
  // built from them.
  if (segment == 0 || segment > segments.size()) return DosError::PathNotFound;
  // With 0x7F12 as the second entry, segment 2 and offset 0x0010 give 0x7F120010. The text must
  // still be alive at that address and end in a NUL.
  const auto* path = reinterpret_cast<const char*>(segments[segment - 1] << kOffsetBits | offset);
  switch (platform::remove_file(path)) {
    case platform::Error::None: return DosError::None;
    case platform::Error::NotFound: return DosError::FileNotFound;
    // Every failure other than a missing file is reported as refused access.
    default: return DosError::AccessDenied;
  }
}

DosError serve_dos(InterruptRegisters& registers) {
  switch (registers.ah) {
    case dos_function::kGetTime: report_time(registers); return DosError::None;
    case dos_function::kDeleteFile: return delete_file_at(registers.ds, registers.dx());
    default: return DosError::InvalidFunction;
  }
}

}  // namespace

InterruptResult invoke_interrupt(Interrupt number, InterruptRegisters registers) {
  DosError error = DosError::None;
  switch (number) {
    case Interrupt::None: break;
    case Interrupt::Video: serve_video(registers); break;
    case Interrupt::Equipment: registers.set_ax(kEquipmentWord); break;
    case Interrupt::MemorySize: registers.set_ax(kMemoryKilobytes); break;
    case Interrupt::Keyboard: serve_keyboard(registers); break;
    case Interrupt::Printer: serve_printer(registers); break;
    case Interrupt::Dos: error = serve_dos(registers); break;
  }
  // Done after the service, so the error code replaces whatever AX held. Without an error AX stays
  // as the service left it: after kGetTime, AH still holds the function number.
  if (error != DosError::None) registers.set_ax(static_cast<int>(error));
  return {registers, error};
}

std::uint16_t far_pointer_segment(const void* pointer) {
  std::vector<std::uintptr_t>& segments = library_state().far_segments;
  const std::uintptr_t stretch = reinterpret_cast<std::uintptr_t>(pointer) >> kOffsetBits;
  auto found = std::ranges::find(segments, stretch);
  // New stretches go only at the end, so numbers given out earlier keep their meaning. insert may
  // move the table's storage, so its returned iterator must replace the old one.
  if (found == segments.end()) found = segments.insert(found, stretch);
  return static_cast<std::uint16_t>(found - segments.begin() + 1);
}

// The conversion keeps the low 16 bits: 0x7F120010 gives 0x0010.
std::uint16_t far_pointer_offset(const void* pointer) {
  return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

void far_copy(ConstBytes source, Bytes destination) {
  const std::size_t count = std::min(source.size(), destination.size());
  // The order matters when the two overlap: with a b c d and a destination one byte further on,
  // every byte written is a. memmove would copy the original bytes instead.
  for (std::size_t index = 0; index < count; ++index) destination[index] = source[index];
}

Equipment read_equipment() {
  const int word = invoke_interrupt(Interrupt::Equipment, {}).registers.ax();
  // The drive field counts drives beyond the first, so 1 is added, but only when the bit for
  // having drives is set.
  return {.printers = kPrinters.in(word),
          .game_adapter = kGameAdapter.in(word) != 0,
          .serial_ports = kSerialPorts.in(word),
          .floppy_drives = kHasFloppyDrives.in(word) != 0 ? kFurtherFloppyDrives.in(word) + 1 : 0,
          .colour_display = kDisplayType.in(word) != kMonochromeDisplay,
          .memory_kilobytes = invoke_interrupt(Interrupt::MemorySize, {}).registers.ax()};
}

bool is_color_display() {
  return read_equipment().colour_display;
}

bool is_mono_display() {
  return !is_color_display();
}

}  // namespace orv
