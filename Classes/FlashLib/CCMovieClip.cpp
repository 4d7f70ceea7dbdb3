/*
 * Acts as a relay between a parent and the clip's objects. Colour and offset each have a base
 * layer and a self layer; a setter stores its layer, and the combined result is pushed to the
 * children at once. Visibility is turned into pausing or resuming the children's actions. Layer
 * names live in a separate list of node and name pairs, searched from the front.
 */
#include "CCMovieClip.h"

#include "CCDirector.h"
#include "CCFlashColor.h"

#include <climits>

CCMovieClip* CCMovieClip::create(bool fullScreen) {
    auto* clip = new CCMovieClip();
    if (clip->init(fullScreen)) {
        clip->autorelease();
        return clip;
    }
    clip->release();
    return nullptr;
}

bool CCMovieClip::init(bool fullScreen) {
    if (!CCNode::init()) return false;
    // Reads the window size once; a later change of the window does not alter the clip.
    setContentSize(fullScreen ? CCDirector::sharedDirector()->getWinSize() : CCSizeZero);
    return true;
}

CCNode* CCMovieClip::getObjectFromIndex(unsigned int index) {
    CCArray* children = getChildren();
    const unsigned int count = children ? children->count() : 0;
    if (index >= count) return nullptr;
    // With three children, index 0 gives position 2 and index 2 gives position 0. The check above
    // keeps the subtraction from wrapping below zero.
    return static_cast<CCNode*>(children->objectAtIndex(count - 1 - index));
}

int CCMovieClip::getIndexFromObject(CCNode* object) {
    CCArray* children = getChildren();
    if (!children || !object) return -1;
    const unsigned int position = children->indexOfObject(object);
    // The array reports an absent object as UINT_MAX, which has to be caught before the
    // subtraction.
    if (position == UINT_MAX) return -1;
    return static_cast<int>(children->count() - 1 - position);
}

unsigned int CCMovieClip::getObjectCount() { return getChildrenCount(); }

const char* CCMovieClip::getObjectLayerName(CCNode* object) const {
    for (const auto& [node, name] : m_layerNames)
        if (node == object) return name.c_str();
    return nullptr;
}

void CCMovieClip::setObjectLayerName(CCNode* object, const std::string& name) {
    // Entries are appended without looking for duplicates, so a second name for the same object
    // does not change what getObjectLayerName returns.
    if (object) m_layerNames.emplace_back(object, name);
}

CCNode* CCMovieClip::getObjectFromLayerName(const std::string& name) const {
    // The list keeps entries of objects that have left the clip, hence the parent test; the search
    // goes on to a later entry of the same name that is still a child.
    for (const auto& [node, layerName] : m_layerNames)
        if (layerName == name && node->getParent() == this) return node;
    return nullptr;
}

void CCMovieClip::cascadeColor() {
    // The clip has no premultiplication of its own: its displayed colour is base × self.
    const ccColor4F displayed{m_color.r * m_selfColor.r / 255.f, m_color.g * m_selfColor.g / 255.f,
                              m_color.b * m_selfColor.b / 255.f, m_opacity * m_selfColor.a / 255.f};
    // Base is stored in bytes and self in units, so one division by 255 yields units: base 51 with
    // self 0.5 gives 0.1.
    ccFlashCascadeColor(this, displayed);
}

void CCMovieClip::setColor(const ccColor4F& color) {
    // The base layer is rounded to bytes and must be stored before the cascade, which reads these
    // members.
    m_opacity = ccFlashUnitToByte(color.a);
    m_color = ccc3(ccFlashUnitToByte(color.r), ccFlashUnitToByte(color.g), ccFlashUnitToByte(color.b));
    cascadeColor();
}

void CCMovieClip::setSelfColor(const ccColor4F& color) {
    m_selfColor = color;
    cascadeColor();
}

void CCMovieClip::cascadeOffset() {
    // The sum is not limited here; each sprite limits its own sum.
    const ccColor4F sum{m_offsetColor.r + m_selfOffsetColor.r, m_offsetColor.g + m_selfOffsetColor.g,
                        m_offsetColor.b + m_selfOffsetColor.b, m_offsetColor.a + m_selfOffsetColor.a};
    // The sum replaces the base offset of each child that has the interface, and a nested clip
    // adds its own self layer before passing it on. Offsets of 0.6 and 0.6 go down as 1.2.
    if (CCArray* children = getChildren())
        for (CCObject* o : *children)
            if (auto* child = dynamic_cast<CCRGBAOffsetProtocol*>(static_cast<CCNode*>(o))) child->setOffsetColor(sum);
}

void CCMovieClip::setOffsetColor(const ccColor4F& color) {
    m_offsetColor = color;
    cascadeOffset();
}

void CCMovieClip::setSelfOffsetColor(const ccColor4F& color) {
    m_selfOffsetColor = color;
    cascadeOffset();
}

void CCMovieClip::setBlendFunc(ccBlendFunc blendFunc) {
    m_blendFunc = blendFunc;
    // Children without the blend interface are passed over; nested clips hand the function further
    // down.
    if (CCArray* children = getChildren())
        for (CCObject* o : *children)
            if (auto* child = dynamic_cast<CCBlendProtocol*>(static_cast<CCNode*>(o))) child->setBlendFunc(blendFunc);
}

void CCMovieClip::pauseOrResumeObjects() {
    CCArray* children = getChildren();
    if (!children) return;
    for (CCObject* o : *children) {
        auto* child = static_cast<CCNode*>(o);
        // Decides by the clip's own flag, so callers must have updated m_bVisible first.
        if (m_bVisible) child->resumeSchedulerAndActions();
        else child->pauseSchedulerAndActions();
    }
}

void CCMovieClip::setVisible(bool visible) {
    // The base call stores the new flag that pauseOrResumeObjects reads; the other order would act
    // on the old state.
    CCNode::setVisible(visible);
    pauseOrResumeObjects();
    markDirtyAfterChange();
}

void CCMovieClip::onEnterTransitionDidFinish() {
    CCNode::onEnterTransitionDidFinish();
    // A clip that starts hidden must not run its objects' animations.
    pauseOrResumeObjects();
}

CCObject* CCMovieClip::copyWithZone(CCZone*) {
    auto* copy = new CCMovieClip();
    if (!copy->init(true)) {
        copy->release();
        return nullptr;
    }
    // The content size is kept as well: the anchor in points depends on it.
    copy->setContentSize(m_obContentSize);
    // The layers are written directly instead of through the setters, because the copy has no
    // children to cascade to. Layer names and the file's object count stay at their defaults, and
    // the caller owns the returned reference.
    copy->m_opacity = m_opacity;
    copy->m_color = m_color;
    copy->m_offsetColor = m_offsetColor;
    copy->m_selfColor = m_selfColor;
    copy->m_selfOffsetColor = m_selfOffsetColor;
    copy->m_blendFunc = m_blendFunc;
    return copy;
}
