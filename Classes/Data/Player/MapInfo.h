#pragma once
// One point of a route map: where it is, whether an enemy or a boss stands there, and the points that
// follow it.

#include "CCArray.h"
#include "CCGeometry.h"
#include "CCObject.h"

class MapInfo : public CCObject {
public:
    CREATE_FUNC(MapInfo)
    virtual bool init() { return true; }

    virtual int getId() const { return m_id; }
    virtual void setId(int v) { m_id = v; }
    virtual const CCPoint& getPoint() const { return m_point; }
    virtual void setPoint(const CCPoint& v) { m_point = v; }
    virtual bool getIsEnemy() const { return m_isEnemy; }
    virtual void setIsEnemy(bool v) { m_isEnemy = v; }
    virtual bool getIsBoss() const { return m_isBoss; }
    virtual void setIsBoss(bool v) { m_isBoss = v; }
    // Ids of the following points; retained.
    virtual CCArray* getNextIds() const { return m_nextIds; }
    virtual void setNextIds(CCArray* v) { m_nextIds = v; }

protected:
    MapInfo() = default;
    ~MapInfo() override = default;

private:
    int m_id = 0;
    CCPoint m_point;
    bool m_isEnemy = false;
    bool m_isBoss = false;
    CCRefPtr<CCArray> m_nextIds;
};
