// The text sink writes, from the same calls, the text that the XDL writer writes for the tree the tree sink
// builds; and it fails, with a reason, where text that has left cannot follow a change.
#include "YonXDLTextSink.h"
#include "YonConstText.h"
#include "YonElement.h"
#include "YonGUID128.h"
#include "YonTreeSink.h"
#include "YonXDLWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using YON::YonConstText;
using YON::YonElementSink;
using Calls = std::function<void(YonElementSink&)>;

// Gives the cases a YonConstText argument where a plain literal would pass a char pointer or a
// number. The cases mix both kinds on purpose, often for the same attribute, so that each form of
// a call has to give the same text.
const YonConstText& Text(const char* text) { return YonConstText::Of(text); }

// The expected side of the comparison: replays the calls into a tree and lets the writer save it.
// The checks are EXPECT and not ASSERT because a fatal gtest assertion can't be used in a function
// that returns a value, so after a failed save whatever text there is still goes back to the
// caller.
std::string TreeText(const Calls& calls) {
    YON::YonElement root("root");
    YON::YonTreeSink sink(root);
    calls(sink);
    std::string text;
    YON::YonXDLWriter writer;
    EXPECT_EQ(writer.SaveXDLTree(&root, text, true), 1) << writer.Get_strError();
    return text;
}

// The side under test. It judges nothing itself: result and reason go out through the parameters,
// since some callers expect success and others failure. The root name and the last argument have
// to match those in TreeText, or every comparison would differ for a reason that has nothing to do
// with the calls.
std::string DirectText(const Calls& calls, int& result, std::string& error) {
    std::string text;
    // Appends and doesn't assign, because the sink may hand over its text in several pieces. The
    // string is captured by reference and declared before the sink, so it outlives it.
    const YON::YonXDLWriter::Sink output = [&text](const char* data, std::size_t size) {
        text.append(data, size);
        return true;
    };
    YON::YonXDLTextSink sink("root", output, true);
    calls(sink);
    // Finish comes before the reason is read, so that a failure found while finishing is in the
    // error too.
    result = sink.Finish();
    error = sink.Get_strError();
    return text;
}

// One list of calls and what it is about. The description is for the reader; the test's name is
// made from the index, so a case put in the middle renumbers those after it.
struct SameText {
    const char* what;
    Calls calls;
};

class TextSinkText : public ::testing::TestWithParam<SameText> {};

// Runs the calls twice, once for each sink, so a case must do the same each time and keep no state
// between runs. The expected text is whatever the tree writer gives, not a literal: a change of
// format has to reach both ways of writing, or this fails.
TEST_P(TextSinkText, IsTheTextOfTheTreeSinksTree) {
    int result = 0;
    std::string error;
    const std::string direct = DirectText(GetParam().calls, result, error);
    EXPECT_EQ(result, 1) << error;
    EXPECT_EQ(direct, TreeText(GetParam().calls));
}

