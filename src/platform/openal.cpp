#include "platform/openal.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/quiet.h"
#include "platform/openal_device.h"
#include "platform/sdl.h"

namespace plinkadoo {
namespace {

using std::chrono::milliseconds;

/// How often a running device is topped up and looked at: each stream has well over that queued.
constexpr milliseconds topUpEvery{30};
/// How often a device is looked for while there is none: often while there is something to hear, or now and then, so
/// that the user learns that sound is back.
constexpr milliseconds lookEvery{250};
constexpr milliseconds lookNowAndThenEvery{1000};
/// A running device whose clock stands still for this long has stopped taking sound, though it may not say so. Its
/// clock moves a period at a time, and a period is a few hundredths of a second.
constexpr milliseconds stallAfter{400};
/// A device that has taken no sound since it was opened may wait longer for its first: a sound server that has just
/// started takes a second and a half to take any.
constexpr milliseconds firstSoundAfter{4000};
/// A new device that takes its first sound later than this after it was opened is behind the clock with what it carried
/// over from the last: that is put where it would be by then.
constexpr milliseconds behindAfter{200};

struct Buffer {
    Buffer() { alGenBuffers(1, &name); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &name); }

    ALuint name = 0;
};

void fill(ALuint buffer, const Samples& samples, int sampleRate) {
    const auto bytes = static_cast<ALsizei>(samples.size() * sizeof samples[0]);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), bytes, sampleRate);
}

/// In nanoseconds: how much the device has mixed since it was opened.
ALCint64SOFT mixedTime(ALCdevice* device) {
    ALCint64SOFT mixed = 0;
    alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_SOFT, 1, &mixed);
    return mixed;
}

ALint property(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

/// What a channel is to play, by the real clock, whether or not there is a device to play it on.
struct Wanted {
    std::shared_ptr<const Clip> clip;
    bool loop = false;
    RealClock::time_point start;
    std::optional<RealClock::time_point> pausedAt;
    /// The device's clock when it was given the sound. One that stopped before it moved on never played it.
    std::optional<ALCint64SOFT> givenAt;

    RealClock::duration played(RealClock::time_point now) const { return pausedAt.value_or(now) - start; }
    /// As if it had been asked for that much later.
    void delay(RealClock::duration by) {
        start += by;
        if (pausedAt) *pausedAt += by;
    }
    bool isOver(RealClock::time_point now) const { return !loop && played(now) >= clip->length; }
    /// In samples from the start, where it would be by now.
    std::int64_t position(RealClock::time_point now) const {
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(played(now)).count();
        return std::max<std::int64_t>(micros, 0) * clip->sampleRate / 1'000'000;
    }
};

/// Keeps a source going through a queue of short buffers.
class Stream {
public:
    Stream(const Clip& clip, bool loop, std::int64_t from) : reader_(clip, loop, from) {
        for (const Buffer& buffer : buffers_) idle_.push_back(buffer.name);
    }

    /// False once the sound has been played to its end.
    bool feed(ALuint source) {
        // Asked first: a source that stops later must not be restarted on buffers that it has played.
        const bool playing = property(source, AL_SOURCE_STATE) == AL_PLAYING;
        for (ALint played = property(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source, 1, &idle_.emplace_back());
        }
        for (; !idle_.empty(); idle_.pop_back()) {
            const Samples piece = reader_.read(bufferLength);
            if (piece.empty()) break;
            fill(idle_.back(), piece, reader_.sampleRate());
            alSourceQueueBuffers(source, 1, &idle_.back());
        }
        if (property(source, AL_BUFFERS_QUEUED) == 0) return false;
        if (!playing) alSourcePlay(source);
        return true;
    }

private:
    static constexpr std::size_t bufferLength = 8192;

    StreamReader reader_;
    std::array<Buffer, 4> buffers_;
    std::vector<ALuint> idle_;
};

/// One sound on its way to the device.
class Voice {
public:
    /// A loaded clip is copied to the device once for all the voices that play it: 30 rockets burst in one frame.
    Voice(const Wanted& wanted, std::int64_t from, const std::map<int, std::unique_ptr<Voice>>& others)
        : clip_(wanted.clip) {
        alGenSources(1, &source_);
        const Clip& clip = *clip_;
        if (clip.samples.empty()) {
            stream_.emplace(clip, wanted.loop, from).feed(source_);
        } else {
            const auto twin =
                std::ranges::find_if(others, [&](const auto& other) { return other.second->clip_ == clip_; });
            whole_ = twin == others.end() ? std::make_shared<Buffer>() : twin->second->whole_;
            if (twin == others.end()) fill(whole_->name, clip.samples, clip.sampleRate);
            alSourcei(source_, AL_BUFFER, static_cast<ALint>(whole_->name));
            alSourcei(source_, AL_LOOPING, wanted.loop ? AL_TRUE : AL_FALSE);
            const auto length = std::ssize(clip.samples);
            alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(std::min(from % length, length - 1)));
            alSourcePlay(source_);
        }
        if (wanted.pausedAt) setPaused(true);
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() { alDeleteSources(1, &source_); }

    void setPaused(bool paused) {
        paused_ = paused;
        if (paused) alSourcePause(source_);
        if (!paused && property(source_, AL_SOURCE_STATE) == AL_PAUSED) alSourcePlay(source_);
    }

    /// False once the sound has been played to its end.
    bool update() {
        if (paused_) return true;
        return stream_ ? stream_->feed(source_) : property(source_, AL_SOURCE_STATE) == AL_PLAYING;
    }

private:
    std::shared_ptr<const Clip> clip_;
    std::shared_ptr<Buffer> whole_;
    std::optional<Stream> stream_;
    ALuint source_ = 0;
    bool paused_ = false;
};

}  // namespace

