/*
 * Tests the XDL writer and reader against each other and against fixed texts. Most tests build a
 * tree, turn it into text with Write, read it back with Read and compare with IsSameTree. Others
 * feed the reader hand-made texts and check the tree, or the exact reason with its line and
 * column. A refused read must leave the target element empty but with its old name, and an element
 * count of 0. Further tests cover sinks, texts handed over by move, line ends read as if removed,
 * and agreement with a separate reference reader.
 */
#include "YonXDLReader.h"
#include "YonXDLWriter.h"

#include "YonElement.h"
#include "YonElementIndex.h"
#include "YonTextBuffer.h"
#include "YonXDLReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using YON::YonElement;
using YON::YonElementIndex;
using YON::YonXDLReader;
using YON::YonXDLWriter;

namespace {

// Uses EXPECT rather than ASSERT because GoogleTest's ASSERT macros return without a value and so
// cannot stand in a function that returns one. A failed write thus still gives back whatever text
// there is, and the caller goes on.
std::string Write(YonElement& root, bool declaration = true) {
    std::string text;
    YonXDLWriter writer;
    EXPECT_EQ(writer.SaveXDLTree(&root, text, declaration), 1) << writer.Get_strError();
    return text;
}

// Reads text into a root that holds something already, so that a refusal must empty it.
struct ReadResult {
    int status;
    std::string error;
    // Elements in the index after the read, the root included: one for "<r/>", 0 after a refusal.
    std::size_t counted;
};
ReadResult Read(const std::string& text, YonElement& root) {
    // This sub-element and the attribute below must also vanish when the read succeeds, or the
    // comparison with the written tree fails.
    root.AddSubElement("stale")->Set_strValue("old");
    root.SetAttribute("stale", "old");
    YonElementIndex index;
    YonXDLReader reader;
    const int status = reader.LoadXDLTree(&root, text, index);
    return {status, reader.Get_strError(), index.Get_intElementCount()};
}

// Leaves the name out on purpose of the callers' own checks: a refused read keeps the element's
// name, which they compare separately.
bool IsEmpty(const YonElement& root) {
    return root.CountSubElements() == 0 && root.CountAttributes() == 0 && root.Get_strValue().empty();
}

std::string WithoutLineEnds(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }),
               text.end());
    return text;
}

// Strings XML cannot carry as they stand, or that a careless writer would change.
const struct {
    const char* fault;
    std::string text;
} kHostile[] = {
    {"empty", ""},
    {"line feed", "a\nb"},
    {"carriage return and line feed", "a\r\nb\r"},
    {"tabs", "\ta\t"},
    {"leading and trailing blanks", "  a b  "},
    {"only blanks", "   "},
    {"markup characters", "<a href=\"x\">&amp;'</a>"},
    {"backslash sequences", "C:\\temp\\x41\\\\"},
    {"NUL bytes", std::string("a\0b\0", 4)},
    {"C0 controls", "\x01\x02\x1b\x1f\x7f"},
    {"C1 controls", "\xc2\x80\xc2\x9f"},
    {"invalid UTF-8 bytes", "\xff\xfe\x80 \xc3"},
    {"encoded surrogate", "\xed\xa0\x80"},
    {"overlong slash", "\xc0\xaf"},
    {"non-characters U+FFFE and U+FFFF", "\xef\xbf\xbe\xef\xbf\xbf"},
    {"non-ASCII text", "Gr\xc3\xb6\xc3\x9f"
                       "e \xe6\x97\xa5\xe6\x9c\xac"},
    {"four-byte character", "\xf0\x9f\x98\x80"},
    {"character reference look-alike", "&#10;&lt;"},
    {"long", std::string(5000, 'x') + "\n" + std::string(5000, '<')},
};

} // namespace

TEST(YonXDL, HostileValuesRoundTripExactly) {
    for (const auto& c : kHostile) {
        YonElement root("m_objProject");
        // The same text stands as the value of the root, as the value of a child and in
        // attributes, so each of these places has to carry it.
        root.Set_strValue(c.text);
        YonElement* child = root.AddSubElement("m_strName");
        child->Set_strValue(c.text);
        child->SetAttribute("T", c.text);
        // Doubling puts the end of the text right before its start, which makes new neighbours:
        // "\ta\t" becomes "\ta\t\ta\t", with two tabs in the middle.
        child->SetAttribute("N", c.text + c.text);
        const std::string text = Write(root);
        YonElement back;
        const ReadResult result = Read(text, back);
        ASSERT_EQ(result.status, 1) << c.fault << ": " << result.error << "\n" << text;
        EXPECT_TRUE(root.IsSameTree(back)) << c.fault << "\n" << text;
    }
}

TEST(YonXDL, EveryByteAnywhereInAPlainRunRoundTripsExactly) {
    // Plain text is written several bytes at a time: a byte that needs care must be found at any place.
    YonElement root("root");
    // Gives 256 * 17 = 4352 elements, each with a 17-byte value in which one byte differs from
    // 'a', or none when the byte is 'a' itself. All go through a single write and read.
    for (int byte = 0; byte < 256; ++byte) {
        for (std::size_t at = 0; at < 17; ++at) {
            std::string value(17, 'a');
            value[at] = static_cast<char>(byte);
            root.AddSubElement("e")->Set_strValue(value);
        }
    }
    const std::string text = Write(root);
    YonElement back;
    const ReadResult result = Read(text, back);
    ASSERT_EQ(result.status, 1) << result.error;
    EXPECT_TRUE(root.IsSameTree(back));
}

