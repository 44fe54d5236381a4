#pragma once

namespace Platform {

struct Mesh;
class Texture;

/// Gives the slanted outer edges of a mesh in screen pixels a rim that fades out over one pixel. Edges along which the
/// texture is transparent, as those of most art are, need none. Unlike multisampling, this looks the same on every
/// driver and costs nothing for each pixel.
void smoothEdges(Mesh& mesh, const Texture* texture);

}  // namespace Platform
