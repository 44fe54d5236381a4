#pragma once

#include "platform/scene/Geometry.h"

#include <cstdint>
#include <vector>

namespace ZuStage {

/// Triangles in space with what lighting needs, which the flat meshes that we draw do without.
struct SurfaceMesh {
    std::vector<Platform::Vector3> vertices;
    std::vector<Platform::Vector3> normals;  // one to a vertex, like the next two
    std::vector<Platform::Vector2> uv;
    std::vector<Platform::Vector4> tangents;  // w is 1, or -1 where the texture is mirrored
    std::vector<std::uint32_t> triangles;     // three indices each
};

namespace MeshExtension {

/// Replaces the tangents, by Lengyel's method. Throws ArgumentException if the lists do not fit together.
void calculateMeshTangents(SurfaceMesh& mesh);

}  // namespace MeshExtension
}  // namespace ZuStage