TEST(YonXDL, AnyNameRoundTrips) {
    // Several names clash with the format's own notation. An element's value is written as the
    // attribute v, so an attribute really named "v" must be told apart from it. An underscore
    // followed by hexadecimal digits stands for the bytes they spell, so "_6162" written unchanged
    // would come back as "ab". Others, such as "a b", "1abc" or the empty name, are no XML names
    // at all.
    const std::string names[] = {"m_objStart", "IT_12", "v",
                                 "_",          "__",    "_x",
                                 "_6162",      "",      "xmlns",
                                 "XmlThing",   "a b",   "a:b",
                                 "1abc",       "-a",    "\xc3\xa9t\xc3\xa9",
                                 "tab\there",  "<&>",   std::string("nul\0", 4),
                                 "\xff"};
    YonElement root("root");
    for (const std::string& name : names) {
        // Each name serves as element name, attribute name and attribute value at once, and on the
        // root as one of 19 attributes, so two names written alike would show up as a repeated
        // attribute.
        root.AddSubElement(name)->SetAttribute(name, name);
        root.SetAttribute(name, name);
    }
    const std::string text = Write(root);
    YonElement back;
    const ReadResult result = Read(text, back);
    ASSERT_EQ(result.status, 1) << result.error << "\n" << text;
    EXPECT_TRUE(root.IsSameTree(back)) << text;
    for (const std::string& name : names) {
        // The root's name is taken from the text by a path of its own, so each name is also tried
        // on a root. The value "1" must come through beside it.
        YonElement named(name);
        named.Set_strValue("1");
        YonElement namedBack;
        ASSERT_EQ(Read(Write(named), namedBack).status, 1);
        EXPECT_EQ(namedBack.Get_strName(), name) << "root name";
    }
}

TEST(YonXDL, WrittenTextIsOneTagPerLineWithoutControlBytes) {
    YonElement root("m_objProject");
    for (const auto& c : kHostile)
        root.AddSubElement("m_strName")->Set_strValue(c.text);
    const std::string text = Write(root);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // Has to be an ASSERT: without a line feed, end + 1 would wrap to 0 and the loop would
        // start over.
        ASSERT_NE(end, std::string::npos) << "the text ends with a line feed";
        const std::string line = text.substr(start, end - start);
        EXPECT_EQ(line.front(), '<') << line;
        EXPECT_EQ(line.back(), '>') << line;
        // A second '<' would be either another tag on the line or one left unescaped in a value.
        EXPECT_EQ(std::count(line.begin(), line.end(), '<'), 1) << line;
        // The character is taken as unsigned because the bytes of non-ASCII text would be negative
        // where char is signed, and would then fail the comparison.
        for (unsigned char c : line)
            EXPECT_GE(c, 0x20) << line;
        start = end + 1;
    }
}

TEST(YonXDL, LineBreaksBetweenElementsCarryNoMeaning) {
    YonElement root("m_objProject");
    // This line feed belongs to the value and must survive both variants below, which works only
    // because the writer puts it as a reference and not as a raw byte.
    root.SetAttribute("N", "two\nlines");
    YonElement* tasks = root.AddSubElement("m_arrTaskColl");
    for (int i = 0; i < 3; ++i) {
        YonElement* task = tasks->AddSubElement("IT_" + std::to_string(i));
        task->SetAttribute("T", "OxProjectTask");
        task->AddSubElement("m_strName")->Set_strValue("task\r\n" + std::to_string(i));
    }
    const std::string text = Write(root);
    std::string rewrapped;
    for (char c : text) {
        rewrapped += c;
        // None of the values here holds a '>', so each one found ends a tag or the declaration,
        // and the added line ends fall between elements.
        if (c == '>')
            rewrapped += "\r\n  \n";
    }
    for (const std::string& variant : {WithoutLineEnds(text), rewrapped}) {
        YonElement back;
        const ReadResult result = Read(variant, back);
        ASSERT_EQ(result.status, 1) << result.error;
        EXPECT_TRUE(root.IsSameTree(back)) << variant;
        // Root, collection, three tasks and three names make 8; the added blanks must not be
        // counted as anything.
        EXPECT_EQ(result.counted, 8u);
    }
}

