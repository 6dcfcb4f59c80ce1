#include "game/modes/MonoCache.h"

namespace zt {

std::vector<MonoCache*>& MonoCache::allUpdate() {
    static std::vector<MonoCache*> all = [] {
        std::vector<MonoCache*> reserved;
        reserved.reserve(kCapacity);
        return reserved;
    }();
    return all;
}

void MonoCache::OnEnable() {
    if (std::exchange(listed, true)) return;
    place = allUpdate().size();
    allUpdate().push_back(this);
}

void MonoCache::OnDisable() {
    Leave();
}

void MonoCache::OnDestroy() {
    Leave();
}

void MonoCache::Leave() {
    if (!std::exchange(listed, false)) return;
    // The last one takes its place, so leaving costs the same however long the list is.
    std::vector<MonoCache*>& all = allUpdate();
    all[place] = all.back();
    all[place]->place = place;
    all.pop_back();
}

}  // namespace zt
