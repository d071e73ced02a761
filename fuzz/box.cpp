// A box read from any bytes keeps what it cannot use aside, whole, and saves what it is given.

#include "engine/box.h"

#include <cstdlib>

#include "fuzz/folder.h"

using namespace plinkadoo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = asText(data, size);
    const std::filesystem::path file = documents() / "settings.json";
    const std::filesystem::path damaged = file.string() + ".damaged";
    put(file, input);
    std::filesystem::remove(damaged);

    // As start-up and a lesson do.
    Box box{file};
    box.setFlagIfAbsent("adsactive4", true);
    box.setCount("starcount", box.count("starcount") + 10);
    const std::int64_t stars = box.count("starcount");
    const bool notices = box.flag("adsactive4", true);
    box.save();

    if (exists(damaged) && contentOf(damaged) != input) std::abort();
    const Box again{file};
    if (again.count("starcount") != stars || again.flag("adsactive4", true) != notices) std::abort();
    return 0;
}