TEST(YonXDL, ALargeTreeRoundTrips) {
    // Large enough that the parser's memory spans many blocks, which the tree takes over while it grows.
    YonElement root("m_objProject");
    YonElement* tasks = root.AddSubElement("m_arrTaskColl");
    for (int i = 0; i < 20000; ++i) {
        YonElement* task = tasks->AddSubElement("IT_" + std::to_string(i));
        task->SetAttribute("T", "OxProjectTask");
        // The letter changes with i, so strings mixed up between neighbouring tasks would be
        // noticed.
        task->SetAttribute("G", std::string(36, static_cast<char>('a' + i % 26)));
        YonElement* start = task->AddSubElement("m_objStart");
        for (const char* field : {"m_intYear", "m_intMonth", "m_intDay"})
            start->AddSubElement(field)->Set_strValue(i);
        task->AddSubElement("m_strName")
            ->Set_strValue("Task " + std::to_string(i) + std::string(i % 40, '.'));
    }
    const std::string text = Write(root);
    YonElement back;
    const ReadResult result = Read(text, back);
    ASSERT_EQ(result.status, 1) << result.error;
    // A task counts 6 elements: itself, m_objStart, its three fields and m_strName. With the root
    // and the collection that makes 120002.
    EXPECT_EQ(result.counted, 2u + 20000u * 6u);
    EXPECT_TRUE(root.IsSameTree(back));
    // Writing the tree read back gives the same bytes, so the order of attributes and sub-elements
    // has been kept as well.
    EXPECT_EQ(Write(back), text);
}

TEST(YonXDL, TextHandedToASinkInPiecesIsTheWrittenText) {
    // Several mebibytes, so the writer hands over many full pieces and a last partial one.
    YonElement root("m_objProject");
    YonElement* tasks = root.AddSubElement("m_arrTaskColl");
    for (int i = 0; i < 60000; ++i)
        tasks->AddSubElement("IT_" + std::to_string(i))->Set_strValue("Task " + std::to_string(i) + " <&>");
    const std::string whole = Write(root);

    std::string pieces;
    int count = 0;
    YonXDLWriter writer;
    // The bytes are appended at once, so the test does not depend on how long the writer keeps a
    // piece.
    const YonXDLWriter::Sink sink = [&](const char* data, std::size_t size) {
        pieces.append(data, size);
        ++count;
        return true;
    };
    ASSERT_EQ(writer.SaveXDLTree(&root, sink, true), 1) << writer.Get_strError();
    EXPECT_EQ(pieces, whole);
    // With a single piece the comparison above would say nothing about the seams between pieces.
    EXPECT_GT(count, 1);
}

TEST(YonXDL, ASinkThatRefusesStopsTheWritingWithAReason) {
    YonElement root("m_objProject");
    for (int i = 0; i < 60000; ++i)
        root.AddSubElement("IT_" + std::to_string(i))->Set_strValue(i);
    int calls = 0;
    YonXDLWriter writer;
    const YonXDLWriter::Sink refusing = [&](const char*, std::size_t) {
        ++calls;
        return false;
    };
    EXPECT_EQ(writer.SaveXDLTree(&root, refusing, true), 0);
    // The writer must give up at the first refusal, although most of the tree is still to be
    // written.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(writer.Get_strError(), "the text could not be written");
    const YonXDLWriter::Sink accepting = [](const char*, std::size_t) { return true; };
    // The sink accepts everything, so the 0 can only come from the missing tree.
    EXPECT_EQ(writer.SaveXDLTree(nullptr, accepting, true), 0);
}

TEST(YonXDL, AHandedOverTextIsReadInPlaceAndFreed) {
    YonElement root("m_objProject");
    root.AddSubElement("m_strName")->Set_strValue("a\nb & c");
    std::string text = Write(root);
    YonElement back;
    YonElementIndex index;
    YonXDLReader reader;
    ASSERT_EQ(reader.LoadXDLTree(&back, std::move(text), index), 1) << reader.Get_strError();
    EXPECT_TRUE(root.IsSameTree(back));
    // std::move by itself moves nothing, so an empty string shows that the reader has really taken
    // the text over.
    EXPECT_TRUE(text.empty());

    std::string broken = "<r>\n<a x=\"&oops;\"/>\n</r>";
    EXPECT_EQ(reader.LoadXDLTree(&back, std::move(broken), index), 0);
    EXPECT_NE(reader.Get_strError().find("line 2"), std::string::npos) << reader.Get_strError();
    EXPECT_TRUE(IsEmpty(back));
    // The name comes from the first, successful read; the refused text's root name "r" must not
    // replace it.
    EXPECT_EQ(back.Get_strName(), "m_objProject");
}

