// A module the program must refuse, built in two ways, each standing in for
// both the sound and the network module:
//   OTHER_VERSION  carries interface versions one above the program's
//   (otherwise)    carries the program's versions, but its factories make nothing
#include <QtGlobal>

#include "net/transport.h"
#include "ui/platform/sound_output.h"

#ifdef OTHER_VERSION
constexpr int kAhead = 1;
#else
constexpr int kAhead = 0;
#endif

extern "C" Q_DECL_EXPORT int squarrel_sound_output_version() { return sq::kSoundOutputVersion + kAhead; }
extern "C" Q_DECL_EXPORT sq::SoundOutput* squarrel_new_sound_output() { return nullptr; }

extern "C" Q_DECL_EXPORT int squarrel_transport_version() { return sq::net::kTransportVersion + kAhead; }
extern "C" Q_DECL_EXPORT sq::net::Transport* squarrel_new_transport(sq::net::Transport::Events) {
  return nullptr;
}
