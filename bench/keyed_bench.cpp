// An account's position file: filled, browsed, changed and emptied.
// Usage: keyed_bench [transactions]

#include <array>
#include <string>

#include "measure.h"
#include "store/keyed_file.h"

namespace orv::bench {
namespace {

constexpr int kUsualTransactions = 9000;
constexpr int kFirstNumber = 1000;
constexpr int kPageLines = 12;
// A position record is read and written whole, as its only field.
constexpr auto kFields = numbered_fields<108>({{1, {0, 108}}});
constexpr RecordLayout kLayout = kFields.layout();

// Keys are the number and a blank, from "1000 " on. The usual 9000 transactions end at "9999 ", so
// their keys are equally long and sort as numbers.
std::string key_of(int transaction) {
  return std::to_string(kFirstNumber + transaction) + ' ';
}

void run(int transactions) {
  const ScratchMachine machine;
  // Its content does not matter: the same record is stored under each key, and the reads below
  // overwrite it.
  KeyedRecord record{kLayout};
  KeyedFile file = KeyedFile::open(0, "CLSIRA", kLayout);

  measure("Store all, with one flush", [&] {
    file.hold_flushes();
    for (int n = 0; n < transactions; ++n) require(file.store(key_of(n), record).found(), "store");
    require(!failed(file.close()), "close");
  });
  measure("Open and read the last page", [&] {
    // Opened anew, so that the time includes what opening costs and nothing is left over from the
    // handle that did the storing.
    file = KeyedFile::open(0, "CLSIRA", kLayout);
    KeyedResult step = file.last(record);
    // The last record is the first of twelve lines, so up to eleven steps back follow. A shorter
    // file ends the loop early, which is not a failure.
    for (int line = 1; line < kPageLines && step.found(); ++line) step = file.previous(record);
    require(!failed(step), "page");
  });
  measure("Walk", [&] {
    int count = 0;
    for (KeyedResult step = file.first(record); step.found(); step = file.next(record)) ++count;
    require(count == transactions, "walk");
  });
  // The key exists already, so this replaces a record and the count stays the same. No flushes are
  // held on the reopened file, so the store bears its own.
  measure("First store, with check and flush",
          [&] { require(file.store(key_of(0), record).found(), "store"); });
  measure("Delete all, with one flush", [&] {
    file.hold_flushes();
    for (int n = 0; n < transactions; ++n) require(!failed(file.remove(key_of(n))), "delete");
    require(!failed(file.flush()), "flush");
  });
}

}  // namespace
}  // namespace orv::bench

int main(int argc, char** argv) {
  orv::bench::run(orv::bench::size_argument(argc, argv, orv::bench::kUsualTransactions));
}
