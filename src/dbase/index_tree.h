#pragma once

#include <optional>
#include <vector>

#include "dbase/index_node.h"
#include "dbase/record_file.h"
#include "lib/walk_direction.h"

namespace orv::dbase {

// The B+-tree in the blocks of an index file, with one cursor. Nodes are never merged: one that
// loses its last item is dropped, and its block lies unused until the index is rebuilt.
//
// A damaged tree fails the file and acts as if it ended there. Whether entries come in order is
// for the caller to check.
class IndexTree {
 public:
  // Record n of the file is block n + 1.
  IndexTree(RecordFile blocks, EntryFormat format, BlockNumber root);

  RecordFile& blocks() { return blocks_; }
  const RecordFile& blocks() const { return blocks_; }
  BlockNumber root() const { return root_; }
  // True once erase() has left an inner node without a key, which other readers cannot walk.
  bool is_thinned_out() const { return is_thinned_out_; }

  // Each move gives the entry reached, which is good until the next call, or nothing at the end.
  // Where a walk in that direction starts.
  std::optional<Entry> start(WalkDirection direction);
  // The first entry that is not less. Without a record, the key may be the beginning of one.
  std::optional<Entry> find(Entry wanted);
  // From the entry that the last move reached; or backward from where find() reached the end.
  std::optional<Entry> step(WalkDirection direction);

  // Changes lose the cursor's place.
  // Of some leaf entries in order, puts in the first and all that belong directly after it, in full
  // leaves when they are many. Gives the others.
  ConstBytes insert_stretch(ConstBytes entries);
  // False when there is no such entry.
  bool erase(Entry entry);
  void clear();
  // Hands the nodes that the cursor holds to the file.
  void flush() { climb_to(0); }

 private:
  // A node on the way from the root to the cursor.
  struct Level {
    Node node;
    BlockNumber block;
    std::size_t position = 0;
    bool changed = false;
  };

  enum class Growth { Scattered, InOrder };

  bool load(BlockNumber block, std::size_t depth, Node& node);
  Bytes block_to_change(BlockNumber block) { return blocks_.change(block - 1); }
  BlockNumber new_block();

  bool descend(BlockNumber block);
  void climb_to(std::size_t depth);
  std::optional<Entry> descend_to_start(BlockNumber block, WalkDirection direction);
  bool descend_to_place(Entry wanted);
  std::size_t place_in(const Node& node, Entry wanted);
  RecordNumber last_record_under(BlockNumber block);
  std::optional<Entry> current() const;

  void insert_at_cursor(ConstBytes entries, Growth growth);
  void split_full_nodes(Growth growth);
  void split(std::size_t depth, Growth growth);

  RecordFile blocks_;
  EntryFormat format_;
  std::size_t capacity_;
  BlockNumber root_;
  bool is_thinned_out_ = false;
  std::vector<Level> path_;
};

}  // namespace orv::dbase
