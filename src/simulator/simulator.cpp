/*
 * Builds an engine on simulated devices, or on a window's sound devices, starts the app on it, and
 * lets a caller run frames and send input. Events travel from the engine through the reporter to
 * the listener, stamped with the engine's clock on the way.
 */
#include "simulator/simulator.h"

#include <nlohmann/json.hpp>

#include "platform/desktop.h"
#include "platform/offscreen.h"
#include "platform/window.h"
#include "scenes/scene_table.h"
#include "shell/config.h"

namespace plinkadoo {

// devices() hands out the reporter, microphone and font, so these members must be declared before
// engine_. The reporter's callback reads the engine's clock, so it must not run until engine_
// exists.
Simulator::Simulator(const SimulatorOptions& options, Listener listener, Window* window)
    : listener_(std::move(listener)),
      reporter_(options.seed, options.platform == Platform::ios,
                [this](Json event) { listener_(stamped(std::move(event))); }),
      microphone_(options.microphone),
      font_(std::make_unique<SystemFont>()),
      engine_(config(), devices(options, window), reporter_),
      startup_(engine_, buildSettings(options.store), sceneTable()) {
    if (options.scene.empty()) {
        startup_.main();
        return;
    }
    startup_.launchAt(options.scene);
    // launchAt() returns nothing, so an unknown name is noticed here, by the scene not being
    // loaded.
    if (!engine_.scenes.isLoaded(options.scene)) throw std::invalid_argument("there is no scene " + options.scene);
}

// Defined where the types held by the unique pointers are complete, as deleting them requires.
Simulator::~Simulator() = default;

Devices Simulator::devices(const SimulatorOptions& options, Window* window) {
    std::error_code ignored;
    if (!options.documents.empty()) std::filesystem::create_directories(options.documents, ignored);
    // The cast gives both branches of the microphone's choice a common type. A temporary folder is
    // kept in a member, so it outlasts this call.
    return {
        .system = reporter_,
        .speaker = window ? window->speaker : silentSpeaker_,
        .microphone = window ? static_cast<Microphone&>(window->microphone) : microphone_,
        .typesetter = *font_,
        .info = {.platform = options.platform,
                 .version = options.platformVersion,
                 .simulator = !options.device,
                 .model = options.platform == Platform::ios ? "iPhone" : "",
                 .screenPixels = options.screen},
        .resources = options.resources.empty() ? findResources(appName) : options.resources,
        .documents = options.documents.empty() ? temporaryDocuments_.emplace().path() : options.documents,
    };
}

void Simulator::runFrames(std::int64_t count) {
    for (; count > 0; --count) {
        // Comes before the engine's frame, so that a read during that frame finds its share of
        // sound.
        microphone_.passFrame();
        engine_.runFrame();
    }
}

// Both touches arrive with no frame run between them.
void Simulator::tap(Vec point) {
    engine_.touch(Phase::began, point);
    engine_.touch(Phase::ended, point);
}

void Simulator::pressBack() {
    engine_.key({"back", KeyPhase::down});
    engine_.key({"back", KeyPhase::up});
}

std::vector<ObjectInfo> Simulator::objects() {
    return takeInventory(engine_.stage(), *font_);
}

// The surface is made at the first call and reused, so the next draw() paints over the picture a
// caller still refers to.
const Offscreen& Simulator::draw() {
    if (!screen_) screen_ = std::make_unique<Offscreen>(engine_.info.screenPixels, *font_);
    screen_->paint(engine_);
    return *screen_;
}

Json Simulator::stamped(Json line) const {
    // Rounded to the nearest millisecond, whereas "frame" is the clock's exact count.
    line["ms"] = std::chrono::round<Millis>(engine_.clock.now()).count();
    line["frame"] = engine_.clock.now().count();
    return line;
}

}  // namespace plinkadoo
