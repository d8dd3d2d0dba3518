// The stream cursor reads every text as the tree reader does: the same tree, the same refusals with the
// same reasons, also where the reading routine passes over sub-elements without reading them.

#include "YonXDLStreamCursor.h"

#include "OxPlanGenerator.h"
#include "OxProjectModel.h"
#include "YonElement.h"
#include "YonElementIndex.h"
#include "YonTextBuffer.h"
#include "YonXDLReader.h"
#include "YonXDLStreamWalk.h"
#include "YonXDLWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using YON::YonElement;
using YON::YonXDLStreamCursor;

namespace {

using Walk = YonXDLStreamWalk;

// The verdict on a text and the reason that goes with it, in one form for both readers so that
// they can be compared field by field.
struct Reading {
    bool accepted;
    std::string error;
};

// The yardstick for the other tests: reads the text with YonXDLReader, where a result of 1 means
// accepted and anything else counts as refused.
Reading ReadTree(const std::string& text, bool lineEndsRemoved, YonElement& root) {
    YON::YonXDLReader reader;
    reader.Set_blnLineEndsRemoved(lineEndsRemoved);
    YON::YonElementIndex index;
    const bool accepted = reader.LoadXDLTree(&root, Walk::Buffer(text), index) == 1;
    return {accepted, reader.Get_strError()};
}

using Parsing = YON::YonXDLParseAhead::Parsing;

// The counterpart of ReadTree: walks the cursor over the whole text and copies what it meets into
// root. ExpectBothReadAlike names the way of parsing; the check of a fault's place further down
// leaves it at BySize.
Reading ReadStream(const std::string& text, bool lineEndsRemoved, YonElement& root,
                   Parsing parsing = Parsing::BySize) {
    YonXDLStreamCursor cursor(Walk::Buffer(text), lineEndsRemoved, parsing);
    const bool accepted = Walk::IntoTree(cursor, root);
    // The walk's result and the cursor's own state must agree, whichever verdict it is.
    EXPECT_EQ(cursor.Failed(), !accepted);
    return {accepted, cursor.Get_strError()};
}

// Walks that pass over sub-elements, each chosen differently (see YonXDLStreamWalk::PassingOver).
constexpr std::uint64_t kPassings[] = {0, 0x5555555555555555ull, 0x9e3779b97f4a7c15ull};

// Both readers on text, in both readings of line ends and both ways of parsing: the same verdict, reason and
// tree; walks that pass over parts of the text give the same verdict and reason.
void ExpectBothReadAlike(const std::string& text, const std::string& what) {
    // Four rounds: line ends kept or removed, each parsed on this thread and ahead. Every round
    // starts with fresh trees, so nothing carries over from the one before.
    for (const auto& [removed, parsing] :
         {std::pair{false, Parsing::OnThisThread}, std::pair{false, Parsing::Ahead},
          std::pair{true, Parsing::OnThisThread}, std::pair{true, Parsing::Ahead}}) {
        YonElement tree;
        YonElement streamed;
        const Reading byTree = ReadTree(text, removed, tree);
        const Reading byStream = ReadStream(text, removed, streamed, parsing);
        const std::string where = what + (removed ? " (line ends removed)" : "") +
                                  (parsing == Parsing::Ahead ? " (parsed ahead)" : "");
        EXPECT_EQ(byStream.accepted, byTree.accepted) << where << ": " << byTree.error << byStream.error;
        // Compared for accepted texts too, so a reason left behind by a successful reading would
        // show.
        EXPECT_EQ(byStream.error, byTree.error) << where;
        // Trees are compared only when both readers accepted; after a refusal the verdict and the
        // reason are what counts.
        if (byTree.accepted && byStream.accepted) {
            EXPECT_TRUE(streamed.IsSameTree(tree)) << where;
            EXPECT_EQ(streamed.Get_strName(), tree.Get_strName()) << where;
        }
        for (const std::uint64_t choices : kPassings) {
            // A cursor moves forward through its text once, so each pattern of passing over needs
            // a new one.
            YonXDLStreamCursor cursor(Walk::Buffer(text), removed, parsing);
            std::string visited;
            EXPECT_EQ(Walk::PassingOver(cursor, choices, visited), byTree.accepted)
                << where << ", passing " << choices;
            EXPECT_EQ(cursor.Get_strError(), byTree.error) << where << ", passing " << choices;
            if (byTree.accepted) {
                // The same choices applied to the finished tree give the expected visits. This
                // shows that passing over an element neither loses nor repeats the ones after it.
                EXPECT_EQ(visited, Walk::PassingOver(tree, choices)) << where << ", passing " << choices;
            }
        }
    }
}

// Takes its own copy and drops '\n' alone; a '\r' would stay in the text.
std::string WithoutLineEnds(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
}

// Goes the way a saved plan goes: the generator fills a model, the model saves itself into an
// element tree, and the writer turns that tree into text.
std::string Generate(int count, OX::OxProject::OxPlanGenerator::Shape shape) {
    OX::OxProject::OxProjectModel model;
    OX::OxProject::OxPlanGenerator(count, shape).BuildInto(model);
    YonElement root("m_objProject");
    model.Save(&root, "m_objProject", true);
    std::string text;
    YON::YonXDLWriter().SaveXDLTree(&root, text, true);
    return text;
}

// plan-2500 (over 3 MB, so that units of the text are given back before its end is read), made once.
const std::string& GeneratedPlan(OX::OxProject::OxPlanGenerator::Shape shape) {
    // One slot for each shape, 0 for Tree and 1 for the other. They live until the program ends,
    // so the returned reference stays valid across tests.
    static std::string texts[2];
    std::string& text = texts[shape == OX::OxProject::OxPlanGenerator::Shape::Tree ? 0 : 1];
    // An empty slot means not made yet; each later call with the same shape returns the stored
    // text.
    if (text.empty())
        text = Generate(2500, shape);
    return text;
}

// Wraps innermost in depth elements named "d", numbered from the outside. Depth 2 around "<x/>"
// gives <d a="0"><d a="1"><x/></d></d>. Loops instead of recursion let the million-level tests use
// it.
std::string Nested(std::size_t depth, const std::string& innermost) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i)
        text += "<d a=\"" + std::to_string(i) + "\">";
    text += innermost;
    for (std::size_t i = 0; i < depth; ++i)
        text += "</d>";
    return text;
}

} // namespace

