#include "ui/sound/audio_exit_guard.h"

#include <stdlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

// Present only in sanitizer builds: the leak check that exit would have run.
extern "C" __attribute__((weak)) void __lsan_do_leak_check();

namespace sq {
namespace {

void EndHere(int status, void*) {
  if (__lsan_do_leak_check) __lsan_do_leak_check();
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace

void EndProcessBeforeTeardownOf(AudioEngine engine) {
  static std::atomic_bool registered[2];
  if (!registered[static_cast<int>(engine)].exchange(true)) on_exit(EndHere, nullptr);
}

}  // namespace sq
