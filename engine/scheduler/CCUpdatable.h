#pragma once
// What the scheduler calls every frame for an update target that is not a node. Managers of the game are
// plain objects; deriving from this as well as from CCObject lets them schedule a per-frame update.

class CCUpdatable {
public:
    virtual ~CCUpdatable() = default;
    // dt is the frame time already multiplied by the scheduler's time scale.
    virtual void update(float dt) = 0;
};
