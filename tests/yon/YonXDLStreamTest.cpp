/*
 * Checks that text streamed out while a tree is still being built equals the text written from the
 * finished tree, and that misuse is reported. Each case runs one builder twice: Streamed attaches
 * a stream to the root before building and collects the sink's pieces, while Written builds
 * without a stream and writes at the end. The stream must exist before elements are marked, and
 * Finish must run before the text is compared, since it writes what is still open. Further tests
 * change elements already written, or use a sink that refuses.
 */
#include "YonXDLStream.h"
#include "YonXDLWriter.h"

#include "YonElement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using YON::YonElement;
using YON::YonXDLStream;
using YON::YonXDLWriter;

namespace {

// Builds a small plan-like tree into root; mark(element) is called wherever a builder declares an
// element complete.
using Mark = std::function<void(YonElement*)>;
using Build = std::function<void(YonElement&, const Mark&)>;

// Recursion comes before mark(item), so inner items are declared complete before the item that
// holds them. With items 3 and depth 2 this makes 3 + 9 + 27 = 39 items; depth 0 adds no inner
// collection. The collection element itself is left unmarked.
void Collection(YonElement& parent, const std::string& name, int items, int depth, const Mark& mark) {
    YonElement* collection = parent.AddSubElement(name);
    collection->SetAttribute("T", "StlVector");
    for (int i = 0; i < items; ++i) {
        YonElement* item = collection->AddSubElement("IT_" + std::to_string(i));
        item->SetAttribute("G", "guid-" + std::to_string(depth) + "-" + std::to_string(i));
        // The value holds '<', '>' and '&', so both ways of writing must escape it alike.
        item->AddSubElement("m_strName")->Set_strValue("Task <" + std::to_string(i) + "> & more");
        item->AddSubElement("m_intDay")->Set_strValue(i);
        if (depth > 0)
            Collection(*item, "m_arrSubTasks", items, depth - 1, mark);
        // Comes after the nested collection, so the item still has something to write once its
        // inner items have gone out.
        item->AddSubElement("m_arrConstraints");
        mark(item);
    }
}

struct StreamCase {
    // Becomes part of the test's name, for which GoogleTest takes only letters, digits and
    // underscores; it must also be unique within the table.
    const char* name;
    Build build;
    bool declaration;
};

std::string Streamed(const StreamCase& c, int& status, std::string& error) {
    std::string text;
    const YonXDLWriter::Sink sink = [&text](const char* data, std::size_t size) {
        text.append(data, size);
        return true;
    };
    // text and root are declared before the stream, so both outlive it: the sink appends to text,
    // and the stream works on root.
    YonElement root("m_objProject");
    YonXDLStream stream(root, sink, c.declaration);
    c.build(root, [](YonElement* element) { element->MarkComplete(); });
    status = stream.Finish();
    error = stream.Get_strError();
    return text;
}

std::string Written(const StreamCase& c) {
    YonElement root("m_objProject");
    // No stream is attached here, so MarkComplete must leave the elements whole; were they
    // emptied, the expected text would lack them.
    c.build(root, [](YonElement* element) { element->MarkComplete(); });
    std::string text;
    YonXDLWriter writer;
    EXPECT_EQ(writer.SaveXDLTree(&root, text, c.declaration), 1);
    return text;
}

const StreamCase kStreamCases[] = {
    {"nothing_marked",
     [](YonElement& root, const Mark&) {
         root.SetAttribute("G", "g");
         // The mark handed on does nothing, so the whole tree is left for Finish to write.
         Collection(root, "m_arrTaskColl", 3, 1, [](YonElement*) {});
     },
     true},
    {"root_without_children", [](YonElement& root, const Mark&) { root.SetAttribute("N", "empty"); }, true},
    {"flat_items_marked",
     [](YonElement& root, const Mark& mark) {
         root.AddSubElement("m_objStart")->SetAttribute("T", "OxObject");
         Collection(root, "m_arrTaskColl", 5, 0, mark);
         Collection(root, "m_arrConstraintColl", 2, 0, mark);
     },
     true},
    {"nested_items_marked",
     [](YonElement& root, const Mark& mark) { Collection(root, "m_arrTaskColl", 3, 2, mark); }, false},
    {"marked_twice_and_out_of_order",
     [](YonElement& root, const Mark& mark) {
         YonElement* list = root.AddSubElement("m_arrTaskColl");
         YonElement* first = list->AddSubElement("IT_0");
         YonElement* second = list->AddSubElement("IT_1");
         second->AddSubElement("m_intDay")->Set_strValue(2);
         first->AddSubElement("m_intDay")->Set_strValue(1);
         mark(second); // also writes IT_0, which comes before it
         mark(second);
         mark(first);
         // IT_2 is not marked and stands behind the last mark, so Finish has to write it.
         list->AddSubElement("IT_2")->SetAttribute("N", "last");
     },
     true},
    {"deep_chain_marked_at_every_level",
     [](YonElement& root, const Mark& mark) {
         YonElement* element = &root;
         for (int level = 0; level < 3000; ++level) {
             element = element->AddSubElement("IT_0");
             // Set before the mark below, because that mark writes the start tags of the open
             // ancestors too, and a later attribute would count as a change.
             element->SetAttribute("L", std::to_string(level));
             element->AddSubElement("m_intDay")->Set_strValue(level);
             // Sub-element 0 is m_intDay, as the next level's IT_0 is added only on the following
             // pass.
             mark(element->GetSubElement(std::size_t{0}));
         }
         // Runs from level 2999 up to level 0 and stops short of the root, so inner elements are
         // again marked before outer ones.
         for (YonElement* up = element; up != &root; up = up->Get_ptrParent())
             mark(up);
     },
     true},
};

class StreamedText : public ::testing::TestWithParam<StreamCase> {};

TEST_P(StreamedText, IsTheTextOfTheFinishedTree) {
    int status = 0;
    std::string error;
    const std::string streamed = Streamed(GetParam(), status, error);
    EXPECT_EQ(status, 1) << error;
    EXPECT_EQ(streamed, Written(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Cases, StreamedText, ::testing::ValuesIn(kStreamCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(YonXDLStream, WritesAMarkedItemAtOnceAndEmptiesIt) {
    std::string text;
    const YonXDLWriter::Sink sink = [&text](const char* data, std::size_t size) {
        text.append(data, size);
        return true;
    };
    YonElement root("m_objProject");
    YonXDLStream stream(root, sink, false);
    YonElement* list = root.AddSubElement("m_arrTaskColl");
    YonElement* item = list->AddSubElement("IT_0");
    item->SetAttribute("N", "Design");
    item->AddSubElement("m_intDay")->Set_strValue(3);
    item->MarkComplete();
    // The written content is gone from the tree, while the element itself stays in the list under
    // its name.
    EXPECT_EQ(item->CountAttributes(), 0u);
    EXPECT_EQ(item->CountSubElements(), 0u);
    EXPECT_EQ(item->Get_strName(), "IT_0");
    ASSERT_EQ(stream.Finish(), 1) << stream.Get_strError();
    EXPECT_EQ(text, "<m_objProject>\n<m_arrTaskColl>\n<IT_0 N=\"Design\">\n<m_intDay v=\"3\"/>\n</IT_0>\n"
                    "</m_arrTaskColl>\n</m_objProject>\n");

    // Detached: marking changes nothing any more.
    YonElement* later = list->AddSubElement("IT_1");
    later->SetAttribute("N", "Build");
    later->MarkComplete();
    EXPECT_EQ(later->CountAttributes(), 1u);
}

// Builds root with one marked item, then applies change; the stream must refuse to finish.
struct ChangeCase {
    const char* name;
    // Runs once item has been written, when the start tags of root and list have gone out but
    // their end tags have not.
    std::function<void(YonElement& root, YonElement& list, YonElement& item)> change;
};

const ChangeCase kChangeCases[] = {
    {"attribute_added_to_a_written_item",
     [](YonElement&, YonElement&, YonElement& item) { item.SetAttribute("N", "late"); }},
    {"sub_element_added_to_a_written_item",
     [](YonElement&, YonElement&, YonElement& item) { item.AddSubElement("m_intDay"); }},
    {"value_given_to_a_written_item",
     [](YonElement&, YonElement&, YonElement& item) { item.Set_strValue(7); }},
    {"attribute_added_to_an_open_collection",
     [](YonElement&, YonElement& list, YonElement&) { list.SetAttribute("D", "1"); }},
    {"attribute_of_the_open_root_changed",
     [](YonElement& root, YonElement&, YonElement&) { root.SetAttribute("G", "other"); }},
    {"written_item_marked_again_after_a_change",
     [](YonElement&, YonElement&, YonElement& item) {
         item.SetAttribute("N", "late");
         // The second mark must not make the late attribute pass for written.
         item.MarkComplete();
     }},
};

class WrittenElementChanged : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(WrittenElementChanged, IsReportedInsteadOfLostFromTheText) {
    // Accepts everything, so a failed Finish can only come from the change.
    const YonXDLWriter::Sink sink = [](const char*, std::size_t) { return true; };
    YonElement root("m_objProject");
    root.SetAttribute("G", "g");
    YonXDLStream stream(root, sink, true);
    YonElement* list = root.AddSubElement("m_arrTaskColl");
    YonElement* item = list->AddSubElement("IT_0");
    item->SetAttribute("N", "Design");
    item->MarkComplete();
    GetParam().change(root, *list, *item);
    // Building goes on after the change, so the fault must still be known when Finish is called.
    list->AddSubElement("IT_1")->MarkComplete();
    EXPECT_EQ(stream.Finish(), 0);
    EXPECT_NE(stream.Get_strError().find("changed after it had been written"), std::string::npos)
        << stream.Get_strError();
}

INSTANTIATE_TEST_SUITE_P(Cases, WrittenElementChanged, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(YonXDLStream, ASinkThatRefusesStopsTheStreamWithAReason) {
    int calls = 0;
    const YonXDLWriter::Sink refusing = [&calls](const char*, std::size_t) {
        ++calls;
        return false;
    };
    YonElement root("m_objProject");
    YonXDLStream stream(root, refusing, true);
    YonElement* list = root.AddSubElement("m_arrTaskColl");
    // Enough text to fill the writer's first piece, so that the refusal comes in the middle.
    const std::string name(4000, 'x');
    for (int i = 0; i < 1000; ++i) {
        YonElement* item = list->AddSubElement("IT_" + std::to_string(i));
        item->SetAttribute("N", name);
        item->MarkComplete();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stream.Finish(), 0);
    // Finish must not turn again to a sink that has refused once.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stream.Get_strError(), "the text could not be written");
    // After the failure the items are kept as they are, nothing is emptied any more.
    EXPECT_EQ(list->GetSubElement(999)->CountAttributes(), 1u);
}

} // namespace
