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

/// One sound on its way to the device.
class OpenAlSpeaker::Voice {
public:
    /// A loaded clip is copied to the device once for all the voices that play it: 30 rockets burst in one frame.
    Voice(const std::shared_ptr<const Clip>& clip, bool loop, const Voices& others) : clip_(clip) {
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

private:
    std::shared_ptr<const Clip> clip_;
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
    const Quiet quiet;
    device_.reset(alcOpenDevice(nullptr));
    if (device_) context_.reset(alcCreateContext(device_.get(), nullptr));
    if (context_) alcMakeContextCurrent(context_.get());
}

void OpenAlSpeaker::update() {
    std::erase_if(voices_, [](const auto& voice) { return !voice.second->update(); });
    runWhileHeard();
}

void OpenAlSpeaker::setSuspended(bool suspended) {
    suspended_ = suspended;
    runWhileHeard();
}

void OpenAlSpeaker::runWhileHeard() {
    const bool running = !suspended_ && !voices_.empty();
    if (!context_ || running == running_) return;
    running_ = running;
    if (running) alcDeviceResumeSOFT(device_.get());
    if (!running) alcDevicePauseSOFT(device_.get());
}

void OpenAlMicrophone::open() {
    const Quiet quiet;
    // Two seconds of room, so that a stalled frame loses nothing.
    device_.reset(alcCaptureOpenDevice(nullptr, sampleRate(), AL_FORMAT_MONO16, 2 * sampleRate()));
    if (device_) alcCaptureStart(device_.get());
}

Samples OpenAlMicrophone::read() {
    ALCint waiting = 0;
    if (device_) alcGetIntegerv(device_.get(), ALC_CAPTURE_SAMPLES, 1, &waiting);
    Samples heard(waiting);
    if (waiting > 0) alcCaptureSamples(device_.get(), heard.data(), waiting);
    return heard;
}

}  // namespace plinkadoo
