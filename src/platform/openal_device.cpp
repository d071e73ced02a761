/*
 * Paces retries, hands out the one lock shared by device changes, and asks about a device, where
 * null answers false.
 */
#include "platform/openal_device.h"

#include <string_view>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace plinkadoo {

bool Retry::due() {
    const auto now = RealClock::now();
    if (now < next_) return false;
    // Counted from now, not from the missed time, so a late call earns no burst of retries.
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

bool isThroughAlsa(ALCdevice* device) {
    const char* name = device ? alcGetString(device, ALC_ALL_DEVICES_SPECIFIER) : nullptr;
    return name && std::string_view{name}.starts_with("ALSA");
}

}  // namespace plinkadoo
