/*
 * Keeps a batch's textured quads in a client-side array, mirrors them in a vertex buffer and draws
 * a run of them with one indexed call. Edits go into m_quads, while the flags in m_dirty tell
 * drawNumberOfQuads which span of its range to upload first. m_bufferGeneration ties the buffer
 * names to the GL context that made them, so a draw in a newer context builds new buffers before
 * using them. The count in use, m_totalQuads, stays at or below m_capacity, and the unsigned
 * subtractions in the range checks rely on that.
 */
#include "CCFlashTextureAtlas.h"

#include "CCGLContext.h"
#include "CCGLStateCache.h"
#include "CCLog.h"
#include "CCNotificationCenter.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace {
constexpr const char* kTag = "CCFlashTextureAtlas";
// Registration and removal must use the same name, or the destructor would leave the observer
// behind.
constexpr const char* kForegroundEvent = "event_come_to_foreground";
}  // namespace

CCFlashTextureAtlas* CCFlashTextureAtlas::create(const char* file, unsigned int capacity) {
    CCTexture2D* texture = file ? CCTextureCache::sharedTextureCache()->addImage(file) : nullptr;
    if (!texture) {
        CCLogError(kTag, "picture '%s' could not be loaded", file ? file : "(null)");
        return nullptr;
    }
    return createWithTexture(texture, capacity);
}

CCFlashTextureAtlas* CCFlashTextureAtlas::createWithTexture(CCTexture2D* texture, unsigned int capacity) {
    auto* atlas = new CCFlashTextureAtlas();
    if (atlas->initWithTexture(texture, capacity)) {
        atlas->autorelease();
        return atlas;
    }
    // The object still has only the reference from new, so this destroys it. The destructor copes
    // with a half-made atlas because the texture, buffer names and m_observing keep their null,
    // zero and false defaults.
    atlas->release();
    return nullptr;
}

bool CCFlashTextureAtlas::initWithTexture(CCTexture2D* texture, unsigned int capacity) {
    // 16384 quads use 65536 vertices, and the highest vertex number, 65535, is the last one a
    // GLushort can hold.
    if (capacity > kMaxQuads) {
        CCLogError(kTag, "capacity %u is above the 16-bit index limit of %u quads", capacity, kMaxQuads);
        return false;
    }
    try {
        // Later code indexes by m_capacity without looking at the vectors, so quads and flags need
        // one element per quad of capacity and the indices six.
        m_quads.assign(capacity, ccV3F_C4F_C4F_T2F_Quad{});
        m_indices.assign(static_cast<std::size_t>(capacity) * 6, 0);
        m_dirty.assign(capacity, 0);
    } catch (const std::bad_alloc&) {
        CCLogError(kTag, "no memory for %u quads", capacity);
        m_quads.clear();
        m_indices.clear();
        m_dirty.clear();
        return false;
    }
    m_capacity = capacity;
    m_totalQuads = 0;
    setTexture(texture);
    // Registered only after the allocations have succeeded, so a failed init leaves no observer to
    // remove; m_observing tells the destructor which case it has.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(CCFlashTextureAtlas::onComeToForeground), kForegroundEvent);
    m_observing = true;
    // Must come before setupBuffers, which uploads the index array as it stands.
    fillIndices();
    setupBuffers();
    markAllDirty();
    return true;
}

CCFlashTextureAtlas::~CCFlashTextureAtlas() {
    // The names are deleted only in the context generation that made them. In a later context the
    // same numbers could belong to other buffers, and without a current context no GL call may be
    // made.
    if (m_buffers[0] && m_bufferGeneration == CCGLContext::generation() && CCGLContext::hasCurrent())
        glDeleteBuffers(2, m_buffers);
    CC_SAFE_RELEASE(m_texture);
    if (m_observing) CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kForegroundEvent);
}

std::string CCFlashTextureAtlas::description() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "<CCFlashTextureAtlas | totalQuads = %u>", m_totalQuads);
    return buf;
}

void CCFlashTextureAtlas::setTexture(CCTexture2D* texture) {
    // Retaining first keeps the texture alive when the same one is set again and the atlas holds
    // its last reference.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_texture);
    m_texture = texture;
}

