#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas.h"

namespace plinkadoo {

struct Clip;

enum class Platform { desktop, ios, android };

/// What the engine reports of the machine that it runs on.
struct PlatformInfo {
    Platform platform = Platform::desktop;
    std::string version;
    bool simulator = false;
    std::string model;
    Size screenPixels;

    std::string name() const { return spelled("ios", "android", "linux"); }
    std::string longName() const { return spelled("iPhone OS", "Android", "Linux"); }
    std::string environment() const { return simulator ? "simulator" : "device"; }

private:
    const char* spelled(const char* ios, const char* android, const char* desktop) const {
        if (platform == Platform::ios) return ios;
        return platform == Platform::android ? android : desktop;
    }
};

enum class AudioMode { playAndRecord, mediaPlayback };

/// The operating system's services. Those that a platform may lack do nothing by default.
class System {
public:
    virtual ~System() = default;

    /// The time of day, for seeding random numbers.
    virtual std::uint64_t clockSeed() = 0;
    virtual void openUrl(const std::string& url) = 0;

    virtual void hideStatusBar() {}
    virtual void showReviewPrompt() {}
    virtual void showRatingPopup(const std::string& /*store*/, const std::string& /*productId*/) {}
    virtual bool canSetAudioMode() const { return false; }
    virtual void setAudioMode(AudioMode /*mode*/) {}
};

/// Makes the channels heard. `Audio` keeps all the time, so this base class serves as a silent speaker.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Replaces whatever the channel was playing.
    virtual void play(int /*channel*/, const std::shared_ptr<const Clip>& /*clip*/, bool /*loop*/) {}
    virtual void stop(int /*channel*/) {}
    virtual void setPaused(int /*channel*/, bool /*paused*/) {}
};

/// Mono, 16-bit.
using Samples = std::vector<std::int16_t>;

class Microphone {
public:
    virtual ~Microphone() = default;

    virtual int sampleRate() const = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    /// What was heard since the last call. Nothing while closed, or where there is no microphone.
    virtual Samples read() = 0;
};

/// Knows the system font.
class Typesetter {
public:
    virtual ~Typesetter() = default;

    virtual Size measure(const std::string& text, const TextStyle& style) = 0;
};

/// Everything outside the engine. The devices must outlive it.
struct Devices {
    System& system;
    Speaker& speaker;
    Microphone& microphone;
    Typesetter& typesetter;
    PlatformInfo info;
    std::filesystem::path resources;
    std::filesystem::path documents;
};

}  // namespace plinkadoo
