/*
 * Gives each test a workspace with an empty two-field table, and helpers to fill, reopen and walk
 * it.
 */
#pragma once

#include <string>
#include <vector>

#include "dbase/workspace.h"
#include "support/machine_test.h"

namespace orv::test {

// A workspace with the new table T.DBF open.
class WorkspaceTest : public MachineTest {
 protected:
  using Numbers = std::vector<dbase::RecordNumber>;

  static inline const dbase::DbfFieldDescriptor kFields[] = {
      {"NAME", dbase::FieldType::Character, 6}, {"GAIN", dbase::FieldType::Numeric, 7, 2}};

  // Fills the record buffer and then appends it. The result is returned unchecked, so that tests
  // can also expect a failure.
  Result append(std::string_view name_text, double gain_value = 0) {
    db.field_put_string(name, name_text);
    db.field_put_double(gain, gain_value);
    return db.record_append();
  }

  void append_all(std::initializer_list<std::string_view> names) {
    for (const std::string_view text : names) ASSERT_EQ(append(text), Result::Ok);
  }

  void reopen() {
    ASSERT_EQ(db.table_close_all(), Result::Ok);
    // The table has to come back under the same number, or the name and gain references would no
    // longer lead to it.
    ASSERT_EQ(db.table_open("T.DBF"), table);
  }

  // The records met from one end to the other.
  Numbers walk(int step = 1) {
    Numbers numbers;
    // The end of the table and an error both stop the loop, so a walk cut short shows only in its
    // length or in a later result.
    for (Result result = step > 0 ? db.record_top() : db.record_bottom(); !failed(result);
         result = db.record_skip(step)) {
      numbers.push_back(db.record_number());
    }
    return numbers;
  }

  // The members below are made from db in this order, so it has to be declared first.
  dbase::Workspace db = dbase::dbf_init({.tables = 1, .indexes = 1});
  const int table = db.table_create("T.DBF", kFields);
  const dbase::DbfFieldRef name = db.field_ref("NAME");
  const dbase::DbfFieldRef gain = db.field_ref("gain");
};

}  // namespace orv::test
