#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/engine.h"
#include "shell/startup.h"
#include "simulator/inventory.h"
#include "simulator/looped_microphone.h"
#include "simulator/options.h"
#include "simulator/reporter.h"
#include "simulator/temporary_folder.h"

namespace plinkadoo {

class Offscreen;
class SystemFont;
class Window;

/// The real app on a virtual clock, with no display and no sound device. Making one launches the app.
class Simulator {
public:
    /// Is given each event, with its time.
    using Listener = std::function<void(const Json&)>;

    /// With a window, its speaker and microphone take the place of the simulated ones.
    /// Throws `std::invalid_argument` for an unknown scene or a microphone file that is no sound.
    Simulator(const SimulatorOptions& options, Listener listener, Window* window = nullptr);
    ~Simulator();

    Engine& engine() { return engine_; }
    const LoopedMicrophone& microphone() const { return microphone_; }

    void runFrames(std::int64_t count);
    void wait(Millis time) { runFrames(std::chrono::ceil<Frames>(time).count()); }
    void tap(Vec point);
    void pressBack();

    std::vector<ObjectInfo> objects();
    /// Draws the screen as it is now.
    const Offscreen& draw();
    /// Adds the time to an event or a reply.
    Json stamped(Json line) const;

private:
    Devices devices(const SimulatorOptions& options, Window* window);

    Listener listener_;
    std::optional<TemporaryFolder> temporaryDocuments_;
    Reporter reporter_;
    Speaker silentSpeaker_;
    LoopedMicrophone microphone_;
    std::unique_ptr<SystemFont> font_;
    std::unique_ptr<Offscreen> screen_;
    Engine engine_;
    Startup startup_;
};

}  // namespace plinkadoo
