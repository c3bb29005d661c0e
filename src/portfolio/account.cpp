/*
 * Converts accounts between AccountRecord and the fixed-width text records of the account list,
 * and reads or stores them through a keyed file. unpack_account and pack_account mirror each other
 * over one field table, so a field added to one must be added to the other. Both lookups open the
 * file, read into a reused record and unpack it; storing packs first and leaves opening and
 * closing to store_account_data.
 */
#include "portfolio/account.h"

#include <cmath>

#include "lib/program/parameters.h"
#include "lib/text/value_text.h"
#include "portfolio/account_data.h"

namespace orv::portfolio {
namespace {

// Each number only links a field to its entry in kFields. The offsets there decide where it lies
// in the record.
enum Field {
  kCode = 1,
  kName,
  kBroker,
  kFirstStop,
  kShareKept,
  kTrailsAfter,
  kScheduleCode,
  kDiscount,
  kOtherAmount,
  kOtherFraction,
};

// 128-byte records. Bytes 80 to 127 belong to no field.
constexpr auto kFields = numbered_fields<128>({
    {kCode, {0, 5}},
    {kName, {5, 25}},
    {kBroker, {30, 25}},
    {kFirstStop, {55, 3}},
    {kShareKept, {58, 3}},
    {kTrailsAfter, {61, 3}},
    {kScheduleCode, {64, 5}},
    {kDiscount, {69, 2}},
    {kOtherAmount, {71, 7}},
    {kOtherFraction, {78, 2}},
});
constexpr RecordLayout kLayout = kFields.layout();

// The text holds whole hundredths: "015" is read as 15 and becomes 0.15.
double get_fraction(const KeyedRecord& record, Field field) {
  return leading_integer(record.text(field)) * 0.01;
}

// In hundredths, with leading zeros.
void put_fraction(KeyedRecord& record, Field field, double fraction) {
  // Rounding matters because 0.29 * 100 is slightly below 29 in binary and would be cut to 28. The
  // digits must fit the field, so a two-character field such as kDiscount holds at most 0.99.
  std::string text = std::to_string(std::lround(fraction * 100));
  record.set_text(field, right_align_in_place(text, '0', kLayout.field(field).width));
}

AccountRecord unpack_account(const KeyedRecord& record) {
  return {.code = std::string{record.text(kCode)},
          .name = std::string{record.text(kName)},
          .broker = std::string{record.text(kBroker)},
          .stop_factors = {get_fraction(record, kFirstStop), get_fraction(record, kShareKept),
                           get_fraction(record, kTrailsAfter)},
          .schedule_code = std::string{record.text(kScheduleCode)},
          .discount = get_fraction(record, kDiscount),
          .other_amount = leading_decimal(record.text(kOtherAmount)),
          .other_fraction = get_fraction(record, kOtherFraction)};
}

KeyedRecord pack_account(const AccountRecord& account) {
  KeyedRecord record{kLayout};
  record.set_text(kCode, account.code);
  record.set_text(kName, account.name);
  record.set_text(kBroker, account.broker);
  put_fraction(record, kFirstStop, account.stop_factors.first_stop);
  put_fraction(record, kShareKept, account.stop_factors.share_kept);
  put_fraction(record, kTrailsAfter, account.stop_factors.trails_after);
  record.set_text(kScheduleCode, account.schedule_code);
  put_fraction(record, kDiscount, account.discount);
  record.set_text(kOtherAmount, format_price_text(account.other_amount, PriceFormat::TwoDecimals,
                                                  kLayout.field(kOtherAmount).width));
  put_fraction(record, kOtherFraction, account.other_fraction);
  return record;
}

}  // namespace

bool account_list_exists() {
  return keyed_files_exist(parameters().paths.account, kAccountListFile).has_value();
}

std::optional<AccountRecord> find_account(int slot, std::string_view code) {
  KeyedFile list = open_account_data(slot, kAccountListFile, kLayout);
  KeyedRecord record{kLayout};
  // An absent code and a failed read both end here, so the caller cannot tell them apart.
  if (!list.get(code, record).found()) return std::nullopt;
  return unpack_account(record);
}

AccountList read_account_list(int slot) {
  KeyedFile file = open_account_data(slot, kAccountListFile, kLayout);
  AccountList list{.opened = file.is_open()};
  KeyedRecord record{kLayout};
  KeyedResult step = file.first(record);
  for (; step.found(); step = file.next(record)) list.accounts.push_back(unpack_account(record));
  // The loop ends on any step that finds nothing. The last step's failure tells a read error from
  // the plain end of the list; accounts read before an error stay in the list.
  list.result = step.failure();
  return list;
}

Result store_account(int slot, const AccountRecord& account) {
  // Tested before packing, so that a longer code never reaches the five-byte field. An empty code
  // passes this test and is left to the store.
  if (account.code.size() > kAccountCodeLength) return Result::Failed;
  return store_account_data(slot, kAccountListFile, account.code, pack_account(account));
}

}  // namespace orv::portfolio