/// The device and what plays on it. Only the sound's thread touches it, but for whether a device was found.
class OpenAlSpeaker::Output {
public:
    std::atomic<Found> found = Found::untried;

    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    /// A device cannot always tell that its server went away, and one of JACK's whose server restarted meanwhile
    /// brings the app down as it is closed. The app is ending, and its end lets the device go.
    ~Output() { disconnect(Closing::never); }

    void play(int channel, Wanted wanted) {
        stop(channel);
        if (wanted.isOver(RealClock::now())) return;
        wanted_.emplace(channel, std::move(wanted));
        // Looked for at once, so that a sound asked for while the device was lost is heard as soon as it is back. A
        // device that went while it was idle has not been looked at since.
        if (device_ && !isConnected(device_.get())) disconnect();
        if (!device_) return connect();
        start(channel);
        runWhileHeard();
    }

    void stop(int channel) {
        voices_.erase(channel);
        wanted_.erase(channel);
    }

    void setPaused(int channel, bool paused, RealClock::time_point at) {
        const auto found = wanted_.find(channel);
        if (found == wanted_.end() || paused == found->second.pausedAt.has_value()) return;
        Wanted& wanted = found->second;
        if (!paused) wanted.start += at - *wanted.pausedAt;
        wanted.pausedAt = paused ? std::optional{at} : std::nullopt;
        if (voices_.contains(channel)) voices_[channel]->setPaused(paused);
    }

    /// While suspended, the time stands still for every channel.
    void setSuspended(bool suspended, RealClock::time_point at) {
        if (suspended == suspendedAt_.has_value()) return;
        if (suspended) suspendedAt_ = at;
        for (auto& [channel, wanted] : wanted_) {
            if (!suspended) wanted.delay(at - *suspendedAt_);
        }
        if (!suspended) suspendedAt_.reset();
        runWhileHeard();
    }

    void open() {
        if (!device_) connect();
    }

