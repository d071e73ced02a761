#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/devices.h"
#include "shell/store.h"

namespace plinkadoo {

struct SimulatorOptions {
    /// Without one, a normal launch.
    std::string scene;
    Store store = Store::google;
    /// Without one, a temporary folder.
    std::filesystem::path documents;
    std::uint64_t seed = 1;
    Size screen{640, 960};
    Platform platform = Platform::desktop;
    std::string platformVersion;
    bool device = false;
    /// A sound file, or "none". Without either, the microphone hears a tone.
    std::string microphone;
    /// Without one, the app's own.
    std::filesystem::path resources;
};

}  // namespace plinkadoo
