/*
 * Imports six days of closes for an index and a stock, then drives the correlation program over
 * them with scripted keys and looks for the coefficient on the screen. The program must be handed
 * the keys in the order in which it asks for them.
 */
#include "correlation/correlation_main.h"
#include "quote_import/import_fixture.h"

namespace orv::test {
namespace {

using ImportedPricesTest = ImportTest;

TEST_F(ImportedPricesTest, GiveTheExpectedCoefficient) {
  add_history({.ticker = "SPX", .kind = SecurityKind::Index});
  add_history({.ticker = "IBM"});
  // The index's five changes rank 1 2 3 4 5 and the stock's 2 1 4 3 5: 1 - 6 * 4 / (5 * 24) = 0.8.
  ASSERT_EQ(import("$SPX 1/4/99 999 1 100\n IBM 1/4/99 99 1 50    100\n"
                   "$SPX 1/5/99 999 1 101\n IBM 1/5/99 99 1 49.5  100\n"
                   "$SPX 1/6/99 999 1 103\n IBM 1/6/99 99 1 47    100\n"
                   "$SPX 1/7/99 999 1 106\n IBM 1/7/99 99 1 49.25 100\n"
                   "$SPX 1/8/99 999 1 110\n IBM 1/8/99 99 1 50    100\n"
                   "$SPX 1/11/99 999 1 116\nIBM 1/11/99 99 1 55   100\n"),
            Result::Ok);

  restart();
  files.write("ORV.EXE", "");
  // The index changes by 1, 2, 3, 4 and 6, the stock by -0.5, -2.5, 2.25, 0.75 and 5, and 0.8 is
  // shown as 800.
  script("SPX", Key::Enter, "IBM", Key::Enter, "D", "010599", "011199", sees({18, 32}, "800"),
         Key::Escape, Key::Escape);
  const std::string_view index_to_ticker[] = {"T", "1697"};
  EXPECT_EQ(run_to_end([&] { correlation::correlation_main(index_to_ticker); }).started,
            "ORV.EXE T 1697");
  EXPECT_THAT(log(), IsEmpty());
}

}  // namespace
}  // namespace orv::test
