#include "CCMatrixStack.h"

#include "CCLog.h"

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
struct Stacks {
    std::vector<CCMat4> modelView{CCMat4()};
    std::vector<CCMat4> projection{CCMat4()};
    CCMatrixMode mode = CCMatrixMode::ModelView;
    std::vector<CCMat4>& current() { return mode == CCMatrixMode::ModelView ? modelView : projection; }
};
Stacks& stacks() {
    static Stacks s;
    return s;
}
}  // namespace

void ccMatrixMode(CCMatrixMode mode) { stacks().mode = mode; }

void ccPushMatrix() {
    auto& s = stacks().current();
    s.push_back(s.back());
}

void ccPopMatrix() {
    auto& s = stacks().current();
    if (s.size() <= 1) {
        CC_LOG_INVARIANT("matrix stack popped more often than pushed");
        return;
    }
    s.pop_back();
}

void ccLoadIdentity() { stacks().current().back() = CCMat4(); }
void ccLoadMatrix(const CCMat4& m) { stacks().current().back() = m; }
void ccMultMatrix(const CCMat4& m) {
    auto& top = stacks().current().back();
    top = CCMat4::multiply(top, m);
}

const CCMat4& ccGetMatrix(CCMatrixMode mode) {
    auto& s = stacks();
    return mode == CCMatrixMode::ModelView ? s.modelView.back() : s.projection.back();
}

CCMat4 ccGetMVPMatrix() {
    return CCMat4::multiply(stacks().projection.back(), stacks().modelView.back());
}

void ccResetMatrixStacks() {
    auto& s = stacks();
    s.modelView.assign(1, CCMat4());
    s.projection.assign(1, CCMat4());
    s.mode = CCMatrixMode::ModelView;
}
