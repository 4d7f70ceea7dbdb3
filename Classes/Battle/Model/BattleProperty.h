#pragma once
// A battle model field with its getter and setter, named as the battle layer calls them.

#define LV_BATTLE_PROPERTY(Type, Name, initial)             \
public:                                                     \
    Type get##Name() const { return m_##Name; }             \
    void set##Name(const Type& value) { m_##Name = value; } \
                                                            \
private:                                                    \
    Type m_##Name = initial;
