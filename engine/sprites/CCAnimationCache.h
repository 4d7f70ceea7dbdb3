#pragma once
// Animations by name.

#include "CCObject.h"

#include <map>
#include <string>

class CCAnimation;

class CCAnimationCache : public CCObject {
public:
    static CCAnimationCache* sharedAnimationCache();
    static void purgeSharedAnimationCache();

    // Retains the animation; an existing name is replaced.
    void addAnimation(CCAnimation* animation, const char* name);
    void removeAnimationByName(const char* name);
    // Null when there is none.
    CCAnimation* animationByName(const char* name);
    unsigned int count() const { return static_cast<unsigned int>(m_animations.size()); }

protected:
    ~CCAnimationCache() override;

private:
    CCAnimationCache() = default;
    std::map<std::string, CCAnimation*> m_animations;
};
