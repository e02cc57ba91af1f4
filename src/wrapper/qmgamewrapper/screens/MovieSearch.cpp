/*
 * Walks a movie's display tree by recursion and reports children to a callback. The visitor and
 * the log settings are passed down unchanged, so nested levels are logged under the same name as
 * the top one.
 */
#include "wrapper/qmgamewrapper/screens/MovieSearch.h"

#include "wrapper/qmgamewrapper/QMGameWrapper.h"

namespace wrapper {

using namespace runtime;

void searchMovie(const Sprite& container, const ChildVisitor& visit, const SearchLog& searchLog) {
    const auto log = [&](const std::string& line) {
        if (!searchLog.name.empty())
            QMGameWrapper::textDebug(line);
    };

    const auto children = container.children();
    log("children in " + std::string(searchLog.name) + ": " + std::to_string(children.size()));
    for (const DisplayObjectPtr& child : children) {
        log("child name: " + child->name());
        const bool first = child == children.front();
        // Null for a later child and for a first child that is no container, so this one pointer
        // decides both the descent and the `searched` flag.
        const Sprite* level = first ? dynamic_cast<const Sprite*>(child.get()) : nullptr;
        if (level || (first && searchLog.everyFirstChild))
            log("We look deeper into initial levels, in case something is buried." + child->name());
        if (level)
            searchMovie(*level, visit, searchLog);
        // If the container holds A and B, and A is a sprite holding A1 and A2, the order is A1,
        // A2, A, B, with `searched` true for A.
        visit(child, level != nullptr);
    }
}

} // namespace wrapper
