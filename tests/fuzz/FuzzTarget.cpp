/*
 * Passes libFuzzer's bytes, uncopied, to the Fuzz linked in.
 */
#include "tests/fuzz/FuzzTarget.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Velmor::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
