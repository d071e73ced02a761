/*
 * Registers timers, frame actions and touch handlers with the engine under a lease, and owns
 * sounds, recorders, inner scopes, bodies and particles itself. Ending the scope replaces the
 * lease, which cuts off everything registered under the old one, and then empties or stops the
 * rest.
 */
#include "engine/scope.h"

#include "engine/engine.h"

namespace plinkadoo {

Scope::Scope(Engine& engine)
    : engine_(engine), lease_(std::make_shared<bool>()), particles_(engine.random, engine.content.drawable) {
    engine_.scopes_.push_back(this);
}

Scope::~Scope() {
    particles_.clear();
    std::erase(engine_.scopes_, this);
}

Timer Scope::after(Millis delay, Action action) {
    return engine_.clock.after(delay, lease_, std::move(action));
}

void Scope::cancel(Timer timer) {
    engine_.clock.cancel(timer);
}

void Scope::everyFrame(Action action) {
    engine_.clock.everyFrame(lease_, std::move(action));
}

void Scope::onTouch(DisplayObject& object, TouchHandler handler) {
    TouchRouter::listen(object, lease_, std::move(handler));
}

Sound Scope::loadSound(const std::string& file, Loading loading) {
    const std::filesystem::path path = engine_.resources.path(file);
    for (const auto& loaded : sounds_) {
        // Compared by full path, so a recording opened from another folder under the same name is
        // not mistaken for it.
        if (loaded->clip && loaded->clip->file == path) return Sound{loaded};
    }
    engine_.resources.expect(file);
    return Sound{sounds_.emplace_back(engine_.audio.load(path, loading, lease_))};
}

Sound Scope::openRecording(const std::string& file) {
    return Sound{sounds_.emplace_back(engine_.audio.load(engine_.documents / file, Loading::stream, lease_))};
}

void Scope::release(const Sound& sound) {
    std::erase(sounds_, sound.loaded_.lock());
}

Recorder& Scope::addRecorder(const std::string& file) {
    return recorders_.emplace_back(engine_.microphone_, engine_.documents / file, engine_.saves);
}

void Scope::end() {
    lease_ = std::make_shared<bool>();
    for (Scope& inner : inner_) inner.end();
    sounds_.clear();
    // Dropped but kept in the list, because callers hold references from addRecorder. Inner scopes
    // stay for the same reason.
    for (Recorder& recorder : recorders_) recorder.drop();
    physics_.clear();
    particles_.clear();
}

}  // namespace plinkadoo