// Gathers stored files, generated plans and hand-made texts, then runs all of them through
// ExpectBothReadAlike. None has to be accepted: a stored file may well be refused, as long as both
// readers refuse it for the same reason.
TEST(YonXDLStreamCursor, WalksEveryTextIntoTheTreeTheReaderBuilds) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const char* folder :
         {"tests/fuzz/corpus", "tests/fuzz/plans", "tests/fuzz/crashes", "tests/app/fixtures"}) {
        const std::filesystem::path path = std::filesystem::path(OX_SOURCE_DIR) / folder;
        std::size_t found = 0;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            if (entry.path().extension() != ".xml")
                continue;
            // Binary, so that line ends and stray bytes reach the readers exactly as stored.
            std::ifstream file(entry.path(), std::ios::binary);
            texts.emplace_back(entry.path().string(), std::string(std::istreambuf_iterator<char>(file), {}));
            ++found;
        }
        // Without this, a folder that lost its .xml files would let the test pass while checking
        // nothing from it.
        EXPECT_GT(found, 0u) << folder;
    }
    using Shape = OX::OxProject::OxPlanGenerator::Shape;
    for (const auto& [name, shape] : {std::pair{"tree", Shape::Tree}, std::pair{"flat", Shape::Flat}}) {
        const std::string plan = GeneratedPlan(shape);
        // Guards the point of using a generated plan: if it shrank to 3 MB (3145728 bytes) or
        // less, the text might no longer be long enough for parts of it to be given back during
        // reading.
        ASSERT_GT(plan.size(), std::size_t{3} << 20);
        texts.emplace_back(std::string("plan-2500 ") + name, plan);
        texts.emplace_back(std::string("plan-2500 on one line ") + name, WithoutLineEnds(plan));
    }
    // Small texts for rules that files may not cover. In the first, "_76" decodes to "v" (0x76),
    // yet it must end up as an attribute beside the value and not as a repeated value.
    const std::pair<std::string, std::string> handMade[] = {
        {"the value and an attribute decoded as its name", "<r v=\"1\" _76=\"2\"/>"},
        {"decoded names and values", "<_ __a=\"&lt;&#x41;\\x01\" b='\t&amp;' _c3a9=\"\xc3\xa9\"><_5f/></_>"},
        {"foreign markup", "\xef\xbb\xbf<?xml version='1.0'?>\n<!-- a -->\n<!DOCTYPE r [<!ENTITY x \"y>\">]>"
                           "<r a = 'x'><?pi?><c/><c v=\"&amp;\"></c><!-- b --></r>\n<!-- c --><?end?>\n"},
        {"line ends inside names and values", "<m_obj\nProject N=\"x\ny\">\n<a\nb=\"1\"/></m_obj\nProject>"},
        {"many attributes",
         [] {
             // Builds a start tag with the forty attributes a0 to a39, each holding its own
             // number, so a mixed-up pair would show in the tree.
             std::string tag = "<r";
             for (int i = 0; i < 40; ++i)
                 tag += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
             return tag + "><c v=\"1\"/></r>";
         }()},
    };
    texts.insert(texts.end(), std::begin(handMade), std::end(handMade));
    for (const auto& [what, text] : texts)
        ExpectBothReadAlike(text, what);
}

