#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orv::account_manager {

struct StrategyType {
  std::string_view code;  // Stands as the ticker of the main record.
  std::string_view name;
};

// The choice among the standard strategies and the user's own latest one.
class StrategyTypes {
 public:
  // Unless one is selected already, selects the type of that code: a spread for an empty one, and
  // the user's own for one that is not known. The code becomes the selected type's.
  void prepare_strategy(std::string& code);
  // Has the next prepare_strategy look the code up again.
  void reset_strategy_loaded() { selected_.reset(); }

  // Only while one is selected.
  StrategyType selected() const;
  void select_next();

 private:
  std::optional<std::size_t> selected_;
  std::string own_code_;
};

}  // namespace orv::account_manager
