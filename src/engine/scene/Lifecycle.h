#pragma once

#include <functional>
#include <map>

#include "engine/scene/Component.h"

namespace zt {

/// The rules by which objects and components are born, woken, stepped and destroyed. For the engine only: the game
/// uses World.h.
class Lifecycle {
public:
    struct Construction {
        Object* object = nullptr;
        const ComponentType* type = nullptr;
    };

    /// A holder is the hidden, at first inactive, object that owns the top objects of a scene and bears its name.
    static Object& CreateHolder(std::string name);
    static Object& HolderOf(Object& object);
    static Refs<Object> Holders();

    /// The object counts as inactive, and nothing on it runs, until `RefreshActivity`.
    static Object& CreateDormant(Object& parent, std::string name, bool activeSelf);
    /// The component runs no callback until `Refresh`.
    static Component& Attach(Object& object, const ComponentType& type);
    static const Construction& UnderConstruction();

    /// Runs the callbacks that a change of active or enabled flags calls for.
    static void RefreshActivity(Object& object);
    static void Refresh(Component& component);

    static void Rename(Object& object, std::string name);
    /// By instance id.
    static const std::map<int, Object*>& Named(std::string_view name);
    static void Move(Object& object, Object& parent);

    static void DestroyNow(Entity& entity);
    /// At the end of the first frame that reaches the scaled time `when`.
    static void DestroyAt(Entity& entity, double when);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    /// Carries out deferred destruction and frees memory, so no callback may be running.
    static void EndFrame();
    /// Destroys every object, kept ones and templates too.
    static void Clear();

private:
    static void SpreadActivity(Object& object, Refs<Component>& affected);
    static void MarkDying(Object& object);
    static void Finish(Component& component);
    static void Bury(Object& object);
    static void RunStep(int step, void (Component::*callback)());
};

}  // namespace zt
