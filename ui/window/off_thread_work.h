// Work that would freeze the window, run on a worker thread while the
// window goes on painting.
#pragma once

#include <functional>

namespace sq {

// Runs `work` on a worker thread and returns once it is done, running the
// calling thread's events meanwhile (paints, timers, the input the caller
// lets through). Rethrows what `work` threw.
void RunOffThread(const std::function<void()>& work);

}  // namespace sq