// Runs faulty texts through both readers. The reasons are not spelled out here: the tree reader's
// is taken as right, and the cursor has to give the same one.
TEST(YonXDLStreamCursor, RefusesWhatTheReaderRefusesWithTheSameReason) {
    const std::string plan = GeneratedPlan(OX::OxProject::OxPlanGenerator::Shape::Tree);
    std::string badEnd = plan;
    // Damages the last such end tag, so that nearly the whole plan is read before the fault. The
    // 16 characters replaced are the full tag; the new one is a letter shorter and no longer
    // matches its start tag.
    badEnd.replace(badEnd.rfind("</m_arrTaskColl>"), 16, "</m_arrTaskCol>");
    std::string badValue = plan;
    // The 3 skips v=" itself and puts the undefined reference at the start of the last value.
    badValue.insert(badValue.rfind("v=\"") + 3, "&bad;");
    // The two texts with a NUL give their length, since a plain literal would be cut at it. In
    // "names equal once decoded", "__a" and "_5f61" both read "_a", so the repetition appears only
    // after decoding.
    const std::pair<const char*, std::string> cases[] = {
        {"empty text", ""},
        {"only blanks", " \n\t"},
        {"only a comment", "<!-- x -->"},
        {"NUL byte", std::string("<r>\0</r>", 8)},
        {"NUL byte after the root", std::string("<r/>\0", 5)},
        {"character data outside", "x<r/>"},
        {"character data inside", "<r><a>text</a></r>"},
        {"CDATA", "<r><![CDATA[x]]></r>"},
        {"unclosed root", "<r><a/>"},
        {"unclosed element", "<r><a></r>"},
        {"mismatched end tag", "<r></a>"},
        {"end tag outside", "</r>"},
        {"end tag with garbage", "<r></r x>"},
        {"repeated attribute", "<r a=\"1\" a=\"2\"/>"},
        {"repeated value", "<r v=\"1\" v=\"2\"/>"},
        {"names equal once decoded", "<r __a=\"1\" _5f61=\"2\"/>"},
        {"repeated among many",
         "<r a0='' a1='' a2='' a3='' a4='' a5='' a6='' a7='' a8='' a9='' b0='' b1='' b2='' "
         "b3='' b4='' b5='' b6='' b7='' a4=''/>"},
        {"invalid UTF-8 element name", "<r><\xff/></r>"},
        {"invalid UTF-8 attribute name", "<r a\xc3=\"1\"/>"},
        {"invalid UTF-8 value", "<r a=\"\xc3\"/>"},
        {"undefined entity", "<r a=\"&nbsp;\"/>"},
        {"bare ampersand in the value", "<r v=\"a & b\"/>"},
        {"reference beyond Unicode", "<r a=\"&#x110000;\"/>"},
        {"'<' in a value", "<r a=\"<\"/>"},
        {"unquoted value", "<r a=1/>"},
        {"no value", "<r a/>"},
        {"attributes without a blank", "<r a=\"1\"b=\"2\"/>"},
        {"unclosed value", "<r a=\"1/>"},
        {"'/' without '>'", "<r/ >"},
        {"'<' starts no tag", "<r>< a/></r>"},
        {"two roots", "<r/><s/>"},
        {"garbage after the root", "<r/>tail"},
        {"unclosed comment before the root", "<!-- x <r/>"},
        {"bad comment after the root", "<r/><!- x -->"},
        {"unclosed instruction after the root", "<r/><?pi x>"},
        {"instruction without target", "<? x?><r/>"},
        {"document type inside", "<r><!DOCTYPE r></r>"},
        {"unclosed document type", "<!DOCTYPE r [<!ELEMENT r ANY>"},
        {"unknown tag in a document type", "<!DOCTYPE r [<x>]><r/>"},
        {"unknown markup", "<r><!x></r>"},
        {"byte order mark after a blank", " \xef\xbb\xbf<r/>"},
        {"byte order mark twice", "\xef\xbb\xbf\xef\xbb\xbf<r/>"},
        {"line end splits a tag name from its attribute", "<r\n><a\nb=\"1\"></a\nb></r>"},
        {"line end inside a reference", "<r>\n<b y=\"&am\np;&bad;\"/>"},
        {"line ends counted before the fault", "<m_obj\nProj\nect>\n<b y=\"&oops;\"/>\n</m_objProject>"},
        {"refused deep inside", Nested(50, "<c x=\"&bad;\"/>")},
        {"plan with a mismatched end tag", badEnd},
        {"plan on one line with a mismatched end tag", WithoutLineEnds(badEnd)},
        {"plan with a bad value near its end", badValue},
        {"plan cut short", plan.substr(0, plan.size() - 20)},
        {"plan with garbage after it", plan + "<x/>"},
    };
    for (const auto& [what, text] : cases) {
        YonElement tree;
        const Reading byTree = ReadTree(text, false, tree);
        // ExpectBothReadAlike would also be content if both readers accepted the text. These two
        // checks make sure that it is refused at all, and with a reason.
        EXPECT_FALSE(byTree.accepted) << what;
        EXPECT_FALSE(byTree.error.empty()) << what;
        ExpectBothReadAlike(text, what);
    }
    // The place of a fault megabytes into the plan, in the text as given, after units were given away.
    const std::size_t at = badEnd.rfind("</m_arrTaskCol>") + 2;
    // Works out the place independently of the readers. The line is the number of '\n' before the
    // tag's name plus one. The column is the distance from the last '\n': with that at index 10
    // and the name at 13, column 3.
    const std::string place = "line " +
                              std::to_string(std::count(badEnd.begin(), badEnd.begin() + at, '\n') + 1) +
                              ", column " + std::to_string(at - badEnd.rfind('\n', at)) + ": ";
    // The text still has its line ends in both rounds, and the place must come out the same.
    // rfind(place, 0) == 0 means that the reason begins with it.
    for (const bool removed : {false, true}) {
        YonElement streamed;
        EXPECT_EQ(ReadStream(badEnd, removed, streamed).error.rfind(place, 0), 0u) << place << removed;
    }
}

