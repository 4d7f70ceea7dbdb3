#pragma once
// The model-view and projection matrix stacks that drawing code reads the model-view-projection from.
// Column-major 4 × 4 matrices, as GL expects them.

struct CCMat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static CCMat4 identity() { return CCMat4(); }
    static CCMat4 multiply(const CCMat4& a, const CCMat4& b);  // a × b
    static CCMat4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
};

enum class CCMatrixMode { ModelView, Projection };

void ccMatrixMode(CCMatrixMode mode);
void ccPushMatrix();
void ccPopMatrix();
void ccLoadIdentity();
void ccLoadMatrix(const CCMat4& m);
// current = current × m
void ccMultMatrix(const CCMat4& m);
const CCMat4& ccGetMatrix(CCMatrixMode mode);
// projection × model-view
CCMat4 ccGetMVPMatrix();
// Drops every pushed matrix and resets both stacks to identity (a fresh context or a test).
void ccResetMatrixStacks();
