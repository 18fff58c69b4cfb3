// The command line's output block: insults are composed into it and written to standard output
// a block at a time, so that memory stays the same whatever the count.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "engine/insult_composer.h"

namespace scornsmith::cli {

class OutputBlock final : public InsultSink {
 public:
  OutputBlock();

  std::span<char> Room(char* end, std::size_t size) override;
  // Writes out what is still in the block.
  void Finish(char* end) override;

 private:
  void Flush();

  std::unique_ptr<char[]> block;
  std::size_t capacity = 0;
  std::size_t used = 0;
};

}  // namespace scornsmith::cli
