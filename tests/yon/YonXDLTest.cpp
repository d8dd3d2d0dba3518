#include "YonXDLReader.h"
#include "YonXDLWriter.h"

#include "YonElement.h"
#include "YonElementIndex.h"

#include <gtest/gtest.h>

using namespace YON;

TEST(YonXDL, Smoke) {
    YonElement root("m_objProject");
    root.SetAttribute("G", "abc");
    YonElement* a = root.AddSubElement("m_objStart");
    SetAttribTypeInfo(a, "OxDateTime", "YON_BASE");
    a->AddSubElement("m_intYear")->Set_strValue(2016);
    root.AddSubElement("x")->Set_strValue(std::string("a\nb<&\"\\\x01\xff", 10));
    std::string text;
    YonXDLWriter writer;
    ASSERT_EQ(writer.SaveXDLTree(&root, text, true), 1);
    std::cout << text;
    YonElement back;
    YonElementIndex index;
    YonXDLReader reader;
    ASSERT_EQ(reader.LoadXDLTree(&back, text, index), 1) << reader.Get_strError();
    EXPECT_TRUE(root.IsSameTree(back));
    EXPECT_EQ(index.Get_intElementCount(), 4u);
}
