/*
 * Hands the process arguments to the index builder through the common runner.
 */
#include "closed_index/index_builder.h"

int main(int argc, char** argv) {
  orv::run_program(argc, argv, orv::closed_index::index_builder_main);
}
