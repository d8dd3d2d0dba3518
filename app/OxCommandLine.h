#pragma once
// OxCommandLine: the program's command line. Options of the program are registered by name ("--help"),
// with the name of their value when they take one ("--export PATH"), and a line of help; Parse reads the
// arguments once, before the toolkit starts, answers --help and --version itself and refuses an unknown
// option with one line. What is not an option is a plan file to open. Qt's own options ("-platform
// offscreen", "-style Fusion", also spelt with two dashes) are kept apart and handed to the toolkit
// (GetToolkitArguments), so they keep working. "--" ends the options: what follows is a file.

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

class OxCommandLine {
public:
    /// What the program does after Parse.
    enum Outcome {
        Run,      ///< go on: start the program
        ExitDone, ///< --help or --version was answered: end with status 0
        ExitBad,  ///< the line was refused (one line on the error stream): end with status 2
    };

    /// program: the name the help and the error lines use; version: the program's version.
    OxCommandLine(std::string program, std::string version);

    /// Registers an option of the program: name with its leading dashes ("--export"); valueName empty
    /// for an option without value ("PATH" otherwise: the next argument, or "--export=PATH"); help: one
    /// line for --help.
    void AddOption(const std::string& name, const std::string& valueName, const std::string& help);

    /// Reads argv[1] .. argv[argc - 1]. --help writes the help to out, --version the version line.
    Outcome Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

    /// Whether option (a registered name) was given; its value (the last one given; empty when none).
    bool Has(const std::string& option) const { return m_mapValues.count(option) != 0; }
    std::string Value(const std::string& option) const;
    /// The plan files named, in order.
    const std::vector<std::string>& Get_arrFiles() const { return m_arrFiles; }
    /// The program's name followed by Qt's own options with their values, in the order given.
    const std::vector<std::string>& GetToolkitArguments() const { return m_arrToolkit; }

private:
    struct Option {
        std::string strName;
        std::string strValueName;
        std::string strHelp;
    };

    const Option* FindOption(const std::string& name) const;
    void WriteHelp(std::ostream& out) const;

    std::string m_strProgram;
    std::string m_strVersion;
    std::vector<Option> m_arrOptions;
    std::map<std::string, std::string> m_mapValues;
    std::vector<std::string> m_arrFiles;
    std::vector<std::string> m_arrToolkit;
};
