#include "runtime/system/Platform.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>

/// GCC 12's leak check now and then misjudges a plug-in's thread-local storage, and crashes reading it.
extern "C" const char* __lsan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("no_proxy", "*", 1);
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);

    const runtime::Platform platform;
    return RUN_ALL_TESTS();
}