TEST(YonXDL, ATextInABufferOfItsOwnReadsAsTheSameStringDoes) {
    // Several megabytes, so that the tree takes over units of the buffer before the end is read, and
    // the faults lie behind them.
    YonElement root("m_objProject");
    YonElement* tasks = root.AddSubElement("m_arrTaskColl");
    for (int i = 0; i < 60000; ++i) {
        YonElement* task = tasks->AddSubElement("IT_" + std::to_string(i));
        task->SetAttribute("G", std::string(36, static_cast<char>('a' + i % 26)));
        task->AddSubElement("m_strName")
            ->Set_strValue("Task " + std::to_string(i) + std::string(i % 50, '.'));
    }
    const std::string text = Write(root);
    ASSERT_GT(text.size(), std::size_t{6} << 20);
    std::string badEnd = text;
    // The end tag is 16 characters long and the replacement 15, so all text before it stays as it
    // was and the mismatch comes at the very end.
    badEnd.replace(badEnd.rfind("</m_arrTaskColl>"), 16, "</m_arrTaskCol>");
    const struct {
        const char* fault;
        std::string text;
    } cases[] = {
        {"whole plan", text},
        {"end tag mismatch on the last lines", badEnd},
        {"mismatch on one line of megabytes", WithoutLineEnds(badEnd)},
        {"unclosed root", text.substr(0, text.size() - 20)},
    };
    for (const auto& c : cases) {
        YonElement expected;
        // The string read gives the expected result, so the test holds the two ways of handing
        // over a text against each other and needs no fixed messages.
        const ReadResult wanted = Read(c.text, expected);
        YON::YonTextBuffer buffer;
        // Reserve comes before the copy, which writes through Data(), and Resize then sets the
        // length to what was copied.
        buffer.Reserve(c.text.size());
        std::copy(c.text.begin(), c.text.end(), buffer.Data());
        buffer.Resize(c.text.size());
        YonElement back;
        back.AddSubElement("stale");
        YonElementIndex index;
        YonXDLReader reader;
        EXPECT_EQ(reader.LoadXDLTree(&back, std::move(buffer), index), wanted.status) << c.fault;
        EXPECT_EQ(reader.Get_strError(), wanted.error) << c.fault;
        EXPECT_EQ(index.Get_intElementCount(), wanted.counted) << c.fault;
        EXPECT_TRUE(back.IsSameTree(expected)) << c.fault;
        // The buffer must have been given up after a refusal too, not only after a success.
        EXPECT_EQ(buffer.Data(), nullptr) << c.fault;
        // Refused texts leave both trees empty, so growing them further would test nothing about
        // memory taken over from the parser.
        if (wanted.status != 1)
            continue;
        // The store gave back what the tree did not use; the tree still grows as any other.
        for (YonElement* tree : {&back, &expected})
            for (int i = 0; i < 5000; ++i)
                tree->AddSubElement("added")->Set_strValue(std::string(20, 'x') + std::to_string(i));
        EXPECT_TRUE(back.IsSameTree(expected)) << c.fault;
    }
}

TEST(YonXDL, TextWithoutDeclarationReadsTheSame) {
    YonElement root("r");
    root.AddSubElement("c")->Set_strValue(7);
    const std::string text = Write(root, false);
    // The exact text pins down the format: one tag per line, the value as attribute v, and a short
    // tag for an element without children.
    EXPECT_EQ(text, "<r>\n<c v=\"7\"/>\n</r>\n");
    YonElement back;
    ASSERT_EQ(Read(text, back).status, 1);
    EXPECT_TRUE(root.IsSameTree(back));
}

TEST(YonXDL, ForeignButWellFormedXmlIsRead) {
    // Uses forms the writer's own text need not contain: a byte order mark, single quotes, a
    // comment, a document type, an instruction, blanks around '=' and an empty element with a
    // separate end tag.
    const std::string text =
        "\xef\xbb\xbf<?xml version='1.0'?>\n<!-- a plan -->\n<!DOCTYPE r>\n"
        "<r a = 'x&apos;s' b=\"&#x41;&#66;\t&quot;\"><?pi data?><c/><c v=\"&amp;\"></c></r>\n";
    YonElement back;
    const ReadResult result = Read(text, back);
    ASSERT_EQ(result.status, 1) << result.error;
    EXPECT_EQ(back.Get_strName(), "r");
    EXPECT_EQ(back.AttributeValue(0), "x's");
    // &#x41; is A, &#66; is B, the raw tab turns into a blank and &quot; gives the closing quote
    // character.
    EXPECT_EQ(back.AttributeValue(1), "AB \"") << "a raw tab in an attribute value reads as a blank";
    // The instruction between the tags is skipped and does not count as a sub-element.
    ASSERT_EQ(back.CountSubElements(), 2u);
    EXPECT_EQ(back.GetSubElement(std::size_t{1})->Get_strValue(), "&");
}

