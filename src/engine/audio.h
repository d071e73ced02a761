#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/clip.h"
#include "engine/clock.h"
#include "engine/devices.h"
#include "engine/observer.h"

namespace plinkadoo {

class Audio;

inline constexpr int anyChannel = 0;

struct Playback {
    /// A sound on a busy channel replaces what plays there.
    int channel = anyChannel;
    bool loop = false;
    /// Runs in the next frame after the sound has ended, been stopped or failed to start.
    Action onComplete;
};

/// A sound or stream from its loading until its release.
struct LoadedSound {
    Audio& audio;
    /// Null if the file cannot be played.
    std::shared_ptr<const Clip> clip;
    /// Of whoever loaded it: completions end with it.
    Lease lease;
};

/// Refers to a loaded sound. An empty or released one plays nothing.
class Sound {
public:
    Sound() = default;

    bool isPlayable() const;
    void play(Playback how = {}) const;
    void play(int channel) const { play({.channel = channel}); }

private:
    friend class Scope;
    explicit Sound(const std::shared_ptr<LoadedSound>& loaded) : loaded_(loaded) {}

    std::weak_ptr<LoadedSound> loaded_;
};

/// The numbered channels. Sounds end by the frame clock, so timing is the same with any speaker or none.
class Audio {
public:
    static constexpr int channelCount = 64;
    /// Channels up to this one are only ever taken by number.
    static constexpr int lastReservedChannel = 8;

    Audio(const Clock& clock, Speaker& speaker, Observer& observer)
        : clock_(clock), speaker_(speaker), observer_(observer) {}

    std::shared_ptr<LoadedSound> load(const std::filesystem::path& file, Loading loading, Lease lease);
    void play(const LoadedSound& sound, Playback how);
    void stop(int channel);
    void stopAll();
    /// Pauses what plays now; later sounds play as usual.
    void pauseAll();
    void resumeAll();

    /// Frees the channels whose sound is over, and runs the completions.
    void update();

    std::size_t loadedCount() const;
    std::size_t playingCount() const;

private:
    struct Voice {
        Ticks end;
        bool loop;
        Callback completion;
        std::optional<Ticks> pausedAt;
    };

    std::optional<Voice>& voice(int channel) { return voices_.at(channel - 1); }
    std::optional<int> freeChannel();
    void vacate(int channel);

    const Clock& clock_;
    Speaker& speaker_;
    Observer& observer_;
    std::array<std::optional<Voice>, channelCount> voices_;
    int lastTaken_ = channelCount;
    std::vector<Callback> completions_;
    std::vector<std::weak_ptr<LoadedSound>> loaded_;
};

}  // namespace plinkadoo