// A reading routine that reads only some sub-elements leaves the others to Next, which passes over them:
// they are checked all the same, the refusal is the reader's, and the siblings after them are found.
TEST(YonXDLStreamCursor, PassingOverSubElementsStillChecksThem) {
    // The root holds "a" (with "b" holding "c", then a second "b"), "e" and "f" (with "g" holding
    // "h"). The steps below leave the second "b" and "h" unread, so Next has to read past them.
    const std::string good = "<r><a x=\"1\"><b><c/></b><b/></a><!-- n --><e v=\"2\"/><f><g><h/></g></f></r>";
    {
        YonXDLStreamCursor cursor(Walk::Buffer(good), false);
        ASSERT_TRUE(cursor.Begin());
        ASSERT_TRUE(cursor.Down());
        EXPECT_EQ(cursor.Name(), "a");
        ASSERT_TRUE(cursor.Down());
        ASSERT_TRUE(cursor.Down());
        EXPECT_EQ(cursor.Name(), "c");
        EXPECT_EQ(cursor.Depth(), 3u);
        EXPECT_FALSE(cursor.Down()) << "an empty element has no sub-elements";
        EXPECT_EQ(cursor.Name(), "c") << "the cursor stays where Down found nothing";
        // Closes "c" and the first "b", passes over the second "b" and the comment, and lands on
        // "e". The depth given is that of the sibling wanted, not the number of levels to climb.
        ASSERT_TRUE(cursor.Next(1)) << "from depth 3 onto the next sibling of \"a\"";
        EXPECT_EQ(cursor.Name(), "e");
        EXPECT_EQ(cursor.Value(), "2");
        ASSERT_TRUE(cursor.Next(1));
        EXPECT_EQ(cursor.Name(), "f");
        ASSERT_TRUE(cursor.Down());
        EXPECT_EQ(cursor.Name(), "g");
        EXPECT_FALSE(cursor.Next(2)) << "\"g\" is the last sub-element of \"f\"";
        EXPECT_EQ(cursor.Depth(), 1u);
        // Differs from a Down that finds nothing: there the cursor never left its element and the
        // texts remain. Here it came back up from "g", and the start tag of "f" is long past.
        EXPECT_EQ(cursor.Name(), "") << "the parent's texts lie behind the cursor";
        EXPECT_FALSE(cursor.Next(1));
        EXPECT_EQ(cursor.Depth(), 0u);
        // The remaining end tag of the root is read here. A text counts as accepted only once
        // Finish has returned true.
        EXPECT_TRUE(cursor.Finish());
        EXPECT_EQ(cursor.Get_strError(), "");
    }
    {
        YonXDLStreamCursor cursor(Walk::Buffer("<r><a x=\"1\"><!-- only a comment --></a></r>"), false);
        ASSERT_TRUE(cursor.Begin());
        ASSERT_TRUE(cursor.Down());
        // A comment is no sub-element, so the cursor reads on to the end tag of "a" and reports
        // nothing below.
        EXPECT_FALSE(cursor.Down());
        EXPECT_EQ(cursor.Name(), "a") << "reading an element to its end keeps its texts";
        EXPECT_EQ(cursor.AttributeValue(0), "1");
        EXPECT_FALSE(cursor.Next(1));
        EXPECT_TRUE(cursor.Finish());
    }
    // Every fault lies below "a", behind two start tags that are in order, so the cursor gets as
    // far as "a" before anything is wrong. The last text puts the fault a million levels down.
    const std::pair<const char*, std::string> faults[] = {
        {"bad reference deep in a passed element", "<r><a><b><c x=\"&bad;\"/></b></a><e/></r>"},
        {"mismatched end tag in a passed element", "<r><a><b></c></a><e/></r>"},
        {"character data in a passed element", "<r><a><b>text</b></a><e/></r>"},
        {"repeated attribute in a passed element", "<r><a><b x='1' x='2'/></a><e/></r>"},
        {"bad name in a passed element", "<r><a><b\xff/></a><e/></r>"},
        {"a passed element never closed", "<r><a><b></b>"},
        {"a passed million-deep chain broken at its bottom", "<r>" + Nested(1000000, "<x a='<'/>") + "</r>"},
    };
    for (const auto& [what, text] : faults) {
        YonElement tree;
        const Reading byTree = ReadTree(text, false, tree);
        ASSERT_FALSE(byTree.accepted) << what;
        // Onto "a", then past it without reading it.
        YonXDLStreamCursor cursor(Walk::Buffer(text), false);
        ASSERT_TRUE(cursor.Begin()) << what;
        ASSERT_TRUE(cursor.Down()) << what;
        // False alone does not tell a refusal from a last sibling; several of these texts do have
        // an "e" after "a". Failed() makes the difference, so a reading loop has to ask it, or
        // Finish, afterwards.
        EXPECT_FALSE(cursor.Next(1)) << what;
        EXPECT_TRUE(cursor.Failed()) << what;
        EXPECT_EQ(cursor.Get_strError(), byTree.error) << what;
        // Finish after a refusal neither reads on nor replaces the first reason.
        EXPECT_FALSE(cursor.Finish()) << what;
        EXPECT_EQ(cursor.Get_strError(), byTree.error) << what;
        // Left unread after the root's start tag, the rest is checked by Finish.
        YonXDLStreamCursor unread(Walk::Buffer(text), false);
        ASSERT_TRUE(unread.Begin()) << what;
        // Neither Down nor Next is called on this cursor, so Finish itself has to go through
        // everything below the root and find the fault.
        EXPECT_FALSE(unread.Finish()) << what;
        EXPECT_EQ(unread.Get_strError(), byTree.error) << what;
    }
}

