#include "Hands.h"

#include <random>

#include "Inspection.h"
#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualPad.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavWorld.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "game/session/Floors.h"

namespace zt::drive {
namespace {

constexpr Key kForwardKey = Key::W;
constexpr Key kBackKey = Key::S;
constexpr Key kInteractKey = Key::E;
constexpr Key kLogKey = Key::F8;
constexpr std::string_view kLogWindow = "Screen Logging Trace/Console";

const Object& Eye() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw Error("there is no camera");
    return camera->object;
}

float LevelDistance(Vec3 a, Vec3 b) {
    return Distance(WithY(a, 0), WithY(b, 0));
}

/// Just above the floor under the eye.
Vec3 Feet() {
    return Eye().Position() - 3.0f * kUp;
}

bool IsDoor(const Object& object) {
    // The jambs of an opening are wall, for all their name; a knock there would throw what the player carries.
    if (object.Name() == "Doorway") return false;
    return Contains(object.tag, "Door") || Contains(object.FullPath(), "Door");
}

bool ShutDoorAhead() {
    const auto hit =
        Physics::Raycast({Eye().Position(), Eye().Forward()}, {.distance = 6, .triggers = Triggers::Ignore});
    return hit && IsDoor(*hit->object);
}

/// Another that walks the mesh takes the reticle before it, as one of a herd round a chicken does.
bool IsCrowdedOut(const Object& target) {
    const auto hit = Physics::Raycast({Eye().Position(), Eye().Forward()});
    return hit && hit->object != &target && hit->object->Get<NavAgent>() &&
           hit->distance < LevelDistance(target.Position(), Eye().Position());
}

/// Something solid that the walker is up against, as a tree that the navigation mesh does not know of; a door is
/// knocked on instead, or is rightly shut.
bool BlockedAhead() {
    constexpr float kTouching = 4;
    const auto hit = Physics::Raycast({Eye().Position(), Eye().Forward()},
                                      {.distance = kTouching, .mask = kAllLayers, .triggers = Triggers::Ignore});
    return hit && !IsDoor(*hit->object);
}

/// In the order that one comes to them, the obstacles that close the way there when no open way leads there, as a hall
/// door does that is locked for everyone. None when the walk is stuck for another reason.
std::vector<std::string> ShutOnTheWay(Vec3 from, Vec3 to) {
    constexpr float kStride = 0.5f;
    std::vector<std::string> shut;
    const NavPath way = Navigation::FindPath(from, to, Obstacles::Ignore);
    if (!way.complete || Navigation::FindPath(from, to).complete) return shut;
    Refs<NavObstacle> obstacles = FindAll<NavObstacle>();
    std::erase_if(obstacles, [](const Ref<NavObstacle>& obstacle) { return !obstacle->IsActiveAndEnabled(); });
    for (size_t leg = 1; leg < way.corners.size(); ++leg) {
        const Vec3 start = way.corners[leg - 1];
        const int strides = std::max(CeilToInt(Distance(start, way.corners[leg]) / kStride), 1);
        for (int stride = 0; stride <= strides; ++stride) {
            const Vec3 point = Lerp(start, way.corners[leg], static_cast<float>(stride) / static_cast<float>(strides));
            std::erase_if(obstacles, [&](const Ref<NavObstacle>& obstacle) {
                const bool isInTheWay = NavMesh::Covers(obstacle->WorldShape(), point);
                if (isInTheWay) shut.push_back(obstacle->object.FullPath());
                return isInTheWay;
            });
        }
    }
    return shut;
}

/// The way to a goal, searched again only where it may have changed: once its next corner is reached, when the goal or
/// an obstacle moves, when the walker strays from the leg that he is on or changes floors, and when he is told to. A
/// way that falls short of the goal is searched on every frame. Searching it on every frame cost as much as all the
/// rest of a walk.
class Route {
public:
    /// The next `From` searches anew, as a walker held up may stand where the old way's straight line clips a wall.
    void Forget() { way.corners.clear(); }