    std::optional<milliseconds> tick() {
        if (running_ && !isConnected(device_.get())) disconnect();
        if (running_ && hasStalled()) {
            const std::vector<int> unheard = unheardChannels();
            // Which may take a second, on a server that has gone.
            disconnect(hasTaken() ? Closing::always : Closing::unlessThroughAlsa);
            hearAfresh(unheard);
        }
        if (running_ && hasTaken()) catchUp();
        if (!device_) {
            std::erase_if(wanted_, [now = RealClock::now()](const auto& wanted) { return wanted.second.isOver(now); });
            if (wantsSound() ? look_.due() : lookNowAndThen_.due()) connect();
        }
        for (auto voice = voices_.begin(); running_ && voice != voices_.end();) {
            const bool over = !voice->second->update();
            if (over) wanted_.erase(voice->first);
            voice = over ? voices_.erase(voice) : std::next(voice);
        }
        runWhileHeard();
        if (running_) return topUpEvery;
        if (!device_) return wantsSound() ? lookEvery : lookNowAndThenEvery;
        return std::nullopt;
    }

private:
    using Voices = std::map<int, std::unique_ptr<Voice>>;

    bool wantsSound() const { return !suspendedAt_ && !wanted_.empty(); }

    /// Opens the default device afresh, and starts on it what is still to be heard, where it would be by now. What no
    /// device was given yet starts where it was as the device was asked for: a server that has just come back can take
    /// a second to answer, and a key pressed meanwhile is heard whole.
    void connect() {
        const auto asked = RealClock::now();
        Handle<ALCdevice, alcCloseDevice> device;
        Handle<ALCcontext, alcDestroyContext> context;
        {
            const std::lock_guard lock{deviceChanges()};
            const Quiet quiet;
            device.reset(alcOpenDevice(nullptr));
            if (device) context.reset(alcCreateContext(device.get(), nullptr));
            if (!context) device.reset();
        }
        found = context ? Found::yes : Found::no;
        if (!context) return;
        alcMakeContextCurrent(context.get());
        device_ = std::move(device);
        context_ = std::move(context);
        // A new device runs.
        running_ = true;
        watchClock();
        openedAt_ = mixedMovedAt_;
        patience_ = firstSoundAfter;
        for (auto& [channel, wanted] : wanted_) {
            if (!wanted.givenAt) wanted.delay(mixedMovedAt_ - asked);
        }
        std::erase_if(wanted_, [now = RealClock::now()](const auto& wanted) { return wanted.second.isOver(now); });
        carried_.clear();
        for (const auto& [channel, wanted] : wanted_) {
            if (wanted.givenAt) carried_.push_back(channel);
            start(channel);
        }
        runWhileHeard();
    }

    /// What was heard on the last device goes on where it would be by the time that this one takes sound.
    void catchUp() {
        const bool behind = mixedMovedAt_ - openedAt_ > behindAfter;
        for (const int channel : std::exchange(carried_, {})) {
            if (behind && voices_.contains(channel) && !wanted_.at(channel).pausedAt) start(channel);
        }
    }

    /// A device through ALSA that stalls before it takes any sound, as it starts again after it was idle, may be a
    /// client of a JACK server that restarted meanwhile, through ALSA's plugin for it, and JACK's client library
    /// crashes as it closes such a client. That device is stopped and let go unclosed: what it holds stays until the
    /// app ends, where a crash would end the app. One that stalls as it plays is closed while its server is gone or
    /// hangs, and that is safe.
    enum class Closing { always, unlessThroughAlsa, never };

    void disconnect(Closing closing = Closing::always) {
        // Sources belong to the context.
        voices_.clear();
        const std::lock_guard lock{deviceChanges()};
        if (context_) alcMakeContextCurrent(nullptr);
        context_.reset();
        if (closing == Closing::unlessThroughAlsa && isThroughAlsa(device_.get())) {
            alcDevicePauseSOFT(device_.get());
            closing = Closing::never;
        }
        if (closing == Closing::never) std::ignore = device_.release();
        device_.reset();
        running_ = false;
    }

    void start(int channel) {
        Wanted& wanted = wanted_.at(channel);
        voices_[channel] = std::make_unique<Voice>(wanted, wanted.position(RealClock::now()), voices_);
        wanted.givenAt = mixedTime(device_.get());
    }

    /// What a device that stalled played none of: it stalled since it was given the sound, or it never took any.
    std::vector<int> unheardChannels() const {
        std::vector<int> channels;
        for (const auto& [channel, wanted] : wanted_) {
            if ((!hasTaken() || wanted.givenAt == mixed_) && !wanted.pausedAt) channels.push_back(channel);
        }
        return channels;
    }

