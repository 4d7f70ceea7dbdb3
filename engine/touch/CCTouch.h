#pragma once
// One finger on the screen. Locations are design-resolution GL points (y up); the director converts the
// host's frame pixels before a touch reaches any handler.

#include "CCGeometry.h"
#include "CCObject.h"

class CCTouch : public CCObject {
public:
    CCTouch() = default;

    // The first call sets the start, current and previous locations alike; later calls move the current
    // location to the previous one.
    void setTouchInfo(int id, float x, float y);

    int getID() const { return m_nId; }
    CCPoint getLocation() const { return m_point; }
    CCPoint getPreviousLocation() const { return m_prevPoint; }
    CCPoint getStartLocation() const { return m_startPoint; }
    CCPoint getDelta() const { return m_point - m_prevPoint; }

private:
    int m_nId = 0;
    bool m_bStartSet = false;
    CCPoint m_point;
    CCPoint m_prevPoint;
    CCPoint m_startPoint;
};
