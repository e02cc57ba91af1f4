#pragma once

#include "runtime/modules/Module.h"
#include "support/AppTest.h"

#include <chrono>

namespace gamemodule {
class MenuScreenManager;
}

namespace bench {

/// The tests' application, with the shipped package, outside a test.
class Harness : public support::AppTest {
    void TestBody() override {}
};

/// As much of the shipped game as its menus need.
gamemodule::MenuScreenManager& prepareMenus(Harness& harness);

inline constexpr char GAME_NAME[] = "tessaroon";

/// The pictures of a shipped content package, as it stores them.
inline std::vector<runtime::Bytes> encodedPictures(const std::string& fileName) {
    const auto package =
        runtime::Module::open(support::readFile(support::shippedPackageDirectory() + "/" + GAME_NAME + "/" + fileName));
    std::vector<runtime::Bytes> pictures;
    for (const auto& asset : package->assetDataArray()) {
        if (asset.kind() == runtime::AssetClass::Kind::Picture)
            pictures.push_back(asset.bytes());
    }
    return pictures;
}

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
