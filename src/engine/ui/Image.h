#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or, with none, a flat colour) stretched over the widget's rect.
class Image final : public BehaviourOf<Image, Graphic> {
public:
    // Nine-slice margins in sprite pixels: the corners keep their size, the edges and centre stretch.
    struct Border {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
        bool isSet() const { return left > 0.0f || right > 0.0f || top > 0.0f || bottom > 0.0f; }
    };

    SpritePtr sprite;
    // 0..1, filled from the left; crops the sprite with the rect. Sliced images draw whole.
    float fillAmount = 1.0f;
    Border border;
    float borderScale = 1.0f;  // local units per sprite pixel of the border

    void draw(RenderContext& ctx) const override;

private:
    void drawSliced(const RenderContext& ctx, Color tint) const;
};

}  // namespace engine
