/*
 * Runs the screen on which an account is chosen, browsed and changed. An outer loop asks for a
 * code, opens the account and hands it to an object that joins a list with an entry form. The form
 * reads the keys; those that end a field come back and either move the list, start a command or
 * let the form take its next step. Storing and deleting go to the file first or are undone in the
 * list on failure, so that the screen agrees with the file. The column set and the lookups outlast
 * the single account.
 */
#include "account_manager/account_screen.h"

#include <tuple>

#include "account_manager/account_report.h"
#include "account_manager/last_account.h"
#include "account_manager/list_window.h"
#include "account_manager/messages.h"
#include "account_manager/screen_layout.h"
#include "account_manager/slots.h"
#include "account_manager/transaction_form.h"
#include "account_manager/year_dialog.h"

namespace orv::account_manager {
namespace {

using namespace portfolio;

constexpr std::string_view kNotStored =
    "The transaction was not stored. Press ENTER to try again or ESCape to drop it.";
constexpr std::string_view kNotDeleted =
    "The transaction was not deleted. Press Ctrl-Backspace to try again or ESCape.";

const FormField kAccountField{.at = {1, 9},
                              .width = 6,
                              .type = FieldType::Code,
                              .help_number = help::kAccountCode,
                              .prompt = "Account code: F1 for help or ESCape to exit."};

// What is kept from one account to the next.
struct ScreenState {
  // Kept here and not in AccountScreen, so the next account opens with the columns chosen in the
  // last one.
  ColumnSet column_set = ColumnSet::Totals;
  CommissionCache commissions{kLookupSlot};
  StrategyTypes strategy_types;
};

// The list and the form of one open account.
class AccountScreen {
 public:
  // Keeps references to both arguments, and the list and the form work on the same open file, so
  // account and state must outlive this object.
  AccountScreen(OpenAccount& open, ScreenState& state)
      : open_{open},
        state_{state},
        list_{open.file, state.column_set},
        form_{{open, state.commissions, state.strategy_types}} {}

  void run() {
    paint_account_name(open_.account.name);
    list_fill_page(list_);
    for (;;) {
      const Key key = form_.edit_current_field();
      // ESC leaves the account only from the number field. Elsewhere it reaches act_on, which
      // starts the form over.
      if (key == Key::Escape && form_.is_at_number()) return;
      act_on(key);
    }
  }

 private:
  void act_on(Key key) {
    switch (key) {
      case Key::Escape: return form_.start_over();
      case Key::Up: return list_scroll_up(list_);
      case Key::Down: return list_scroll_down(list_);
      case Key::PageUp:
      case Key::CtrlPageUp: return scroll_page(list_scroll_up);
      case Key::PageDown:
      case Key::CtrlPageDown: return scroll_page(list_scroll_down);
      case Key::CtrlHome: return list_fill_page(list_);
      case Key::CtrlEnd: return list_last_page(list_);
      case Key::Plus: return switch_column_set();
      case Key::CtrlP: return print();
      case Key::CtrlEnter: return delete_year();
      case Key::CtrlBackspace: return delete_entry();
      case Key::Left: return leave_field(FieldDirection::Left);
      case Key::Right: return leave_field(FieldDirection::Right);
      default:
        // A typed character that ended the field counts as moving on to the right; keys without a
        // character do nothing here.
        if (character_of(key) != '\0') leave_field(FieldDirection::Right);
    }
  }

  // A page is kListLines single steps with the function that the arrow keys use, so both follow
  // the same rules at the ends of the list.
  void scroll_page(void (*scroll_line)(ListWindow&)) {
    for (int line = 0; line < kListLines; ++line) scroll_line(list_);
  }

  void switch_column_set() {
    state_.column_set = next_column_set(state_.column_set);
    paint_column_set_header(state_.column_set);
    if (list_.keys.empty()) return;
    // Copied, because filling the page changes the very list of keys that it comes from. The same
    // record stays on top, and just the columns are painted again.
    const PositionKey top = list_.keys.front();
    list_fill_page(list_, top, RowParts::ColumnsOnly);
  }

