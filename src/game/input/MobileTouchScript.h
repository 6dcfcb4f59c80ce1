#pragma once

/// The degrees dragged on the on-screen look pad in this frame.
namespace zt::MobileTouchScript {

inline float xRotation = 0;
inline float yRotation = 0;

}  // namespace zt::MobileTouchScript
