#pragma once

#include "lib/result.h"

// What a report needs before it can be built.
namespace orv::closed_report {

enum class ReportSubject { Tickers = 0, Groups = 1, Accounts = 2 };

// False after the first list or price history that is missing has been shown and logged.
bool check_report_prerequisites(ReportSubject subject);

// Failed after a warning and a log entry when the stock data's drive is short of space; Missing,
// without either, when there is no such drive. The estimate grows with the price files, from one
// unit for none.
Result check_disk_space_for_reports();

}  // namespace orv::closed_report
