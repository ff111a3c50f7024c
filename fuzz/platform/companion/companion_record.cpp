// Fuzzes the reading of a companion message as it arrives on the program's socket: any record
// reads without fault, and writing back what was read gives the same bytes (no field is lost or
// taken from another's bytes). Inputs shorter than a record are the connection that closed early,
// which the socket drops before reading.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/companion/CompanionLink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < platform::kCompanionRecordSize) return 0;
  std::array<uint8_t, platform::kCompanionRecordSize> record{};
  std::memcpy(record.data(), data, record.size());
  const platform::CompanionMessage message = platform::DecodeCompanionMessage(record);
  if (platform::EncodeCompanionMessage(message) != record) std::abort();
  return 0;
}
