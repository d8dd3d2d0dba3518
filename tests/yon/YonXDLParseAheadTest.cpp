// The tags handed out by the parse ahead are the parser's own, tag by tag, whether the batches are filled on
// the reader's thread or ahead on another: names, values and attributes (decoded ones too, and those of a
// start tag whose end tag comes in a later batch), open elements, the end, refusals with their reasons.
#include "YonXDLParseAhead.h"

#include "YonTextBuffer.h"
#include "YonXDLPullParser.h"
#include "YonXDLStreamWalk.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <string>
#include <thread>
#include <vector>

using YON::YonXDLParseAhead;
using YON::YonXDLPullParser;
using Token = YonXDLPullParser::Token;

namespace {

// One line per tag: what the reader sees after each call of Next.
std::vector<std::string> ByParser(const std::string& text, bool lineEndsRemoved) {
    YonXDLPullParser parser(YonXDLStreamWalk::Buffer(text), lineEndsRemoved);
    std::vector<std::string> seen;
    for (;;) {
        const Token token = parser.Next();
        std::string line = std::to_string(static_cast<int>(token)) + " " +
                           std::to_string(parser.CountOpen()) + " <" + std::string(parser.Name()) +
                           "> v=" + std::string(parser.Value());
        for (std::size_t i = 0; i < parser.CountAttributes(); ++i)
            line += " " + std::string(parser.GetAttribute(i).name) + "=" +
                    std::string(parser.GetAttribute(i).value);
        if (token == Token::StartTag)
            line += parser.IsEmptyElement() ? " empty" : " open";
        if (token == Token::End || token == Token::Refused) {
            seen.push_back(std::to_string(static_cast<int>(token)) + " " + parser.Get_strError());
            return seen;
        }
        seen.push_back(line);
    }
}

std::vector<std::string> ByParseAhead(const std::string& text, bool lineEndsRemoved,
                                      YonXDLParseAhead::Parsing parsing) {
    YonXDLParseAhead tags(YonXDLStreamWalk::Buffer(text), lineEndsRemoved, parsing);
    EXPECT_EQ(tags.RunsAhead(), parsing == YonXDLParseAhead::Parsing::Ahead);
    std::vector<std::string> seen;
    for (;;) {
        const Token token = tags.Next();
        std::string line = std::to_string(static_cast<int>(token)) + " " + std::to_string(tags.CountOpen()) +
                           " <" + std::string(tags.Name()) + "> v=" + std::string(tags.Value());
        for (std::size_t i = 0; i < tags.CountAttributes(); ++i)
            line += " " + std::string(tags.AttributeName(i)) + "=" + std::string(tags.AttributeValue(i));
        if (token == Token::StartTag)
            line += tags.IsEmptyElement() ? " empty" : " open";
        if (token == Token::End || token == Token::Refused) {
            seen.push_back(std::to_string(static_cast<int>(token)) + " " + tags.Get_strError());
            EXPECT_EQ(tags.Next(), token) << "the end stays";
            return seen;
        }
        seen.push_back(line);
    }
}

std::string Repeated(const std::string& piece, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

} // namespace

TEST(YonXDLParseAhead, HandsOutTheParsersTagsWhereverTheBatchesAreFilled) {
    // Texts many batches long (a batch holds some thousand tags), with decoded texts at and across the
    // batches' edges, refused early, late and for a NUL, and short ones.
    const std::string decoded = "<_ __a=\"&lt;&#x41;\\x01\" b='\t&amp;' _c3a9=\"\xc3\xa9\" v=\"&amp;\">";
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"many batches, each tag decoded", "<r>" + Repeated(decoded + "<c/></_>", 9000) + "</r>"},
        {"a decoded start tag whose end tag is a batch later",
         "<r>" + Repeated("<c/>", 4094) + decoded + "</_>" + Repeated(decoded + "</_>", 3) + "</r>"},
        {"a tag of many attributes", "<r" + Repeated(" a=\"1\"", 1) +
                                         [] {
                                             std::string attributes;
                                             for (int i = 0; i < 20000; ++i)
                                                 attributes += " a" + std::to_string(i) + "=\"&amp;" +
                                                               std::to_string(i) + "\"";
                                             return attributes;
                                         }() +
                                         "><c/></r>"},
        {"refused late", "<r>" + Repeated("<c v=\"1\"/>", 20000) + "<c v=\"&bad;\"/></r>"},
        {"not closed", "<r>" + Repeated("<c><d/></c>", 10000)},
        {"a NUL", std::string("<r><c/>\0</r>", 12)},
        {"foreign markup and line ends",
         "\xef\xbb\xbf<?xml version='1.0'?>\n<!-- a -->\n<m_obj\nProject N=\"x\ny\">\n"
         "<a\nb=\"1\"/></m_obj\nProject>\n"},
        {"empty", ""},
        {"one element", "<r/>"},
    };
    for (const auto& [what, text] : texts)
        for (const bool removed : {false, true}) {
            const std::vector<std::string> expected = ByParser(text, removed);
            for (const auto parsing :
                 {YonXDLParseAhead::Parsing::OnThisThread, YonXDLParseAhead::Parsing::Ahead})
                EXPECT_EQ(ByParseAhead(text, removed, parsing), expected)
                    << what << (removed ? ", line ends removed" : "")
                    << (parsing == YonXDLParseAhead::Parsing::Ahead ? ", ahead" : "");
        }
}

