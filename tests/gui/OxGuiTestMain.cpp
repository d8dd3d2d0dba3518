// The toolkit tests' entry: makes the one application (offscreen unless a platform is given), runs the
// tests and ends the application. With --ox-no-display-probe it only does what a program does at start
// without a display and exits with 0 when no application was made (used by OxApplicationTests). Qt's
// runtime folder goes into the process's test folder unless the environment names one.

#include "OxApplication.h"
#include "OxTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    using namespace OX::OxGui;
    if (argc > 1 && std::strcmp(argv[1], "--ox-no-display-probe") == 0) {
        OxApplicationInit(0);
        return GetAppInstancePtr() ? 3 : 0;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("XDG_RUNTIME_DIR", OxTest::OxTestFolder::Root().c_str(), 0);
    ::testing::InitGoogleTest(&argc, argv);
    if (!OxApplicationInit(argc, argv))
        return 2;
    const int result = RUN_ALL_TESTS();
    GetAppInstancePtr()->Quit();
    return result;
}
