/*
 * Turns time budgets into absolute end points; the processor limit is measured on the calling
 * thread, so After and Passed belong on the same thread.
 */
#include "core/expert/expert_clock.h"

#include <ctime>

namespace sq::expert {

std::int64_t ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
}

Deadline Deadline::After(Clock::duration wall, Clock::duration cpu) {
  Deadline d;
  const Clock::time_point now = Clock::now();
  // Comparing with the room left avoids overflow in the sum; duration::max() fails the test and
  // leaves the no-limit default.
  if (wall < Clock::time_point::max() - now) d.wall = now + wall;
  const std::int64_t cpuNs = std::chrono::duration_cast<std::chrono::nanoseconds>(cpu).count();
  const std::int64_t cpuNow = ThreadCpuNs();
  if (cpuNs < INT64_MAX - cpuNow) d.cpuNs = cpuNow + cpuNs;
  return d;
}

bool Deadline::Passed() const {
  if (wall != Clock::time_point::max() && Clock::now() >= wall) return true;
  return cpuNs != INT64_MAX && ThreadCpuNs() >= cpuNs;
}

}  // namespace sq::expert