ccV3F_C4F_C4F_T2F_Quad* CCFlashTextureAtlas::getQuads() {
    // The flags are set at the time of the call. A caller that keeps the pointer and writes after
    // a later draw must call again, and a resize can move the array and leave the pointer
    // dangling.
    markAllDirty();
    return m_quads.data();
}

void CCFlashTextureAtlas::setQuads(const ccV3F_C4F_C4F_T2F_Quad* quads, unsigned int count) {
    if (!quads) return;
    // A longer input is cut without a log line: with capacity 8 and count 12, the first 8 quads
    // are kept. A count of 0 empties the atlas.
    count = std::min(count, m_capacity);
    std::copy_n(quads, count, m_quads.begin());
    m_totalQuads = count;
    markAllDirty();
}

bool CCFlashTextureAtlas::checkIndex(const char* what, unsigned int index, unsigned int limit) const {
    // The limit is exclusive, so a limit of 0 refuses every index.
    if (index < limit) return true;
    CCLogError(kTag, "%s: index %u outside 0..%u (capacity %u, %u quads)", what, index, limit, m_capacity, m_totalQuads);
    return false;
}

void CCFlashTextureAtlas::markDirty(unsigned int begin, unsigned int end) {
    // Clamping lets callers pass a range past the end, and an empty range, as with capacity 0,
    // does nothing.
    end = std::min(end, static_cast<unsigned int>(m_dirty.size()));
    if (begin < end) std::fill(m_dirty.begin() + begin, m_dirty.begin() + end, uint8_t{1});
}

bool CCFlashTextureAtlas::isDirty() const {
    // Flags beyond the quads in use are ignored; they start to count once m_totalQuads grows over
    // them.
    const auto end = m_dirty.begin() + std::min<std::size_t>(m_totalQuads, m_dirty.size());
    return std::find(m_dirty.begin(), end, uint8_t{1}) != end;
}

void CCFlashTextureAtlas::updateQuad(const ccV3F_C4F_C4F_T2F_Quad* quad, unsigned int index) {
    if (!quad || !checkIndex("updateQuad", index, m_capacity)) return;
    // Writing past the end extends the count: with 4 quads in use, an update of index 9 makes it
    // 10, and slots 4 to 8 are then drawn with whatever they already hold.
    m_totalQuads = std::max(m_totalQuads, index + 1);
    m_quads[index] = *quad;
    markDirty(index, index + 1);
}

void CCFlashTextureAtlas::insertQuad(const ccV3F_C4F_C4F_T2F_Quad* quad, unsigned int index) {
    insertQuads(quad, index, 1);
}

void CCFlashTextureAtlas::insertQuads(const ccV3F_C4F_C4F_T2F_Quad* quads, unsigned int index, unsigned int amount) {
    if (!quads || amount == 0) return;
    // The limit is one above the count because inserting at index m_totalQuads appends.
    if (!checkIndex("insertQuads", index, m_totalQuads + 1)) return;
    if (amount > m_capacity - m_totalQuads) {
        CCLogError(kTag, "insertQuads: %u more quads do not fit (%u of %u in use)", amount, m_totalQuads, m_capacity);
        return;
    }
    // The copy runs from the back because source and target overlap upwards. With 5 in use and 2
    // inserted at 1, quads 1 to 4 go to 3 to 6 and the new ones fill 1 and 2. The input must not
    // point into the shifted part of this array, since it is read after the shift.
    std::copy_backward(m_quads.begin() + index, m_quads.begin() + m_totalQuads, m_quads.begin() + m_totalQuads + amount);
    std::copy_n(quads, amount, m_quads.begin() + index);
    m_totalQuads += amount;
    markDirty(index, m_totalQuads);
}

