#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/recording.h"
#include "engine/touch.h"

namespace plinkadoo {

class Engine;

/// The one owner of timers, handlers, sounds, recorders, emitters and bodies, so that none can be forgotten.
/// All of them end with `end` or with the scope, which any of their callbacks may bring about.
class Scope {
public:
    explicit Scope(Engine& engine);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    Timer after(Millis delay, Action action);
    void cancel(Timer timer);
    void everyFrame(Action action);
    void onTouch(DisplayObject& object, TouchHandler handler);

    /// One of the app's own sounds. Asking for it again gives the same one.
    Sound loadSound(const std::string& file, Loading loading = Loading::whole);
    /// A stream from the documents folder.
    Sound openRecording(const std::string& file);
    void release(const Sound& sound);
    /// Bound to a file in the documents folder.
    Recorder& addRecorder(const std::string& file);

    Physics& physics() { return physics_; }
    ParticleSystem& particles() { return particles_; }

    /// A scope for things that can end sooner, and end with this one at the latest.
    Scope& addInner() { return inner_.emplace_back(engine_); }

    /// Ends all that the scope owns so far. It can be used afresh.
    void end();

private:
    Engine& engine_;
    std::shared_ptr<const void> lease_;
    std::vector<std::shared_ptr<LoadedSound>> sounds_;
    std::list<Recorder> recorders_;
    std::list<Scope> inner_;
    Physics physics_;
    ParticleSystem particles_;
};

}  // namespace plinkadoo
