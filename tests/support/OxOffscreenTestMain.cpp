// The entry of the test executables that drive the toolkit: makes the one toolkit application on the
// offscreen platform (unless the environment names another), runs the tests and ends the application.
// Qt's runtime folder goes into the process's test folder unless the environment names one, so that no
// run leaves one behind in the temporary folder; the XDG config and state folders always go there.

#include "OxApplication.h"
#include "OxTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    using namespace OX::OxGui;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("XDG_RUNTIME_DIR", OxTest::OxTestFolder::Root().c_str(), 0);
    // The user's own settings and recovery files are never read or written by a test.
    setenv("XDG_CONFIG_HOME", (OxTest::OxTestFolder::Root() / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (OxTest::OxTestFolder::Root() / "state").c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    if (!OxApplicationInit(0)) {
        return 2;
    }
    const int result = RUN_ALL_TESTS();
    if (OxApplication* app = GetAppInstancePtr()) {
        app->Quit();
    }
    return result;
}
