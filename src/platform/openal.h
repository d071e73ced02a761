#pragma once

#include <map>
#include <memory>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/clip.h"
#include "engine/devices.h"
#include "platform/sdl.h"

namespace plinkadoo {

/// Plays through OpenAL, reading each stream a little ahead. Without a sound device it stays silent.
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

private:
    class Voice;
    /// By channel.
    using Voices = std::map<int, std::unique_ptr<Voice>>;

    /// The device mixes only while there is something to hear: mixing silence would cost a core a percent or two.
    void runWhileHeard();

    bool opened_ = false;
    bool suspended_ = false;
    bool running_ = true;
    Handle<ALCdevice, alcCloseDevice> device_;
    Handle<ALCcontext, alcDestroyContext> context_;
    Voices voices_;
};

class OpenAlMicrophone : public Microphone {
public:
    int sampleRate() const override { return 44100; }
    void open() override;
    void close() override { device_.reset(); }
    Samples read() override;

private:
    Handle<ALCdevice, alcCaptureCloseDevice> device_;
};

}  // namespace plinkadoo
