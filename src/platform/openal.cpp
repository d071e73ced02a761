#include "platform/openal.h"

#include <array>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/quiet.h"

namespace plinkadoo {

/// One sound on its way to the device, through a queue of short buffers.
class OpenAlSpeaker::Voice {
public:
    Voice(const std::shared_ptr<const Clip>& clip, bool loop) : reader_(clip, loop) {
        alGenSources(1, &source_);
        alGenBuffers(bufferCount, buffers_.data());
        idle_.assign(buffers_.begin(), buffers_.end());
        feed();
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() {
        alSourceStop(source_);
        alDeleteSources(1, &source_);
        alDeleteBuffers(bufferCount, buffers_.data());
    }

    void setPaused(bool paused) {
        paused_ = paused;
        if (paused) alSourcePause(source_);
        if (!paused) feed();
    }

    /// False once the sound has been played to its end.
    bool feed() {
        if (paused_) return true;
        // Asked first: a source that stops later must not be restarted on buffers that it has played.
        const bool playing = property(AL_SOURCE_STATE) == AL_PLAYING;
        for (ALint played = property(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source_, 1, &idle_.emplace_back());
        }
        while (!idle_.empty() && queueNext(idle_.back())) idle_.pop_back();
        if (property(AL_BUFFERS_QUEUED) == 0) return false;
        if (!playing) alSourcePlay(source_);
        return true;
    }

private:
    static constexpr int bufferCount = 4;
    static constexpr std::size_t bufferLength = 8192;

    ALint property(ALenum name) const {
        ALint value = 0;
        alGetSourcei(source_, name, &value);
        return value;
    }

    bool queueNext(ALuint buffer) {
        const Samples piece = reader_.read(bufferLength);
        if (piece.empty()) return false;
        const auto bytes = static_cast<ALsizei>(piece.size() * sizeof piece[0]);
        alBufferData(buffer, AL_FORMAT_MONO16, piece.data(), bytes, reader_.sampleRate());
        alSourceQueueBuffers(source_, 1, &buffer);
        return true;
    }

    ClipReader reader_;
    ALuint source_ = 0;
    std::array<ALuint, bufferCount> buffers_{};
    std::vector<ALuint> idle_;
    bool paused_ = false;
};

OpenAlSpeaker::OpenAlSpeaker() = default;

OpenAlSpeaker::~OpenAlSpeaker() {
    voices_.clear();
    if (context_) alcMakeContextCurrent(nullptr);
}

void OpenAlSpeaker::play(int channel, const std::shared_ptr<const Clip>& clip, bool loop) {
    open();
    stop(channel);
    if (context_) voices_[channel] = std::make_unique<Voice>(clip, loop);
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
    std::erase_if(voices_, [](const auto& voice) { return !voice.second->feed(); });
}

void OpenAlSpeaker::setSuspended(bool suspended) {
    if (!context_) return;
    if (suspended) alcDevicePauseSOFT(device_.get());
    if (!suspended) alcDeviceResumeSOFT(device_.get());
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
