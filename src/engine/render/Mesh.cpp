#include "engine/render/Mesh.h"

#include <cstring>
#include <map>
#include <numbers>
#include <span>

#include "engine/base/Content.h"
#include "engine/render/Camera.h"
#include "engine/scene/Attributes.h"

namespace zt {
namespace {

constexpr int kSides = 10;
constexpr int kRings = 6;
/// How finely a sphere is made.
struct Detail {
    int sides = kSides;
    int rings = kRings;
    /// The span in pixels below which it stands in for the finer one before it.
    float mostPixels = kInfinity;
};
/// The coarser stand-ins, in order. Where a sphere's sides or rings are each a tenth or an eighth of a turn, its
/// outline departs from a true one by 4.9% or 7.6% of its radius, and so from the full sphere by less than a pixel
/// while it spans fewer than 40 or 26 pixels.
constexpr std::array kCoarser{Detail{10, 5, 40}, Detail{8, 4, 26}};
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kOutlineWidth = 0.06f;
/// Nearer than this, two corners are one: far less than a pixel at any distance.
constexpr float kSamePoint = 1e-5f;

/// A unit solid with a place in a model.
struct Solid {
    Vec3 at{0};
    Vec3 size{1};
    Quat rotation = kNoRotation;
    Vec3 mirror{1};
    Color color;
    bool outlined = false;
    /// Only a sphere's.
    Detail detail;
};

/// How far a point may lie from a box's face and still count as on it.
constexpr float kClear = 1e-3f;

/// A point in a box's own frame, where the box spans its size about the origin.
Vec3 InBox(const Solid& box, Vec3 point) {
    return glm::conjugate(box.rotation) * (box.mirror * point - box.at);
}

/// Whether a point lies within `margin` of a box's faces, inside it for a negative margin.
bool Within(const Solid& box, Vec3 point, float margin) {
    return glm::all(glm::lessThanEqual(glm::abs(InBox(box, point)), box.size / 2.0f + margin));
}

/// Whether a point lies inside a box, clear of its faces, where no eye outside it can see.
bool Inside(const Solid& box, Vec3 point) {
    return Within(box, point, -kClear);
}

/// Whether a face lies on a box's faces or within it and looks into it, as the bottom of a tray on a table does: only
/// an eye inside the box could see it.
bool LooksInto(const Solid& box, std::span<const Vec3> corners, Vec3 facing) {
    if (!std::ranges::all_of(corners, [&](Vec3 corner) { return Within(box, corner, kClear); })) return false;
    Vec3 middle = kZero;
    for (const Vec3 corner : corners) middle += corner / static_cast<float>(corners.size());
    return Inside(box, middle + facing * (2 * kClear));
}

class SolidBuilder {
public:
    /// A face wholly inside one of `covers`, boxes that are always drawn with it, is left out.
    SolidBuilder(std::vector<Mesh::Vertex>& vertices, const Solid& solid, std::span<const Solid> covers = {})
        : vertices(vertices), solid(solid), covers(covers) {}

