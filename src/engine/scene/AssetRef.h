#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Error.h"

namespace zt {

/// A shared piece of content, or none. `T` has `static std::shared_ptr<T> Load(std::string_view name)`, which throws
/// for an unknown name, and `const std::string& Name() const`.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    AssetRef(std::shared_ptr<T> asset) : asset(std::move(asset)) {}
    explicit AssetRef(std::string_view name) : asset(T::Load(name)) {}

    explicit operator bool() const { return asset != nullptr; }
    T& operator*() const {
        if (!asset) throw Error("An asset that was never set was used.");
        return *asset;
    }
    T* operator->() const { return &**this; }
    T* Pointer() const { return asset.get(); }
    /// Empty for none.
    std::string Name() const { return asset ? asset->Name() : std::string(); }
    bool operator==(const AssetRef&) const = default;

private:
    std::shared_ptr<T> asset;
};

}  // namespace zt
