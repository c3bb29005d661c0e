/*
 * Asks four questions in one window and, after a yes to the first and the last, runs the removal
 * in that same window. Each answer is kept in the initial text of its field, so that a question
 * asked again offers the answer given before. ask reads the keys and delete_year_navigate turns a
 * key and the current question into the next one, until kDone ends the loop. The later questions
 * get their labels and defaults only once the first is answered with yes.
 */
#include "account_manager/year_dialog.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "account_manager/messages.h"
#include "account_manager/screen_layout.h"
#include "account_manager/slots.h"
#include "account_manager/year_removal.h"
#include "lib/enum_table.h"
#include "lib/form/form_field.h"
#include "lib/help/help.h"
#include "lib/program/parameters.h"
#include "lib/screen/window.h"

namespace orv::account_manager {
namespace {

using portfolio::OpenAccount;

constexpr Rect kWindow{5, 2, 16, 76};
constexpr int kAnswerCells = 3;
// One more than ALL ACCOUNTS takes, so that blanking clears the whole of it.
constexpr int kAccountCells = 13;

// The limit is the last market date's year when that is later.
constexpr int kLatestYear = 2020;

// The order is that of the questions, and the values index kLabels and kFields. kDone is both
// their size and the state that ends the dialog, so a new question has to go before it.
enum Question { kDelete, kYear, kAccount, kContinue, kDone };

constexpr auto kLabels = by_key<kDone, ScreenText>({
    {kDelete, {{7, 19}, "Delete Closed Transactions for one year?:"}},
    {kYear, {{9, 32}, "Closing Date year to delete:"}},
    {kAccount, {{11, 9}, "Delete from account (leave blank for all accounts):"}},
    {kContinue, {{14, 31}, "Continue?:"}},
});

const std::array<FormField, kDone> kFields = [] {
  std::array<FormField, kDone> fields;
  fields[kDelete] = {
      .at = {7, 61},
      .required = true,
      .width = 2,
      .type = FieldType::Choice,
      .help_number = help::kDeletingAYear,
      .allowed = "YyNn",
      .prompt = "Enter (Y)es to transfer to Closed Position Account, (N)o, F1 for help, or Esc.",
      .initial = "N",
  };
  // No maximum stands here, because it depends on the last market date; YearDialog sets it in its
  // own copy.
  fields[kYear] = {
      .at = {9, 61},
      .required = true,
      .width = 5,
      .type = FieldType::RightDigits,
      .help_number = help::kYearToDelete,
      .minimum = "1980",
      .prompt = "Enter year to delete closing date transactions, F1 for help, or Esc. to exit.",
  };
  fields[kAccount] = {
      .at = {11, 61},
      .width = 6,
      .type = FieldType::Code,
      .help_number = help::kAccountToDeleteFrom,
      .prompt = "Enter Closed Position Account code, F1 for help, or Esc. to exit.",
  };
  fields[kContinue] = {
      .at = {14, 42},
      .required = true,
      .width = 2,
      .type = FieldType::Choice,
      .help_number = help::kDeletingAYear,
      .allowed = "YyNn",
      .prompt = "Enter (Y)es to Continue, (N)o, F1 for help, or Esc. to exit.",
  };
  return fields;
}();

int last_market_year() {
  return day_number_to_date(parameters().last_market_date).year;
}

class YearDialog {
 public:
  // The account that is open is offered as the answer. The body can use latest_year_ and fields_,
  // since members are initialised before it runs.
  explicit YearDialog(const OpenAccount& open) : open_code_{open.account.code} {
    fields_[kYear].maximum = latest_year_;
    answer(kAccount) = open_code_;
  }

  // True after the second yes.
  bool ask() {
    // Only the first label, as the rest would be pointless after a no.
    write_texts(std::span{kLabels}.first(1), colours().normal);
    show_answer(kDelete);
    while (question_ != kDone) {
      const Key key = edit_field(fields_[question_]);
      answer(question_) = fields_[question_].result;
      if (key == Key::Escape) return false;
      // Goes back to the first question from any other, without checking the answer just given.
      // Extended keys other than this, Up and Down leave the question as it is.
      if (key == Key::PageUp) {
        question_ = kDelete;
      } else if (key == Key::Up || key == Key::Down || !is_extended(key)) {
        question_ = delete_year_navigate(key);
      }
    }
    // The loop also ends after a no to either question, so both have to be looked at again.
    return is_yes(kDelete) && is_yes(kContinue);
  }

