#pragma once
// One material amount a friend's record brings: the material attribute and the amount.

#include "CCObject.h"

class FriendMaterialInfo : public CCObject {
public:
    CREATE_FUNC(FriendMaterialInfo)

    virtual int getAttribute() const { return m_attribute; }
    virtual void setAttribute(int v) { m_attribute = v; }
    virtual int getNum() const { return m_num; }
    virtual void setNum(int v) { m_num = v; }
    virtual bool init() { return true; }

protected:
    FriendMaterialInfo() = default;
    ~FriendMaterialInfo() override = default;

private:
    int m_attribute = 0;
    int m_num = 0;
};
