#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

#include "engine/clip.h"
#include "engine/devices.h"
#include "platform/sound_thread.h"

namespace plinkadoo {

/// Is told, on the frame's thread, when there is no sound device to play on, and when there is one again.
class SoundWatch {
public:
    virtual ~SoundWatch() = default;

    virtual void soundLost() {}
    virtual void soundBack() {}
};

/// Plays through OpenAL, on a thread of the sound's own. Without a sound device it stays silent, and when the device
/// goes or stops taking sound, as a sound server does that stops, hangs or is suspended, it opens a new one as soon as
/// there is one. What plays goes on there where it would be by then, and what ended meanwhile is not heard.
class OpenAlSpeaker : public Speaker {
public:
    OpenAlSpeaker();
    ~OpenAlSpeaker() override;

    void play(int channel, const std::shared_ptr<const Clip>& clip, bool loop) override;
    void stop(int channel) override;
    void setPaused(int channel, bool paused) override;

    /// Opens the device, unless that has been tried. It takes a moment, so the first picture goes before it.
    void open();
    /// Tells the watch what became of the device since; call it every frame.
    void update();
    void setSuspended(bool suspended);
    void watch(SoundWatch& watch) { watch_ = &watch; }

    /// Whether a device was found, as last tried.
    enum class Found { untried, yes, no };

private:
    /// What lives on the sound's thread.
    class Output;

    std::shared_ptr<Output> output_;
    Found told_ = Found::untried;
    SoundWatch* watch_ = nullptr;
    SoundThread thread_;
};

/// Hears through OpenAL, on a thread of its own. A microphone that goes while it is open is looked for again, as the
/// speaker is; one that is slow to deliver is waited for.
class OpenAlMicrophone : public Microphone {
public:
    OpenAlMicrophone();
    ~OpenAlMicrophone() override;

    static constexpr int rate = 44100;

    int sampleRate() const override { return rate; }
    void open() override;
    void close() override;
    Samples read() override;

private:
    /// What lives on the sound's thread.
    class Input;

    /// Heard and not yet read, of the opening that is the latest.
    struct Heard {
        std::mutex mutex;
        Samples samples;
        int opening = 0;
    };
    std::shared_ptr<Heard> heard_ = std::make_shared<Heard>();
    std::shared_ptr<Input> input_;
    SoundThread thread_;
};

}  // namespace plinkadoo
