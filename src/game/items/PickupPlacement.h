#pragma once

#include "engine/scene/Component.h"

namespace zt {

class AILocationSelectorScript;

/// Removes a pickup when the scene starts, by the kind of game or by chance.
class ItemDisapperence : public Component {
public:
    bool disappearIfMultiplayer = false;
    bool disappearIfNotMultiplayer = false;
    /// It stays when a rounded draw from 1 to `maxChance` is at most `minChance`.
    int minChance = 1;
    int maxChance = 1;

    static void Describe(Fields& fields);
    void Start() override;
};

/// Puts a quarter somewhere in the halls.
class QuarterSpawnScript : public Component {
public:
    void Start() override;
};

}  // namespace zt