INSTANTIATE_TEST_SUITE_P(
    Calls, TextSinkText,
    ::testing::Values(SameText{"nothing", [](YonElementSink&) {}},
                      SameText{"root attributes and value",
                               [](YonElementSink& s) {
                                   // No Open comes first: until a sub-element is opened, calls
                                   // apply to the root that the sink was made with.
                                   s.SetAttribute(Text("G"), "1-2");
                                   s.SetValue(7);
                               }},
                      SameText{"an attribute set again keeps its place",
                               [](YonElementSink& s) {
                                   s.SetAttribute(Text("T"), Text("int"));
                                   s.SetAttribute(Text("N"), "first");
                                   // Both attributes are replaced in the order they were first
                                   // set, and each changes the kind of its argument: T from
                                   // constant to plain text, N the other way round. T must still
                                   // come before N.
                                   s.SetAttribute(Text("T"), "again");
                                   s.SetAttribute(Text("N"), Text("interned"));
                               }},
                      SameText{"values that need escaping, large numbers, empty values",
                               [](YonElementSink& s) {
                                   s.Open("a", true);
                                   // The length is given explicitly: eight bytes, counting each
                                   // escape as one, with a control character and a byte that is
                                   // not valid UTF-8 at the end.
                                   s.SetValue(std::string_view("<&\"\\\t\n\x01\xff", 8));
                                   s.Close();
                                   s.Open("b", false);
                                   s.SetValue(-123456789);
                                   // Two characters replace ten, so digits left over from the
                                   // longer number would show.
                                   s.SetValue(12);
                                   s.Close();
                                   s.Open("c", true);
                                   s.SetValue("");
                                   s.SetAttribute(Text("v"), "the value attribute's name is encoded");
                                   s.Close();
                               }},
                      SameText{"names that are written encoded",
                               [](YonElementSink& s) {
                                   // XML allows neither an empty name nor a space in one, and
                                   // reserves names that begin with xml.
                                   s.Open("", true);
                                   s.Close();
                                   s.Open("_under", true);
                                   s.Close();
                                   s.Open("xml-like", true);
                                   s.Close();
                                   s.Open("with space", true);
                                   s.SetAttribute(Text("a b"), "c");
                                   s.Close();
                               }},
                      SameText{"nesting, a value before sub-elements, counting sub-elements",
                               [](YonElementSink& s) {
                                   s.Open("outer", true);
                                   // The value and the attribute come before the first
                                   // sub-element; after it the text sink would fail, as the test
                                   // further down shows.
                                   s.SetValue("value");
                                   s.SetAttribute(Text("t"), Text("YON_BASE"));
                                   for (int i = 0; i < 3; ++i) {
                                       // The count is taken while outer is the open element,
                                       // before the new one is opened, so the names are IT_0, IT_1
                                       // and IT_2. The inner elements belong to the items and must
                                       // not raise it.
                                       s.Open("IT_" + std::to_string(s.CountSubElements()), true);
                                       s.Open("inner", false);
                                       s.Close();
                                       s.Close();
                                   }
                                   s.Close();
                                   s.Open("after", true);
                                   s.Close();
                               }},
                      SameText{"a value set again, cleared, and set after attributes that come later",
                               [](YonElementSink& s) {
                                   s.Open("a", true);
                                   s.SetValue(Text("interned"));
                                   s.SetValue("");
                                   s.SetAttribute(Text("N"), "n");
                                   s.Close();
                                   s.Open("b", true);
                                   s.SetValue(5);
                                   s.SetAttribute(Text("N"), "before the value");
                                   s.SetAttribute(Text("T"), Text("int"));
                                   // Replaces 16 characters with 25 while T already follows, and
                                   // the next call replaces the one-character value with five
                                   // bytes of UTF-8. Whatever stands behind a replaced part has to
                                   // survive its growth.
                                   s.SetAttribute(Text("N"), Text("replaced before the value"));
                                   s.SetValue("\xc3\xa9t\xc3\xa9");
                                   s.Close();
                               }},
                      SameText{"value elements and type information made in one call",
                               [](YonElementSink& s) {
                                   // ValueElement makes a complete element, so no Close follows
                                   // it, and the next Open is its sibling under the root.
                                   s.ValueElement("first", true, Text("int"), Text("CPP_INT"), -7);
                                   s.Open("object", true);
                                   s.SetTypeInfo(Text("OxObject"), Text("YON_BASE"));
                                   s.SetAttribute(Text("T"), Text("replaced"));
                                   s.ValueElement("m_intYear", false, Text("int"), Text("CPP_INT"), 2016);
                                   s.ValueElement("with space", false, Text("YonString"), Text("YON_STRING"),
                                                  std::string_view("<&>\n"));
                                   s.ValueElement("b", false, Text("bool"), Text("CPP_BOOL"), Text("1"));
                                   s.ValueElement("empty", false, Text("YonString"), Text("YON_STRING"), "");
                                   // A type text of 100 characters, built at run time, far longer
                                   // than the other type names here.
                                   s.ValueElement("long", false, YonConstText::Of(std::string(100, 'T')),
                                                  Text("CPP_INT"), 5);
                                   s.Close();
                                   s.Open("set late", true);
                                   s.SetAttribute(Text("N"), "n");
                                   s.SetValue(3);
                                   s.SetTypeInfo(Text("OxObject"), Text("YON_BASE"));
                                   // The second call has to replace the first one's information,
                                   // since XML forbids the same attribute twice in a tag.
                                   s.SetTypeInfo(Text("OxColor"), Text("YON_BASE"));
                                   s.Close();
                               }},
                      SameText{"GUIDs as attributes and as values",
                               [](YonElementSink& s) {
                                   YON::YonGUID128 guid;
                                   // The digits mix lower and upper case, so both sinks have to
                                   // agree on the form in which a GUID is written, not just copy
                                   // the input.
                                   EXPECT_TRUE(guid.fromStdString("0123abcd-4567-89ef-ABCD-0123456789ab"));
                                   s.SetAttribute(Text("G"), guid);
                                   s.Open("object", true);
                                   s.SetAttribute(Text("G"), YON::YonGUID128());
                                   s.SetAttribute(Text("N"), "n");
                                   // Replaces the default GUID after N has been set, so G must
                                   // keep its place before N.
                                   s.SetAttribute(Text("G"), guid);
                                   s.ValueElement("m_objGUID", true, Text("YonGUID128"), Text("YON_GUID128"),
                                                  guid);
                                   s.Close();
                               }},
                      SameText{"names changed in place between elements",
                               [](YonElementSink& s) {
                                   // The same string at the same address, with another text each time.
                                   std::string name = "first";
                                   // Neighbours are chosen to look alike: "first" and "firsT" have
                                   // the same length and differ in the last character alone.
                                   // Recognising a name by its address, its length or its
                                   // beginning would write the wrong one. The later names need
                                   // encoding or are long, and "first" comes back at the end.
                                   for (const char* text : {"first", "firsT", "second", "_x", "a b",
                                                            "a name longer than thirty-two bytes", "first"}) {
                                       name = text;
                                       s.Open(name, true);
                                       s.ValueElement(name, true, Text("int"), Text("CPP_INT"), 1);
                                       // Changes the name while the element opened under the old
                                       // text is still open: "first" becomes "zirst". What is
                                       // written for the parent at Close must not depend on this
                                       // string. "_x" becomes "zx", which also loses its leading
                                       // underscore.
                                       name[0] = 'z';
                                       s.ValueElement(name, true, Text("int"), Text("CPP_INT"), 2);
                                       s.Close();
                                   }
                               }},
                      SameText{"tags changed in place wherever the pieces of text end",
                               [](YonElementSink& s) {
                                   // Enough text for several pieces, so that some tag is being made where
                                   // a piece ends and is changed after that.
                                   for (int i = 0; i < 40000; ++i) {
                                       s.Open("element", true);
                                       s.SetAttribute(Text("N"), "first");
                                       // The length runs from 0 to 49 and starts again, so the
                                       // tags differ in size and the ends of the pieces fall at
                                       // different places within them.
                                       s.SetValue(std::string(static_cast<std::size_t>(i % 50), 'v'));
                                       s.SetAttribute(Text("T"), Text("int"));
                                       s.SetAttribute(Text("N"), "second");
                                       s.Close();
                                   }
                               }},
                      SameText{"tags larger than a piece of text",
                               [](YonElementSink& s) {
                                   // Over three million characters, each of a kind that needs
                                   // escaping, so a single attribute is already very large.
                                   const std::string large(std::size_t{3} << 20, '&');
                                   s.Open("large", true);
                                   s.SetAttribute(Text("N"), large);
                                   s.SetValue(std::string(std::size_t{1} << 20, 'v'));
                                   s.SetAttribute(Text("T"), large);
                                   // Shrinks the first attribute from three million characters to
                                   // five when the value and T are already set, so much of the tag
                                   // has to close up behind it.
                                   s.SetAttribute(Text("N"), "short");
                                   s.Open("inner", true);
                                   s.SetValue(large);
                                   s.Close();
                                   s.ValueElement("whole", false, Text("YonString"), Text("YON_STRING"),
                                                  large);
                                   s.Close();
                               }}),
    [](const ::testing::TestParamInfo<SameText>& info) { return std::to_string(info.index); });

