/*
 * Sorts the program's arguments into its own options with their values, Qt's options for the
 * toolkit, and plan files. Options have to be registered through AddOption before Parse runs,
 * because Parse refuses a name it does not find. The first bad argument ends the reading with one
 * line on the error stream, while help and version are answered only after the whole line was
 * accepted.
 */
#include "OxCommandLine.h"

#include <algorithm>
#include <ostream>

namespace {

// Qt's own command-line options (of QGuiApplication, QApplication and the X11 platform), without their
// leading dash; those of the first list take a value.
const char* const c_arrQtWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "name",   "visual",
    "dialogs"};
const char* const c_arrQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

/// The name of a Qt option that arg spells ("-style" or "--style"; also "-style=Fusion"), or empty.
std::string QtOptionName(const std::string& arg, bool& takesValue, bool& valueAttached) {
    // The length test comes first because arg[1] is read below to tell one dash from two.
    if (arg.size() < 2 || arg[0] != '-')
        return "";
    std::string name = arg.substr(arg[1] == '-' ? 2 : 1);
    valueAttached = false;
    // "-style=Fusion" is cut to "style" and marked as carrying its value, so Parse does not take
    // the next argument as well.
    if (const std::size_t equals = name.find('='); equals != std::string::npos) {
        name.resize(equals);
        valueAttached = true;
    }
    for (const char* option : c_arrQtWithValue)
        if (name == option) {
            takesValue = true;
            return name;
        }
    // A flag with a value, such as "-sync=1", is not accepted as Qt's; Parse then looks it up
    // among the program's own options.
    for (const char* option : c_arrQtFlags)
        if (name == option && !valueAttached) {
            takesValue = false;
            return name;
        }
    return "";
}

} // namespace

OxCommandLine::OxCommandLine(std::string program, std::string version)
    : m_strProgram(std::move(program)), m_strVersion(std::move(version)) {
    AddOption("--help", "", "Show this help and exit.");
    AddOption("--version", "", "Show the program's version and exit.");
}

void OxCommandLine::AddOption(const std::string& name, const std::string& valueName,
                              const std::string& help) {
    m_arrOptions.push_back(Option{name, valueName, help});
}

// The pointer leads into m_arrOptions and holds only until the next AddOption, which may move the
// elements.
const OxCommandLine::Option* OxCommandLine::FindOption(const std::string& name) const {
    for (const Option& option : m_arrOptions)
        if (option.strName == name)
            return &option;
    return nullptr;
}

// Empty both for an option not given and for one without a value; Has tells the two apart.
std::string OxCommandLine::Value(const std::string& option) const {
    const auto found = m_mapValues.find(option);
    return found == m_mapValues.end() ? std::string() : found->second;
}

OxCommandLine::Outcome OxCommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                                            std::ostream& err) {
    // The results of an earlier call are dropped, so Parse can run again. The toolkit's list
    // begins with the program's name, as an argv does.
    m_mapValues.clear();
    m_arrFiles.clear();
    m_arrToolkit.assign(1, argc > 0 && argv && argv[0] ? argv[0] : m_strProgram);
    bool optionsEnded = false;
    for (int i = 1; i < argc && argv; ++i) {
        const std::string arg = argv[i] ? argv[i] : "";
        // An empty argument and a lone "-" count as files too.
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            m_arrFiles.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        bool takesValue = false;
        bool valueAttached = false;
        // Qt's names are tried first, so a program option called "--title" or "--name" would never
        // be reached.
        if (!QtOptionName(arg, takesValue, valueAttached).empty()) {
            m_arrToolkit.push_back(arg);
            if (takesValue && !valueAttached) {
                if (i + 1 >= argc) {
                    err << m_strProgram << ": option '" << arg << "' needs a value (see --help)\n";
                    return ExitBad;
                }
                // The next argument is the value whatever it looks like: in "-style --help" no
                // help is asked for.
                m_arrToolkit.push_back(argv[++i]);
            }
            continue;
        }
        // The first equals sign divides: "--export=a=b" gives the name "--export" and the value
        // "a=b". Without one, the name is the whole argument.
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const Option* option = FindOption(name);
        if (!option) {
            err << m_strProgram << ": unknown option '" << name << "' (see --help)\n";
            return ExitBad;
        }
        std::string value;
        if (option->strValueName.empty()) {
            if (equals != std::string::npos) {
                err << m_strProgram << ": option '" << name << "' takes no value (see --help)\n";
                return ExitBad;
            }
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < argc && argv[i + 1]) {
            value = argv[++i];
        } else {
            err << m_strProgram << ": option '" << name << "' needs a value " << option->strValueName
                << " (see --help)\n";
            return ExitBad;
        }
        // A repeated option keeps its last value. An option without a value is stored with an
        // empty one, which is what Has looks for.
        m_mapValues[name] = value;
    }
    // When both are given, help wins over version.
    if (Has("--help")) {
        WriteHelp(out);
        return ExitDone;
    }
    if (Has("--version")) {
        out << m_strProgram << " " << m_strVersion << "\n";
        return ExitDone;
    }
    return Run;
}

void OxCommandLine::WriteHelp(std::ostream& out) const {
    out << "Usage: " << m_strProgram << " [options] [plan.xml ...]\n"
        << "Plans a project as a tree of tasks beside a Gantt chart; opens the plan files named.\n\n"
        << "Options:\n";
    // The column is as wide as the longest left part: "--export PATH" takes 13, so "--version"
    // with 9 gets 13 - 9 + 2 = 6 spaces. No left part exceeds width, so the unsigned subtraction
    // below cannot wrap.
    std::size_t width = 0;
    for (const Option& option : m_arrOptions)
        width = std::max(width, option.strName.size() +
                                    (option.strValueName.empty() ? 0 : option.strValueName.size() + 1));
    for (const Option& option : m_arrOptions) {
        std::string left = option.strName;
        if (!option.strValueName.empty())
            left += " " + option.strValueName;
        out << "  " << left << std::string(width - left.size() + 2, ' ') << option.strHelp << "\n";
    }
    out << "\nQt's own options (such as -platform NAME or -style NAME) are passed on to Qt.\n";
}
