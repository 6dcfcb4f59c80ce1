#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SortedList.h"

namespace zt {

/// The components that a service looks after, in the order of their creation. They join in `OnEnable` and leave in
/// `OnDisable`.
template <class T>
class Roster {
public:
    void Add(T& member) {
        members.Set(member.InstanceId(), &member);
        ++changes;
    }
    void Remove(const T& member) {
        if (members.Erase(member.InstanceId())) ++changes;
    }

    /// `visit` may run game code: the roster can change on the way, and an exception ends only that visit.
    template <class Function>
    void ForEach(Function&& visit) const {
        for (auto next = members.begin(); next != members.end();) {
            const int id = next->first;
            const uint64_t before = changes;
            Log::Guarded([&] { visit(*next->second); });
            // Only a change can have taken the member out from under the iterator.
            next = changes == before ? std::next(next) : members.After(id);
        }
    }

    size_t Size() const { return members.size(); }

    Refs<T> Snapshot() const {
        Refs<T> snapshot;
        for (const auto& [id, member] : members) snapshot.emplace_back(member);
        return snapshot;
    }

private:
    SortedList<int, T*> members;
    uint64_t changes = 0;
};

}  // namespace zt
