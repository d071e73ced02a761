#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/clip.h"
#include "engine/devices.h"
#include "platform/sdl.h"

namespace plinkadoo {

/// Lets a lost device be looked for again only now and then, so that looking costs nothing measurable.
class Retry {
public:
    /// True at most once a second.
    bool due();

private:
    std::chrono::steady_clock::time_point next_;
};

/// Plays through OpenAL, reading each stream a little ahead. Without a sound device it stays silent, and when the
/// device goes, as a sound server does that stops, it opens a new one as soon as there is one, where the loops go on.
/// Is told when there is no sound device to play on, and when there is one again.
class SoundWatch {
public:
    virtual ~SoundWatch() = default;

    virtual void soundLost() = 0;
    virtual void soundBack() = 0;
};

class OpenAlSpeaker : public Speaker {
public:
    OpenAlSpeaker();
    ~OpenAlSpeaker() override;

    void play(int channel, const std::shared_ptr<const Clip>& clip, bool loop) override;
    void stop(int channel) override;
    void setPaused(int channel, bool paused) override;

    /// Opens the device, unless that has been tried. It takes a moment, so the first picture goes before it.
    void open();
    /// Tops up the streams; call it every frame.
    void update();
    void setSuspended(bool suspended);
    void watch(SoundWatch& watch) { watch_ = &watch; }

private:
    class Voice;
    /// By channel.
    using Voices = std::map<int, std::unique_ptr<Voice>>;

    /// The device mixes only while there is something to hear: mixing silence would cost a core a percent or two.
    void runWhileHeard();
    /// Opens the default device afresh, and tells the watch where that found no device or, at last, one again.
    void connect();
    /// Opens the default device afresh, and starts on it again the voices that have not yet ended. False without one.
    bool reconnect();
    /// A device whose server has gone may neither say so nor mix any more.
    bool hasStalled();

    bool opened_ = false;
    bool suspended_ = false;
    bool running_ = true;
    Handle<ALCdevice, alcCloseDevice> device_;
    Handle<ALCcontext, alcDestroyContext> context_;
    Voices voices_;
    bool lost_ = false;
    /// Lost, though it said nothing.
    bool stalled_ = false;
    Retry retry_;
    Retry stallCheck_;
    SoundWatch* watch_ = nullptr;
    /// As last told: a device is taken to be there until one cannot be opened.
    bool found_ = true;
    /// As the last stall check found it, while the device has run since.
    std::optional<std::int64_t> mixed_;
};

/// Hears through OpenAL. A microphone that goes while it is open is looked for again, as the speaker is.
class OpenAlMicrophone : public Microphone {
public:
    int sampleRate() const override { return 44100; }
    void open() override;
    void close() override;
    Samples read() override;

private:
    void connect();
    void letGo();

    bool open_ = false;
    Handle<ALCdevice, alcCaptureCloseDevice> device_;
    Retry retry_;
    std::chrono::steady_clock::time_point heardAt_;
};

}  // namespace plinkadoo
