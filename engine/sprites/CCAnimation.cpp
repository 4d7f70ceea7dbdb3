/*
 * Keeps the frames in a retained array that lives as long as the animation; both factories return
 * an autoreleased object.
 */
#include "CCAnimation.h"

#include "CCArray.h"
#include "CCLog.h"
#include "CCSpriteFrame.h"

CCAnimation::CCAnimation() : m_frames(CCArray::create()) { m_frames->retain(); }
CCAnimation::~CCAnimation() { m_frames->release(); }

CCAnimation* CCAnimation::create() {
    auto* a = new CCAnimation();
    a->autorelease();
    return a;
}

CCAnimation* CCAnimation::createWithSpriteFrames(CCArray* frames, float delayPerUnit) {
    auto* a = create();
    a->m_delayPerUnit = delayPerUnit;
    if (frames)
        for (CCObject* o : *frames) {
            // A null element fails the cast too and is logged with id 0; the remaining elements
            // are still added.
            if (auto* f = dynamic_cast<CCSpriteFrame*>(o)) a->addSpriteFrame(f);
            else CCLogError("animation", "an element (id %u) is not a sprite frame; skipped", o ? o->m_uID : 0u);
        }
    return a;
}

void CCAnimation::addSpriteFrame(CCSpriteFrame* frame) {
    if (frame) m_frames->addObject(frame);
}

CCSpriteFrame* CCAnimation::getFrameAtIndex(int index) const {
    // Checked before the cast, which would turn -1 into a huge unsigned index.
    if (index < 0) return nullptr;
    return static_cast<CCSpriteFrame*>(m_frames->objectAtIndex(static_cast<unsigned int>(index)));
}

unsigned int CCAnimation::getFrameCount() const { return m_frames->count(); }
