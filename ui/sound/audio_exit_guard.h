// Ends the process before Qt Multimedia's audio engines are torn down at exit.
//
// Qt 6.4's PulseAudio engines live in exit-time statics whose destructors
// disconnect from the sound server without holding their main loop's lock,
// while that loop's thread may be dispatching a reply just then: a crash at
// exit, about once in a hundred ends that follow a sound. Exit handlers run in
// the reverse order of their registration, so a handler registered right
// after an engine is made runs before the engine's destructor; it ends the
// process there, when the window and everything of the program's own are
// already gone.
#pragma once

namespace sq {

// The two engines: one answers the device queries, the other carries the
// streams and is made when the first sound starts.
enum class AudioEngine { Devices, Streams };

// Call right after the first use of `engine`; later calls do nothing.
void EndProcessBeforeTeardownOf(AudioEngine engine);

}  // namespace sq
