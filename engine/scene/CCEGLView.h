#pragma once
// The window the game draws into: its frame size in pixels, the design resolution the game lays itself
// out in, and the mapping between the two.
//
// Show-all: the whole design area is visible with its aspect kept; it is scaled by the smaller of the two
// frame/design ratios and centred, leaving letter-box bars on the other axis. The viewport rectangle is
// that scaled area in frame pixels (origin at the bottom left). Visible size and origin are the design
// size and (0, 0).
//
// GL: the view keeps the viewport and scissor it was asked for and only calls glViewport / glScissor /
// glEnable / glDisable while the drawing code has marked a GL context current, so every number can be
// set and read without one. Marking the context active applies the kept state.
// Every change that reaches GL first draws the quads waiting in the batching renderer, which were
// handed over under the viewport and scissor of before.
//
// Nested clipping: pushScissor narrows the scissor to a rectangle within whatever clip is in force
// (the whole frame when the test is off) and popScissor puts back the scissor of before, enabled or not,
// so a clipped area inside another ends only its own clip. Every clipping node draws through this one
// stack; pushes and pops pair up within one node's visit.

#include <cstddef>
#include <vector>

#include "CCGeometry.h"
#include "CCObject.h"

// Show-all is the only policy the game uses.
enum ResolutionPolicy {
    kResolutionShowAll,
};

class CCEGLView : public CCObject {
public:
    static CCEGLView* sharedOpenGLView();
    // Frees the shared view; the next sharedOpenGLView() is a fresh one.
    static void purgeSharedOpenGLView();

    void setFrameSize(float width, float height);
    const CCSize& getFrameSize() const { return m_obFrameSize; }
    // Until one is set the design resolution equals the frame size.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const CCSize& getDesignResolutionSize() const { return m_obDesignResolutionSize; }
    CCSize getVisibleSize() const { return m_obDesignResolutionSize; }
    CCPoint getVisibleOrigin() const { return CCPointZero; }
    float getScaleX() const { return m_fScaleX; }
    float getScaleY() const { return m_fScaleY; }
    // The design area in frame pixels, origin at the bottom left.
    const CCRect& getViewPortRect() const { return m_obViewPortRect; }
    // True once the frame has a size.
    bool isOpenGLReady() const { return m_obFrameSize.width > 0 && m_obFrameSize.height > 0; }

    // A frame pixel as a window reports it (origin top left, y down) in design points (y up).
    CCPoint convertFramePixelToPoint(float x, float y) const;

    // A rectangle in design points, set as the GL viewport in frame pixels.
    void setViewPortInPoints(float x, float y, float w, float h);
    // The last GL viewport set, in frame pixels; the whole design area after a size change.
    const CCRect& getGLViewportInPixels() const { return m_obGLViewport; }

    void setScissorInPoints(float x, float y, float w, float h);
    void setScissorEnabled(bool enabled);
    bool isScissorEnabled() const { return m_bScissorEnabled; }
    // The scissor rectangle in design points.
    CCRect getScissorRect() const;
    const CCRect& getScissorRectInPixels() const { return m_obScissorPixels; }

    // Clips to the rectangle in design points intersected with the scissor in force, until the matching
    // popScissor. A rectangle that misses the clip in force leaves nothing to draw into.
    void pushScissor(const CCRect& rect);
    // Restores the scissor (rectangle and on/off) of before the last push; logged and ignored when
    // nothing is pushed.
    void popScissor();
    // Pushes not yet popped.
    std::size_t getScissorDepth() const { return m_scissorStack.size(); }

    // Set by the drawing code while its GL context is current on this thread.
    void setGLContextActive(bool active);
    bool isGLContextActive() const { return m_bGLContextActive; }

protected:
    CCEGLView() = default;
    ~CCEGLView() override = default;

private:
    void updateScale();
    CCRect pointsToPixels(float x, float y, float w, float h) const;
    void applyViewport() const;
    void applyScissor() const;
    void applyScissorEnabled() const;

    CCSize m_obFrameSize;
    CCSize m_obDesignResolutionSize;
    bool m_bDesignResolutionSet = false;
    CCRect m_obViewPortRect;
    CCRect m_obGLViewport;
    CCRect m_obScissorPixels;
    bool m_bScissorEnabled = false;
    struct SavedScissor {
        CCRect pixels;
        bool enabled;
    };
    std::vector<SavedScissor> m_scissorStack;
    bool m_bGLContextActive = false;
    float m_fScaleX = 1, m_fScaleY = 1;
};
