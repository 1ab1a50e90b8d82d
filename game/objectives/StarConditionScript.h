#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace hm::game {

// A mission's star condition: its asset name (sent in the mission-end event) and whether it is
// met in this run.
class StarConditionScript {
public:
    explicit StarConditionScript(std::string assetName) : _name(std::move(assetName)) {}
    virtual ~StarConditionScript() = default;

    const std::string& name() const { return _name; }
    virtual bool getIsSuccess() const { return false; }

private:
    std::string _name;
};

// A condition decided by a test the run supplies (the mission's own kinds arrive with the
// missions subsystem).
class PredicateStarCondition : public StarConditionScript {
public:
    PredicateStarCondition(std::string assetName, std::function<bool()> test)
        : StarConditionScript(std::move(assetName)), _test(std::move(test)) {}
    bool getIsSuccess() const override { return _test && _test(); }

private:
    std::function<bool()> _test;
};

// One entry of a mission's star list.
struct StarCondition {
    std::shared_ptr<StarConditionScript> script;
};

} // namespace hm::game
