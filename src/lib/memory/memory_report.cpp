/*
 * Writes the heap's counters and a memory map to a text file. The lines are all built before the
 * file is created, so nothing that the writer allocates shows in the counters, and then go out
 * joined in a single write.
 */
#include "lib/memory/memory_report.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "lib/memory/heap.h"
#include "platform/text_file.h"

namespace orv {
namespace {

using platform::MemoryBlock;

constexpr std::size_t kRuleWidth = 66;

// The order of the tests matters: the two special owners are sorted out first, then a process that
// is its own parent counts as the command interpreter, and only then is the path used.
std::string program_name(const MemoryBlock& block) {
  if (block.owner == MemoryBlock::kNoOwner) return "FREE MEMORY ";
  if (block.owner == MemoryBlock::kOwnedByDos) return "IO.SYS/MSDOS.SYS";
  if (block.owner == block.owners_parent) return "COMMAND.COM";
  return block.owners_path.value_or("UNKNOWN ");
}

std::string table_row(const MemoryBlock& block) {
  // A block's memory starts one paragraph after its header: the block at 1000 hex is the
  // environment when its owner's environment is at 1001.
  const bool is_environment = block.owners_environment == block.segment + 1;
  std::array<char, 96> figures{};
  std::snprintf(figures.data(), figures.size(), "%04zX\t%6zu\t %04zX\t %s\t %04zX\t", block.segment,
                block.paragraphs * platform::kParagraphSize, block.owner,
                is_environment ? "Yes" : "No", block.owners_parent);
  // The name is added outside the 96-byte buffer, so a long path is not cut.
  return figures.data() + program_name(block);
}

// The counters come as a copy, so the strings built here can't change the figures between two
// lines.
std::vector<std::string> report_lines(std::string_view path, HeapCounters counters,
                                      std::span<const MemoryBlock> blocks) {
  const std::string rule(kRuleWidth, '=');
  std::vector<std::string> lines{
      "file: " + std::string{path},
      "total allocations: " + std::to_string(counters.allocations),
      "total frees:       " + std::to_string(counters.frees),
      "max heap size:     " + std::to_string(counters.largest_heap_size) + " bytes",
      "max dynamic memory available: " + std::to_string(counters.largest_free_block) + " bytes",
      "MEMORY MAP",
      rule,
      "Block\t Size\tOwning\tEnv.\tParent\tProgram",
      "Segment\t(bytes)\tProcess\tBlock\tProcess\tName",
      rule};
  for (const MemoryBlock& block : blocks) lines.push_back(table_row(block));
  lines.push_back(rule);
  return lines;
}

}  // namespace

Result write_memory_report(std::string_view path, std::span<const MemoryBlock> blocks) {
  const std::vector<std::string> lines = report_lines(path, heap_counters(), blocks);
  platform::TextWriter report{path, platform::OpenMode::Create};
  if (!report.file().is_open()) return Result::Ok;

  std::string text;
  for (const std::string& line : lines) text.append(line).append(platform::kLineEnd);
  const Result written = to_result(report.write(text));
  // The file is closed even after a failed write.
  return first_failure(written, to_result(report.close()));
}

}  // namespace orv
