#pragma once

#include <iosfwd>

#include "simulator/simulator.h"

namespace plinkadoo {

/// Writes each event as a line of JSON.
Simulator::Listener printTo(std::ostream& out);

/// Runs one command a line and writes one reply to each, until the input ends or the app asks to end.
void runCommands(Simulator& simulator, std::istream& in, std::ostream& out);

}  // namespace plinkadoo