    /// False for an unknown shape.
    bool Build(std::string_view shape) {
        if (shape == "quad") {
            Side(kNoRotation, 0);
        } else if (shape == "box") {
            for (const Vec3 angles : {Vec3{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {-90, 0, 0}}) {
                Side(FromEuler(angles), -0.5f);
            }
        } else if (shape == "cylinder" || shape == "cone") {
            const float top = shape == "cone" ? 0 : 0.5f;
            Band({0, -0.5f}, {0.5f, -0.5f}, false, true);
            Band({0.5f, -0.5f}, {top, 0.5f}, true, top > 0);
            if (top > 0) Band({top, 0.5f}, {0, 0.5f}, true, false);
        } else if (shape == "sphere") {
            const int rings = solid.detail.rings;
            for (int ring = 0; ring < rings; ++ring)
                Band(Meridian(ring, rings), Meridian(ring + 1, rings), false, false, solid.detail.sides);
        } else {
            return false;
        }
        return true;
    }

private:
    static Vec2 Meridian(int ring, int rings) {
        const float angle = kTurn / 2 * static_cast<float>(ring) / static_cast<float>(rings);
        return Vec2(std::sin(angle), -std::cos(angle)) * 0.5f;
    }

    void Side(const Quat& turn, float z) {
        Face({turn * Vec3(-0.5f, -0.5f, z), turn * Vec3(0.5f, -0.5f, z), turn * Vec3(0.5f, 0.5f, z),
              turn * Vec3(-0.5f, 0.5f, z)},
             {0, 0, 1, 1}, {true, true, true, true});
    }

    /// The faces swept round y by the line between two (radius, height) points.
    void Band(Vec2 from, Vec2 to, bool outlineFrom, bool outlineTo, int sides = kSides) {
        const auto at = [](Vec2 profile, float u) {
            return Vec3(-std::sin(u * kTurn) * profile.x, profile.y, std::cos(u * kTurn) * profile.x);
        };
        for (int side = 0; side < sides; ++side) {
            const float left = static_cast<float>(side) / static_cast<float>(sides),
                        right = static_cast<float>(side + 1) / static_cast<float>(sides);
            Face({at(from, left), at(from, right), at(to, right), at(to, left)},
                 {left, from.y + 0.5f, right, to.y + 0.5f}, {outlineFrom, outlineTo, false, false});
        }
    }

    /// Corners: bottom left, bottom right, top right, top left, from outside. Outlines: bottom, top, left, right.
    void Face(std::array<Vec3, 4> corners, Vec4 uv, glm::bvec4 outlines) {
        for (Vec3& corner : corners) corner = solid.mirror * (solid.at + solid.rotation * (solid.size * corner));
        const bool flipped = solid.mirror.x * solid.mirror.y * solid.mirror.z < 0;
        const Vec3 normal = Normalized(glm::cross(corners[3] - corners[1], corners[2] - corners[0]));
        const auto hides = [&](const Solid& cover) {
            return std::ranges::all_of(corners, [&](Vec3 corner) { return Inside(cover, corner); }) ||
                   LooksInto(cover, corners, flipped ? -normal : normal);
        };
        if (std::ranges::any_of(covers, hides)) return;
        const float width = Distance(corners[0], corners[1]);
        const float height = Distance(corners[0] + corners[1], corners[2] + corners[3]) / 2;
        // A thin part, such as a chair's leg, keeps some of its colour.
        const float line =
            std::clamp(std::min(width > 0 && outlines.z ? width : height, height) / 5, 1e-4f, kOutlineWidth);
        // A face that meets the axis of a round solid is a triangle, and the software driver would still shade the
        // corners of its empty half, which are a sixth of a sphere's.
        const auto meet = [](Vec3 a, Vec3 b) { return Distance(a, b) < kSamePoint; };
        const bool pointedBelow = meet(corners[0], corners[1]), pointedAbove = meet(corners[2], corners[3]);
        const auto triangles = flipped ? std::array{0, 2, 1, 0, 3, 2} : std::array{0, 1, 2, 0, 2, 3};
        for (size_t at = pointedBelow ? 3 : 0; at < (pointedAbove ? 3 : triangles.size()); ++at) {
            const int index = triangles.at(at);
            const Vec2 place{index == 1 || index == 2, index >= 2};
            const Vec4 edges =
                Vec4(place.y * height, (1 - place.y) * height, place.x * width, (1 - place.x) * width) / line;
            vertices.push_back({corners[index], flipped ? -normal : normal, glm::mix(Vec2(uv), Vec2(uv.z, uv.w), place),
                                solid.color,
                                glm::mix(Vec4(Mesh::kNoEdge), edges, solid.outlined ? outlines : glm::bvec4(false))});
        }
    }

    std::vector<Mesh::Vertex>& vertices;
    Solid solid;
    std::span<const Solid> covers;
};

std::vector<Vec3> MirrorsOf(const XmlElement& part) {
    std::vector<Vec3> mirrors{Vec3(1)};
    for (const char axis : part.ValueOr("mirror", "")) {
        if (axis < 'x' || axis > 'z') part.where.Fail("a mirror is made of x, y and z");
        for (Vec3 mirror : std::vector(mirrors)) {
            mirror[axis - 'x'] *= -1;
            mirrors.push_back(mirror);
        }
    }
    return mirrors;
}

Solid SolidOf(const XmlElement& part) {
    part.Allow({"at", "size", "rotation", "color", "picture", "mirror", "outline"});
    const bool flat = part.name == "Quad";
    return {.at = AttributeOr(part, "at", kZero),
            .size = flat ? Vec3(AttributeOr(part, "size", Vec2(1)), 1) : AttributeOr(part, "size", Vec3(1)),
            .rotation = FromEuler(AttributeOr(part, "rotation", kZero)),
            .color = AttributeOr(part, "color", kWhite),
            .outlined = AttributeOr(part, "outline", !flat)};
}

/// The plain boxes of a model, each of its mirrored copies, which hide what lies inside them.
void AddCovers(const XmlElement& model, std::vector<Solid>& covers) {
    for (const XmlElement& part : model.children) {
        if (ToLower(part.name) != "box" || part.Find("picture")) continue;
        Solid box = SolidOf(part);
        for (const Vec3 mirror : MirrorsOf(part)) {
            box.mirror = mirror;
            covers.push_back(box);
        }
    }
}

void AddPart(const XmlElement& part, std::vector<Mesh::Vertex>& vertices, Detail detail,
             std::span<const Solid> covers) {
    Solid solid = SolidOf(part);
    solid.detail = detail;
    for (const Vec3 mirror : MirrorsOf(part)) {
        solid.mirror = mirror;
        if (!SolidBuilder(vertices, solid, covers).Build(ToLower(part.name))) part.where.Fail("there is no such shape");
    }
}

/// With its spheres in that detail. The faces that its own boxes hide are left out, and so are
/// those that the boxes of the models `beside` it hide, which are always drawn in the same place.
void ReadModel(Mesh& mesh, Detail detail) {
    const XmlElement model = XmlElement::Load(format("models/{}.xml", mesh.name));
    model.Allow({"beside"});
    std::vector<Solid> covers;
    AddCovers(model, covers);
    for (const std::string& other : Split(model.ValueOr("beside", ""), '|')) {
        if (!Trim(other).empty())
            model.where.Blame([&] { AddCovers(XmlElement::Load(format("models/{}.xml", Trim(other))), covers); });
    }
    std::map<std::string, std::vector<Mesh::Vertex>> byPicture;
    for (const XmlElement& part : model.children) {
        const std::string picture = part.ValueOr("picture", "");
        if (!picture.empty()) part.where.Blame([&] { Picture::Load(picture); });
        AddPart(part, byPicture[picture], detail, covers);
        if (ToLower(part.name) == "sphere") {
            const Vec3 size = AttributeOr(part, "size", Vec3(1));
            mesh.largestSphere = std::max({mesh.largestSphere, size.x, size.y, size.z});
        }
    }
    for (const auto& [picture, vertices] : byPicture) {
        mesh.parts.push_back({picture.empty() ? PictureRef() : PictureRef(picture),
                              static_cast<int>(mesh.vertices.size()), static_cast<int>(vertices.size())});
        mesh.vertices.insert(mesh.vertices.end(), vertices.begin(), vertices.end());
    }
    mesh.outlined = true;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    if (SolidBuilder(mesh->vertices, {}).Build(name)) {
        mesh->parts.push_back({nullptr, 0, static_cast<int>(mesh->vertices.size())});
    } else {
        ReadModel(*mesh, {});
        Mesh* finer = mesh.get();
        for (const Detail& detail : kCoarser) {
            if (mesh->largestSphere == 0) break;
            finer->coarse = std::make_shared<Mesh>();
            finer->coarsePixels = detail.mostPixels;
            finer = finer->coarse.get();
            finer->name = name;
            ReadModel(*finer, detail);
        }
    }
    for (const Vertex& vertex : mesh->vertices) mesh->bounds.Add(vertex.position);
    for (Mesh* coarse = mesh->coarse.get(); coarse; coarse = coarse->coarse.get()) coarse->bounds = mesh->bounds;
    return loaded[mesh->name] = mesh;
}

const Mesh& Mesh::Seen(const Camera& camera, const Mat4& pose) const {
    if (!coarse) return *this;
    // Measured where it comes nearest, so that none of its spheres spans more.
    const DrawBounds world = bounds.Transformed(pose);
    const Vec3 nearest = glm::clamp(camera.Position(), world.min, world.max);
    const Vec3 at = camera.WorldToScreenPoint(nearest);
    if (at.z <= 0) return *this;
    const float scale = std::max({Length(Vec3(pose[0])), Length(Vec3(pose[1])), Length(Vec3(pose[2]))});
    const Vec3 across = camera.WorldToScreenPoint(nearest + camera.object.Up() * (largestSphere * scale));
    const float span = glm::distance(Vec2(at), Vec2(across));
    const Mesh* seen = this;
    while (seen->coarse && span < seen->coarsePixels) seen = seen->coarse.get();
    return *seen;
}

const Mesh& Mesh::Quad() {
    static const std::shared_ptr<Mesh> quad = Load("quad");
    return *quad;
}

Mesh::Shared Mesh::Share() const {
    // Equal means equal in every bit: a corner shared by two faces that meet at an edge differs in its normal or its
    // distances to the outline, and so stays two. A face's vertices come together, so a corner is looked for only
    // among the last few, which spares a map as large as the mesh.
    static_assert(sizeof(Vertex) == 16 * sizeof(float), "a vertex is compared as its bytes");
    constexpr size_t kLookBack = 6;
    Shared shared;
    shared.indices.resize(vertices.size());
    for (const Part& part : parts) {
        const size_t firstCorner = shared.corners.size();
        const auto first = static_cast<size_t>(part.first), end = first + static_cast<size_t>(part.count);
        for (size_t at = first; at < end; ++at) {
            const size_t from =
                std::max(firstCorner, shared.corners.size() - std::min(shared.corners.size(), kLookBack));
            size_t corner = shared.corners.size();
            for (size_t earlier = from; earlier < shared.corners.size(); ++earlier) {
                if (std::memcmp(&vertices[shared.corners[earlier]], &vertices[at], sizeof(Vertex)) == 0)
                    corner = earlier;
            }
            if (corner == shared.corners.size()) shared.corners.push_back(static_cast<uint32_t>(at));
            shared.indices[at] = static_cast<uint32_t>(corner);
        }
    }
    return shared;
}

}  // namespace zt
