/*
 * A test fixture that runs an engine without the app's scenes. Tests put objects on its stage,
 * send touches, step frames by hand and read the log to see which actions ran and in what order.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "platform/system_font.h"
#include "shell/config.h"
#include "simulator/looped_microphone.h"
#include "simulator/temporary_folder.h"
#include "support/files.h"

namespace plinkadoo {

/// A bare engine, whose resources and documents are one empty folder.
class Rig : public testing::Test {
protected:
    void runFrames(int count) {
        for (; count > 0; --count) {
            // The microphone moves on first, so that the engine's frame meets this frame's sound.
            microphone.passFrame();
            engine.runFrame();
        }
    }
    Rect& addSquare(Vec centre, double side = 100) { return engine.stage().addRect({side, side}, {}, {centre}); }
    void tap(Vec point) {
        engine.touch(Phase::began, point);
        engine.touch(Phase::ended, point);
    }
    /// An action that writes to the log.
    Action note(const std::string& entry) {
        // Copies the entry, so a temporary will do, but the action may run only while the fixture
        // lives.
        return [this, entry] { log.push_back(entry); };
    }

    struct FixedSystem : System {
        // A constant seed makes every run draw the same random numbers.
        std::uint64_t clockSeed() override { return 1; }
        void openUrl(const std::string& /*url*/) override {}
    };

    // The order of these fields matters: the engine is built from those above it, and the scope
    // from the engine.
    TemporaryFolder temporary;
    std::filesystem::path folder = temporary.path();
    FixedSystem system;
    Speaker speaker;
    LoopedMicrophone microphone{""};
    SystemFont font;
    Observer nobody;
    Engine engine{config(), {system, speaker, microphone, font, {}, folder, folder}, nobody};
    Scope scope{engine};
    std::vector<std::string> log;
};

}  // namespace plinkadoo
