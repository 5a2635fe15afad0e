// When the expert stops thinking: at a wall-clock time, or once its thread
// has had so much processor time. On a busy machine the processor time
// grows slower than the wall clock, so a move gets the same thinking as on
// an idle one, up to the wall-clock limit.
#pragma once

#include <chrono>
#include <cstdint>

namespace sq::expert {

using Clock = std::chrono::steady_clock;

// Processor time of the calling thread, in nanoseconds.
std::int64_t ThreadCpuNs();

struct Deadline {
  Clock::time_point wall = Clock::time_point::max();
  std::int64_t cpuNs = INT64_MAX;

  // From now: `wall` of wall-clock time, `cpu` of processor time; a
  // duration::max() is no limit.
  static Deadline After(Clock::duration wall, Clock::duration cpu);
  bool Never() const { return wall == Clock::time_point::max() && cpuNs == INT64_MAX; }
  bool Passed() const;
};

}  // namespace sq::expert
