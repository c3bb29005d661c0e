#pragma once

#include <string_view>

#include "account_manager/columns.h"

// The fixed parts of the account screen.
namespace orv::account_manager {

// Clears the screen, and paints its boxes, its headers and the key help.
void paint_screen_headers(ColumnSet column_set);
void paint_column_set_header(ColumnSet column_set);
void paint_account_name(std::string_view name);

// Takes the key help off the screen while a dialog with keys of its own is open.
class KeyHelpHidden {
 public:
  KeyHelpHidden();
  KeyHelpHidden(const KeyHelpHidden&) = delete;
  KeyHelpHidden& operator=(const KeyHelpHidden&) = delete;
  ~KeyHelpHidden();
};

}  // namespace orv::account_manager