    /// The next device plays these from their start.
    void hearAfresh(const std::vector<int>& channels) {
        const auto now = RealClock::now();
        for (const int channel : channels) {
            Wanted& wanted = wanted_.at(channel);
            wanted.start = now;
            wanted.givenAt.reset();
        }
    }

    /// The device mixes only while there is something to hear: mixing silence would cost a core a percent or two.
    void runWhileHeard() {
        const bool running = !suspendedAt_ && !voices_.empty();
        if (!context_ || running == running_) return;
        running_ = running;
        if (running) alcDeviceResumeSOFT(device_.get());
        if (!running) alcDevicePauseSOFT(device_.get());
        // A device that has taken sound is quick to take it again.
        if (hasTaken()) patience_ = stallAfter;
        watchClock();
    }

    /// From now on, as the device starts or stops.
    void watchClock() {
        mixed_ = mixedTime(device_.get());
        mixedMovedAt_ = RealClock::now();
        moves_ = 0;
    }

    /// Whether the device has taken sound since it started. Its clock moves first as it mixes ahead, whether or not the
    /// server takes what it mixed.
    bool hasTaken() const { return moves_ > 1; }

    bool hasStalled() {
        const ALCint64SOFT mixed = mixedTime(device_.get());
        const auto now = RealClock::now();
        if (mixed != mixed_) {
            mixed_ = mixed;
            mixedMovedAt_ = now;
            ++moves_;
        }
        return now - mixedMovedAt_ > (hasTaken() ? stallAfter : patience_);
    }

    Handle<ALCdevice, alcCloseDevice> device_;
    Handle<ALCcontext, alcDestroyContext> context_;
    /// By channel, as are the voices that play them.
    std::map<int, Wanted> wanted_;
    Voices voices_;
    std::optional<RealClock::time_point> suspendedAt_;
    bool running_ = false;
    Retry look_{lookEvery};
    Retry lookNowAndThen_{lookNowAndThenEvery};
    /// The device's clock as last seen, and when it last moved, while the device runs.
    ALCint64SOFT mixed_ = 0;
    RealClock::time_point mixedMovedAt_;
    /// How often the clock has moved since the device started, and how long it may take to take sound at first.
    int moves_ = 0;
    milliseconds patience_ = stallAfter;
    RealClock::time_point openedAt_;
    /// The channels that the device was given as it opened and that were heard before, until it takes sound.
    std::vector<int> carried_;
};

OpenAlSpeaker::OpenAlSpeaker()
    : output_(std::make_shared<Output>()), thread_([output = output_] { return output->tick(); }) {
    // Or OpenAL would complain on standard error when the sound server goes away.
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
}

OpenAlSpeaker::~OpenAlSpeaker() {
    output_.reset();
}

void OpenAlSpeaker::play(int channel, const std::shared_ptr<const Clip>& clip, bool loop) {
    thread_.post(
        [output = output_, channel, wanted = Wanted{clip, loop, RealClock::now()}] { output->play(channel, wanted); });
}

void OpenAlSpeaker::stop(int channel) {
    thread_.post([output = output_, channel] { output->stop(channel); });
}

void OpenAlSpeaker::setPaused(int channel, bool paused) {
    thread_.post(
        [output = output_, channel, paused, at = RealClock::now()] { output->setPaused(channel, paused, at); });
}

void OpenAlSpeaker::open() {
    thread_.post([output = output_] { output->open(); });
}

void OpenAlSpeaker::setSuspended(bool suspended) {
    thread_.post([output = output_, suspended, at = RealClock::now()] { output->setSuspended(suspended, at); });
}

void OpenAlSpeaker::update() {
    const Found found = output_->found;
    if (found == told_) return;
    if (watch_ && found == Found::no) watch_->soundLost();
    if (watch_ && found == Found::yes && told_ == Found::no) watch_->soundBack();
    told_ = found;
}

}  // namespace plinkadoo
