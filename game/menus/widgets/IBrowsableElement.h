#pragma once

#include <string>

namespace hm::game {

// An element a horizontal browser pages through; implemented by a component on the element.
class IBrowsableElement {
public:
    virtual ~IBrowsableElement() = default;
    virtual void SetActive(bool active) = 0;
    virtual void SetBrowsable(bool enabled) = 0;
    virtual bool IsBrowsable() const = 0;
    virtual void SetLabel(const std::string& text) = 0;
    // Handed to the owner with each activation.
    virtual std::string CustomTag() const = 0;
};

} // namespace hm::game
