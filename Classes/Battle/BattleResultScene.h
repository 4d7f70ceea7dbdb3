#pragma once
// The battle's result scene. So far only its scene, which the title road changes to for the tutorial
// battles' results; the result flow comes with the battle's own code.

#include "CCLayer.h"

class CCScene;

class BattleResultScene : public CCLayer {
public:
    // A new engine scene holding a new (empty) result layer; null when either cannot be made.
    static CCScene* scene();
    CREATE_FUNC(BattleResultScene)

protected:
    BattleResultScene() = default;
    ~BattleResultScene() override = default;
};
