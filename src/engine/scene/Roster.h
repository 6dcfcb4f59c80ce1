#pragma once

#include <map>

#include "engine/base/Log.h"
#include "engine/scene/Ref.h"

namespace zt {

/// The components that a service looks after, in the order of their creation. They join in `OnEnable` and leave in
/// `OnDisable`.
template <class T>
class Roster {
public:
    void Add(T& member) { members[member.InstanceId()] = &member; }
    void Remove(const T& member) { members.erase(member.InstanceId()); }

    /// `visit` may run game code: the roster can change on the way, and an exception ends only that visit.
    template <class Function>
    void ForEach(Function&& visit) const {
        for (auto next = members.begin(); next != members.end();) {
            const int id = next->first;
            Log::Guarded([&] { visit(*next->second); });
            next = members.upper_bound(id);
        }
    }

    Refs<T> Snapshot() const {
        Refs<T> snapshot;
        for (const auto& [id, member] : members) snapshot.emplace_back(member);
        return snapshot;
    }

private:
    std::map<int, T*> members;
};

}  // namespace zt