TEST(YonXDL, MalformedTextIsRefusedWholeWithAReason) {
    const struct {
        const char* fault;
        std::string text;
        // Columns count from 1 and point at the offending spot, not at the start of its tag. In
        // "<r><a></r>" the end tag begins at column 7 and its name at column 9, which is reported.
        // For a text cut short the column can lie one past the end: "<r><a" has 5 characters and
        // gives column 6.
        const char* error; // where the reading stopped, and why
    } cases[] = {
        {"empty text", "", "the text has no root element"},
        {"only blanks", " \n\t", "the text has no root element"},
        {"not markup", "hello", "line 1, column 1: character data stands outside the root element"},
        {"unclosed element", "<r><a></r>",
         "line 1, column 9: the text is not well-formed XML (an end tag does not match the start tag of "
         "\"a\")"},
        {"end tag of another element", "<r></a>",
         "line 1, column 6: the text is not well-formed XML (an end tag does not match the start tag of "
         "\"r\")"},
        {"truncated tag", "<r><a",
         "line 1, column 6: the text is not well-formed XML (a start tag is malformed)"},
        {"truncated attribute", "<r a=\"1",
         "line 1, column 7: the text is not well-formed XML (an attribute value is not closed)"},
        {"unquoted attribute", "<r a=1/>",
         "line 1, column 6: the text is not well-formed XML (an attribute value is not quoted)"},
        {"two root elements", "<r/><s/>", "line 1, column 6: the text has more than one root element"},
        {"text after the root", "<r/>tail",
         "line 1, column 5: character data stands outside the root element"},
        {"text before the root", "head<r/>",
         "line 1, column 1: character data stands outside the root element"},
        {"character data inside", "<r><a>text</a></r>",
         "line 1, column 7: element \"a\" holds character data"},
        {"CDATA inside", "<r><![CDATA[x]]></r>", "line 1, column 6: element \"r\" holds character data"},
        {"repeated attribute", "<r a=\"1\" a=\"2\"/>", "line 1, column 10: an attribute is repeated"},
        {"repeated value", "<r v=\"1\" v=\"2\"/>", "line 1, column 10: an attribute is repeated"},
        {"names equal once decoded", "<r __a=\"1\" _5f61=\"2\"/>",
         "line 1, column 12: an attribute is repeated"},
        {"undefined entity", "<r a=\"&nbsp;\"/>",
         "line 1, column 7: an attribute value holds a malformed or undefined reference"},
        {"bare ampersand", "<r a=\"fish & chips\"/>",
         "line 1, column 12: an attribute value holds a malformed or undefined reference"},
        {"'<' in an attribute value", "<r a=\"<\"/>",
         "line 1, column 7: an attribute value holds '<' inside an attribute value"},
        {"reference to NUL", "<r a=\"&#0;\"/>",
         "line 1, column 7: an attribute value holds a malformed or undefined reference"},
        {"reference to a surrogate", "<r a=\"&#xD800;\"/>",
         "line 1, column 7: an attribute value holds a malformed or undefined reference"},
        {"reference beyond Unicode", "<r a=\"&#x110000;\"/>",
         "line 1, column 7: an attribute value holds a malformed or undefined reference"},
        {"reference without digits", "<r a=\"&#;\"/>",
         "line 1, column 7: an attribute value holds a malformed or undefined reference"},
        {"raw control character", "<r a=\"\x01\"/>",
         "line 1, column 7: an attribute value holds a control character"},
        {"NUL byte after the root", std::string("<r/>\0<s/>", 9),
         "line 1, column 5: the text holds a NUL byte"},
        {"invalid UTF-8 in a value", "<r a=\"\xff\"/>",
         "line 1, column 7: an attribute value holds bytes that are not UTF-8"},
        {"invalid UTF-8 in a name", "<r\xff/>",
         "line 1, column 2: an element name holds bytes that are not UTF-8"},
        {"unterminated comment", "<r/><!-- x",
         "line 1, column 9: the text is not well-formed XML (a comment is not closed)"},
        {"refused deep inside", "<r><a><b><c x=\"&bad;\"/></b></a></r>",
         "line 1, column 16: an attribute value holds a malformed or undefined reference"},
    };
    for (const auto& c : cases) {
        // Given a name of its own, so that the check below can tell whether a refused text has
        // changed it. Read adds old content as well, which has to go even when the fault lies in
        // the first character.
        YonElement root("kept");
        const ReadResult result = Read(c.text, root);
        EXPECT_EQ(result.status, 0) << c.fault;
        // Compares the whole message, so any change to the wording or to the place reported has to
        // be made in this table too.
        EXPECT_EQ(result.error, c.error) << c.fault;
        EXPECT_TRUE(IsEmpty(root)) << c.fault;
        EXPECT_EQ(root.Get_strName(), "kept") << c.fault;
        EXPECT_EQ(result.counted, 0u) << c.fault;
    }
}

TEST(YonXDL, AnyDepthOfNestingReadsAndWritesWithoutRecursion) {
    // Deep enough that any walk recursing once per level would overflow the stack.
    auto nested = [](std::size_t depth) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i)
            text += "<d a=\"" + std::to_string(i) + "\">";
        for (std::size_t i = 0; i < depth; ++i)
            text += "</d>";
        return text;
    };
    for (std::size_t depth : {std::size_t{1000}, std::size_t{1001}, std::size_t{1000000}}) {
        YonElement root;
        const ReadResult result = Read(nested(depth), root);
        ASSERT_EQ(result.status, 1) << depth << ": " << result.error;
        EXPECT_EQ(result.counted, depth);
        const YonElement* deepest = &root;
        // Goes down in a loop for the same reason: a recursive helper would itself overflow at a
        // million levels.
        while (deepest->CountSubElements())
            deepest = deepest->GetSubElement(std::size_t{0});
        EXPECT_EQ(deepest->AttributeValue(0), std::to_string(depth - 1));
        YonElement back;
        ASSERT_EQ(Read(Write(root), back).status, 1);
        EXPECT_TRUE(root.IsSameTree(back));
        // Clearing the first element below the root drops the whole chain under it, which must not
        // recurse either. The element itself stays, so the root still has one sub-element.
        back.GetSubElement(std::size_t{0})->Clear();
        EXPECT_EQ(back.CountSubElements(), 1u);
    }
}