void CCFlashTextureAtlas::insertQuadFromIndex(unsigned int oldIndex, unsigned int newIndex) {
    if (!checkIndex("insertQuadFromIndex", oldIndex, m_totalQuads) ||
        !checkIndex("insertQuadFromIndex", newIndex, m_totalQuads) || oldIndex == newIndex)
        return;
    const ccV3F_C4F_C4F_T2F_Quad moving = m_quads[oldIndex];
    // The quads between the two places close up by one. From A B C D, moving 0 to 2 gives B C A D,
    // and moving 3 to 1 gives A D B C. The copy direction follows the overlap in each case.
    if (oldIndex < newIndex) std::copy(m_quads.begin() + oldIndex + 1, m_quads.begin() + newIndex + 1, m_quads.begin() + oldIndex);
    else std::copy_backward(m_quads.begin() + newIndex, m_quads.begin() + oldIndex, m_quads.begin() + oldIndex + 1);
    m_quads[newIndex] = moving;
    markDirty(std::min(oldIndex, newIndex), std::max(oldIndex, newIndex) + 1);
}

void CCFlashTextureAtlas::removeQuadAtIndex(unsigned int index) { removeQuadsAtIndex(index, 1); }

void CCFlashTextureAtlas::removeQuadsAtIndex(unsigned int index, unsigned int amount) {
    if (amount == 0 || !checkIndex("removeQuadsAtIndex", index, m_totalQuads)) return;
    // Comparing with the remainder avoids index + amount, which could wrap for a huge amount.
    if (amount > m_totalQuads - index) {
        CCLogError(kTag, "removeQuadsAtIndex: %u quads from %u run past the %u in use", amount, index, m_totalQuads);
        return;
    }
    std::copy(m_quads.begin() + index + amount, m_quads.begin() + m_totalQuads, m_quads.begin() + index);
    m_totalQuads -= amount;
    // The marked range reaches to the old end, so the vacated slots are included: removing 2 of 6
    // quads at index 1 marks 1 to 5.
    markDirty(index, m_totalQuads + amount);
}

void CCFlashTextureAtlas::increaseTotalQuadsWith(unsigned int amount) {
    if (amount > m_capacity - m_totalQuads) {
        CCLogError(kTag, "increaseTotalQuadsWith: %u more quads do not fit (%u of %u)", amount, m_totalQuads, m_capacity);
        return;
    }
    // Only the count changes; the added slots show what m_quads holds there, so the caller
    // supplies their contents.
    m_totalQuads += amount;
}

void CCFlashTextureAtlas::moveQuadsFromIndex(unsigned int oldIndex, unsigned int amount, unsigned int newIndex) {
    if (oldIndex == newIndex || amount == 0) return;
    // Both the source run and its destination must lie within the quads in use, as the move only
    // reorders them.
    if (oldIndex > m_totalQuads || amount > m_totalQuads - oldIndex || newIndex > m_totalQuads ||
        amount > m_totalQuads - newIndex) {
        CCLogError(kTag, "moveQuadsFromIndex: %u quads from %u to %u outside the %u in use", amount, oldIndex, newIndex,
                   m_totalQuads);
        return;
    }
    // A rotation of the range that holds both places moves the run and closes the gap the other way.
    auto first = m_quads.begin() + std::min(oldIndex, newIndex);
    // With A B C D E F, moving 2 quads from 1 to 3 rotates slots 1 to 4 and gives A D E B C F.
    if (oldIndex < newIndex) std::rotate(first, first + amount, m_quads.begin() + newIndex + amount);
    else std::rotate(first, m_quads.begin() + oldIndex, m_quads.begin() + oldIndex + amount);
    markDirty(std::min(oldIndex, newIndex), std::max(oldIndex, newIndex) + amount);
}

void CCFlashTextureAtlas::moveQuadsFromIndex(unsigned int index, unsigned int newIndex) {
    if (index > m_totalQuads || newIndex > m_capacity) {
        CCLogError(kTag, "moveQuadsFromIndex: from %u to %u outside (%u in use, capacity %u)", index, newIndex,
                   m_totalQuads, m_capacity);
        return;
    }
    const unsigned int amount = m_totalQuads - index;
    // The whole tail moves, so its length decides: with 10 in use and index 4, the 6 quads need
    // newIndex + 6 to be within the capacity. The target may lie beyond the quads in use.
    if (amount > m_capacity - newIndex) {
        CCLogError(kTag, "moveQuadsFromIndex: %u quads do not fit at %u (capacity %u)", amount, newIndex, m_capacity);
        return;
    }
    // The old and new places overlap when the shift is shorter than the tail, which memcpy would
    // not allow. The count stays as it was.
    std::memmove(m_quads.data() + newIndex, m_quads.data() + index, amount * sizeof(ccV3F_C4F_C4F_T2F_Quad));
}

