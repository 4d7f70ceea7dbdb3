#pragma once
// The player's progress in one bond group: the best bond level and experience over their youkai of it.

#include <string>

#include "ByteStream.h"
#include "CCObject.h"

class MyBond : public CCObject {
public:
    CREATE_FUNC(MyBond)

    virtual std::string getmst_bond_id() const { return m_mst_bond_id; }
    virtual void setmst_bond_id(const std::string& v) { m_mst_bond_id = v; }
    virtual int getbond_level() const { return m_bond_level; }
    virtual void setbond_level(int v) { m_bond_level = v; }
    virtual int getbond_experience() const { return m_bond_experience; }
    virtual void setbond_experience(int v) { m_bond_experience = v; }
    virtual bool init() { return true; }

    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);

protected:
    MyBond() = default;
    ~MyBond() override = default;

private:
    std::string m_mst_bond_id;
    int m_bond_level = 0;
    int m_bond_experience = 0;
};