TEST(YonXDLStreamCursor, AMillionDeepChainIsWalkedAndPassedOverWithoutRecursion) {
    // The outermost "d" is the root at depth 0, which puts the innermost one at 999999 and "x" and
    // "y" at 1000000. That is why the deepest level reached equals kDepth.
    constexpr std::size_t kDepth = 1000000;
    const std::string text = Nested(kDepth, "<x/><y v=\"1\"/>");
    YonXDLStreamCursor cursor(Walk::Buffer(text), false);
    ASSERT_TRUE(cursor.Begin());
    std::size_t deepest = 0;
    while (cursor.Down()) {
        // Every Down must go exactly one level deeper, and an assertion here stops the test at the
        // first level that is off.
        ASSERT_EQ(cursor.Depth(), ++deepest);
    }
    EXPECT_EQ(deepest, kDepth);
    EXPECT_EQ(cursor.Name(), "x");
    ASSERT_TRUE(cursor.Next(kDepth));
    EXPECT_EQ(cursor.Value(), "1");
    // "y" is the last sibling, so the cursor steps back onto the innermost "d", at kDepth - 1.
    EXPECT_FALSE(cursor.Next(kDepth));
    EXPECT_EQ(cursor.Depth(), kDepth - 1);
    // Climbs from the innermost "d" out of the whole chain in one call and ends on the root.
    EXPECT_FALSE(cursor.Next(1)) << "the root has one sub-element";
    EXPECT_EQ(cursor.Depth(), 0u);
    EXPECT_TRUE(cursor.Finish()) << cursor.Get_strError();

    // From the top, the whole chain is passed over unread.
    YonXDLStreamCursor passing(Walk::Buffer(text), false);
    ASSERT_TRUE(passing.Begin());
    ASSERT_TRUE(passing.Down());
    // The other direction: from depth 1 everything below is still unread and has to be passed over
    // in one call, ending on the root again.
    EXPECT_FALSE(passing.Next(1));
    EXPECT_TRUE(passing.Finish()) << passing.Get_strError();
}

