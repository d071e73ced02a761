#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/alerts.h"
#include "engine/audio.h"
#include "engine/box.h"
#include "engine/clock.h"
#include "engine/content.h"
#include "engine/devices.h"
#include "engine/random.h"
#include "engine/recording.h"
#include "engine/save_watch.h"
#include "engine/scene.h"
#include "engine/touch.h"

namespace plinkadoo {

enum class KeyPhase { down, up };

struct KeyEvent {
    std::string name;
    KeyPhase phase = KeyPhase::down;
};

/// What is alive in the engine.
struct EngineStats {
    std::size_t timers = 0;
    std::size_t frameHandlers = 0;
    std::size_t sounds = 0;
    std::size_t playing = 0;
    std::size_t bodies = 0;
    std::size_t particles = 0;

    bool operator==(const EngineStats&) const = default;
};

/// Puts the engine's parts together. A host (the window or the simulator) feeds it frames and input, and draws it.
class Engine {
public:
    Engine(ContentConfig content, const Devices& devices, Observer& observer);

    // For the host.
    void runFrame();
    void draw(Canvas& canvas) const;
    void touch(Phase phase, Vec point) { touches_.deliver(phase, point, touchable()); }
    void cancelTouch() { touches_.cancel(touchable()); }
    bool touchHasFocus() const { return touches_.hasFocus(); }
    /// Returns whether the key was handled.
    bool key(const KeyEvent& event);
    /// Closes the microphone for as long as the host runs no frames.
    void setSuspended(bool suspended) { microphone_.setSuspended(suspended); }
    bool wantsToExit() const { return exiting_; }
    EngineStats stats() const;

    // For the app.
    Group& stage() { return *stage_; }
    /// "<name>.json" in the documents folder.
    Box& box(const std::string& name);
    void seedFromClock() { random = Random{system.clockSeed()}; }
    void releaseTouchFocus() { touches_.releaseFocus(); }
    void onKey(std::function<bool(const KeyEvent&)> handler) { keyHandler_ = std::move(handler); }
    void requestExit();

    const ContentConfig content;
    const PlatformInfo info;
    const std::filesystem::path documents;
    const Resources resources;
    System& system;
    Clock clock;
    Random random;
    Audio audio;
    Alerts alerts;
    /// Of every file that the engine and the app write.
    SaveWatch saves;

private:
    friend class Scope;

    /// The objects that a finger can reach just now.
    const Group* touchable() const;

    Observer& observer_;
    MicrophoneFeed microphone_;
    TouchRouter touches_;
    std::map<std::string, Box> boxes_;
    std::function<bool(const KeyEvent&)> keyHandler_;
    std::vector<Scope*> scopes_;
    std::shared_ptr<Group> stage_;
    bool exiting_ = false;

public:
    /// Last, so that the scenes go before anything that they use.
    SceneManager scenes;
};

}  // namespace plinkadoo
