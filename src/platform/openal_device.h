#pragma once

#include <chrono>
#include <mutex>

#include <AL/al.h>
#include <AL/alc.h>

namespace plinkadoo {

using RealClock = std::chrono::steady_clock;

/// Lets a lost device be looked for again only now and then.
class Retry {
public:
    explicit Retry(std::chrono::milliseconds interval) : interval_(interval) {}

    /// True at most once an interval.
    bool due();

private:
    std::chrono::milliseconds interval_;
    RealClock::time_point next_;
};

/// Held while a device is opened or closed, on whichever thread: JACK's client library, reached through ALSA's plugin
/// for it, crashes when one of its clients is closed while another opens.
std::mutex& deviceChanges();

/// A device that cannot say is taken to be there, so that it is never reopened in vain.
bool isConnected(ALCdevice* device);

/// Whether the device plays through ALSA rather than through a sound server's own protocol.
bool isThroughAlsa(ALCdevice* device);

}  // namespace plinkadoo
