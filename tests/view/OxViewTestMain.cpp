// The view tests' entry: makes the one toolkit application on the offscreen platform, runs the tests and
// ends the application.

#include "OxApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    if (!OX::OxGui::OxApplicationInit(0))
        return 2;
    const int result = RUN_ALL_TESTS();
    OX::OxGui::GetAppInstancePtr()->Quit();
    return result;
}
