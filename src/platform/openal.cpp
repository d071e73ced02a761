#include "platform/openal.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/quiet.h"

namespace plinkadoo {
namespace {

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

/// A device that cannot say is taken to be there, so that it is never reopened in vain.
bool isConnected(ALCdevice* device) {
    ALCint connected = device ? ALC_TRUE : ALC_FALSE;
    if (device) alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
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

/// Keeps a source going through a queue of short buffers.
class Stream {
public:
    Stream(const Clip& clip, bool loop) : reader_(clip, loop) {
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

}  // namespace

bool Retry::due() {
    const auto now = std::chrono::steady_clock::now();
    if (now < next_) return false;
    next_ = now + std::chrono::seconds{1};
    return true;
}

/// One sound on its way to the device.
class OpenAlSpeaker::Voice {
public:
    /// A loaded clip is copied to the device once for all the voices that play it: 30 rockets burst in one frame.
    Voice(const std::shared_ptr<const Clip>& clip, bool loop, const Voices& others)
        : clip_(clip),
          loop_(loop),
          ends_(std::chrono::steady_clock::now() + std::chrono::ceil<std::chrono::milliseconds>(clip->length)) {
        alGenSources(1, &source_);
        if (clip->samples.empty()) {
            stream_.emplace(*clip, loop).feed(source_);
            return;
        }
        const auto twin = std::ranges::find_if(others, [&](const auto& other) { return other.second->clip_ == clip; });
        whole_ = twin == others.end() ? std::make_shared<Buffer>() : twin->second->whole_;
        if (twin == others.end()) fill(whole_->name, clip->samples, clip->sampleRate);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(whole_->name));
        alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(source_);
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

    /// By the time that it would have taken to play, for a device that has gone.
    bool isOver() const { return !loop_ && !paused_ && std::chrono::steady_clock::now() >= ends_; }

    /// What it would take to play it again from its start.
    struct Replay {
        std::shared_ptr<const Clip> clip;
        bool loop;
        bool paused;
    };
    Replay replay() const { return {clip_, loop_, paused_}; }

private:
    std::shared_ptr<const Clip> clip_;
    bool loop_;
    std::chrono::steady_clock::time_point ends_;
    std::shared_ptr<Buffer> whole_;
    std::optional<Stream> stream_;
    ALuint source_ = 0;
    bool paused_ = false;
};

OpenAlSpeaker::OpenAlSpeaker() {
    // Or OpenAL would complain on standard error when the sound server goes away.
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
}

OpenAlSpeaker::~OpenAlSpeaker() {
    voices_.clear();
    if (context_) alcMakeContextCurrent(nullptr);
}

void OpenAlSpeaker::play(int channel, const std::shared_ptr<const Clip>& clip, bool loop) {
    open();
    stop(channel);
    if (!context_) return;
    voices_.emplace(channel, std::make_unique<Voice>(clip, loop, voices_));
    runWhileHeard();
}

void OpenAlSpeaker::stop(int channel) {
    voices_.erase(channel);
}

void OpenAlSpeaker::setPaused(int channel, bool paused) {
    if (voices_.contains(channel)) voices_[channel]->setPaused(paused);
}

void OpenAlSpeaker::open() {
    if (opened_) return;
    opened_ = true;
    connect();
}

void OpenAlSpeaker::connect() {
    // Told outside the silence in which the device is opened.
    const bool found = reconnect();
    if (watch_ && found != found_) found ? watch_->soundBack() : watch_->soundLost();
    found_ = found;
}

bool OpenAlSpeaker::reconnect() {
    const Quiet quiet;
    Handle<ALCdevice, alcCloseDevice> device{alcOpenDevice(nullptr)};
    Handle<ALCcontext, alcDestroyContext> context{device ? alcCreateContext(device.get(), nullptr) : nullptr};
    // Until there is a new one, the voices wait on the old.
    if (!context) return false;
    std::map<int, Voice::Replay> replays;
    for (const auto& [channel, voice] : voices_) replays.emplace(channel, voice->replay());
    // Their sources belong to the old context.
    voices_.clear();
    alcMakeContextCurrent(context.get());
    context_ = std::move(context);
    // Closing a device whose server has vanished without a word can take the sound library's hold on the next
    // server with it. Such a device is let go of instead: it waits, idle, as long as the app runs.
    if (stalled_) static_cast<void>(device_.release());
    device_ = std::move(device);
    running_ = true;
    lost_ = false;
    stalled_ = false;
    mixed_.reset();
    for (const auto& [channel, again] : replays) {
        voices_.emplace(channel, std::make_unique<Voice>(again.clip, again.loop, voices_))
            .first->second->setPaused(again.paused);
    }
    runWhileHeard();
    return true;
}

void OpenAlSpeaker::update() {
    // A paused device does not notice that it has gone, but then nothing is heard, and resuming it will tell.
    if (device_ && !running_ && !lost_) return;
    stalled_ = stalled_ || (isConnected(device_.get()) && hasStalled());
    lost_ = lost_ || stalled_ || !isConnected(device_.get());
    if (!lost_) {
        std::erase_if(voices_, [](const auto& voice) { return !voice.second->update(); });
        return runWhileHeard();
    }
    std::erase_if(voices_, [](const auto& voice) { return voice.second->isOver(); });
    if (retry_.due()) connect();
}

bool OpenAlSpeaker::hasStalled() {
    if (!stallCheck_.due()) return false;
    const ALCint64SOFT mixed = mixedTime(device_.get());
    const bool stalled = mixed_ == mixed;
    mixed_ = mixed;
    return stalled;
}

void OpenAlSpeaker::setSuspended(bool suspended) {
    suspended_ = suspended;
    runWhileHeard();
}

void OpenAlSpeaker::runWhileHeard() {
    const bool running = !suspended_ && !voices_.empty();
    if (!context_ || running == running_) return;
    running_ = running;
    mixed_.reset();
    if (running) alcDeviceResumeSOFT(device_.get());
    if (!running) alcDevicePauseSOFT(device_.get());
}

void OpenAlMicrophone::open() {
    open_ = true;
    connect();
}

void OpenAlMicrophone::close() {
    open_ = false;
    letGo();
}

void OpenAlMicrophone::connect() {
    const Quiet quiet;
    letGo();
    heardAt_ = std::chrono::steady_clock::now();
    // Two seconds of room, so that a stalled frame loses nothing.
    device_.reset(alcCaptureOpenDevice(nullptr, sampleRate(), AL_FORMAT_MONO16, 2 * sampleRate()));
    if (device_) alcCaptureStart(device_.get());
}

/// As the speaker does, it lets go of a device that has stopped hearing without a word, and closes any other.
void OpenAlMicrophone::letGo() {
    if (std::chrono::steady_clock::now() - heardAt_ > std::chrono::seconds{1}) static_cast<void>(device_.release());
    device_.reset();
}

Samples OpenAlMicrophone::read() {
    ALCint waiting = 0;
    if (device_) alcGetIntegerv(device_.get(), ALC_CAPTURE_SAMPLES, 1, &waiting);
    if (waiting > 0) heardAt_ = std::chrono::steady_clock::now();
    // A microphone that works hears silence too.
    const bool deaf =
        !isConnected(device_.get()) || std::chrono::steady_clock::now() - heardAt_ > std::chrono::seconds{1};
    if (open_ && deaf && retry_.due()) {
        connect();
        return {};
    }
    Samples heard(waiting);
    if (waiting > 0) alcCaptureSamples(device_.get(), heard.data(), waiting);
    return heard;
}

}  // namespace plinkadoo
