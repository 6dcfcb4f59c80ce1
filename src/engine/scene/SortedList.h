#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace zt {

/// Values by key in the order of their keys, in one block: a step walks each of its lists from end to end, which a
/// tree of nodes makes slow, while most members join at the end and few leave.
template <class Key, class Value>
class SortedList {
public:
    using Entry = std::pair<Key, Value>;
    using Iterator = typename std::vector<Entry>::const_iterator;

    /// Adds it, or replaces the value of the key.
    void Set(const Key& key, Value value) {
        const auto place = std::ranges::lower_bound(entries, key, {}, &Entry::first);
        if (place != entries.end() && place->first == key) {
            place->second = std::move(value);
        } else {
            entries.emplace(place, key, std::move(value));
        }
    }
    /// Whether it was there.
    bool Erase(const Key& key) {
        const auto place = std::ranges::lower_bound(entries, key, {}, &Entry::first);
        if (place == entries.end() || place->first != key) return false;
        entries.erase(place);
        return true;
    }
    /// The first whose key comes after this one.
    Iterator After(const Key& key) const { return std::ranges::upper_bound(entries, key, {}, &Entry::first); }

    Iterator begin() const { return entries.begin(); }
    Iterator end() const { return entries.end(); }
    bool empty() const { return entries.empty(); }
    size_t size() const { return entries.size(); }

private:
    std::vector<Entry> entries;
};

}  // namespace zt
