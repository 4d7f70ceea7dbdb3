#pragma once
// One thing an exchange asks for or gives: its kind (3 a youkai, 1 and 5 other kinds), its id and how
// many.

#include <string>

#include "CCObject.h"

class ExchangeDetailInfo;

class ObjectData : public CCObject {
public:
    enum class ObjectTypes : int { Youkai = 3 };

    CREATE_FUNC(ObjectData)
    // One cost item of an exchange offer (its obj_type, obj_id and obj_num); null for a null detail.
    static ObjectData* create(const ExchangeDetailInfo* detail);
    virtual bool init() { return true; }

    virtual int getType() const { return m_type; }
    virtual void setType(int v) { m_type = v; }
    virtual std::string getId() const { return m_id; }
    virtual void setId(const std::string& v) { m_id = v; }
    virtual int getNum() const { return m_num; }
    virtual void setNum(int v) { m_num = v; }

protected:
    ObjectData() = default;
    ~ObjectData() override = default;

private:
    int m_type = 0;
    std::string m_id;
    int m_num = 0;
};