// A reader that stops early (an exception, a refusal of its own) leaves the thread to end with it.
TEST(YonXDLParseAhead, AReaderThatStopsEarlyEndsTheParsingWithIt) {
    const std::string text = "<r>" + Repeated("<c v=\"1\"/>", 100000) + "</r>";
    for (int taken : {0, 1, 5000, 50000}) {
        YonXDLParseAhead tags(YonXDLStreamWalk::Buffer(text), false, YonXDLParseAhead::Parsing::Ahead);
        for (int i = 0; i < taken; ++i)
            ASSERT_EQ(tags.Next(), Token::StartTag);
    }
}

// While the parser runs ahead the reading thread keeps to part of its processors (the parser's thread has the
// rest); however the reading ends, the reader gets all of them back.
TEST(YonXDLParseAhead, TheReaderHasAllItsProcessorsBackWhenTheParsingEnds) {
    const auto mine = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        EXPECT_EQ(::sched_getaffinity(0, sizeof set, &set), 0);
        return CPU_COUNT(&set);
    };
    if (mine() < 2)
        GTEST_SKIP() << "this test needs two processors";
    const std::string text = "<r>" + Repeated("<c v=\"1\"/>", 100000) + "</r>";
    const std::string refused = "<r>" + Repeated("<c v=\"1\"/>", 100000) + "<c v=\"&bad;\"/></r>";
    std::thread([&] {
        const int all = mine();
        for (const std::string* read : {&text, &refused}) {
            YonXDLParseAhead tags(YonXDLStreamWalk::Buffer(*read), false, YonXDLParseAhead::Parsing::Ahead);
            ASSERT_EQ(tags.Next(), Token::StartTag);
            EXPECT_LT(mine(), all);
            Token token;
            while ((token = tags.Next()) == Token::StartTag || token == Token::EndTag)
                ;
            EXPECT_EQ(token, read == &text ? Token::End : Token::Refused);
            EXPECT_EQ(mine(), all) << "at the end, before the reader is gone";
        }
        {
            YonXDLParseAhead tags(YonXDLStreamWalk::Buffer(text), false, YonXDLParseAhead::Parsing::Ahead);
            for (int i = 0; i < 5000; ++i)
                ASSERT_EQ(tags.Next(), Token::StartTag);
            EXPECT_LT(mine(), all);
        }
        EXPECT_EQ(mine(), all) << "a reader that stops early";
    }).join();
}
