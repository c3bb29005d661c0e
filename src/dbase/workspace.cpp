#include "dbase/workspace.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "lib/text/value_text.h"

namespace orv::dbase {
namespace {

constexpr Result move_result(bool on_record) {
  return on_record ? Result::Ok : Result::EndOfTable;
}

constexpr Seek seek_result(std::string_view reached, std::string_view wanted) {
  if (reached == wanted) return Seek::Found;
  return reached.starts_with(wanted) ? Seek::FoundPrefix : Seek::After;
}

// For a request that cannot be met, and harms no file.
Result refuse(Fault fault, const WorkArea* area) {
  show_fault(fault, area ? std::string_view{area->path()} : "");
  return Result::Failed;
}

}  // namespace

// Runs an operation on a table that is open and sound. A fault outweighs the operation's result.
template <typename Operation>
Result Workspace::run(WorkArea* area, Operation operation) {
  if (!area) return refuse(Fault::NotOpen, area);
  const Result result = area->fault() == Fault::None ? operation(*area) : Result::Failed;
  return area->fault() == Fault::None ? result : check(*area);
}

Workspace::~Workspace() {
  for (const auto& area : areas_) {
    if (area) area->close();
  }
}

int Workspace::table_create(std::string_view path, std::span<const DbfFieldDescriptor> fields,
                            Safety safety) {
  return adopt(path, Table::create(path, fields, safety));
}

int Workspace::table_open(std::string_view path) {
  return adopt(path, Table::open(path));
}

void Workspace::table_select(int table) {
  selected_ = area_of_table(static_cast<std::size_t>(table));
}

Result Workspace::table_close() {
  if (!selected_) return Result::Ok;
  return close(std::move(*std::ranges::find(areas_, selected_, &std::unique_ptr<WorkArea>::get)));
}

Result Workspace::table_close_all() {
  Result result = Result::Ok;
  for (auto& area : areas_) {
    if (area) result = first_failure(result, close(std::move(area)));
  }
  return result;
}

Result Workspace::record_top() {
  return run(selected_,
             [](WorkArea& area) { return move_result(area.go_to_start(WalkDirection::Forward)); });
}

Result Workspace::record_bottom() {
  return run(selected_,
             [](WorkArea& area) { return move_result(area.go_to_start(WalkDirection::Backward)); });
}

Result Workspace::record_skip(int count) {
  return run(selected_, [&](WorkArea& area) {
    const WalkDirection direction = count < 0 ? WalkDirection::Backward : WalkDirection::Forward;
    for (auto steps = std::abs(std::int64_t{count}); steps > 0; --steps) {
      if (!area.step(direction)) break;
    }
    return move_result(!area.at_end() && !area.at_beginning());
  });
}

Result Workspace::record_go(RecordNumber number) {
  return run(selected_, [&](WorkArea& area) {
    if (!area.table().has(number)) return refuse(Fault::NoSuchRecord, &area);
    area.go(number);
    return Result::Ok;
  });
}

void Workspace::record_mark_deleted() {
  if (selected_) selected_->buffer().mark_deleted();
}

void Workspace::record_clear() {
  if (selected_) selected_->buffer().clear();
}

Result Workspace::record_append_blank() {
  record_clear();
  return record_append();
}

Result Workspace::record_write() {
  return run(selected_, [&](WorkArea& area) {
    if (area.at_end()) return refuse(Fault::NoSuchRecord, &area);
    if (area.buffer().has_overflow()) return refuse(Fault::NumberTooWide, &area);
    area.write();
    return Result::Ok;
  });
}

Result Workspace::record_append() {
  return run(selected_, [&](WorkArea& area) {
    if (area.buffer().has_overflow()) return refuse(Fault::NumberTooWide, &area);
    area.append();
    return Result::Ok;
  });
}

DbfFieldRef Workspace::field_ref(std::string_view name) const {
  const auto field = selected_ ? find_field(selected_->table().fields(), name) : std::nullopt;
  if (!field) return {};
  const auto area = std::ranges::find(areas_, selected_, &std::unique_ptr<WorkArea>::get);
  return {static_cast<std::uint16_t>(area - areas_.begin()), static_cast<std::uint16_t>(*field)};
}

int Workspace::field_get_int(DbfFieldRef ref) const {
  const std::string_view text = field_get_string(ref);
  const auto whole = parse_scaled(text, 0);
  return whole && std::in_range<int>(*whole) ? static_cast<int>(*whole) : leading_integer(text);
}

double Workspace::field_get_double(DbfFieldRef ref) const {
  const BoundField field = bind(ref);
  return field ? parse_number(field_get_string(ref), field.descriptor->decimals) : 0;
}

int Workspace::index_create(std::string_view name, std::string_view expression, Keys keys,
                            Safety safety) {
  if (!selected_) return kNoHandle;
  return adopt(Index::create(selected_->table(), name, expression, keys, safety));
}

int Workspace::index_open(std::string_view name) {
  return selected_ ? adopt(Index::open(selected_->table(), name)) : kNoHandle;
}

void Workspace::index_select(int index) {
  if (WorkArea* const area = area_of_index(index)) selected_ = area;
  if (selected_) selected_->select_index(index);
}

Result Workspace::index_close(int index) {
  WorkArea* const area = area_of_index(index);
  if (!area) return Result::Ok;
  area->close_index(index);
  return check(*area);
}

Result Workspace::index_reindex(int index, const StopRequest& stop) {
  return run(area_of_index(index), [&](WorkArea& area) {
    return area.rebuild_index(index, stop) ? Result::Ok : Result::Escaped;
  });
}

Seek Workspace::index_seek(std::string_view key) {
  const Result result = run(selected_, [&](WorkArea& area) {
    return area.selected_index() ? move_result(area.find(key)) : refuse(Fault::NotOpen, &area);
  });
  if (result == Result::EndOfTable) return Seek::PastEnd;
  return failed(result) ? Seek::Failed : seek_result(selected_->selected_index()->key(), key);
}

WorkArea* Workspace::area_of_index(int index) const {
  for (const auto& area : areas_) {
    if (area && area->has_index(index)) return area.get();
  }
  return nullptr;
}

int Workspace::adopt(std::string_view path, std::optional<Table> table) {
  if (!table) return kNoHandle;
  auto place = std::find(areas_.begin(), areas_.end(), nullptr);
  if (place == areas_.end()) place = areas_.emplace(place);
  *place = std::make_unique<WorkArea>(path, std::move(*table));
  selected_ = place->get();
  shown_ = Fault::None;
  return static_cast<int>(place - areas_.begin());
}

int Workspace::adopt(std::optional<Index> index) {
  if (!index) return kNoHandle;
  selected_->attach_index(next_index_, std::move(*index));
  return next_index_++;
}

Result Workspace::close(std::unique_ptr<WorkArea> area) {
  if (selected_ == area.get()) selected_ = nullptr;
  area->close();
  return check(*area);
}

// One full disk is one message, however many tables and operations it fails.
Result Workspace::check(const WorkArea& area) {
  if (area.fault() == Fault::None) return Result::Ok;
  if (std::exchange(shown_, area.fault()) != area.fault()) show_fault(shown_, area.path());
  return Result::Failed;
}

}  // namespace orv::dbase