    /// As `Navigation::FindPath` from the feet: once on the way, they are its first corner.
    const NavPath& From(Vec3 feet, Vec3 goal) {
        if (IsStale(feet, goal)) {
            way = Navigation::FindPath(feet, goal);
            onWay = false;
            routedGoal = goal;
            routedHeight = feet.y;
            revision = NavWorld::Revision();
        }
        // Until the walker is on the way, which may start on the mesh some steps off, he heads for its start.
        if (!way.corners.empty() && LevelDistance(feet, way.corners[0]) <= kReached) onWay = true;
        if (!onWay) return way;
        ahead.corners.assign({feet});
        ahead.corners.insert(ahead.corners.end(), way.corners.begin() + 1, way.corners.end());
        ahead.complete = way.complete;
        return ahead;
    }

private:
    /// Further than this beside the leg, the walker has been pushed or has cut the corner.
    static constexpr float kStray = 1;
    /// Nearer than this, the corner counts as reached.
    static constexpr float kReached = 0.6f;
    /// A rise or fall of more than this is a stair or a ride, which leaves the way behind.
    static constexpr float kClimb = 2;
    static constexpr float kShortestLeg = 1e-4f;

    bool IsStale(Vec3 feet, Vec3 goal) const {
        // A way that falls short of the goal ends at the point nearest to it, which moves with the walker.
        if (way.corners.size() < 2 || !way.complete || goal != routedGoal || revision != NavWorld::Revision())
            return true;
        if (std::abs(feet.y - routedHeight) > kClimb) return true;
        const Vec3 from = WithY(way.corners[0], 0);
        const Vec3 to = WithY(way.corners[1], 0);
        const Vec3 level = WithY(feet, 0);
        if (Distance(level, to) <= kReached) return true;
        const Vec3 leg = to - from;
        const float along = Clamp01(glm::dot(level - from, leg) / std::max(glm::dot(leg, leg), kShortestLeg));
        return Distance(level, from + leg * along) > kStray;
    }

    NavPath way;
    NavPath ahead;
    bool onWay = false;
    Vec3 routedGoal{};
    float routedHeight = 0;
    int revision = 0;
};

/// Holds a key down for as long as it lives.
class HeldKey {
public:
    explicit HeldKey(Key key) : key(key) {}
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;
    ~HeldKey() { Set(false); }

    void Set(bool value) {
        if (std::exchange(down, value) != value) Input::Send(Input::KeyEvent{key, value});
    }

private:
    Key key;
    bool down = false;
};

}  // namespace

Hands::Hands(Clockwork& clock) : clock(clock) {}

Hands::~Hands() = default;

void Hands::Press(PadButton button, float seconds) {
    Pad().Press(button);
    clock.Step();
    clock.Wait(seconds);
    Pad().Press(button, false);
    clock.Step();
}

void Hands::Tilt(Vec2 stick, float seconds) {
    Pad().Push(PadAxis::LeftX, stick.x);
    Pad().Push(PadAxis::LeftY, -stick.y);
    clock.Step();
    clock.Wait(seconds);
    Pad().Push(PadAxis::LeftX, 0);
    Pad().Push(PadAxis::LeftY, 0);
    clock.Step();
}

VirtualPad& Hands::Pad() {
    if (!pad) {
        pad = std::make_unique<VirtualPad>();
        // The game sees it plugged in at the next frame.
        clock.Step();
    }
    return *pad;
}

void Hands::Press(Key key, float seconds) {
    Input::Send(Input::KeyEvent{key, true});
    clock.Wait(seconds);
    Input::Send(Input::KeyEvent{key, false});
    clock.Step();
}

void Hands::Type(std::string_view text) {
    Input::Send(Input::TextEvent{std::string(text)});
    clock.Step();
}

void Hands::Look(Vec2 motion) {
    Input::Send(Input::MouseMotionEvent{motion});
    clock.Step();
}

