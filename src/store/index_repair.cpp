/*
 * Walks the indexes of a pair from the root down, judges whether their shape can be trusted, and
 * collects the differences between the stored links and separators and what the walk found. Survey
 * only gathers; repair_indexes writes after the last index has been surveyed. Whole levels are
 * passed on, because a node's proper neighbours follow from its place in the row.
 */
#include "store/index_repair.h"

#include <algorithm>
#include <bitset>
#include <string>
#include <utility>
#include <vector>

#include "store/index_change.h"
#include "store/index_format.h"

namespace orv {
namespace {

// A node with the block that it was reached from.
struct Reached {
  PathStep step;
  int parent = 0;
};

// All nodes of one level, from left to right.
using Level = std::vector<Reached>;

// Names a key and not a block, since renewing an earlier separator can split nodes and move
// entries elsewhere.
struct StaleSeparator {
  int index;
  std::string first_key;
};

// Goes through the indexes level by level, and notes what is to be put right.
class Survey {
 public:
  Survey(KeyedPair& pair, std::size_t record_length)
      : pair_{pair},
        last_block_{pair.last_block()},
        last_record_{pair.last_record(record_length)} {}

  void add_index(int index);

  std::vector<IndexNode> corrected_nodes;
  std::vector<StaleSeparator> stale_separators;

 private:
  bool is_sound(const Level& level);
  bool leaves_are_sound(const Level& leaves) const;
  void note_corrections(int index, const Level& level);
  Level children_of(const Level& level);

  KeyedPair& pair_;
  int last_block_;
  int last_record_;
  // Shared by the indexes, so a block reached twice is refused, whether through a loop or from two
  // trees.
  std::bitset<index_format::kNumberLimit + 1> blocks_seen_;
};

void Survey::add_index(int index) {
  Level level;
  if (auto root = read_root({pair_, index})) level.push_back({std::move(*root)});
  for (int depth = 1; !level.empty() && pair_.ok(); ++depth) {
    if (depth > index_format::kLongestPath || !is_sound(level)) {
      return pair_.fail(PairFault::Damaged);
    }
    note_corrections(index, level);
    level = children_of(level);
  }
}

bool Survey::is_sound(const Level& level) {
  const IndexNode& first = level.front().step.node;
  for (const Reached& reached : level) {
    const IndexNode& node = reached.step.node;
    const auto block = static_cast<std::size_t>(node.block);
    // The limit is tested before the number is used in the bitset. One kind per level puts the
    // leaves at one depth, which children_of relies on when it stops at the first leaf.
    if (node.kind != first.kind || node.block > last_block_ || blocks_seen_[block]) return false;
    blocks_seen_[block] = true;
  }
  return !first.is_leaf() || leaves_are_sound(level);
}

bool Survey::leaves_are_sound(const Level& leaves) const {
  const auto has_record = [&](const IndexEntry& entry) {
    return entry.pointer >= 1 && entry.pointer <= last_record_;
  };
  // Default links stand in before the first leaf and after the last, so the ends of the chain are
  // tested too.
  ChainLinks before;
  for (const Reached& reached : leaves) {
    const IndexNode& leaf = reached.step.node;
    if (!are_neighbours(before, links_of(leaf)) || !std::ranges::all_of(leaf.entries, has_record)) {
      return false;
    }
    before = links_of(leaf);
  }
  return are_neighbours(before, {});
}

void Survey::note_corrections(int index, const Level& level) {
  for (std::size_t i = 0; i < level.size(); ++i) {
    const auto& [step, parent] = level[i];
    const IndexNode& node = step.node;
    const int previous = i > 0 ? level[i - 1].step.node.block : 0;
    const int next = i + 1 < level.size() ? level[i + 1].step.node.block : 0;
    // In a row of blocks 5, 9 and 7, block 9 must have 5 as previous and 7 as next.
    if (step.has_leftovers || node.previous != previous || node.parent != parent ||
        node.next != next) {
      IndexNode& corrected = corrected_nodes.emplace_back(node);
      corrected.previous = previous;
      corrected.parent = parent;
      corrected.next = next;
    }
    if (!step.is_leftmost() && get_node_key(node, 1) != step.lower) {
      stale_separators.push_back({index, get_node_key(node, 1)});
    }
  }
}

Level Survey::children_of(const Level& level) {
  Level children;
  for (const Reached& reached : level) {
    const PathStep& step = reached.step;
    if (step.node.is_leaf()) break;
    for (int pointer = step.first_pointer(); pointer <= step.node.count(); ++pointer) {
      auto child = read_child(pair_, step, pointer);
      if (child) children.push_back({std::move(*child), step.node.block});
    }
  }
  return children;
}

}  // namespace

void repair_indexes(KeyedPair& pair, std::size_t record_length) {
  Survey survey{pair, record_length};
  for (int index = 0; index < index_format::kIndexCount; ++index) survey.add_index(index);

  // These copies date from the survey, so they go first: written after a split or merge, they
  // would undo it.
  for (const IndexNode& node : survey.corrected_nodes) {
    pair.write_index_block(node.block, pack_node(node));
  }
  for (const auto& [index, key] : survey.stale_separators) renew_separators({pair, index}, key);
  // Merging follows the links between nodes, so it waits until those are right.
  for (int index = 0; index < index_format::kIndexCount; ++index) merge_empty_nodes({pair, index});
}

}  // namespace orv
