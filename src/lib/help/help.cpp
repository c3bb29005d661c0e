/*
 * Opens, closes and reads the one help file kept in the library state. show_help_message treats
 * two special numbers as commands and looks up the others in the open file.
 */
#include "lib/help/help.h"

#include <tuple>

#include "lib/files/file_access.h"
#include "lib/help/help_window.h"
#include "lib/program/library_state.h"

namespace orv {
namespace {

Result open_help_file() {
  LibraryState& state = library_state();
  state.help_file = platform::File::open(state.help_file_name, platform::OpenMode::Read);
  return check_open_result(state.help_file, state.help_file_name, IfMissing::Silent);
}

Result close_help_file() {
  platform::File& file = library_state().help_file;
  return file.is_open() ? close_file_checked(file) : Result::Ok;
}

}  // namespace

int show_help_message(int number) {
  if (number == kOpenHelpFile) return static_cast<int>(open_help_file());
  if (number == kCloseHelpFile) return static_cast<int>(close_help_file());

  const platform::File& file = library_state().help_file;
  if (!file.is_open()) return number;
  // A number without a message shows nothing and still gives 0.
  if (const auto message = load_help_message(file, number)) show_help_window(*message);
  return 0;
}

Result select_help_file(std::string_view name) {
  // A failed close is ignored, so that the new file is opened anyway.
  std::ignore = close_help_file();
  library_state().help_file_name = name;
  return open_help_file();
}

}  // namespace orv
