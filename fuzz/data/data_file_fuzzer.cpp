// Loads arbitrary bytes as a data file: any outcome but a crash, a hang or an oversized
// allocation is fine.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <exception>
#include <string>

#include "data/insult_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int fd = memfd_create("insultdata.dat", 0);
  if (fd < 0) return 0;
  if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return 0;
  static const std::string path = "/proc/self/fd/" + std::to_string(fd);

  scornsmith::InsultData store;
  scornsmith::FileException error;
  try {
    if (store.Load(path, &error)) {
      for (const scornsmith::ListKey key : store.Keys()) store.GetList(key);
    }
  } catch (const std::exception&) {
    // A file that breaks off or holds an oversized string is refused, as it should be.
  }
  return 0;
}
