#pragma once
// A layer that clips itself and its children to the rectangle from Origin over its content size (in its
// own space). The clip goes through the GL view's scissor stack, so clipping layers nest: an inner one
// clips within the outer one and gives it back when it has drawn.

#include "CCLayer.h"

class ClippingCCLayer : public CCLayer {
public:
    CREATE_FUNC(ClippingCCLayer)

    virtual const CCPoint& getOrigin() const { return m_origin; }
    virtual void setOrigin(const CCPoint& origin) { m_origin = origin; }

    // The clipped rectangle in world points.
    CCRect getClipRect();

    void visit() override;

protected:
    ClippingCCLayer() = default;
    ~ClippingCCLayer() override = default;

private:
    CCPoint m_origin;
};