void CCFlashTextureAtlas::fillWithEmptyQuadsFromIndex(unsigned int index, unsigned int amount) {
    // The bound is the capacity, so slots beyond those in use can be cleared too.
    if (index > m_capacity || amount > m_capacity - index) {
        CCLogError(kTag, "fillWithEmptyQuadsFromIndex: %u quads from %u outside the capacity %u", amount, index, m_capacity);
        return;
    }
    std::fill_n(m_quads.begin() + index, amount, ccV3F_C4F_C4F_T2F_Quad{});
}

bool CCFlashTextureAtlas::resizeCapacity(unsigned int capacity) {
    if (capacity == m_capacity) return true;
    // A refused resize keeps every quad where it is: the batch's sprites hold indices into them.
    if (capacity > kMaxQuads) {
        CCLogError(kTag, "capacity %u is above the 16-bit index limit of %u quads; the atlas keeps its %u", capacity,
                   kMaxQuads, m_capacity);
        return false;
    }
    try {
        // The vectors change size before m_capacity does, so the old value is still there to roll
        // back to if one of them throws.
        m_quads.resize(capacity, ccV3F_C4F_C4F_T2F_Quad{});
        m_indices.resize(static_cast<std::size_t>(capacity) * 6, 0);
        m_dirty.resize(capacity, 0);
    } catch (const std::bad_alloc&) {
        CCLogError(kTag, "no memory for %u quads; the atlas keeps its %u", capacity, m_capacity);
        // Going back to the old size frees nothing it held and cannot throw.
        m_quads.resize(m_capacity);
        m_indices.resize(static_cast<std::size_t>(m_capacity) * 6);
        m_dirty.resize(m_capacity);
        return false;
    }
    m_capacity = capacity;
    // Shrinking drops quads from the end: 80 in use cut to a capacity of 60 leaves 60.
    m_totalQuads = std::min(m_totalQuads, capacity);
    fillIndices();
    // Buffers of the current generation keep their names and only get storage of the new size;
    // otherwise new ones are made.
    if (m_buffers[0] && m_bufferGeneration == CCGLContext::generation()) uploadAll();
    else setupBuffers();
    markAllDirty();
    return true;
}

void CCFlashTextureAtlas::fillIndices() {
    for (unsigned int i = 0; i < m_capacity; ++i) {
        // Quad 2 starts at vertex 8 and gets 8, 9, 10 and 11, 10, 9: two triangles sharing the
        // edge between vertices 9 and 10.
        const auto v = static_cast<GLushort>(i * 4);
        GLushort* q = &m_indices[static_cast<std::size_t>(i) * 6];
        q[0] = v;
        q[1] = static_cast<GLushort>(v + 1);
        q[2] = static_cast<GLushort>(v + 2);
        q[3] = static_cast<GLushort>(v + 3);
        q[4] = static_cast<GLushort>(v + 2);
        q[5] = static_cast<GLushort>(v + 1);
    }
}

void CCFlashTextureAtlas::setupBuffers() {
    // Without a context the old names and generation stay, and the next draw that has one makes
    // the buffers.
    if (!CCGLContext::hasCurrent()) return;
    // Names of an earlier context died with it and are not deleted.
    glGenBuffers(2, m_buffers);
    m_bufferGeneration = CCGLContext::generation();
    uploadAll();
}

