/*
 * Drives a simulator from text, one command a line, and answers in JSON. runCommands() takes the
 * first word, run() picks the action, and Arguments parses the rest, throwing on bad input. The
 * loop turns such an exception into an error reply, so the session goes on. Replies and events
 * share print(), which keeps each on a line of its own.
 */
#include "simulator/commands.h"

#include <charconv>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/offscreen.h"

namespace plinkadoo {
namespace {

/// What follows a command's name. Every reader throws if the line is not as it should be.
class Arguments {
public:
    explicit Arguments(std::istream& line) : line_(line) {}

    void none() {
        // Anything but white space left on the line throws, so a reader that ends with this call
        // accepts no trailing words.
        if (std::string extra; line_ >> extra) throw std::invalid_argument("unexpected \"" + extra + '"');
    }

    Vec point() {
        // Braces evaluate their items from left to right, so the first number on the line fills
        // the first member. Parentheses would leave the order of the two reads open.
        const Vec point{number(), number()};
        none();
        return point;
    }

    /// Not negative.
    double amount() {
        // Below 2^53, so every whole number up to it is exact in a double and the cast in count()
        // cannot overflow.
        constexpr double largest = 1e15;
        const double amount = number();
        if (amount < 0 || amount > largest) throw std::invalid_argument("the number is out of range");
        none();
        return amount;
    }

    // Judges the value, not the spelling: "3", "3.0" and "3e2" pass, while "2.5" throws.
    std::int64_t count() {
        const double whole = amount();
        if (whole != std::floor(whole)) throw std::invalid_argument("expected a whole number");
        return static_cast<std::int64_t>(whole);
    }

    std::string fileName() {
        std::string name;
        if (!std::getline(line_ >> std::ws, name)) throw std::invalid_argument("expected a file name");
        // Spaces inside the name are kept. Trailing blanks go, and so does the "\r" of a line that
        // ended in "\r\n".
        return name.erase(name.find_last_not_of(" \t\r") + 1);
    }

private:
    double number() {
        std::string word;
        line_ >> word;
        double value = 0;
        const char* end = word.data() + word.size();
        const auto [stop, error] = std::from_chars(word.data(), end, value);
        // The whole word must be used up, so "12px" fails, as does the empty word of a missing
        // argument. std::from_chars accepts "inf" and "nan", hence the last test.
        if (error != std::errc{} || stop != end || !std::isfinite(value))
            throw std::invalid_argument("expected a number");
        return value;
    }

    std::istream& line_;
};

/// Without the noise that adding up small steps leaves in the last digits.
double tidy(double value) {
    // Adding 0.0 turns a negative zero into a plain one, so that -0.0000001 prints as 0.0 and not
    // as -0.0.
    return std::round(value * 1e6) / 1e6 + 0.0;
}

Json toJson(const ObjectInfo& object) {
    Json json{{"kind", object.kind}};
    if (object.kind == "image" || object.kind == "sprite") json["file"] = object.name;
    if (object.kind == "text") json["text"] = object.name;
    if (object.kind == "emitter") json["name"] = object.name;
    if (object.kind == "rect") json["fill"] = {object.fill.red, object.fill.green, object.fill.blue};
    json.update(Json{{"x", tidy(object.centre.x)},
                     {"y", tidy(object.centre.y)},
                     {"width", object.size.width},
                     {"height", object.size.height},
                     {"xScale", tidy(object.scale.x)},
                     {"yScale", tidy(object.scale.y)},
                     {"rotation", tidy(object.rotation)},
                     {"alpha", tidy(object.alpha)},
                     {"visible", object.visible}});
    return json;
}

Json listObjects(Simulator& simulator) {
    Json objects = Json::array();
    for (const ObjectInfo& object : simulator.objects()) objects.push_back(toJson(object));
    return objects;
}

// The objects are counted from the inventory, so groups are not among them.
Json countLive(Simulator& simulator) {
    const EngineStats live = simulator.engine().stats();
    return {{"objects", simulator.objects().size()},
            {"timers", live.timers},
            {"frameHandlers", live.frameHandlers},
            {"sounds", live.sounds},
            {"playing", live.playing},
            {"bodies", live.bodies},
            {"particles", live.particles}};
}

void answer(Alerts& alerts, std::size_t button) {
    if (!alerts.shown()) throw std::invalid_argument("there is no alert");
    // With two buttons, 0, 1 and 2 pass and 3 throws. The test for an alert comes first because
    // this line dereferences it.
    if (button > alerts.shown()->buttons.size()) throw std::invalid_argument("the alert has no such button");
    alerts.answer(button);
}

// `arguments` is a copy, but it refers to the caller's stream and reads on from the command's
// name. Each branch reads its arguments before it acts, so a malformed line throws without having
// touched the app.
Json run(Simulator& simulator, const std::string& command, Arguments arguments) {
    const std::map<std::string, Phase> phases{
        {"down", Phase::began}, {"move", Phase::moved}, {"up", Phase::ended}, {"cancel", Phase::cancelled}};
    Json reply{{"done", command}};
    if (phases.contains(command)) {
        simulator.engine().touch(phases.at(command), arguments.point());
    } else if (command == "tap") {
        simulator.tap(arguments.point());
    } else if (command == "frames") {
        simulator.runFrames(arguments.count());
    } else if (command == "wait") {
        // Milliseconds become frames, rounded up so that at least the time asked for passes. Zero
        // runs no frame, and a small positive amount runs one.
        simulator.runFrames(static_cast<std::int64_t>(std::ceil(arguments.amount() * framesPerSecond / 1000)));
    } else if (command == "back") {
        arguments.none();
        simulator.pressBack();
    } else if (command == "answer") {
        answer(simulator.engine().alerts, arguments.count());
    } else if (command == "objects" || command == "stats") {
        arguments.none();
        reply[command] = command == "objects" ? listObjects(simulator) : countLive(simulator);
    } else if (command == "shot") {
        const std::string file = arguments.fileName();
        simulator.draw().savePng(file);
    } else {
        throw std::invalid_argument("unknown command");
    }
    return reply;
}

void print(std::ostream& out, const Json& line) {
    // Invalid UTF-8 is replaced, as dump() would otherwise throw, and here no handler in
    // runCommands() would catch it. The flush lets a reader at the other end of a pipe see the
    // line at once.
    out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

}  // namespace

// The listener refers to `out`, which must outlive it.
Simulator::Listener printTo(std::ostream& out) {
    return [&out](const Json& event) { print(out, event); };
}

void runCommands(Simulator& simulator, std::istream& in, std::ostream& out) {
    // The exit test comes first, so no further line is read once the app has asked to end.
    for (std::string line; !simulator.engine().wantsToExit() && std::getline(in, line);) {
        std::istringstream words{line};
        std::string command;
        // A blank line gets no reply.
        if (!(words >> command)) continue;
        Json reply;
        try {
            reply = run(simulator, command, Arguments{words});
        } catch (const std::exception& problem) {
            reply = {{"error", command + ": " + problem.what()}};
        }
        // Stamped after the command has run, so the time includes the frames it ran.
        print(out, simulator.stamped(reply));
    }
}

}  // namespace plinkadoo
