// The commands of a replay script, one a line. README.md lists them.
#pragma once

#include "replay/Driver.h"

#include <iosfwd>

namespace replay {

// Returns false when the line is not understood. What a command measures goes to `out`.
bool runCommand(Driver& game, const std::string& line, std::ostream& out);

// Prints "TIME KIND TEXT".
void printLine(std::ostream& out, double time, std::string_view kind, std::string_view text = {});

} // namespace replay