void CCFlashTextureAtlas::uploadAll() {
    glCheck(glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]));
    // glBufferData allocates the store anew, which a changed capacity needs; glBufferSubData at a
    // draw can only write inside it.
    glCheck(glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_capacity * sizeof(ccV3F_C4F_C4F_T2F_Quad)),
                         m_quads.empty() ? nullptr : m_quads.data(), GL_DYNAMIC_DRAW));
    glCheck(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]));
    // The indices depend on the capacity alone, so they are sent here and not at draws.
    glCheck(glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indices.size() * sizeof(GLushort)),
                         m_indices.empty() ? nullptr : m_indices.data(), GL_STATIC_DRAW));
    // Left bound, the buffers would make other code's client-side pointers be read as buffer
    // offsets.
    glCheck(glBindBuffer(GL_ARRAY_BUFFER, 0));
    glCheck(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0));
}

void CCFlashTextureAtlas::onComeToForeground(CCObject*) {
    setupBuffers();
    markAllDirty();
}

void CCFlashTextureAtlas::drawNumberOfQuads(unsigned int n, unsigned int start) {
    if (n == 0) return;
    if (start > m_totalQuads || n > m_totalQuads - start) {
        CCLogError(kTag, "draw of %u quads from %u outside the %u in use", n, start, m_totalQuads);
        return;
    }
    if (!CCGLContext::hasCurrent()) return;
    // A context made after the buffers (without the foreground notification) would leave them dead.
    if (!m_buffers[0] || m_bufferGeneration != CCGLContext::generation()) {
        setupBuffers();
        markAllDirty();
    }
    CCGLStateCache::bindTexture2D(m_texture ? m_texture->getName() : 0);
    // Bound before the upload and the attribute setup, as both work on the buffer bound to
    // GL_ARRAY_BUFFER.
    glCheck(glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]));
    // Only the changed quads of the drawn range go up; changed quads outside it stay marked.
    const auto first = std::find(m_dirty.begin() + start, m_dirty.begin() + start + n, uint8_t{1});
    if (first != m_dirty.begin() + start + n) {
        const auto upBegin = static_cast<unsigned int>(first - m_dirty.begin());
        // The upload is one span from the first to the last changed quad. If 2 and 7 changed in a
        // draw of 0 to 9, quads 2 to 7 go up, including the unchanged ones between.
        unsigned int upEnd = start + n;
        while (upEnd > upBegin && !m_dirty[upEnd - 1]) --upEnd;
        glCheck(glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(upBegin * sizeof(ccV3F_C4F_C4F_T2F_Quad)),
                                static_cast<GLsizeiptr>((upEnd - upBegin) * sizeof(ccV3F_C4F_C4F_T2F_Quad)),
                                m_quads.data() + upBegin));
        std::fill(m_dirty.begin() + upBegin, m_dirty.begin() + upEnd, uint8_t{0});
    }
    CCGLStateCache::enableVertexAttribs(kCCVertexAttribFlag_PosColorTex | kCCFlashVertexAttribFlag_OffsetColor);
    // The stride is one vertex, not one quad, since the four corners lie one after another.
    constexpr GLsizei stride = sizeof(ccV3F_C4F_C4F_T2F);
    glCheck(glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offsetof(ccV3F_C4F_C4F_T2F, vertices))));
    glCheck(glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_FLOAT, GL_TRUE, stride,
                                  reinterpret_cast<const void*>(offsetof(ccV3F_C4F_C4F_T2F, colors))));
    glCheck(glVertexAttribPointer(kCCFlashVertexAttrib_OffsetColor, 4, GL_FLOAT, GL_TRUE, stride,
                                  reinterpret_cast<const void*>(offsetof(ccV3F_C4F_C4F_T2F, offsetColors))));
    glCheck(glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offsetof(ccV3F_C4F_C4F_T2F, texCoords))));
    glCheck(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]));
    // With an index buffer bound, the last argument is a byte offset: start 3 gives 3 * 6 * 2 =
    // 36.
    glCheck(glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(static_cast<uintptr_t>(start) * 6 * sizeof(GLushort))));
    glCheck(glBindBuffer(GL_ARRAY_BUFFER, 0));
    glCheck(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0));
    // Goes back to the attribute set without the offset colour, which the Flash vertex adds.
    CCGLStateCache::enableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    CCGLStateCache::incrementDrawCalls();
}
