#pragma once
// The quads of one batch in one client-side array and one pair of GL buffers, drawn with one indexed
// draw call. The element is the Flash quad, so batched nodes keep their offset colour.
//
// Every index is checked: an operation outside the capacity (or, where it matters, outside the quads in
// use) is refused with a log line. Indices are 16-bit, so an atlas holds at most 16384 quads.
//
// Only the changed quads inside the drawn range are uploaded at a draw; changed quads outside it stay
// marked for a later draw. After the GL context is re-created ("event_come_to_foreground") the buffers
// are made again and uploaded in full.

#include "CCFlashVertex.h"
#include "CCGL.h"
#include "CCObject.h"

#include <string>
#include <vector>

class CCTexture2D;

class CCFlashTextureAtlas : public CCObject {
public:
    static constexpr unsigned int kMaxQuads = 16384;

    // The texture comes from the engine's texture cache; null when the file cannot be loaded.
    static CCFlashTextureAtlas* create(const char* file, unsigned int capacity);
    static CCFlashTextureAtlas* createWithTexture(CCTexture2D* texture, unsigned int capacity);
    [[nodiscard]] bool initWithTexture(CCTexture2D* texture, unsigned int capacity);
    std::string description() const;

    virtual unsigned int getTotalQuads() const { return m_totalQuads; }
    virtual unsigned int getCapacity() const { return m_capacity; }
    virtual CCTexture2D* getTexture() const { return m_texture; }
    // Retains the new texture, releases the old.
    virtual void setTexture(CCTexture2D* texture);
    // The caller may write into the array, so every quad counts as changed.
    virtual ccV3F_C4F_C4F_T2F_Quad* getQuads();
    // Replaces the contents with count quads (at most the capacity).
    virtual void setQuads(const ccV3F_C4F_C4F_T2F_Quad* quads, unsigned int count);

    void updateQuad(const ccV3F_C4F_C4F_T2F_Quad* quad, unsigned int index);
    void insertQuad(const ccV3F_C4F_C4F_T2F_Quad* quad, unsigned int index);
    void insertQuads(const ccV3F_C4F_C4F_T2F_Quad* quads, unsigned int index, unsigned int amount);
    void insertQuadFromIndex(unsigned int oldIndex, unsigned int newIndex);
    void removeQuadAtIndex(unsigned int index);
    void removeQuadsAtIndex(unsigned int index, unsigned int amount);
    void removeAllQuads() { m_totalQuads = 0; }
    void increaseTotalQuadsWith(unsigned int amount);
    void moveQuadsFromIndex(unsigned int oldIndex, unsigned int amount, unsigned int newIndex);
    void moveQuadsFromIndex(unsigned int index, unsigned int newIndex);
    void fillWithEmptyQuadsFromIndex(unsigned int index, unsigned int amount);
    // False (logged) above 16384 quads or when memory runs out; the atlas then keeps its quads and capacity.
    bool resizeCapacity(unsigned int capacity);

    void drawQuads() { drawNumberOfQuads(m_totalQuads, 0); }
    void drawNumberOfQuads(unsigned int n) { drawNumberOfQuads(n, 0); }
    void drawNumberOfQuads(unsigned int n, unsigned int start);

    // Some quad in use changed since it was last uploaded.
    bool isDirty() const;
    // The observer of "event_come_to_foreground".
    void onComeToForeground(CCObject* sender);

protected:
    CCFlashTextureAtlas() = default;
    ~CCFlashTextureAtlas() override;

private:
    void markDirty(unsigned int begin, unsigned int end);
    void markAllDirty() { markDirty(0, m_capacity); }
    void fillIndices();
    void setupBuffers();
    void uploadAll();
    bool checkIndex(const char* what, unsigned int index, unsigned int limit) const;

    CCTexture2D* m_texture = nullptr;  // retained
    std::vector<ccV3F_C4F_C4F_T2F_Quad> m_quads;
    std::vector<GLushort> m_indices;
    GLuint m_buffers[2] = {0, 0};
    unsigned int m_bufferGeneration = 0;
    unsigned int m_totalQuads = 0;
    unsigned int m_capacity = 0;
    // Per quad: it may differ from the vertex buffer.
    std::vector<uint8_t> m_dirty;
    bool m_observing = false;
};
