/*
 * Tracks what plays on each channel by the frame clock and passes the audible part on to the
 * speaker. However a voice ends, vacate() empties its channel and queues its completion, and
 * update() runs the queue. Completions therefore never run inside play() or stop().
 */
#include "engine/audio.h"

#include <algorithm>
#include <utility>

namespace plinkadoo {

bool Sound::isPlayable() const {
    const auto loaded = loaded_.lock();
    return loaded && loaded->clip;
}

void Sound::play(Playback how) const {
    // For a released sound the completion is dropped with the rest of the request. A loaded sound
    // without a clip still gets its completion run.
    if (const auto loaded = loaded_.lock()) loaded->audio.play(*loaded, std::move(how));
}

std::shared_ptr<LoadedSound> Audio::load(const std::filesystem::path& file, Loading loading, Lease lease) {
    auto sound = std::make_shared<LoadedSound>(LoadedSound{*this, Clip::open(file, loading), std::move(lease)});
    std::erase_if(loaded_, [](const auto& loaded) { return loaded.expired(); });
    if (sound->clip) loaded_.push_back(sound);
    return sound;
}

void Audio::play(const LoadedSound& sound, Playback how) {
    Callback completion{sound.lease, std::move(how.onComplete)};
    const std::optional<int> channel = how.channel == anyChannel ? freeChannel() : how.channel;
    // Failing to start still queues the completion, so a caller that waits for it can go on.
    if (!sound.clip || !channel) {
        completions_.push_back(std::move(completion));
        return;
    }
    // Must come before the new voice is stored, or the completion of the replaced sound would be
    // lost.
    vacate(*channel);
    voice(*channel) = Voice{clock_.now() + sound.clip->length, how.loop, std::move(completion)};
    speaker_.play(*channel, sound.clip, how.loop);
    observer_.soundStarted(sound.clip->file.filename(), how.channel, how.loop);
}

void Audio::stop(int channel) {
    observer_.stopRequested(channel);
    vacate(channel);
    speaker_.stop(channel);
}

void Audio::stopAll() {
    observer_.stopRequested(anyChannel);
    for (int channel = 1; channel <= channelCount; ++channel) {
        vacate(channel);
        speaker_.stop(channel);
    }
}

void Audio::pauseAll() {
    for (int channel = 1; channel <= channelCount; ++channel) {
        auto& playing = voice(channel);
        // A voice that is already paused keeps its first pause time; a later one would make
        // resumeAll() add too little.
        if (!playing || playing->pausedAt) continue;
        playing->pausedAt = clock_.now();
        speaker_.setPaused(channel, true);
    }
}

void Audio::resumeAll() {
    for (int channel = 1; channel <= channelCount; ++channel) {
        auto& paused = voice(channel);
        if (!paused || !paused->pausedAt) continue;
        // Moves the end by the time spent paused: due at frame 90, paused at 30 and resumed at 50,
        // a sound ends at 110.
        paused->end += clock_.now() - *paused->pausedAt;
        paused->pausedAt.reset();
        speaker_.setPaused(channel, false);
    }
}

void Audio::update() {
    // The speaker is not told: it runs a little behind the clock, and may finish the sound's tail.
    for (int channel = 1; channel <= channelCount; ++channel) {
        const auto& playing = voice(channel);
        if (playing && !playing->loop && !playing->pausedAt && playing->end <= clock_.now()) vacate(channel);
    }
    // The list is emptied before it is run, since a completion may play or stop sounds and so
    // queue more. Those wait for the next update.
    for (const Callback& completion : std::exchange(completions_, {})) completion.run();
}

std::size_t Audio::loadedCount() const {
    return std::ranges::count_if(loaded_, [](const auto& loaded) { return !loaded.expired(); });
}

std::size_t Audio::playingCount() const {
    return std::ranges::count_if(voices_, [](const auto& playing) { return playing.has_value(); });
}

/// Takes the channels in turn, which leaves a sound's tail the most time.
std::optional<int> Audio::freeChannel() {
    for (int tries = channelCount - lastReservedChannel; tries > 0; --tries) {
        // Goes from 9 to 64 and back to 9, skipping the reserved channels. lastTaken_ starts at
        // 64, so the first channel taken is 9.
        lastTaken_ = lastTaken_ < channelCount ? lastTaken_ + 1 : lastReservedChannel + 1;
        if (!voice(lastTaken_)) return lastTaken_;
    }
    return std::nullopt;
}

void Audio::vacate(int channel) {
    if (auto ended = std::exchange(voice(channel), std::nullopt)) completions_.push_back(std::move(ended->completion));
}

}  // namespace plinkadoo
