// The rating state read from any bytes: only the four known states move on, and only as far as one launch and one
// answer take them. The first byte picks the store, the platform and the answer; up to the first line end follows the
// platform's version.

#include "shell/rating.h"

#include <cstdlib>
#include <set>

#include "fuzz/folder.h"
#include "shell/config.h"

using namespace plinkadoo;

namespace {

struct Nothing : System, Microphone, Typesetter {
    std::uint64_t clockSeed() override { return 1; }
    void openUrl(const std::string& /*url*/) override {}
    int sampleRate() const override { return 1000; }
    void open() override {}
    void close() override {}
    Samples read() override { return {}; }
    Size measure(const std::string& /*text*/, const TextStyle& /*style*/) override { return {}; }
};

/// What the file may hold after one check and one answer, for each state that is known.
const std::map<std::string, std::set<std::string>> successors{
    {"0", {"1"}}, {"1", {"2", "10"}}, {"2", {"2", "10", "0"}}, {"10", {"10"}}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    const std::string rest = asText(data + 1, size - 1);
    const std::size_t lineEnd = std::min(rest.find('\n'), rest.size());
    const std::string state = rest.substr(std::min(lineEnd + 1, rest.size()));
    const std::filesystem::path file = documents() / "rating.data";
    put(file, state);

    static Nothing nothing;
    static Speaker silence;
    static Observer nobody;
    const auto platform = static_cast<Platform>(choice % 3);
    const Devices devices{nothing, silence, nothing, nothing, {platform, rest.substr(0, lineEnd)}, {}, documents()};
    Engine engine{config(), devices, nobody};
    App app{engine, buildSettings((choice & 4) != 0 ? Store::other : Store::google)};
    checkRating(app);
    engine.alerts.answer(choice >> 3 & 3);

    const std::string after = contentOf(file);
    const auto known = successors.find(state);
    if (known == successors.end() ? after != state : !known->second.contains(after)) std::abort();
    return 0;
}
