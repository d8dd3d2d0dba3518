// Finding an object's member elements in one pass: each name gets the first sub-element of that name,
// as a search by name would, also past the size where the element searches through its index.
#include "OxMemberElements.h"
#include "YonElement.h"

#include <gtest/gtest.h>

#include <string>

using OX::OxProject::OxMemberElements;

TEST(OxMemberElements, EachNameGetsItsFirstSubElement) {
    YON::YonElement root("root");
    YON::YonElement* firstB = root.AddSubElement("b");
    root.AddSubElement("b");
    YON::YonElement* a = root.AddSubElement("a");
    root.AddSubElement("ab");
    const OxMemberElements members(&root, {"a", "b", "c", "ab"});
    EXPECT_EQ(members.At(0), a);
    EXPECT_EQ(members.At(1), firstB);
    EXPECT_EQ(members.At(2), nullptr);
    EXPECT_EQ(members.At(3), root.GetSubElement(3));
    EXPECT_EQ(members.At(OxMemberElements::kMaxMembers), nullptr);
}

TEST(OxMemberElements, AgreesWithSearchByNameOnManySubElements) {
    YON::YonElement root("root");
    for (int i = 0; i < 40; ++i)
        root.AddSubElement("IT_" + std::to_string(i % 25));
    const OxMemberElements members(&root, {"IT_24", "IT_3", "IT_x"});
    EXPECT_EQ(members.At(0), root.GetSubElement(std::string("IT_24")));
    EXPECT_EQ(members.At(1), root.GetSubElement(std::string("IT_3")));
    EXPECT_EQ(members.At(2), nullptr);
}

TEST(OxMemberElements, ReadsLikeTheMemberRoutines) {
    YON::YonElement root("root");
    root.AddSubElement("n")->Set_strValue(7);
    root.AddSubElement("bad")->Set_strValue("seven");
    const OxMemberElements members(&root, {"n", "bad", "missing"});
    int n = 0;
    int bad = 3;
    int missing = 5;
    EXPECT_EQ(members.Read(0, n), 1);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(members.Read(1, bad), -1);
    EXPECT_EQ(bad, 3);
    EXPECT_EQ(members.Read(2, missing), 0);
    EXPECT_EQ(missing, 5);
    const OxMemberElements none(nullptr, {"n"});
    EXPECT_EQ(none.At(0), nullptr);
}
