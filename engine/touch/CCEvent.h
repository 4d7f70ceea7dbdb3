#pragma once
// Passed along with touches; carries nothing. Handlers receive null.

#include "CCObject.h"

class CCEvent : public CCObject {
public:
    CCEvent() = default;
};
