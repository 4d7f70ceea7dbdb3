#include "BlinkLabelManager.h"

#include "CCDirector.h"
#include "CCProtocols.h"
#include "CCScheduler.h"

#include <algorithm>
#include <cmath>

bool BlinkLabelManager::init() {
    m_groups = CCArray::create();
    CCDirector::sharedDirector()->getScheduler()->scheduleUpdateForTarget(this, 0, false);
    return true;
}

void BlinkLabelManager::addLabelArray(unsigned int index, CCArray* labels) {
    while (m_groups->count() <= index) m_groups->addObject(CCArray::create());
    m_groups->replaceObjectAtIndex(index, labels ? labels : CCArray::create());
    m_cachedCount = -1;
}

unsigned int BlinkLabelManager::getLblCount() {
    if (m_cachedCount < 0) {
        unsigned int longest = 0;
        for (CCObject* g : *m_groups) longest = std::max(longest, static_cast<CCArray*>(g)->count());
        m_cachedCount = static_cast<int>(longest);
    }
    return static_cast<unsigned int>(m_cachedCount);
}

unsigned int BlinkLabelManager::getNextIndex() {
    unsigned int count = getLblCount();
    return count == 0 || m_index + 1 >= count ? 0 : m_index + 1;
}

unsigned int BlinkLabelManager::getPrevIndex() {
    unsigned int count = getLblCount();
    if (count == 0) return 0;
    return m_index == 0 ? count - 1 : m_index - 1;
}

void BlinkLabelManager::purge() {
    CCDirector::sharedDirector()->getScheduler()->unscheduleUpdateForTarget(this);
    m_groups->removeAllObjects();
    m_cachedCount = -1;
    m_index = 0;
    m_phaseTime = 0.0f;
    m_fading = false;
}

void BlinkLabelManager::update(float dt) {
    if (m_groups->count() == 0) return;
    m_phaseTime += dt;
    if (!m_fading) {
        if (m_phaseTime >= kShowSeconds) {
            m_fading = true;
            m_phaseTime = 0.0f;
        }
    } else if (m_phaseTime >= kFadeSeconds || getLblCount() == 1) {
        m_fading = false;
        m_phaseTime = 0.0f;
        m_index = getNextIndex();
    }
    applyOpacities();
}

void BlinkLabelManager::applyOpacities() {
    const unsigned int next = getNextIndex();
    const float t = std::min(m_phaseTime, kFadeSeconds);
    for (CCObject* g : *m_groups) {
        auto* group = static_cast<CCArray*>(g);
        if (group->count() <= 1) continue;
        for (unsigned int i = 0; i < group->count(); ++i) {
            auto* label = dynamic_cast<CCRGBAProtocol*>(group->objectAtIndex(i));
            if (!label) continue;
            float opacity = 0.0f;
            if (!m_fading) {
                opacity = i == m_index ? 255.0f : 0.0f;
            } else if (i == m_index) {
                opacity = (1.0f - 4.0f * t) * 255.0f;
            } else if (i == next) {
                opacity = 4.0f * t * 255.0f;
            }
            label->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0f, 255.0f))));
        }
    }
}
