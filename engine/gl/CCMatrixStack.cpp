/*
 * Keeps two stacks in one lazily created static object, with a mode that selects which one push,
 * pop, load and multiply act on. Writes to a matrix go through Stacks::top(), which marks the
 * affected products stale before handing out the reference. Reading the product multiplies only
 * when the top model-view level has no valid one stored. Neither stack falls below one level, so
 * back() has an element to return.
 */
#include "CCMatrixStack.h"

#include "CCLog.h"

#include <cstddef>
#include <vector>

CCMat4 CCMat4::multiply(const CCMat4& a, const CCMat4& b) {
    CCMat4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[col * 4 + k];
            r.m[col * 4 + row] = s;
        }
    return r;
}

// Maps the box to -1..1 on each axis. With left 0 and right 480, m[0] is 2/480 and m[12] is -1, so
// x = 480 lands on 1. Opposite bounds must differ, or the divisions are by zero.
CCMat4 CCMat4::orthographic(float left, float right, float bottom, float top, float nearZ, float farZ) {
    CCMat4 r;
    r.m[0] = 2 / (right - left);
    r.m[5] = 2 / (top - bottom);
    r.m[10] = -2 / (farZ - nearZ);
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    r.m[14] = -(farZ + nearZ) / (farZ - nearZ);
    return r;
}

namespace {
// A model-view level remembers its model-view-projection product until it or the projection changes: a
// parent's product serves every child that culls itself against the view before it pushes.
struct ModelView {
    CCMat4 m;
    mutable CCMat4 mvp;
    mutable bool mvpKnown = false;
};

struct Stacks {
    std::vector<ModelView> modelView{ModelView()};
    std::vector<CCMat4> projection{CCMat4()};
    CCMatrixMode mode = CCMatrixMode::ModelView;
    // The top of the current stack, to be changed.
    CCMat4& top() {
        if (mode == CCMatrixMode::ModelView) {
            modelView.back().mvpKnown = false;
            return modelView.back().m;
        }
        forgetProducts();
        return projection.back();
    }
    void forgetProducts() {
        for (auto& level : modelView) level.mvpKnown = false;
    }
};
Stacks& stacks() {
    static Stacks s;
    return s;
}
}  // namespace

void ccMatrixMode(CCMatrixMode mode) { stacks().mode = mode; }

void ccPushMatrix() {
    auto& s = stacks();
    if (s.mode == CCMatrixMode::ModelView)
        s.modelView.push_back(s.modelView.back());
    else
        s.projection.push_back(s.projection.back());
}

void ccPopMatrix() {
    auto& s = stacks();
    const size_t depth = s.mode == CCMatrixMode::ModelView ? s.modelView.size() : s.projection.size();
    if (depth <= 1) {
        CC_LOG_INVARIANT("matrix stack popped more often than pushed");
        return;
    }
    if (s.mode == CCMatrixMode::ModelView) {
        s.modelView.pop_back();
    } else {
        // The projection below may differ from the popped one, so products go stale at every
        // model-view level. A model-view pop needs no such step, because the parent's own product
        // still holds.
        s.projection.pop_back();
        s.forgetProducts();
    }
}

void ccLoadIdentity() { stacks().top() = CCMat4(); }
void ccLoadMatrix(const CCMat4& m) { stacks().top() = m; }
void ccMultMatrix(const CCMat4& m) {
    auto& top = stacks().top();
    top = CCMat4::multiply(top, m);
}

// The reference points into a stack's vector; a later push may reallocate it, so copy the matrix
// to keep it.
const CCMat4& ccGetMatrix(CCMatrixMode mode) {
    auto& s = stacks();
    return mode == CCMatrixMode::ModelView ? s.modelView.back().m : s.projection.back();
}

CCMat4 ccGetMVPMatrix() {
    auto& s = stacks();
    const ModelView& level = s.modelView.back();
    if (!level.mvpKnown) {
        level.mvp = CCMat4::multiply(s.projection.back(), level.m);
        level.mvpKnown = true;
    }
    return level.mvp;
}

void ccResetMatrixStacks() {
    auto& s = stacks();
    s.modelView.assign(1, ModelView());
    s.projection.assign(1, CCMat4());
    s.mode = CCMatrixMode::ModelView;
}
