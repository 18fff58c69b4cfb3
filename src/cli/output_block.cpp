// The block is written out whenever the composer asks for more room than it has left.
#include "cli/output_block.h"

#include <string_view>

#include "cli/command.h"

namespace scornsmith::cli {

namespace {

constexpr std::size_t kBlockSize = std::size_t{128} * 1024;

}  // namespace

OutputBlock::OutputBlock()
    : block(std::make_unique_for_overwrite<char[]>(kBlockSize)), capacity(kBlockSize) {}

std::span<char> OutputBlock::Room(char* end, std::size_t size) {
  if (end != nullptr) used = static_cast<std::size_t>(end - block.get());
  if (capacity - used < size) Flush();
  // Only an insult of very long words needs more than a block.
  if (capacity < size) {
    block = std::make_unique_for_overwrite<char[]>(size);
    capacity = size;
  }
  return {block.get() + used, capacity - used};
}

void OutputBlock::Finish(char* end) {
  if (end != nullptr) used = static_cast<std::size_t>(end - block.get());
  Flush();
}

void OutputBlock::Flush() {
  WriteStandardOutput(std::string_view(block.get(), used));
  used = 0;
}

}  // namespace scornsmith::cli
