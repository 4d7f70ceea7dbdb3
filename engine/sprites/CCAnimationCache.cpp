/*
 * Maps names to animations in a shared cache that is created on first use and holds one reference
 * to each entry.
 */
#include "CCAnimationCache.h"

#include "CCAnimation.h"

namespace {
CCAnimationCache* g_cache = nullptr;
}

CCAnimationCache* CCAnimationCache::sharedAnimationCache() {
    if (!g_cache) g_cache = new CCAnimationCache();
    return g_cache;
}

void CCAnimationCache::purgeSharedAnimationCache() { CC_SAFE_RELEASE_NULL(g_cache); }

CCAnimationCache::~CCAnimationCache() {
    for (auto& [n, a] : m_animations) a->release();
}

void CCAnimationCache::addAnimation(CCAnimation* animation, const char* name) {
    if (!animation || !name) return;
    // Retained before the old entry is released, so adding the same animation again under its name
    // can't free it in between.
    animation->retain();
    auto it = m_animations.find(name);
    if (it != m_animations.end()) {
        it->second->release();
        it->second = animation;
    } else {
        m_animations[name] = animation;
    }
}

void CCAnimationCache::removeAnimationByName(const char* name) {
    if (!name) return;
    auto it = m_animations.find(name);
    if (it == m_animations.end()) return;
    it->second->release();
    m_animations.erase(it);
}

// The caller gets no reference of its own and must retain the animation to keep it beyond its
// removal or replacement.
CCAnimation* CCAnimationCache::animationByName(const char* name) {
    if (!name) return nullptr;
    auto it = m_animations.find(name);
    return it != m_animations.end() ? it->second : nullptr;
}
