#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/render/Sprite.h"

#include <memory>

namespace Platform {

/// A sprite on a canvas. Without a sprite it is a rectangle of plain colour.
class Image : public Graphic, public ILayoutElement {
public:
    /// Sliced, the default, is the same as Simple for a sprite without a border.
    enum class Type { Simple, Sliced, Tiled, Filled };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Simple, Sliced, Tiled, Filled)

    /// From the left, from the bottom, and clockwise from the top; reversed, from the other side.
    enum class FillMethod { Horizontal, Vertical, Radial };
    BOOST_DESCRIBE_NESTED_ENUM(FillMethod, Horizontal, Vertical, Radial)

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite);
    /// Shown in place of the sprite while it is set: a button's pressed look.
    void setOverrideSprite(std::shared_ptr<Sprite> sprite) { change(overrideSprite, std::move(sprite)); }
    const Sprite* shownSprite() const { return overrideSprite ? overrideSprite.get() : sprite_.get(); }

    Type type() const { return type_; }
    void setType(Type type);
    /// Fits an unsliced picture into the rectangle without stretching it.
    void setPreserveAspect(bool preserve) { change(preserveAspect_, preserve); }
    /// Borders and tiles shrink by this factor.
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void setPixelsPerUnitMultiplier(float multiplier) { change(pixelsPerUnitMultiplier_, multiplier); }

    /// Kept from 0 to 1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    void setFillMethod(FillMethod method, bool reversed = false);

    /// The pointer passes through where the picture is less opaque than this.
    void setAlphaHitThreshold(float threshold) { alphaHitThreshold_ = threshold; }
    bool isHit(Vector2 localPoint) const override;

    /// Gives the rectangle the size of the sprite.
    void setNativeSize();
    LayoutSizes layoutSizes(Axis axis) const override;

protected:
    void buildMesh(Mesh& mesh) override;
    const Texture* meshTexture() const override;

    void addPicture(Mesh& mesh, Type type) const;
    void cutToFill(Mesh& mesh) const;

private:
    template <class T>
    void change(T& setting, T value) {
        if (setting == value)
            return;
        setting = std::move(value);
        markMeshDirty();
    }

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite;
    Type type_ = Type::Sliced;
    bool preserveAspect_ = false;
    bool needsSprite_ = false;  // without a sprite it draws nothing, rather than its colour
    bool fillCenter_ = true;    // of a sliced picture
    float pixelsPerUnitMultiplier_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    bool fillReversed_ = false;
    float fillAmount_ = 1;
    float alphaHitThreshold_ = 0;

    DESCRIBE_FIELDS(Image, (Graphic), sprite_, type_, preserveAspect_, needsSprite_, fillCenter_,
                    pixelsPerUnitMultiplier_, fillMethod_, fillReversed_, fillAmount_, alphaHitThreshold_)
};

/// A nine-slice picture cut to its fill amount, for bars with rounded ends.
class SlicedFilledImage : public Image {
protected:
    void buildMesh(Mesh& mesh) override;

private:
    bool keepsEnd = false;  // fills from the left by growing, so that the leading end stays round

    DESCRIBE_FIELDS(SlicedFilledImage, (Image), keepsEnd)
};

}  // namespace Platform
