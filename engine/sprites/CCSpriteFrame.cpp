/*
 * Holds the data of one picture in a texture and a reference to that texture. A frame starts from
 * a texture or from a file name, and both ways end in initWithTexture. With a file name the
 * texture stays null until getTexture loads it.
 */
#include "CCSpriteFrame.h"

#include "CCTexture2D.h"
#include "CCTextureCache.h"

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* texture, const CCRect& rect) {
    return createWithTexture(texture, rect, false, CCPointZero, rect.size);
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated,
                                                const CCPoint& offset, const CCSize& originalSize) {
    auto* f = new CCSpriteFrame();
    if (!f->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        f->release();
        return nullptr;
    }
    f->autorelease();
    return f;
}

CCSpriteFrame* CCSpriteFrame::create(const char* fileName, const CCRect& rect) {
    return create(fileName, rect, false, CCPointZero, rect.size);
}

CCSpriteFrame* CCSpriteFrame::create(const char* fileName, const CCRect& rect, bool rotated, const CCPoint& offset,
                                     const CCSize& originalSize) {
    auto* f = new CCSpriteFrame();
    if (!f->initWithTextureFilename(fileName, rect, rotated, offset, originalSize)) {
        f->release();
        return nullptr;
    }
    f->autorelease();
    return f;
}

bool CCSpriteFrame::initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated, const CCPoint& offset,
                                    const CCSize& originalSize) {
    setTexture(texture);
    m_rect = rect;
    m_rotated = rotated;
    m_offset = offset;
    m_originalSize = originalSize;
    return true;
}

bool CCSpriteFrame::initWithTextureFilename(const char* fileName, const CCRect& rect, bool rotated,
                                            const CCPoint& offset, const CCSize& originalSize) {
    if (!fileName || !*fileName) return false;
    m_textureFilename = fileName;
    return initWithTexture(nullptr, rect, rotated, offset, originalSize);
}

CCSpriteFrame::~CCSpriteFrame() { CC_SAFE_RELEASE(m_texture); }

CCTexture2D* CCSpriteFrame::getTexture() {
    // A failed load leaves m_texture null, so the next call tries again. After setTexture(nullptr)
    // a frame with a file name loads its image again here.
    if (!m_texture && !m_textureFilename.empty())
        setTexture(CCTextureCache::sharedTextureCache()->addImage(m_textureFilename.c_str()));
    return m_texture;
}

void CCSpriteFrame::setTexture(CCTexture2D* texture) {
    if (texture == m_texture) return;
    // Retaining the new texture first keeps it alive should releasing the old one drop another
    // reference to it.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_texture);
    m_texture = texture;
}

CCObject* CCSpriteFrame::copyWithZone(CCZone*) {
    auto* f = new CCSpriteFrame();
    // The file name goes along and m_texture is read directly, so copying a frame that has not
    // loaded its image yet does not load it. The caller owns the copy, which is not autoreleased.
    f->m_textureFilename = m_textureFilename;
    (void)f->initWithTexture(m_texture, m_rect, m_rotated, m_offset, m_originalSize);
    return f;
}
