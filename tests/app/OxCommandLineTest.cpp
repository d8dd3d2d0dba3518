// The program's command line: files, the program's own options, Qt's options handed to the toolkit, and
// what is refused.
#include "OxCommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Feeds argument lists to OxCommandLine and checks the outcome, the two output streams and what
// the parser keeps. ParseWith adds the program name and returns outcome and texts in a Parsed,
// while files and option values are read from the parser afterwards. MakeLine supplies a parser
// with one option that takes a value and one that does not. The outcome is Run to go on, ExitDone
// after an answer such as the help, and ExitBad for a refused line.
struct Parsed {
    OxCommandLine::Outcome outcome;
    std::string out;
    std::string err;
};

// line is taken by reference so that the caller can question it after the parse; args is a copy,
// so the name put in front stays local.
Parsed ParseWith(OxCommandLine& line, std::vector<const char*> args) {
    args.insert(args.begin(), "OxProjectApp");
    std::ostringstream out;
    std::ostringstream err;
    const OxCommandLine::Outcome outcome = line.Parse(static_cast<int>(args.size()), args.data(), out, err);
    return {outcome, out.str(), err.str()};
}

OxCommandLine MakeLine() {
    OxCommandLine line("OxProjectApp", "1.2");
    line.AddOption("--export", "PATH", "Write the chart to PATH and exit.");
    // The empty value name makes this an option without a value, which is why "--quiet=yes" is
    // refused below.
    line.AddOption("--quiet", "", "Say nothing.");
    return line;
}

TEST(OxCommandLineTest, FilesAndQtOptionsAreKeptApart) {
    OxCommandLine line = MakeLine();
    // "-platform" takes the next argument with it, so "offscreen" is not a file. After "--" the
    // rest are files, which lets "--odd.xml" through despite its dashes.
    const Parsed parsed = ParseWith(
        line, {"-platform", "offscreen", "house.xml", "--style=Fusion", "-reverse", "--", "--odd.xml"});
    ASSERT_EQ(parsed.outcome, OxCommandLine::Run) << parsed.err;
    EXPECT_EQ(line.Get_arrFiles(), (std::vector<std::string>{"house.xml", "--odd.xml"}));
    // The program name stays in front because Qt expects it as the first argument. The "--" itself
    // lands in neither list.
    EXPECT_EQ(line.GetToolkitArguments(), (std::vector<std::string>{"OxProjectApp", "-platform", "offscreen",
                                                                    "--style=Fusion", "-reverse"}));
    EXPECT_TRUE(parsed.out.empty());
    EXPECT_TRUE(parsed.err.empty());
}

TEST(OxCommandLineTest, OptionsOfTheProgramTakeTheirValues) {
    OxCommandLine line = MakeLine();
    ASSERT_EQ(ParseWith(line, {"--export", "chart.png", "--quiet", "plan.xml"}).outcome, OxCommandLine::Run);
    EXPECT_TRUE(line.Has("--quiet"));
    EXPECT_EQ(line.Value("--export"), "chart.png");
    EXPECT_EQ(line.Get_arrFiles(), (std::vector<std::string>{"plan.xml"}));
    // The form with "=" takes the rest of the argument as it is, blank included.
    ASSERT_EQ(ParseWith(line, {"--export=a b.svg"}).outcome, OxCommandLine::Run);
    EXPECT_EQ(line.Value("--export"), "a b.svg");
    EXPECT_FALSE(line.Has("--quiet")) << "a second Parse starts afresh";
}

TEST(OxCommandLineTest, HelpAndVersionAnswerAndEnd) {
    OxCommandLine line = MakeLine();
    // The file before "--help" does not matter: the help is printed and the program is to end.
    const Parsed help = ParseWith(line, {"plan.xml", "--help"});
    EXPECT_EQ(help.outcome, OxCommandLine::ExitDone);
    EXPECT_EQ(help.out.rfind("Usage: OxProjectApp", 0), 0u);
    EXPECT_NE(help.out.find("--export PATH"), std::string::npos);
    EXPECT_NE(help.out.find("Write the chart to PATH and exit."), std::string::npos);
    const Parsed version = ParseWith(line, {"--version"});
    EXPECT_EQ(version.outcome, OxCommandLine::ExitDone);
    EXPECT_EQ(version.out, "OxProjectApp 1.2\n");
}

// Each refused line ends the program with one line on the error stream, naming the option.
TEST(OxCommandLineTest, RefusedLinesSayWhyInOneLine) {
    struct Case {
        std::vector<const char*> args;
        const char* named;
    };
    // Covers unknown options, a missing value and an unwanted one, for the program's own options,
    // a Qt option and the built-in "--help".
    const Case cases[] = {
        {{"--frobnicate"}, "'--frobnicate'"},       {{"plan.xml", "-x"}, "'-x'"},
        {{"--export"}, "'--export' needs a value"}, {{"--quiet=yes"}, "'--quiet' takes no value"},
        {{"-style"}, "'-style' needs a value"},     {{"--help=me"}, "'--help' takes no value"},
    };
    for (const Case& c : cases) {
        OxCommandLine line = MakeLine();
        const Parsed parsed = ParseWith(line, c.args);
        SCOPED_TRACE(parsed.err);
        EXPECT_EQ(parsed.outcome, OxCommandLine::ExitBad);
        EXPECT_EQ(parsed.err.rfind("OxProjectApp: ", 0), 0u);
        EXPECT_NE(parsed.err.find(c.named), std::string::npos);
        // The first newline must also be the last character. An empty text would pass too, as both
        // sides would then be npos, but the prefix check above rules that out.
        EXPECT_EQ(parsed.err.find('\n'), parsed.err.size() - 1) << "one line";
        EXPECT_TRUE(parsed.out.empty());
    }
}

} // namespace