// Only the result and the reason are checked here; the text that DirectText returns is ignored,
// because after a failure there is nothing to compare it with.
TEST(YonXDLTextSink, FailsWithAReasonWhereTheTextCannotFollow) {
    const struct {
        const char* what;
        Calls calls;
    } cases[] = {
        {"an attribute after a sub-element",
         [](YonElementSink& s) {
             s.Open("a", true);
             s.Close();
             // The element "a" is closed, so this is meant for the root, whose start tag stands
             // before the text of "a".
             s.SetAttribute(Text("N"), "late");
         }},
        {"a value after a sub-element",
         [](YonElementSink& s) {
             s.Open("a", true);
             s.Close();
             s.SetValue(1);
         }},
        {"an element given up on by an exception",
         [](YonElementSink& s) {
             s.Open("a", true);
             // Takes the place of Close. The element's text can't be taken back, so Finish has to
             // report failure although no later call goes wrong.
             s.Abandon();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at the value for success, so the check below can't pass unless DirectText really
        // stores a failure. The comparison test starts at 0 for the same reason.
        int result = 1;
        std::string error;
        DirectText(c.calls, result, error);
        EXPECT_EQ(result, 0);
        EXPECT_FALSE(error.empty());
    }
}

TEST(YonXDLTextSink, AnOutputThatRefusesEndsTheTextWithAReason) {
    int pieces = 0;
    // Counts how often it is called and refuses each time, so the count shows whether the sink
    // tries again after a refusal.
    const YON::YonXDLWriter::Sink output = [&pieces](const char*, std::size_t) {
        ++pieces;
        return false;
    };
    YON::YonXDLTextSink sink("root", output, true);
    // More than one piece of text: the first is refused, nothing follows it.
    for (int i = 0; i < 100000; ++i) {
        sink.Open("element", true);
        // The attribute values alone come to two million characters. The loop keeps calling after
        // the refusal, so the sink has to go on accepting calls without handing anything to the
        // output.
        sink.SetAttribute(Text("N"), std::string(20, 'x'));
        sink.Close();
    }
    EXPECT_EQ(sink.Finish(), 0);
    EXPECT_EQ(sink.Get_strError(), "the text could not be written");
    // Checked after Finish, so that a last piece sent while finishing would be counted as well.
    // Exactly one also proves that the output was called at all.
    EXPECT_EQ(pieces, 1);
}

} // namespace
