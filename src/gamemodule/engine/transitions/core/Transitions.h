#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gamemodule {

class ITransition;
class TransitionManager;

/// One manager's transitions by name. It starts with the seven built-in ones.
class Transitions {
public:
    Transitions();

    /// Replaces a transition of the same name; the name is then listed twice.
    void registerTransition(const std::string& name, std::shared_ptr<ITransition> transition);
    void registerManager(TransitionManager& manager);

    /// Null for an unknown name.
    std::shared_ptr<ITransition> find(const std::string& name) const;
    /// In the order of registration.
    const std::vector<std::string>& names() const { return names_; }

private:
    std::map<std::string, std::shared_ptr<ITransition>> transitions_;
    std::vector<std::string> names_;
    TransitionManager* manager_ = nullptr;
};

} // namespace gamemodule
