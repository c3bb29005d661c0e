#pragma once

#include <cstdint>

#include "platform/bytes.h"

// The BIOS and DOS services by their interrupt and function numbers, for code that speaks in
// registers. They work on the same machine as the rest of the library.
namespace orv {

enum class Interrupt : std::uint8_t {
  None = 0x00,
  Video = 0x10,
  Equipment = 0x11,
  MemorySize = 0x12,
  Keyboard = 0x16,
  Printer = 0x17,
  Dos = 0x21,
};

// The functions that are served, as AH selects them.
namespace video_function {
inline constexpr std::uint8_t kSetMode = 0x00;
inline constexpr std::uint8_t kSetCursorShape = 0x01;
inline constexpr std::uint8_t kSetCursor = 0x02;
inline constexpr std::uint8_t kGetCursor = 0x03;
inline constexpr std::uint8_t kScrollUp = 0x06;
inline constexpr std::uint8_t kScrollDown = 0x07;
inline constexpr std::uint8_t kReadCell = 0x08;
inline constexpr std::uint8_t kWriteCells = 0x09;
inline constexpr std::uint8_t kWriteCharacters = 0x0A;
inline constexpr std::uint8_t kTeletype = 0x0E;
inline constexpr std::uint8_t kGetMode = 0x0F;
}  // namespace video_function

namespace keyboard_function {
// The character in AL; for an extended key 0 in AL and the scan code in AH.
inline constexpr std::uint8_t kReadKey = 0x00;
// The same without taking the key; AX is 0 when none is waiting.
inline constexpr std::uint8_t kPeekKey = 0x01;
}  // namespace keyboard_function

namespace printer_function {
inline constexpr std::uint8_t kPutCharacter = 0x00;
inline constexpr std::uint8_t kGetStatus = 0x02;
}  // namespace printer_function

namespace dos_function {
inline constexpr std::uint8_t kGetTime = 0x2C;
// DS:DX is the far pointer to a NUL-terminated path.
inline constexpr std::uint8_t kDeleteFile = 0x41;
}  // namespace dos_function

struct InterruptRegisters {
  std::uint16_t ds = 0;
  std::uint16_t es = 0;
  std::uint16_t si = 0;
  std::uint16_t di = 0;
  std::uint8_t ah = 0;
  std::uint8_t al = 0;
  std::uint8_t bh = 0;
  std::uint8_t bl = 0;
  std::uint8_t ch = 0;
  std::uint8_t cl = 0;
  std::uint8_t dh = 0;
  std::uint8_t dl = 0;

  constexpr int ax() const { return ah << 8 | al; }
  constexpr int dx() const { return dh << 8 | dl; }
  constexpr void set_ax(int word) {
    ah = static_cast<std::uint8_t>(word >> 8);
    al = static_cast<std::uint8_t>(word);
  }
  constexpr void set_dx(int word) {
    dh = static_cast<std::uint8_t>(word >> 8);
    dl = static_cast<std::uint8_t>(word);
  }

  bool operator==(const InterruptRegisters&) const = default;
};

enum class DosError {
  None = 0,
  InvalidFunction = 1,
  FileNotFound = 2,
  PathNotFound = 3,
  AccessDenied = 5,
};

struct InterruptResult {
  InterruptRegisters registers;     // As the service left them.
  DosError error = DosError::None;  // Also in AX. The BIOS services never fail.
};

// An interrupt or BIOS function that is not served does nothing; such a DOS function fails.
InterruptResult invoke_interrupt(Interrupt number, InterruptRegisters registers);

// The two halves of a far pointer. A segment stands for one 64 KiB stretch of the host's memory
// for the rest of the run, and is never 0. Called only by the suite's other programs.
std::uint16_t far_pointer_segment(const void* pointer);
std::uint16_t far_pointer_offset(const void* pointer);

// Copies as much as both hold, in ascending order: a destination that begins inside the source is
// filled with repeats of the bytes before it. Called only by the suite's other programs.
void far_copy(ConstBytes source, Bytes destination);

struct Equipment {
  int printers;
  bool game_adapter;
  int serial_ports;
  int floppy_drives;
  bool colour_display;
  int memory_kilobytes;
};

Equipment read_equipment();
bool is_color_display();
bool is_mono_display();

}  // namespace orv