void Hands::ClickAt(Vec2 point) {
    Input::Send(Input::MousePositionEvent{point});
    clock.Step();
    Press(Key::Mouse0);
}

void Hands::Click(const Object& widget) {
    std::optional<Vec2> point = Ui::ScreenCenter(widget);
    if (point && !Ui::Reaches(*point, widget)) throw Error(format("{} is covered", widget.FullPath()));
    if (!point && widget.IsActive() && widget.Get<Collider>() && Camera::Main()) {
        const Vec3 seen = Camera::Main()->WorldToScreenPoint(widget.Position());
        if (seen.z > 0) point = seen;
    }
    if (!point) throw Error(format("{} is hidden", widget.FullPath()));
    ClickAt(*point);
}

float Hands::TurnToward(float yaw) {
    constexpr float kFastestTurn = 30;  // degrees a frame
    const float before = YawOf(Eye().Forward());
    const float wanted = DeltaAngle(before, yaw);
    const float pixels = std::clamp(wanted, -kFastestTurn, kFastestTurn) / degreesPerPixel;
    Look({pixels, 0});
    const float turned = Camera::Main() ? DeltaAngle(before, YawOf(Eye().Forward())) : 0;
    if (std::abs(wanted) > 2 && std::abs(turned) > 0.1f && std::abs(turned / pixels) < 2)
        degreesPerPixel = turned / pixels;
    return std::abs(wanted);
}

void Hands::Aim(Ref<Object> target) {
    // One that walks off meanwhile, as a farm animal does, is followed to where it stops, and aimed at again.
    constexpr int kChases = 3;
    constexpr float kMoved = 1;
    constexpr float kNearest = 1, kFarthest = 3;  // to walk up to
    const Vec3 from = target->Position();
    const float apart = LevelDistance(from, Eye().Position());
    for (int chase = 0;; ++chase) {
        Sight(target);
        if (!target || !target->IsActive()) return;
        const bool walkedOff = Distance(target->Position(), from) > kMoved &&
                               LevelDistance(target->Position(), Eye().Position()) > apart + kMoved;
        if (!walkedOff || chase == kChases) break;
        Walk([&] { return target->Position(); }, std::clamp(apart, kNearest, kFarthest));
    }
    // Where others crowd before it, a player comes at it from one side or the other.
    constexpr float kAside = 4;
    for (const float side : {1.0f, -1.0f}) {
        const Vec3 toward = WithY(target->Position() - Eye().Position(), 0);
        if (!IsCrowdedOut(*target) || glm::length(toward) < kMoved) return;
        const Vec3 beside = target->Position() + glm::normalize(glm::cross(toward, kUp)) * side * kAside;
        Walk([beside] { return beside; }, kNearest);
        Sight(target);
        if (!target || !target->IsActive()) return;
    }
}

void Hands::Sight(const Ref<Object>& target) {
    // What stands before it may leave an edge in sight; where it does not, and it is within reach, a step nearer puts
    // the eye inside what is in the way, and what the eye is inside takes no reticle. Where nothing helps, the view
    // stays on the middle and the game has its say, as a player's click would.
    constexpr int kPatience = 60;
    constexpr float kNearest = 0.05f, kFarthest = 0.3f;  // beyond its edge
    constexpr float kWithinReach = 10;                   // what is further is not stepped up to
    Face(*target);
    if (LookPast(*target)) return;
    const Ref<Collider> collider = target->Get<Collider>();
    const float radius = std::max(collider->GetBounds().Size().x, collider->GetBounds().Size().z) / 2;
    const auto middle = [&] { return target->ToWorld(collider->Center()); };
    if (LevelDistance(middle(), Eye().Position()) - radius > kWithinReach) return;
    {
        HeldKey forward(kForwardKey), back(kBackKey);
        for (int frame = 0; frame < kPatience && !IsSighted(*target); ++frame) {
            const float apart = LevelDistance(middle(), Eye().Position()) - radius;
            if (apart >= kNearest && apart <= kFarthest) break;
            forward.Set(apart > kFarthest);
            back.Set(apart < kNearest);
            TurnToward(YawOf(middle() - Eye().Position()));
        }
    }
    clock.Step();
    // Close by, one that touches the eye from the side may still be in the way: a shuffle aside, or back, leaves it.
    constexpr std::array kShuffles{Key::D, Key::A, kBackKey, Key::A, Key::D};
    constexpr float kShuffleSeconds = 0.15f;
    for (const Key shuffle : kShuffles) {
        if (LookPast(*target)) return;
        Press(shuffle, kShuffleSeconds);
        Face(*target);
    }
}

