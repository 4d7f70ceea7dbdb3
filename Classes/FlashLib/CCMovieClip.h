#pragma once
// A nested clip of an animation: its objects (pictures, nested clips) are its children. It draws nothing
// itself; it passes colour, offset colour and blend function down to its objects, finds an object by index
// (counted from the end of the child order: index 0 is the last child) or by layer name, and pauses its
// objects' actions while it is hidden.

#include "CCFlashBatchContainer.h"
#include "CCProtocols.h"
#include "CCRGBAOffsetProtocol.h"

#include <string>
#include <vector>

class CCMovieClip : public CCFlashBatchContainer<CCNode>, public CCRGBAOffsetProtocol, public CCBlendProtocol {
public:
    // Content size: the window's size when fullScreen, else (0, 0).
    static CCMovieClip* create(bool fullScreen);
    [[nodiscard]] virtual bool init(bool fullScreen);
    using CCNode::init;

    // Null when index is not below the number of children.
    CCNode* getObjectFromIndex(unsigned int index);
    int getIndexFromObject(CCNode* object);
    unsigned int getObjectCount();
    // The first layer name under which the object is stored, or null.
    const char* getObjectLayerName(CCNode* object) const;
    // The player records every object under its layer name.
    void setObjectLayerName(CCNode* object, const std::string& name);
    CCNode* getObjectFromLayerName(const std::string& name) const;
    // The child count the file gave.
    int getFileObjectCount() const { return m_nObjectCount; }
    void setFileObjectCount(int count) { m_nObjectCount = count; }

    void setColor(const ccColor4F& color) override;
    void setOffsetColor(const ccColor4F& color) override;
    void setSelfColor(const ccColor4F& color) override;
    void setSelfOffsetColor(const ccColor4F& color) override;
    ccColor4F getSelfColor() override { return m_selfColor; }
    ccColor4F getSelfOffsetColor() override { return m_selfOffsetColor; }
    uint8_t getOpacity() override { return m_opacity; }
    const ccColor3B& getColor() override { return m_color; }
    // The base offset colour.
    ccColor4F getOffsetColor() override { return m_offsetColor; }

    void setBlendFunc(ccBlendFunc blendFunc) override;
    ccBlendFunc getBlendFunc() override { return m_blendFunc; }

    void setVisible(bool visible) override;
    void onEnterTransitionDidFinish() override;

    // A new full-screen clip with the same colours, offsets and blend function and no objects.
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCMovieClip() = default;

private:
    void cascadeColor();
    void cascadeOffset();
    void pauseOrResumeObjects();

    std::vector<std::pair<CCRefPtr<CCNode>, std::string>> m_layerNames;
    int m_nObjectCount = 0;
    uint8_t m_opacity = 255;
    ccColor3B m_color = ccWHITE;
    ccColor4F m_offsetColor{0, 0, 0, 0};
    ccColor4F m_selfColor{1, 1, 1, 1};
    ccColor4F m_selfOffsetColor{0, 0, 0, 0};
    ccBlendFunc m_blendFunc{1, 771};
};