// Follows one cursor past a refusal: the reason stays, the texts become empty, the depth returns
// to 0, and every further call fails without changing any of that.
TEST(YonXDLStreamCursor, ARefusedTextStopsTheCursorForGood) {
    const std::string text = "<r a=\"1\"><b/><c x=\"&bad;\"/><d/></r>";
    YonElement tree;
    const Reading byTree = ReadTree(text, false, tree);
    YonXDLStreamCursor cursor(Walk::Buffer(text), false);
    // Begin succeeds although the text is faulty further on. What a reader has taken before Finish
    // is therefore provisional.
    ASSERT_TRUE(cursor.Begin());
    EXPECT_FALSE(cursor.Failed());
    ASSERT_TRUE(cursor.Down());
    EXPECT_EQ(cursor.Name(), "b");
    EXPECT_FALSE(cursor.Next(1)) << "the next sibling is refused";
    EXPECT_TRUE(cursor.Failed());
    EXPECT_EQ(cursor.Get_strError(), byTree.error);
    EXPECT_EQ(cursor.Name(), "");
    EXPECT_EQ(cursor.Value(), "");
    EXPECT_EQ(cursor.CountAttributes(), 0u);
    // Asking for an attribute that is not there gives an empty text, even at position 0 after the
    // refusal.
    EXPECT_EQ(cursor.AttributeName(0), "");
    EXPECT_EQ(cursor.Depth(), 0u);
    EXPECT_FALSE(cursor.Down());
    EXPECT_FALSE(cursor.Next(1));
    EXPECT_FALSE(cursor.Finish());
    EXPECT_EQ(cursor.Get_strError(), byTree.error);

    YonXDLStreamCursor refusedAtOnce(Walk::Buffer("<r a=\"1\" a=\"2\"><b/></r>"), false);
    // The fault sits in the root's own start tag, so there is no element to stand on and Begin
    // itself refuses.
    EXPECT_FALSE(refusedAtOnce.Begin());
    EXPECT_TRUE(refusedAtOnce.Failed());
    // Counted from 1: '<' is column 1, the first "a" column 4, and the repeated "a" column 10.
    EXPECT_EQ(refusedAtOnce.Get_strError(), "line 1, column 10: an attribute is repeated");
    EXPECT_FALSE(refusedAtOnce.Down());
    EXPECT_FALSE(refusedAtOnce.Finish());

    // A buffer that never held a text, and no call of Begin before Finish: the cursor has to
    // refuse it with a reason of its own.
    YonXDLStreamCursor empty{YON::YonTextBuffer(), false};
    EXPECT_FALSE(empty.Finish());
    EXPECT_EQ(empty.Get_strError(), "the text has no root element");
}