bool Hands::IsSighted(const Object& target) {
    const auto hit = Physics::Raycast({Eye().Position(), Eye().Forward()});
    return hit && hit->object == &target;
}

void Hands::Face(const Object& target) {
    constexpr int kPatience = 60;
    constexpr float kClosest = 0.2f;  // degrees
    const Ref<Collider> collider = target.Get<Collider>();
    const auto middle = [&] { return collider ? target.ToWorld(collider->Center()) : target.Position(); };
    const auto halfWidth = [&] {
        if (!collider) return 0.0f;
        const Vec3 size = collider->GetBounds().Size();
        return std::min(size.x, size.z) / 2;
    };
    const auto apart = [&] { return LevelDistance(middle(), Eye().Position()); };
    // The view turns a frame behind what it follows, so one that walks past near by is never met exactly: the
    // middle half of its width will do.
    const auto tolerance = [&] { return std::max(kClosest, glm::degrees(std::atan2(halfWidth(), apart())) / 4); };
    // One that has walked into the player, as NULL does where he may not kill, stands round the eye, which sees it
    // whichever way it looks; the way to its middle swings about as it shoves, and is no way to turn.
    const auto around = [&] { return apart() < halfWidth(); };
    for (int frame = 0; frame < kPatience; ++frame) {
        if (around() || TurnToward(YawOf(middle() - Eye().Position())) < tolerance()) return;
    }
    throw Error(format("the view does not turn to {}", target.FullPath()));
}

bool Hands::LookPast(const Object& target) {
    constexpr std::array kShares{0.25f, -0.25f, 0.5f, -0.5f, 0.75f, -0.75f};
    constexpr int kSettleFrames = 3;
    const Ref<Collider> collider = target.Get<Collider>();
    if (!collider || IsSighted(target)) return true;
    const Vec3 middle = target.ToWorld(collider->Center());
    const Vec3 size = collider->GetBounds().Size();
    const float halfAngle =
        glm::degrees(std::atan2(std::min(size.x, size.z) / 2, LevelDistance(middle, Eye().Position())));
    for (const float share : kShares) {
        for (int frame = 0; frame < kSettleFrames; ++frame) {
            TurnToward(YawOf(middle - Eye().Position()) + share * halfAngle);
        }
        if (IsSighted(target)) return true;
    }
    Face(target);
    return false;
}

