#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/render/Texture.h"

#include <memory>

namespace Platform {

/// A texture stretched over the rectangle. Without a texture it is a rectangle of plain colour.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    /// The part that is shown, in textures from the bottom left. The texture repeats.
    const Rect& uvRect() const { return uvRect_; }
    void setUvRect(const Rect& part);

protected:
    void buildMesh(Mesh& mesh) override;
    const Texture* meshTexture() const override { return texture_.get(); }

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};

    DESCRIBE_FIELDS(RawImage, (Graphic), texture_, uvRect_)
};

}  // namespace Platform
