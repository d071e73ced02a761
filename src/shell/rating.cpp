#include "shell/rating.h"

#include <charconv>

#include "engine/files.h"

namespace plinkadoo {
namespace {

// The whole content of the file. Any other content is left alone.
constexpr const char* fresh = "0";
constexpr const char* counted = "1";
constexpr const char* due = "2";
constexpr const char* done = "10";

std::filesystem::path stateFile(const App& app) {
    return app.engine.documents / "rating.data";
}

void write(const App& app, const char* state) {
    app.engine.saves.tried(stateFile(app), replaceFile(stateFile(app), state));
}

/// The version's first four characters as a number: 10.3 for "10.3.1", but 0 for "9.3.5".
double leadingNumber(const std::string& version) {
    const std::string start = version.substr(0, 4);
    const char* end = start.data() + start.size();
    double number = 0;
    const bool whole = std::from_chars(start.data(), end, number, std::chars_format::fixed).ptr == end;
    return whole && std::isfinite(number) ? number : 0;
}

void prompt(App& app) {
    const PlatformInfo& info = app.engine.info;
    if (info.name() == "ios" && leadingNumber(info.version) >= 10.3) {
        write(app, done);
        app.engine.system.showReviewPrompt();
        return;
    }
    const auto rate = [&app] {
        write(app, done);
        app.openLink(app.build.links.rate);
    };
    app.engine.alerts.show({
        .title = "Enjoying Plinkadoo?",
        .message = "Please support us and encourage continued updates by rating it on the app store",
        .buttons = {{"Rate This App", rate},
                    {"Remind Me Later", [&app] { write(app, fresh); }},
                    {"No, Thanks", [&app] { write(app, done); }}},
    });
}

}  // namespace

void checkRating(App& app) {
    constexpr std::size_t longerThanAnyState = 3;
    const FileContent read = readFile(stateFile(app), longerThanAnyState);
    // Only a missing file is a first launch. One that cannot be read is left alone, as an unknown state is.
    const std::string state = read.found == Found::nothing ? fresh : read.content;
    if (state == fresh) write(app, counted);
    if (state == counted) write(app, app.store.otherapp ? done : due);
    if (state == due) prompt(app);
}

}  // namespace plinkadoo
