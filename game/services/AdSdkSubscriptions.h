#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace hm::game::TWPlugins::TWFramework::AdsImplementations {

// The SDK notifications one part listens to; leaving them all when the part goes away, so a
// replaced implementation never hears the SDK again.
class AdSdkSubscriptions {
public:
    AdSdkSubscriptions() = default;
    AdSdkSubscriptions(const AdSdkSubscriptions&) = delete;
    AdSdkSubscriptions& operator=(const AdSdkSubscriptions&) = delete;
    ~AdSdkSubscriptions() {
        for (auto& leave : leaves_) leave();
    }

    template <class E, class F>
    void add(E& event, F handler) {
        const int id = event.add(std::move(handler));
        leaves_.push_back([&event, id] { event.removeById(id); });
    }

private:
    std::vector<std::function<void()>> leaves_;
};

} // namespace hm::game::TWPlugins::TWFramework::AdsImplementations