// The tree a text reads to, as "name[attribute=value ...](children)", or "refused".
std::string Shape(const std::string& text, bool lineEndsRemoved) {
    YonElement root;
    YonElementIndex index;
    YonXDLReader reader;
    reader.Set_blnLineEndsRemoved(lineEndsRemoved);
    if (reader.LoadXDLTree(&root, text, index) != 1)
        return "refused";
    std::string shape;
    // Each entry holds an element and the position of the child to visit next, which takes the
    // place of recursion.
    std::vector<std::pair<const YonElement*, std::size_t>> path{{&root, 0}};
    auto open = [&shape](const YonElement& element) {
        shape += element.Get_strName() + "[";
        for (std::size_t i = 0; i < element.CountAttributes(); ++i)
            shape += (i ? " " : "") + element.AttributeName(i) + "=" + element.AttributeValue(i);
        if (!element.Get_strValue().empty())
            shape += " v=" + element.Get_strValue();
        shape += "](";
    };
    open(root);
    while (!path.empty()) {
        auto& [element, next] = path.back();
        if (next == element->CountSubElements()) {
            shape += ")";
            path.pop_back();
            continue;
        }
        // The position is advanced before emplace_back, which may move the vector's storage and
        // leave the references element and next dangling; neither may be used after it.
        const YonElement* child = element->GetSubElement(next++);
        open(*child);
        path.emplace_back(child, 0);
    }
    return shape;
}

TEST(YonXDL, LineEndsReadAsIfRemovedButWhereXmlTakesThemForBlanks) {
    // The first rows read alike in both modes because a line end between an element's name and an
    // attribute still separates the two. The later rows differ: "m_obj", a line end and "Project
    // N=" join to m_objProject when line ends are removed, as "Project" has no '=' of its own,
    // while plain XML takes it for an attribute without a value and refuses.
    const struct {
        const char* fault;
        std::string text;
        const char* removed; ///< the tree with line ends read as if removed
        const char* asXml;   ///< the tree with line ends read as blanks
    } cases[] = {
        {"each attribute on a line of its own", "<r\n  a=\"1\"\n  b='2'\n/>", "r[a=1 b=2]()", "r[a=1 b=2]()"},
        {"attributes right after the name's line end", "<r\na=\"1\"\nb=\"2\"/>", "r[a=1 b=2]()",
         "r[a=1 b=2]()"},
        {"line ends around the equals sign", "<r\nb\n=\n\"1\"/>", "r[b=1]()", "r[b=1]()"},
        {"a name with a hyphen before the line end", "<a-\nb=\"1\"/>", "a-[b=1]()", "a-[b=1]()"},
        {"carriage returns too", "<r\r\n a=\"1\"\r\n/>\r\n", "r[a=1]()", "r[a=1]()"},
        {"inside an element name", "<m_obj\nProject N=\"x\">\n</m_obj\nProject>", "m_objProject[N=x]()",
         "refused"},
        {"inside an attribute name", "<r na\nme=\"x\"/>", "r[name=x]()", "refused"},
        {"after '<' and inside '/>'", "<\nr><\n/r\n>\n<!-- -->", "r[]()", "refused"},
        {"inside an empty tag's end", "<r/\n>", "r[]()", "refused"},
        {"inside a value and its reference", "<r a=\"x\ny\" b=\"&am\np;\" c=\"1 \n2\"/>",
         "r[a=xy b=& c=1 2]()", "refused"},
        {"inside the value attribute", "<r v=\"tw\no\"/>", "r[ v=two]()", "r[ v=tw o]()"},
        {"inside markup keywords", "<?x\nml version=\"1.0\"?\n><!-\n- c -\n-><!DOC\nTYPE r><r/>", "r[]()",
         "refused"},
        {"before a byte order mark", "\n\n\xef\xbb\xbf<r/>", "r[]()", "refused"},
        {"between elements", "\n<r>\n\n<c/>\n</r>\n", "r[](c[]())", "r[](c[]())"},
    };
    for (const auto& c : cases) {
        // Both modes run over the same text, so a row shows at once where the setting matters and
        // where it must not.
        EXPECT_EQ(Shape(c.text, true), c.removed) << c.fault;
        EXPECT_EQ(Shape(c.text, false), c.asXml) << c.fault;
    }
}

TEST(YonXDL, TheReasonTellsTheLineAndColumnOfTheTextAsGiven) {
    const struct {
        const char* fault;
        std::string text;
        const char* place;
        const char* placeRemoved; ///< where line ends are read as if removed; null: the same
    } cases[] = {
        {"bad reference on line 3", "<r>\n<a x=\"1\"/>\n<b y=\"&oops;\"/>\n</r>", "line 3, column 7",
         nullptr},
        {"attribute without value after a line end", "<r\n a=\"1\"\n b/>", "line 3, column 3", nullptr},
        {"line end inside a value counts", "<r a=\"x\ny\"\n\n  <b>", "line 4, column 3", nullptr},
        {"unclosed root after crlf lines", "<r>\r\n<a/>\r\n", "line 3, column 1", nullptr},
        {"line ends taken out of names count", "<m_obj\nProj\nect>\n<b y=\"&oops;\"/>\n</m_objProject>",
         "line 3, column 1", "line 4, column 7"},
        {"a reference split by a line end", "<r>\n<b y=\"&am\np;&bad;\"/>", "line 2, column 7",
         "line 3, column 3"},
    };
    for (const auto& c : cases) {
        for (bool removed : {false, true}) {
            YonElement root;
            YonElementIndex index;
            YonXDLReader reader;
            reader.Set_blnLineEndsRemoved(removed);
            ASSERT_EQ(reader.LoadXDLTree(&root, c.text, index), 0) << c.fault;
            // A row without a second place expects the same one in both modes.
            const char* place = removed && c.placeRemoved ? c.placeRemoved : c.place;
            EXPECT_NE(reader.Get_strError().find(place), std::string::npos)
                << c.fault << (removed ? " (removed)" : "") << ": " << reader.Get_strError();
        }
    }
}

