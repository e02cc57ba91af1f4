#pragma once

#include "runtime/display/Surface.h"
#include "support/AppTest.h"

namespace gamemodule {
class MenuScreenManager;
}

namespace bench {

/// The tests' application, on its manual clock and with the shipped package, painted without a window.
class Harness : public support::AppTest {
public:
    /// Gives the areas that the frame repainted.
    std::vector<runtime::Rect> paintFrame();
    /// Starts as much of the shipped game as its menus need.
    gamemodule::MenuScreenManager& prepareMenus();
    void loadPackage(const std::string& fileName);

    runtime::Surface surface{stage()};

private:
    void TestBody() override {}
};

/// The pictures of a shipped content package, as it stores them.
class EncodedPictures {
public:
    explicit EncodedPictures(const std::string& fileName);

    std::vector<runtime::PicturePtr> decode() const;

private:
    std::vector<runtime::Bytes> pictures_;
};

} // namespace bench
