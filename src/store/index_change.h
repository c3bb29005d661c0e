#pragma once

#include <string>
#include <string_view>

#include "store/keyed_tree.h"

// Changing an index tree. Faults are noted in the pair.
//
// Every change is a series of writes after each of which the tree can be read and holds all of its
// other keys. A tree must have been through repair_indexes since it was opened or a change failed.
namespace orv {

// Gives an index that was never used its root, an empty leaf.
void create_index_root(KeyedTree tree);

// `path` is that of a search which found the key absent. The key arrives with the last write.
void insert_index_key(KeyedTree tree, IndexPath path, IndexEntry entry);

// `path` is that of a search which found the key.
void delete_index_key(KeyedTree tree, IndexPath path);

// Makes each separator on the way to the key equal to the first key below it.
void renew_separators(KeyedTree tree, const std::string& key);

// Merges away the nodes without keys along the tree's left edge.
void merge_empty_nodes(KeyedTree tree);

}  // namespace orv
