// Single operations and stores of the integer extended format against the
// x86 hardware's results, on every machine: the hardware's hashes of the
// operation stream are recorded in operation_vectors.inc, and each machine
// hashes its own results of the same stream. Where the hardware exists it
// is asked again, so the record cannot fall behind the stream.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "extended/extended_soft.h"
#include "extended/extended_x87.h"
#include "operation_stream.h"
#include "x87_reference.h"

namespace aircoil::vectors {
namespace {

const RecordedHash kRecorded[] = {
#include "operation_vectors.inc"
};

Result soft_binary(Operation op, const SoftExtended& a, const SoftExtended& b) {
  switch (op) {
    case Operation::add: return value_result(SoftExtended::add(a, b));
    case Operation::sub: return value_result(SoftExtended::sub(a, b));
    case Operation::mul: return value_result(SoftExtended::mul(a, b));
    case Operation::div: return value_result(SoftExtended::div(a, b));
    default: return truth_result(SoftExtended::less(a, b));
  }
}

Result soft_store(const SoftExtended& a) { return float_result(a.to_float()); }

TEST(OperationVectors, RecordCoversEveryChunk) {
  EXPECT_EQ(std::size(kRecorded), kOperationNames.size() * kChunks);
}

// A failing chunk names the operation; the differential test on x86 names
// the operands.
TEST(OperationVectors, IntegerFormatGivesTheHardwareResults) {
  for (const RecordedHash& r : kRecorded) {
    EXPECT_EQ(chunk_hash(r.op, r.chunk, soft_binary, soft_store), r.hash)
        << kOperationNames[static_cast<std::size_t>(r.op)] << ", chunk " << r.chunk;
  }
}

TEST(OperationVectors, HardwareStillGivesTheRecord) {
  if (!kLongDoubleIsExtended) GTEST_SKIP() << "no x87 hardware to ask";
  for (const RecordedHash& r : kRecorded) {
    EXPECT_EQ(chunk_hash(r.op, r.chunk, x87_reference::binary, x87_reference::store), r.hash)
        << kOperationNames[static_cast<std::size_t>(r.op)] << ", chunk " << r.chunk
        << ": regenerate operation_vectors.inc with aircoil_operation_vectors";
  }
}

}  // namespace
}  // namespace aircoil::vectors
