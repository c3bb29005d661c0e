#include "dbase/work_area.h"

#include <algorithm>
#include <utility>

namespace orv::dbase {

WorkArea::WorkArea(std::string_view path, Table table)
    : path_{path}, table_{std::move(table)}, buffer_{table_.record_size()} {
  go_to_start(WalkDirection::Forward);
}

void WorkArea::attach_index(int handle, Index index) {
  indexes_.push_back({handle, std::move(index)});
  select_index(handle);
}

bool WorkArea::has_index(int handle) const {
  return std::ranges::count(indexes_, handle, &OpenIndex::handle) > 0;
}

void WorkArea::select_index(int handle) {
  order_ = has_index(handle) ? &find_index(handle)->index : nullptr;
}

bool WorkArea::rebuild_index(int handle, const StopRequest& stop) {
  const auto open = find_index(handle);
  const bool finished = open->index.rebuild(stop);
  table_.fail(open->index.fault());
  if (!finished) detach(open);
  return finished;
}

void WorkArea::close_index(int handle) {
  const auto open = find_index(handle);
  // An index is completed only over records that are in the table's file.
  table_.flush();
  open->index.fail(table_.fault());
  open->index.close();
  table_.fail(open->index.fault());
  detach(open);
}

bool WorkArea::go_to_start(WalkDirection direction) {
  if (arrive(start_of_walk(direction))) return true;
  at_beginning_ = true;
  return false;
}

bool WorkArea::step(WalkDirection direction) {
  const bool forward = direction == WalkDirection::Forward;
  if (forward ? at_beginning_ : at_end_) return go_to_start(direction);
  if (at_beginning_ || at_end_) return false;

  const RecordNumber next =
      order_ ? order_->step(current_, direction) : current_ + static_cast<int>(direction);
  if (forward || next != kNoRecord) return arrive(next);
  arrive(current_);
  at_beginning_ = true;
  return false;
}

bool WorkArea::find(std::string_view key) {
  return arrive(order_->find(key));
}

void WorkArea::go(RecordNumber number) {
  arrive(number);
}

void WorkArea::append() {
  table_.append(buffer_.text());
  current_ = table_.count();
  at_beginning_ = at_end_ = false;
  for (OpenIndex& open : indexes_) {
    open.index.add(current_, buffer_.text());
    table_.fail(open.index.fault());
  }
}

void WorkArea::write() {
  for (OpenIndex& open : indexes_) {
    open.index.update(current_, buffer_.text());
    table_.fail(open.index.fault());
  }
  table_.write(current_, buffer_.text());
}

void WorkArea::close() {
  while (!indexes_.empty()) close_index(indexes_.front().handle);
  table_.close();
}

WorkArea::OpenIndexes::iterator WorkArea::find_index(int handle) {
  return std::ranges::find(indexes_, handle, &OpenIndex::handle);
}

void WorkArea::detach(OpenIndexes::iterator open) {
  if (order_ == &open->index) order_ = nullptr;
  indexes_.erase(open);
}

RecordNumber WorkArea::start_of_walk(WalkDirection direction) {
  if (order_) return order_->start(direction);
  return direction == WalkDirection::Forward ? 1 : table_.count();
}

// Any number that the table doesn't have leads past its end.
bool WorkArea::arrive(RecordNumber number) {
  if (order_) table_.fail(order_->fault());
  current_ = number;
  at_beginning_ = false;
  at_end_ = !table_.has(number);
  if (!at_end_) buffer_.load(table_.read(number));
  if (at_end()) buffer_.clear();
  return !at_end();
}

}  // namespace orv::dbase
