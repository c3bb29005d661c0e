/*
 * Finds a path's drive, words the space a task needs and shows the warning box.
 */
#include "lib/files/disk_space.h"

#include "lib/screen/keyboard.h"
#include "platform/machine.h"

namespace orv {

char drive_of(std::string_view path) {
  return platform::machine().drives.drive_of(path);
}

std::string space_needed_text(std::uint64_t bytes) {
  constexpr std::uint64_t kThousand = 1'000;
  constexpr std::uint64_t kMillion = 1'000'000;
  // The unit is chosen before rounding, so 999,600 bytes come out as 1000K and not as 1M.
  const std::uint64_t unit = bytes < kMillion ? kThousand : kMillion;
  return "You will need approximately " + std::to_string((bytes + unit / 2) / unit) +
         (unit == kThousand ? 'K' : 'M');
}

void show_space_warning(std::span<const ScreenText> lines) {
  constexpr Rect kWarningBox{8, 10, 20, 68};
  const SavedRect under{kWarningBox};
  draw_popup(kWarningBox, " WARNING ", lines);
  read_key_unless_unattended();
}

}  // namespace orv
