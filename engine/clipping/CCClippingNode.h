#pragma once
// Draws its children only where its stencil (any node subtree) draws, through the stencil buffer.
//
// With an alpha threshold below 1 the stencil's textured nodes draw with the alpha-test program, so only
// their texels with alpha above the threshold mark the stencil (0.01 makes every visible texel count);
// at 1 (the default) every fragment of the stencil's geometry counts. Inverted, the children show
// everywhere except where the stencil draws.
//
// Clipping nodes nest: each level takes one stencil bit and its children draw only where its own stencil
// and every enclosing one pass. The 8 stencil bits of the engine's frame allow 8 levels; deeper levels
// draw their children unclipped and say so once in the log.
//
// The stencil is retained and lives outside the scene graph (it has no parent); it enters and exits the
// stage with this node, so its actions run.

#include "CCNode.h"

#include <utility>
#include <vector>

class CCGLProgram;

class CCClippingNode : public CCNode {
public:
    static CCClippingNode* create();
    static CCClippingNode* create(CCNode* stencil);
    bool init() override;
    virtual bool init(CCNode* stencil);

    CCNode* getStencil() const { return m_pStencil; }
    void setStencil(CCNode* stencil);
    float getAlphaThreshold() const { return m_fAlphaThreshold; }
    void setAlphaThreshold(float threshold) { m_fAlphaThreshold = threshold; }
    bool isInverted() const { return m_bInverted; }
    void setInverted(bool inverted) { m_bInverted = inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void visit() override;

    // Nesting depth of the clipping node being visited now (0 outside any).
    static int currentLayer();

protected:
    CCClippingNode() = default;
    ~CCClippingNode() override;

private:
    CCNode* m_pStencil = nullptr;  // retained
    // The stencil's own programs while it draws with the alpha test; kept so a frame does not allocate.
    std::vector<std::pair<CCNode*, CCRefPtr<CCGLProgram>>> m_savedPrograms;
    float m_fAlphaThreshold = 1;
    bool m_bInverted = false;
};