TEST(YonXDL, ANulIsFoundWhereverItStandsInALongText) {
    // Texts of some units of 2 MB as the writer puts them (a line end after each tag), alone, with a line end
    // kept (between a tag's name and an attribute) and with one taken out (inside a name) near their start.
    const std::size_t kUnit = std::size_t{2} << 20;
    for (const char* start : {"", "<a\nb=\"1\"/>\n", "<m_obj\nX/>\n"}) {
        std::string text = std::string("<?xml version=\"1.0\"?>\n<r>\n") + start;
        while (text.size() < 2 * kUnit + 100000)
            text += "<a b=\"" + std::to_string(text.size()) + "\" c=\"x\"/>\n";
        text += "</r>\n";
        // Finds the first generated tag. The start "<a\nb=" does not match, as it has a line feed
        // where the search has a blank.
        const std::size_t tags = text.find("<a b=");
        // The places cover the declaration, a line feed between tags, a tag's name, the bytes just
        // before and after a unit's boundary, and the last tag with its line feed. With three
        // starts and two modes these 13 places make 78 refused reads.
        for (const std::size_t at :
             {std::size_t{5}, tags - 1, tags + 1, std::size_t{100003}, kUnit - 15, kUnit - 9, kUnit - 3,
              kUnit - 1, kUnit, kUnit + 17, 2 * kUnit - 9, text.size() - 3, text.size() - 1}) {
            std::string spoilt = text;
            spoilt[at] = '\0';
            const std::string line =
                "line " + std::to_string(1 + std::count(spoilt.begin(), spoilt.begin() + at, '\n')) + ", ";
            for (bool removed : {false, true}) {
                YonElement root;
                YonElementIndex index;
                YonXDLReader reader;
                reader.Set_blnLineEndsRemoved(removed);
                ASSERT_EQ(reader.LoadXDLTree(&root, spoilt, index), 0) << at;
                // rfind with position 0 finds the string only at the very beginning, so the reason
                // must open with the line.
                EXPECT_EQ(reader.Get_strError().rfind(line, 0), 0u) << at << ": " << reader.Get_strError();
                // A NUL inside a tag also spoils the markup, yet the reason has to name the NUL
                // and not the malformed tag.
                EXPECT_TRUE(reader.Get_strError().ends_with("the text holds a NUL byte"))
                    << at << ": " << reader.Get_strError();
            }
        }
        YonElement root;
        YonElementIndex index;
        YonXDLReader reader;
        // The unspoilt text must be accepted, which shows that the NUL alone caused the refusals.
        // Line ends are read as removed here because the start with "<m_obj\nX/>" is refused
        // otherwise.
        reader.Set_blnLineEndsRemoved(true);
        EXPECT_EQ(reader.LoadXDLTree(&root, text, index), 1) << reader.Get_strError();
    }
}

TEST(YonXDL, NullRootsAreRefused) {
    // Old content lets the check below show that the writer empties the text even when it has no
    // tree to write.
    std::string text = "old";
    YonXDLWriter writer;
    EXPECT_EQ(writer.SaveXDLTree(nullptr, text, true), 0);
    EXPECT_EQ(writer.Get_strError(), "there is no element tree to write");
    EXPECT_EQ(text, "");
    YonXDLReader reader;
    YonElementIndex index;
    EXPECT_EQ(reader.LoadXDLTree(nullptr, "<r/>", index), 0);
    EXPECT_EQ(reader.Get_strError(), "there is no element to read into");
}

TEST(YonXDL, ASecondReadReplacesTheFirst) {
    YonElement root;
    YonXDLReader reader;
    YonElementIndex index;
    ASSERT_EQ(reader.LoadXDLTree(&root, "<a x=\"1\"><b/><c/></a>", index), 1);
    // Root, reader and index are used again without being cleared, so the reader itself must drop
    // the attribute x, the two children and the three elements counted before.
    ASSERT_EQ(reader.LoadXDLTree(&root, "<z><y/></z>", index), 1);
    EXPECT_EQ(root.Get_strName(), "z");
    EXPECT_EQ(root.CountAttributes(), 0u);
    EXPECT_EQ(root.CountSubElements(), 1u);
    EXPECT_EQ(index.Get_intElementCount(), 2u);
    // An accepted text leaves an empty reason.
    EXPECT_EQ(reader.Get_strError(), "");
}

