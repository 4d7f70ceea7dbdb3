#pragma once
// A Flash player whose tint reaches everything added to it: the icon screens fade an icon with its
// labels and pictures as one, so setColor passes the colour down to every child it was given, however
// deep.

#include "CCArray.h"
#include "CCFlashPlayerWithOffset.h"

class CCFlashPlayerWithOffsetEx : public CCFlashPlayerWithOffset {
public:
    static CCFlashPlayerWithOffsetEx* create(const char* name);
    [[nodiscard]] bool init(const char* name) override;

    // Every node added through addChild, in the order added (retained while the player lives); not the
    // scenes the player shows.
    virtual CCArray* getChildNode() const { return m_childNodes.get(); }

    void addChild(CCNode* child) override;
    void addChild(CCNode* child, int zOrder) override;
    void addChild(CCNode* child, int zOrder, int tag) override;

    // Red, green and blue scaled by 255 and the opacity from alpha for nodes with colour and opacity
    // (TrueType labels keep their colour and take the opacity only); nodes with a colour offset take
    // the colour as it is; Flash players through their own setColor. Recursively.
    void setColor(const ccColor4F& color) override;
    // The same tint for one node and everything under it.
    static void tint(CCNode* node, const ccColor4F& color);

protected:
    CCFlashPlayerWithOffsetEx() = default;
    ~CCFlashPlayerWithOffsetEx() override = default;

private:
    void keep(CCNode* child);

    CCRefPtr<CCArray> m_childNodes;
};