void Hands::Walk(const std::function<Vec3()>& goal, float slack) {
    constexpr int kStuckFrames = 20 * 60;
    constexpr int kLongestWalk = 600 * 60;
    constexpr int kKnockFrames = 12;
    constexpr float kCornerReach = 0.6f;
    constexpr float kLastStretch = 7;
    constexpr float kCarriedOff = 25;
    constexpr int kSidestepFrames = 3 * 60, kTriesASide = 3;
    constexpr float kSidestepSeconds = 0.3f;
    constexpr int kRethinkFrames = 30;
    // A goal this much higher or lower is on another storey, and one who stands over or under it has not come to it.
    // A marker may lie some way under its own floor.
    constexpr float kOtherStorey = 0.75f * kStoreyHeight;
    const Ref<Object> scene = Scenes::ActiveHolder();
    HeldKey forward(kForwardKey);
    Route route;
    Vec3 lastProgress = Feet();
    int stalled = 0;
    for (int frame = 0; scene && !Application::IsQuitting(); ++frame) {
        const Vec3 feet = Feet();
        if (Distance(feet, lastProgress) > kCarriedOff) break;
        if (Distance(feet, lastProgress) > 2) {
            lastProgress = feet;
            stalled = 0;
        }
        if (++stalled > kStuckFrames || frame > kLongestWalk) {
            const std::vector<std::string> shut = ShutOnTheWay(feet, goal());
            const std::string why =
                shut.empty() ? "" : ", since no open way leads on: it is shut at " + Join(shut, ", ");
            throw Error("stuck at " + Codec<Vec3>::Print(feet) + why);
        }

        if (stalled % kRethinkFrames == 0) route.Forget();
        const NavPath& path = route.From(feet, goal());
        const auto corner =
            std::ranges::find_if(path.corners, [&](Vec3 at) { return LevelDistance(at, feet) > kCornerReach; });
        const bool offMesh = !path.complete && LevelDistance(feet, goal()) < kLastStretch;
        const bool inSight = path.corners.size() <= 2 || offMesh;
        if (inSight && LevelDistance(feet, goal()) <= slack && std::abs(goal().y - feet.y) < kOtherStorey) break;
        // Past the end of the mesh, as into an exit or up to a wall, it goes straight on.
        const float offCourse = TurnToward(
            YawOf((corner == path.corners.end() || offMesh || (inSight && path.complete) ? goal() : *corner) - feet));
        if (!scene || !Camera::Main()) break;
        forward.Set(offCourse < 25);
        if (frame % kKnockFrames == 0 && ShutDoorAhead()) Press(kInteractKey);
        // Round what the mesh was baked without, which holds up a walk on a way that it calls open: to one side and,
        // after a few tries, to the other.
        if (stalled % kSidestepFrames == 0 && path.complete && BlockedAhead()) {
            Press(stalled / kSidestepFrames / kTriesASide % 2 == 0 ? Key::D : Key::A, kSidestepSeconds);
        }
    }
    forward.Set(false);
    clock.Step();
}

void Hands::Fumble(float seconds, uint32_t seed) {
    std::mt19937 dice(seed);  // not the game's own generator, which would change the run
    const auto below = [&](size_t count) { return dice() % count; };
    const auto fraction = [&] { return static_cast<float>(below(1000)) / 1000; };
    const auto anyKey = [&] {
        const Key key = Key::None + static_cast<int>(1 + below(kKeyNames.size() - 1));
        return key == kLogKey ? Key::Escape : key;
    };
    constexpr std::array kUsual{Key::W, Key::W,         Key::W,      Key::A,     Key::D,
                                Key::E, Key::LeftShift, Key::Mouse1, Key::Return};
    const double end = Time::UnscaledNow() + seconds;
    while (Time::UnscaledNow() < end && clock.failures.empty()) {
        // Quitting through the menus is fair play; the rest of the time goes to a new launch.
        if (Application::IsQuitting()) {
            if (!clock.relaunch) break;
            clock.relaunch();
            continue;
        }
        // The log window's command line rightly answers nonsense with an error.
        if (const Ref<Object> log = LookUp(kLogWindow); log && log->IsActive()) Press(kLogKey);
        const std::vector<std::string> texts = Ui::VisibleTexts();
        const Refs<Object> labels = texts.empty() ? Refs<Object>() : Ui::ShowingText(texts[below(texts.size())]);
        switch (below(8)) {
            case 0: Press(anyKey()); break;
            case 1: Look(Vec2{fraction() - 0.5f, fraction() - 0.5f} * 2000.0f); break;
            case 2: ClickAt(Vec2{fraction(), fraction()} * Display::Size()); break;
            case 3: Type(std::to_string(below(100))); break;
            case 4: ClickAt(labels.empty() ? Vec2(0) : Ui::ScreenCenter(*labels.front()).value_or(Vec2(0))); break;
            default: Press(kUsual[below(kUsual.size())], fraction()); break;
        }
    }
}

}  // namespace zt::drive
