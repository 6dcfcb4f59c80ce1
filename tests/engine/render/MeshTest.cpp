#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace zt {
namespace {

bool SameBits(const Mesh::Vertex& a, const Mesh::Vertex& b) {
    return std::memcmp(&a, &b, sizeof(Mesh::Vertex)) == 0;
}

TEST(MeshTest, SharedCornersDrawTheSameTrianglesWithEachFaceCornerOnce) {
    // Each face's corners are shared at least, four a side of a box and three for the pointed faces at the axis of a
    // round solid, and the flat caps of a cylinder, whose faces differ only in their texture, share more. A model with
    // pictures has a part for each.
    const struct {
        std::string_view mesh;
        size_t mostCorners;
    } cases[] = {{"quad", 4},     {"box", 24},        {"cylinder", 100}, {"cone", 70},
                 {"sphere", 220}, {"avatar_body", 0}, {"bus", 0}};
    for (const auto& [name, mostCorners] : cases) {
        SCOPED_TRACE(name);
        const std::shared_ptr<Mesh> mesh = Mesh::Load(name);
        const Mesh::Shared shared = mesh->Share();
        ASSERT_EQ(shared.indices.size(), mesh->vertices.size());
        for (size_t at = 0; at < mesh->vertices.size(); ++at) {
            ASSERT_LT(shared.indices[at], shared.corners.size());
            EXPECT_TRUE(SameBits(mesh->vertices[shared.corners[shared.indices[at]]], mesh->vertices[at]))
                << "at " << at;
        }
        if (mostCorners > 0) EXPECT_LE(shared.corners.size(), mostCorners);
        EXPECT_LT(shared.corners.size(), mesh->vertices.size());
        // Each part draws from a run of corners of its own, after the part before's.
        uint32_t next = 0;
        for (const Mesh::Part& part : mesh->parts) {
            const auto first = shared.indices.begin() + part.first;
            const auto [least, most] = std::minmax_element(first, first + part.count);
            EXPECT_EQ(*least, next);
            next = *most + 1;
        }
        EXPECT_EQ(next, shared.corners.size());
    }
}

TEST(MeshTest, FacesThatAModelsBoxesOrThoseBesideItHideAreLeftOut) {
    // A trouser leg's top lies in the belt, and its foot in the shoe; a lock of hair that reaches past the head keeps
    // its inner face, which is only partly inside, and the back of the hair loses its top, which lies within the cap
    // up to the cap's sides.
    const auto upright = [](const Mesh::Vertex& vertex) { return std::abs(vertex.normal.y) > 0.99f; };
    EXPECT_FALSE(std::ranges::any_of(Mesh::Load("avatar_legs")->vertices, upright));
    EXPECT_EQ(Mesh::Load("avatar_legs")->vertices.size(), 2 * 4 * 6);
    EXPECT_EQ(Mesh::Load("avatar_hair")->vertices.size(), 5 * 6 * 6 - 6);
}

TEST(MeshTest, FacesPressedAgainstABoxAreLeftOutAndItsOwnFacesAreKept) {
    // The trays and the cup stand on the table's top, 2.5 high, and the legs hold up its underside, 2.2 high. Only the
    // top's own faces lie in those planes, looking out of it.
    const std::shared_ptr<Mesh> table = Mesh::Load("lunch_table");
    const auto facing = [&](float height, float up) {
        return std::ranges::count_if(table->vertices, [&](const Mesh::Vertex& vertex) {
            return std::abs(vertex.position.y - height) < 1e-4f && vertex.normal.y * up > 0.99f;
        });
    };
    EXPECT_EQ(facing(2.5f, -1), 0);
    EXPECT_EQ(facing(2.5f, 1), 6);
    EXPECT_EQ(facing(2.2f, 1), 0);
    EXPECT_EQ(facing(2.2f, -1), 6);
    // The trays keep their tops, and the cup its sides and lid.
    EXPECT_EQ(facing(2.62f, 1), 2 * 6);
    EXPECT_EQ(table->vertices.size(), (148 - 2 * 2 - 10 - 2 * 2) * 3);
}

TEST(MeshTest, OnlyAModelWithSpheresHasCoarserStandInsOfFewerTrianglesEach) {
    const std::shared_ptr<Mesh> body = Mesh::Load("avatar_body");
    EXPECT_FLOAT_EQ(body->largestSphere, 0.5f);
    int standIns = 0;
    for (const Mesh* finer = body.get(); finer->coarse; finer = finer->coarse.get(), ++standIns) {
        EXPECT_LT(finer->coarse->vertices.size(), finer->vertices.size());
        EXPECT_EQ(finer->coarse->bounds.min, body->bounds.min);
        EXPECT_EQ(finer->coarse->bounds.max, body->bounds.max);
        if (finer->coarse->coarse) EXPECT_LT(finer->coarse->coarsePixels, finer->coarsePixels);
    }
    EXPECT_EQ(standIns, 2);
    EXPECT_FALSE(Mesh::Load("avatar_torso")->coarse);
    EXPECT_FALSE(Mesh::Load("sphere")->coarse);
}

}  // namespace
}  // namespace zt