// Texts that a hand-written parser easily gets wrong, each named after the fault it would show; the
// reader must decide as the reference reading does and, where both accept, read the same tree.
TEST(YonXDL, DecidesAsTheReferenceWhereHandWrittenParsersSlip) {
    const struct {
        // Names the mistake and not the right behaviour, so a row whose fault ends in "refused" is
        // a text to accept, and one that ends in "taken" is a text to refuse.
        const char* fault;
        std::string text;
        bool accepted;
    } cases[] = {
        {"attribute value without quotes taken", "<r a=1/>", false},
        {"mismatched end tag taken", "<r><a></b></r>", false},
        {"end tag cut at its own name taken", "<r><ab></a></r>", false},
        {"blank before '>' of an end tag refused", "<a></a >", true},
        {"line feed before '>' of an end tag refused", "<a></a\n>", true},
        {"blank between '/' and '>' taken", "<a/ >", false},
        {"blank before '/>' refused", "<a x=\"1\" />", true},
        {"reference decoded twice", "<r a=\"&amp;#38;\"/>", true},
        {"reference beyond Unicode taken", "<r a=\"&#x110000;\"/>", false},
        {"reference to a non-character taken", "<r a=\"&#xFFFE;\"/>", false},
        {"unterminated comment taken", "<r/><!-- x", false},
        {"comment end without its dashes taken", "<r/><!-- x ->", false},
        {"'--' inside a comment refused", "<r><!-- a -- b --></r>", true},
        {"comment of three dashes taken as closed", "<r/><!--->", false},
        {"declaration after the start refused", "<r/>\n<?xml version=\"1.0\"?>", true},
        {"declaration inside an element refused", "<r><?xml version=\"1.0\"?></r>", true},
        {"instruction without target taken", "<r/><? x?>", false},
        {"unterminated instruction taken", "<r/><?pi x>", false},
        {"two roots taken", "<r/><s/>", false},
        {"text after the root taken", "<r/>x", false},
        {"byte order mark refused", "\xef\xbb\xbf<r/>", true},
        {"byte order mark after a blank taken", " \xef\xbb\xbf<r/>", false},
        {"CRLF between elements refused", "<r>\r\n<a/>\r\n</r>\r\n", true},
        {"']]>' in content taken", "<r>]]></r>", false},
        {"empty CDATA section taken", "<r><![CDATA[]]></r>", false},
        {"names with a colon refused", "<a:b c:d=\"1\"><a:e/></a:b>", true},
        {"'<' in an attribute value taken", "<r a=\"<\"/>", false},
        {"'>' in an attribute value refused", "<r a=\">\"/>", true},
        {"tabs in attribute values kept", "<r a=\"\tx\ty\"/>", true},
        {"other quote inside a value ends it", "<r a='x\"y' b=\"p'q\"/>", true},
        {"attributes without a blank between taken", "<r a=\"1\"b=\"2\"/>", false},
        {"blanks around '=' refused", "<r a \n= \t\"1\"/>", true},
        {"attribute without '=' taken", "<r a/>", false},
        {"name starting with a digit taken", "<1r/>", false},
        {"blank after '<' taken", "< r/>", false},
        {"end tag before any element taken", "</r>", false},
        {"unclosed root taken", "<r><a/>", false},
        {"document type with an internal subset refused", "<!DOCTYPE r [<!ENTITY x \"y>\">]><r/>", true},
        {"document type after the root refused", "<r/><!DOCTYPE r>", true},
        {"document type inside an element taken", "<r><!DOCTYPE r></r>", false},
        {"unterminated document type taken", "<!DOCTYPE r [<!ELEMENT r ANY>", false},
        {"instruction content checked", "<r><?pi \xff\x01?></r>", true},
        {"comment content checked", "<!--\xff\x01--><r/>", true},
        {"value attribute decoded as a name", "<r v=\"1\" _76=\"2\"/>", true},
        {"empty hex name not decoded", "<_ _=\"x\"/>", true},
    };
    for (const auto& c : cases) {
        YonElement root("kept");
        const ReadResult result = Read(c.text, root);
        YonElement reference;
        std::string reason;
        const bool referenceAccepted = YonXDLReference::Load(reference, c.text, reason);
        // The reference is held against the table first; if the two disagree, the table's
        // expectation is in question and not just the reader.
        EXPECT_EQ(referenceAccepted, c.accepted) << c.fault << ": " << reason;
        EXPECT_EQ(result.status, c.accepted ? 1 : 0) << c.fault << ": " << result.error;
        // Trees are compared only when both sides accept. In the row with v and _76 the
        // hexadecimal 76 spells "v", so the tree has the value 1 and also an attribute named v
        // with 2, which do not count as repeated.
        if (c.accepted && result.status == 1) {
            EXPECT_TRUE(root.IsSameTree(reference)) << c.fault;
        }
        if (!c.accepted) {
            EXPECT_TRUE(IsEmpty(root)) << c.fault;
        }
    }
    YonElement root;
    ASSERT_EQ(Read("<r a=\"&amp;#38;\" b=\"\tx\r\ny\"/>", root).status, 1);
    // &amp; turns into '&' and the rest is left alone; decoding a second time would make "&#38;" a
    // bare '&'.
    EXPECT_EQ(root.AttributeValue(0), "&#38;");
    // The tab gives the first blank, and the carriage return with its line feed gives one blank
    // together, not two.
    EXPECT_EQ(root.AttributeValue(1), " x y") << "a raw line end is one blank";
}
