/*
 * Records a finger's positions; the first call leaves a zero delta.
 */
#include "CCTouch.h"

void CCTouch::setTouchInfo(int id, float x, float y) {
    m_nId = id;
    m_prevPoint = m_point;
    m_point = CCPoint(x, y);
    if (!m_bStartSet) {
        m_bStartSet = true;
        m_startPoint = m_point;
        m_prevPoint = m_point;
    }
}
