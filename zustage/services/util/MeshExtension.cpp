/*
 * Computes a tangent for each vertex from the way the texture lies on the triangles around it. A
 * first pass adds up, for each corner, the directions in which u and v grow; a second makes the u
 * direction perpendicular to the normal and notes in w whether the texture is mirrored.
 */
#include "zustage/services/util/MeshExtension.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace ZuStage::MeshExtension {

using namespace Platform;

namespace {

constexpr float negligibleLength = 1e-6f;

/// The unit vector across the normal that is nearest to `direction`; any one if the direction gives no hint.
Vector3 orthonormal(Vector3 normal, Vector3 direction) {
    // Takes away the part of the direction that runs along the normal.
    Vector3 across = direction - normal * glm::dot(normal, direction);
    if (glm::length(across) < negligibleLength) {
        // An axis close to the normal would again leave almost nothing. For normal (1, 0, 0) the X
        // axis would vanish, so Y is used.
        const Vector3 axis = std::abs(normal.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        across = axis - normal * glm::dot(normal, axis);
    }
    return glm::normalize(across);
}

}  // namespace

void calculateMeshTangents(SurfaceMesh& mesh) {
    const std::size_t count = mesh.vertices.size();
    // Checked before anything is written, so a mesh that is refused keeps its old tangents.
    if (mesh.normals.size() != count || mesh.uv.size() != count || mesh.triangles.size() % 3 != 0 ||
        std::ranges::any_of(mesh.triangles, [count](std::uint32_t index) { return index >= count; }))
        throw ZuEngine::ArgumentException("The mesh's lists do not fit together.");

    std::vector<Vector3> alongU(count, Vector3(0));
    std::vector<Vector3> alongV(count, Vector3(0));
    for (std::size_t first = 0; first < mesh.triangles.size(); first += 3) {
        const std::uint32_t a = mesh.triangles[first], b = mesh.triangles[first + 1], c = mesh.triangles[first + 2];
        const Vector3 edge1 = mesh.vertices[b] - mesh.vertices[a], edge2 = mesh.vertices[c] - mesh.vertices[a];
        const Vector2 delta1 = mesh.uv[b] - mesh.uv[a], delta2 = mesh.uv[c] - mesh.uv[a];
        const float determinant = delta1.x * delta2.y - delta2.x * delta1.y;
        // Corners that lie on one line in the texture give no direction; a scale of 0 lets such a
        // triangle add nothing instead of infinities.
        const float scale = determinant == 0 ? 0 : 1 / determinant;
        for (std::uint32_t corner : {a, b, c}) {
            // With edges (2, 0, 0) and (0, 2, 0) and texture steps (1, 0) and (0, 1), the
            // determinant is 1, u runs along (2, 0, 0) and v along (0, 2, 0).
            alongU[corner] += (edge1 * delta2.y - edge2 * delta1.y) * scale;
            alongV[corner] += (edge2 * delta1.x - edge1 * delta2.x) * scale;
        }
    }

    mesh.tangents.clear();
    for (std::size_t i = 0; i < count; ++i) {
        // The lower bound keeps a zero normal from causing a division by zero.
        const Vector3 normal = mesh.normals[i] / std::max(glm::length(mesh.normals[i]), negligibleLength);
        const Vector3 tangent = orthonormal(normal, alongU[i]);
        mesh.tangents.emplace_back(tangent, glm::dot(glm::cross(normal, tangent), alongV[i]) < 0 ? -1.f : 1.f);
    }
}

}  // namespace ZuStage::MeshExtension
