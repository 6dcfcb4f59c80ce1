#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace zt {

/// Keeps a listener subscribed for as long as it is held; assign `{}` to unsubscribe early.
using Subscription = std::shared_ptr<void>;

/// A list of listeners. They may subscribe and unsubscribe while it is being raised.
template <class... Arguments>
class Event {
public:
    using Listener = std::function<void(Arguments...)>;

    [[nodiscard]] Subscription Subscribe(Listener listener) {
        std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
        auto held = std::make_shared<Listener>(std::move(listener));
        listeners.push_back(held);
        return held;
    }

    void Raise(Arguments... arguments) const {
        const auto snapshot = listeners;
        for (const auto& entry : snapshot) {
            if (const auto listener = entry.lock()) (*listener)(arguments...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners;
};

}  // namespace zt
