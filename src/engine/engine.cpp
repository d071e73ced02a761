/*
 * Wires the engine's parts together and runs them one frame at a time for a host. runFrame moves
 * the clock, sound, stage and physics on, and draw paints the stage with the alert's view over it.
 * An alert also takes over input: touches are offered only its view, and the back key answers it.
 */
#include "engine/engine.h"

namespace plinkadoo {

// Members are built in the order of their declaration, not of this list. The area is read through
// this->content because the parameter of the same name has been moved from by then.
Engine::Engine(ContentConfig content, const Devices& devices, Observer& observer)
    : content(std::move(content)),
      info(devices.info),
      documents(devices.documents),
      resources(devices.resources, observer),
      system(devices.system),
      random(system.clockSeed()),
      audio(clock, devices.speaker, observer),
      alerts({clock, resources}, this->content.area, devices.typesetter, observer, [this] { cancelTouch(); }),
      saves(observer),
      observer_(observer),
      microphone_(devices.microphone),
      stage_(std::make_shared<Group>(Display{clock, resources})),
      scenes(*this, stage_->addGroup(), observer) {}

void Engine::runFrame() {
    microphone_.update();
    // The tick comes before the fades, which read the clock, and the frame handlers run last, when
    // the stage and physics have moved on.
    clock.tick();
    audio.update();
    stage_->animate();
    for (Scope* scope : scopes_) scope->physics().step();
    clock.runFrameHandlers();
}

void Engine::draw(Canvas& canvas) const {
    stage_->draw(canvas, {});
    if (const Group* alert = alerts.view()) alert->draw(canvas, {});
}

bool Engine::key(const KeyEvent& event) {
    if (alerts.shown() && event.name == "back") {
        // Only the press answers, with 0; the release is merely consumed. Other keys still go to
        // the app's handler.
        if (event.phase == KeyPhase::down) alerts.answer(0);
        return true;
    }
    return keyHandler_ && keyHandler_(event);
}

EngineStats Engine::stats() const {
    EngineStats stats{.timers = clock.timerCount(),
                      .frameHandlers = clock.frameHandlerCount(),
                      .sounds = audio.loadedCount(),
                      .playing = audio.playingCount()};
    for (Scope* scope : scopes_) {
        stats.bodies += scope->physics().bodyCount();
        stats.particles += scope->particles().particleCount();
    }
    return stats;
}

Box& Engine::box(const std::string& name) {
    // A box is built at the first request for its name. Map entries stay where they are, so
    // earlier references survive the adding of others.
    return boxes_.try_emplace(name, documents / (name + ".json"), &saves).first->second;
}

void Engine::requestExit() {
    exiting_ = true;
    observer_.exitRequested();
}

const Group* Engine::touchable() const {
    if (alerts.shown()) return alerts.view();
    return scenes.isChanging() ? nullptr : stage_.get();
}

}  // namespace plinkadoo
