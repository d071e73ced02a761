#include "platform/openal_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace plinkadoo {

bool Retry::due() {
    const auto now = RealClock::now();
    if (now < next_) return false;
    next_ = now + interval_;
    return true;
}

std::mutex& deviceChanges() {
    static std::mutex changes;
    return changes;
}

bool isConnected(ALCdevice* device) {
    ALCint connected = device ? ALC_TRUE : ALC_FALSE;
    if (device) alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
}

}  // namespace plinkadoo