  void print() {
    print_account_report(open_, state_.column_set);
    form_.start_over();
  }

  void delete_year() {
    // Comes before the dialog, since the transaction shown in the form may be among those deleted.
    form_.start_over();
    if (delete_year_dialog(open_)) list_fill_page(list_);
  }

  void leave_field(FieldDirection direction) {
    const FormStep step = form_.leave_field(direction);
    // A number that calls up a stored transaction brings the list to it; a completed form is
    // stored.
    if (step == FormStep::CalledUp) refresh_list_at_key(list_, form_.transaction().key);
    if (step == FormStep::Completed) store_entry();
  }

  void store_entry() {
    Transaction& transaction = form_.transaction();
    // On failure the form keeps the entry, so that ENTER can try again. It is started over only
    // after the store has succeeded.
    if (failed(store_transaction(open_, transaction))) return keep_entry(kNotStored);
    // A new transaction may lie outside the page shown, so the list goes to its key first; a
    // changed one is already in the list's order and needs just the refill.
    if (transaction.is_new) refresh_list_at_key(list_, transaction.key);
    list_refill_page(list_);
    form_.start_over();
  }

  // Goes by how the transaction is filed, whatever kind the form has made of it since.
  void delete_entry() {
    const Transaction& transaction = form_.transaction();
    // The lines leave the list before the file is changed, so a copy is kept to put them back
    // should the deletion fail.
    const std::vector<PositionKey> page = list_.keys;
    // A transaction can be filed under more than one role, and each has a key of its own. If a
    // later one fails, the earlier ones stay deleted, and the refill in keep_entry shows that.
    for (const Role role : transaction.filed_as) {
      const PositionKey key = transaction.key.with_role(role);
      remove_lines(key);
      if (failed(delete_transaction(open_.file, key))) {
        list_.keys = page;
        return keep_entry(kNotDeleted);
      }
    }
    // Deleting may have emptied the page while the file still holds other records, so the list
    // then starts again from the top.
    if (list_.keys.empty()) list_fill_page(list_);
    // Must stay last: transaction refers to the form's own data, which the loop above still reads.
    form_.start_over();
  }

  void remove_lines(const PositionKey& key) {
    list_remove_key_line(list_, key);
    // A strategy's parts have lines under the same number, and they go from the list together with
    // it.
    if (key.role() != Role::Strategy) return;
    for (const Role role : kPartRoles) list_remove_key_line(list_, key.with_role(role));
  }

  // After a failure the list shows what the file holds now.
  void keep_entry(std::string_view notice) {
    list_refill_page(list_);
    form_.complain(notice);
  }

  OpenAccount& open_;
  ScreenState& state_;
  ListWindow list_;
  TransactionForm form_;
};

// Nothing after ESC.
std::optional<std::string> ask_account_code() {
  // A copy, as the shared field is constant; the account used last is offered as the answer.
  FormField field = kAccountField;
  field.initial = load_last_position(LastUsed::Account, kAccountCodeLength);
  if (edit_field(field) == Key::Escape) return std::nullopt;
  return field.result;
}

}  // namespace

void run_account_screen() {
  ScreenState state;
  paint_screen_headers(state.column_set);
  while (const std::optional<std::string> code = ask_account_code()) {
    std::optional<OpenAccount> open = open_account_position_file(kOpenAccountSlot, *code);
    // An account that does not open leads back to the question, and its code is not remembered.
    if (!open) continue;
    save_last_position(*code, LastUsed::Account);
    // The temporary is destroyed at the end of this statement, so the list and the form are gone
    // before the file they refer to is closed below.
    AccountScreen{*open, state}.run();
    // Clears the way for the next question, with the headers of the column set that was in use
    // when the account was left.
    paint_screen_headers(state.column_set);
    std::ignore = position_close(open->file);
  }
}

}  // namespace orv::account_manager
