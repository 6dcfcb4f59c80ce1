#include "engine/render/StorageMaker.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>

#include "engine/base/Workers.h"
#include "engine/render/Display.h"
#include "engine/render/Gl.h"

namespace zt::StorageMaker {
namespace {

/// Of what is made and not taken, the oldest goes beyond this: a few of the largest figures' frames.
constexpr size_t kMadeBudget = size_t{24} << 20;

struct Texture {
    int width = 0;
    int height = 0;
    GLuint name = 0;

    size_t Bytes() const { return Gl::StorageBytes(width, height); }
};

struct Shop {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Texture> orders;  ///< The first is being made.
    std::deque<Texture> made;
    size_t madeBytes = 0;
    bool running = false;
};

/// Never destroyed, since its thread may wait on it to the end of the process.
Shop& TheShop() {
    static Shop& shop = *new Shop;
    return shop;
}

/// The thread's own work, until the display closes, when it deletes what nobody took.
void Make(std::stop_token stop) {
    Workers::InBackground();
    Shop& shop = TheShop();
    std::unique_lock lock(shop.mutex);
    while (shop.wake.wait(lock, stop, [&] { return !shop.orders.empty(); }) && !stop.stop_requested()) {
        Texture order = shop.orders.front();
        lock.unlock();
        glGenTextures(1, &order.name);
        glBindTexture(GL_TEXTURE_2D, order.name);
        glTexStorage2D(GL_TEXTURE_2D, Gl::LevelCount(order.width, order.height), GL_RGBA8, order.width, order.height);
        glBindTexture(GL_TEXTURE_2D, 0);
        // Whole before the drawing context may bind it.
        glFinish();
        lock.lock();
        shop.orders.pop_front();
        shop.made.push_back(order);
        shop.madeBytes += order.Bytes();
        while (shop.madeBytes > kMadeBudget) {
            glDeleteTextures(1, &shop.made.front().name);
            shop.madeBytes -= shop.made.front().Bytes();
            shop.made.pop_front();
        }
    }
    for (const Texture& left : shop.made) glDeleteTextures(1, &left.name);
    shop.made.clear();
    shop.madeBytes = 0;
    shop.orders.clear();
    shop.running = false;
}

}  // namespace

bool Order(int width, int height) {
    Shop& shop = TheShop();
    const std::scoped_lock lock(shop.mutex);
    if (!shop.running && !Display::RunBeside(Make)) return false;
    shop.running = true;
    shop.orders.push_back({width, height});
    shop.wake.notify_one();
    return true;
}

GLuint Take(int width, int height) {
    Shop& shop = TheShop();
    const std::scoped_lock lock(shop.mutex);
    const auto found = std::ranges::find_if(
        shop.made, [&](const Texture& made) { return made.width == width && made.height == height; });
    if (found == shop.made.end()) return 0;
    const GLuint name = found->name;
    shop.madeBytes -= found->Bytes();
    shop.made.erase(found);
    return name;
}

bool IsMaking(int width, int height) {
    Shop& shop = TheShop();
    const std::scoped_lock lock(shop.mutex);
    return std::ranges::any_of(shop.orders,
                               [&](const Texture& order) { return order.width == width && order.height == height; });
}

}  // namespace zt::StorageMaker
