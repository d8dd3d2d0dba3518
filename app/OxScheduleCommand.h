#pragma once
// OxScheduleCommand: the scheduling commands of the command line, run without a window or a display:
//   OxProjectApp --check plan.xml                     prints every broken constraint, every task that
//       ends before it starts and every cycle of constraints, one a line; status 0 when there is none,
//       1 otherwise, 2 when the plan cannot be read or the line is wrong
//   OxProjectApp --reschedule plan.xml --save out.xml reschedules as the "Reschedule" entry does and
//       writes the result (atomically, as SAVE does); status 0, or 2 with one line on the error stream
// It owns nothing beyond the call: each command reads the plan into a model of its own.

#include <iosfwd>

class OxScheduleCommand {
public:
    /// Whether the arguments ask for one of these commands (--check or --reschedule among them).
    static bool IsRequested(int argc, const char* const* argv);
    /// Runs the command the arguments name; returns the program's exit status.
    static int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};
