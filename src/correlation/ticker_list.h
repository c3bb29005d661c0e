#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "correlation/request.h"
#include "lib/result.h"

// The user's own list of tickers to compare with, and the window in which it is edited.
namespace orv::correlation {

inline constexpr int kTickerCells = 50;

// The filled cells, which have no gaps between them.
using TickerList = std::vector<std::string>;

// Gives what the form's ticker field is to hold: kMultiple for two tickers or more, which are then
// sorted; a single ticker, which leaves the list empty; or nothing.
NamedSymbol edit_ticker_list(TickerList& list, std::string_view reference);

void sort_ticker_list(TickerList& list);
// The last filled cell, or -1.
int last_ticker_index(const TickerList& list);
// True when no other cell than this one holds the symbol.
bool check_ticker_unique(const TickerList& list, std::string_view symbol, int cell);
// The following tickers move back by one cell, on the screen too.
void delete_ticker_cell(TickerList& list, int cell);

// "ANALLIST.TXT", one ticker to a line. Fails as replace_text_file does, and shows the box when the
// file cannot be created.
Result write_ticker_list_file(const TickerList& list);

}  // namespace orv::correlation
