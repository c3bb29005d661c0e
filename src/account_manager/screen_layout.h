#pragma once

#include <string_view>

#include "account_manager/columns.h"
#include "lib/screen/video.h"

// The fixed parts of the account screen.
namespace orv::account_manager {

// Clears the screen, and paints its boxes, its headers and the key help.
void paint_screen_headers(ColumnSet column_set);
void paint_column_set_header(ColumnSet column_set);
void paint_account_name(std::string_view name);

// A window with keys of its own. It covers its area, and the key help is gone, while this lives.
class DialogWindow {
 public:
  DialogWindow(Rect area, std::string_view title);
  ~DialogWindow();

 private:
  SavedRect under_;
};

}  // namespace orv::account_manager
