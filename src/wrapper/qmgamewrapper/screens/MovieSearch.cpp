#include "wrapper/qmgamewrapper/screens/MovieSearch.h"

#include "wrapper/qmgamewrapper/QMGameWrapper.h"

namespace wrapper {

using namespace runtime;

void searchMovie(const Sprite& container, const ChildVisitor& visit, std::string_view logName) {
    const auto log = [&](const std::string& line) {
        if (!logName.empty())
            QMGameWrapper::textDebug(line);
    };

    const auto children = container.children();
    log("children in " + std::string(logName) + ": " + std::to_string(children.size()));
    for (const DisplayObjectPtr& child : children) {
        log("child name: " + child->name());
        const Sprite* level = nullptr;
        if (child == children.front()) {
            log("We look deeper into initial levels, in case something is buried." + child->name());
            level = dynamic_cast<const Sprite*>(child.get());
        }
        if (level)
            searchMovie(*level, visit, logName);
        visit(child, level != nullptr);
    }
}

} // namespace wrapper
