#pragma once

#include <epoxy/gl.h>

/// Makes the whole mipmapped storage of textures on a thread of its own, in a context that shares the display's
/// textures. The software driver clears new storage as it makes it, a millisecond or more for a figure's frame, which
/// the frame that first shows the figure would otherwise wait for. Call from the thread that draws.
namespace zt::StorageMaker {

/// Asks for a texture of that size with storage for all its levels. False where no thread can make it, and the
/// caller makes its storage itself.
bool Order(int width, int height);
/// One of that size that is made and not yet taken, now the caller's, bound to nothing; or 0.
GLuint Take(int width, int height);
/// Whether one of that size is still to be made.
bool IsMaking(int width, int height);

}  // namespace zt::StorageMaker
