#pragma once
// Makes groups of labels that share one place take turns: the label of the current index is shown for
// 1.5 s, then cross-fades into the next one over 0.25 s. A group of one label stays fully visible.
//
// Labels are driven through their opacity (any node with CCRGBAProtocol). The manager retains the
// groups; the scheduler of the director retains the manager while it is scheduled (until purge()).

#include "CCArray.h"
#include "CCObject.h"
#include "CCUpdatable.h"

class BlinkLabelManager : public CCObject, public CCUpdatable {
public:
    static constexpr float kShowSeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.25f;

    CREATE_FUNC(BlinkLabelManager)
    // Schedules the per-frame update on the director's scheduler; no groups yet.
    virtual bool init();

    // Stores the labels as group `index`, adding empty groups up to it.
    void addLabelArray(unsigned int index, CCArray* labels);
    // The length of the longest group.
    unsigned int getLblCount();
    unsigned int getNextIndex();
    unsigned int getPrevIndex();
    unsigned int getIndex() const { return m_index; }
    bool isFading() const { return m_fading; }
    // Unschedules the update and drops every group.
    void purge();

    void update(float dt) override;

protected:
    BlinkLabelManager() = default;
    ~BlinkLabelManager() override = default;

private:
    void applyOpacities();

    CCRefPtr<CCArray> m_groups;  // array of CCArray of labels
    unsigned int m_index = 0;
    float m_phaseTime = 0.0f;
    bool m_fading = false;
    int m_cachedCount = -1;
};