  int year() const { return leading_integer(fields_[kYear].initial); }
  const std::string& account_code() const { return fields_[kAccount].initial; }

 private:
  std::string& answer(Question question) { return fields_[question].initial; }
  bool is_yes(Question question) const { return fields_[question].initial == "Y"; }

  void show(Question question, std::string_view text) const {
    write_text_at(fields_[question].at, colours().data, text);
  }

  // Blanked first, or No written over Yes would leave its s standing.
  void show_answer(Question question) const {
    blank_cells(fields_[question].at, kAnswerCells);
    show(question, is_yes(question) ? "Yes" : "No");
  }

  void show_account() const {
    blank_cells(fields_[kAccount].at, kAccountCells);
    show(kAccount, account_code().empty() ? "ALL ACCOUNTS" : account_code());
  }

  // The field is narrower than the text ALL ACCOUNTS, whose end would otherwise stay beside it
  // during editing.
  Question open_account_field() const {
    blank_cells(fields_[kAccount].at, kAccountCells);
    return kAccount;
  }

  // Gives the next question.
  Question delete_year_navigate(Key key) {
    const bool up = key == Key::Up;
    switch (question_) {
      case kDelete:
        show_answer(kDelete);
        // A no ends the dialog, except with Up, which has nowhere to go and asks again.
        if (!is_yes(kDelete)) return up ? kDelete : kDone;
        delete_year_defaults();
        return kYear;
      case kYear: return up ? kDelete : open_account_field();
      case kAccount:
        // Checked for Up as well, so an unknown code has to be corrected or blanked before the
        // user can move to a neighbouring question.
        if (!check_account()) return kAccount;
        return up ? kYear : kContinue;
      default:
        show_answer(kContinue);
        if (up) return open_account_field();
        // Down has no further question to go to and must not count as consent, so it asks again.
        // Only a key that is not extended, such as Enter, finishes.
        return key == Key::Down ? kContinue : kDone;
    }
  }

  // Runs at each yes to the first question, so the year and the last answer are set afresh, while
  // the account stays as entered. With a last market date in 2023 the year offered is 2022.
  void delete_year_defaults() {
    answer(kYear) = std::to_string(last_market_year() - 1);
    answer(kContinue) = "N";
    write_texts(kLabels, colours().normal);
    show(kYear, answer(kYear));
    show_account();
    show_answer(kContinue);
  }

  // A blank code means all accounts. The open account passes without its file being opened a
  // second time, and any other has to be one that can be opened.
  bool check_account() const {
    show_account();
    const std::string& code = account_code();
    if (code.empty() || code == open_code_) return true;
    if (portfolio::open_account_position_file(kAccountTestSlot, code)) return true;
    show_help_message(message::kUnknownAccount);
    return false;
  }

  std::string open_code_;
  // With a last market date in 2023 the limit is 2023; with one in 2015 it is 2020.
  std::string latest_year_ = std::to_string(std::max(kLatestYear, last_market_year()));
  std::array<FormField, kDone> fields_ = kFields;
  Question question_ = kDelete;
};

}  // namespace

// These are the fields as declared, without the limit and the answers that a running dialog fills
// in.
std::span<const FormField> year_dialog_fields() {
  return kFields;
}

bool delete_year_dialog(OpenAccount& open) {
  const DialogWindow window{kWindow, " Delete Transactions For One Year "};
  YearDialog dialog{open};
  if (!dialog.ask()) return false;

  const Rect inside = kWindow.inside();
  // Labels and answers share the rows of the fields, so this clears the questions away before the
  // removal shows its progress.
  for (const FormField& field : kFields) blank_cells({field.at.row, inside.left}, inside.width());
  std::ignore = remove_closed_for_year(dialog.account_code(), open, dialog.year());
  return true;
}

}  // namespace orv::account_manager
