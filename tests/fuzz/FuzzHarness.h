#pragma once
// One fuzzing harness per input a user, a designer or a peer can hand the program.
//
//   SWEETMATCH_FUZZ_HARNESS(string_format) { ... use input ... }
//
// A fuzzing build (SWEETMATCH_FUZZ=ON) compiles each harness on its own as libFuzzer's entry point;
// the normal build links every harness into one replay driver that runs the kept regression inputs.
// A harness reports a broken rule by calling fuzz::fail, which aborts so libFuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

using Entry = void (*)(std::string_view input);

// The harnesses linked into this program, by name.
bool registerHarness(const char* name, Entry entry);
Entry findHarness(std::string_view name);

// Prints what went wrong and aborts.
[[noreturn]] void fail(const std::string& what);

}  // namespace fuzz

#ifdef SWEETMATCH_FUZZ_ENTRY
#define SWEETMATCH_FUZZ_HARNESS(name)                                                    \
  static void fuzzOne_##name(std::string_view input);                                  \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {              \
    fuzzOne_##name(std::string_view(reinterpret_cast<const char*>(data), size));         \
    return 0;                                                                            \
  }                                                                                      \
  static void fuzzOne_##name(std::string_view input)
#else
#define SWEETMATCH_FUZZ_HARNESS(name)                                                    \
  static void fuzzOne_##name(std::string_view input);                                  \
  [[maybe_unused]] static const bool registered_##name = fuzz::registerHarness(#name, &fuzzOne_##name); \
  static void fuzzOne_##name(std::string_view input)
#endif
