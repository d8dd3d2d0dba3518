/*
 * Registers creators under class names and checks what the factory makes from them. Create writes
 * the map size to standard output on each call, so the tests capture that output around the call
 * and compare it as well. The caller owns the object returned, which is why it goes into a
 * unique_ptr.
 */
#include "YonFactory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Made : public YON::YonBase {
public:
    Made() { Set_strType("Made"); }
};

} // namespace

TEST(YonFactory, CreatesRegisteredClassesAndReportsTheMapSize) {
    YON::YonFactory<YON::YonBase> factory;
    factory.Register("Made", [] { return static_cast<YON::YonBase*>(new Made); });
    factory.Register("Other", [] { return new YON::YonBase; });
    EXPECT_TRUE(factory.DoesClassExist("Made"));
    EXPECT_FALSE(factory.DoesClassExist("Missing"));
    EXPECT_EQ(factory.Size(), 2u);

    testing::internal::CaptureStdout();
    std::unique_ptr<YON::YonBase> made(factory.Create("Made"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "map size...2\n");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Get_strType(), "Made");

    testing::internal::CaptureStdout();
    // An unknown name gives null. The size is still printed and stays 2, so the search adds no
    // entry.
    EXPECT_EQ(factory.Create("Missing"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "map size...2\n");
}

TEST(YonFactory, ARegisteredNameGetsItsNewCreator) {
    YON::YonFactory<YON::YonBase> factory;
    factory.Register("X", [] { return new YON::YonBase; });
    factory.Register("X", [] { return static_cast<YON::YonBase*>(new Made); });
    testing::internal::CaptureStdout();
    std::unique_ptr<YON::YonBase> made(factory.Create("X"));
    // A size of 1 shows that the second registration replaced the first.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "map size...1\n");
    EXPECT_EQ(made->Get_strType(), "Made");
}

TEST(YonFactory, TheBaseFactoryIsOneForTheProcess) {
    YON::YonFactory<YON::YonBase>* factory = YON::GetBaseFactoryPtr();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(YON::GetBaseFactoryPtr(), factory);
}
