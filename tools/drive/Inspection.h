#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Area.h"

/// Reading and writing the game's state by name. Faults throw `Error`.
namespace zt::drive {

/// "/Top/Child", or "Name/Child" from the first object of that name; an active one goes before one that is not.
/// "Name/*?Class.field==VALUE&..." is the nearest active child that meets every condition.
Ref<Object> LookUp(std::string_view path);
Object& Require(std::string_view path);

/// `member` is "Class.field".
std::string GetField(const Object& object, std::string_view member);
void SetField(Object& object, std::string_view member, std::string_view value);

/// A whole number, a number with a point or a text is stored as just that; "true" and "false" are texts.
void SetPreference(std::string_view key, std::string_view value);
std::string GetPreference(std::string_view key);

/// `relation` is one of == != < <= > >= contains. Numbers are compared as numbers, and 1 and 0 equal true and false.
bool Compare(std::string_view actual, std::string_view relation, std::string_view expected);

std::string DescribeTree(const Object& object, int levels);

/// The pixels that a widget covers: one at that path, or else the topmost that shows that text. None when it is hidden.
std::optional<Box> ScreenBox(std::string_view pathOrText);

}  // namespace zt::drive
