/*
 * Builds a nine-part sprite from a generated picture and checks that resizing stretches the middle
 * but not the corners, and that tint and opacity reach the parts probed. The picture gives its
 * corners, edges and centre distinct colours, so a probe tells which part landed on a pixel.
 */
#include "CCScale9Sprite.h"

#include "GLTestSupport.h"
#include "TestSupport.h"

namespace {

// 6 × 6 picture: 2-pixel corners red (top-left), green (top-right), blue (bottom-left), white
// (bottom-right); edges grey; the 2 × 2 centre yellow.
ccColor4B ninePixel(int x, int y) {
    int col = x < 2 ? 0 : (x < 4 ? 1 : 2), row = y < 2 ? 0 : (y < 4 ? 1 : 2);
    // The centre has to be tested first, because it also meets the edge condition on the next
    // line.
    if (row == 1 && col == 1) return ccc4(255, 255, 0, 255);
    if (row == 1 || col == 1) return ccc4(128, 128, 128, 255);
    if (row == 0) return col == 0 ? ccc4(255, 0, 0, 255) : ccc4(0, 255, 0, 255);
    return col == 0 ? ccc4(0, 0, 255, 255) : ccc4(255, 255, 255, 255);
}

class Scale9Test : public lvtest::GLTest {
protected:
    CCScale9Sprite* make() {
        auto png = lvtest::makePNG(6, 6, ninePixel);
        std::string path = dir.write("nine.png", std::string(png.begin(), png.end()));
        CCScale9Sprite* s = CCScale9Sprite::create(path.c_str(), CCRectZero, CCRect(2, 2, 2, 2));
        s->setAnchorPoint(CCPointZero);
        return s;
    }
    lvtest::TempDir dir;
};

TEST_F(Scale9Test, stretching_keeps_the_corners_at_their_size_and_stretches_the_centre) {
    CCScale9Sprite* s = make();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getOriginalSize(), CCSize(6, 6));
    s->setPreferredSize(CCSize(40, 20));
    s->setPosition(100, 100);
    gl.drawNode(s);
    // At 40 × 20 the sprite covers x 100..139 and y 100..119. With 2-pixel borders kept, the
    // centre grows from 2 × 2 to 36 × 16. Screen y runs upwards, so the picture's top row is at y
    // 119.
    const struct {
        float x, y;
        ccColor4B colour;
    } probes[] = {
        {100, 119, ccc4(255, 0, 0, 255)},      // top-left corner
        {139, 119, ccc4(0, 255, 0, 255)},      // top-right corner
        {100, 100, ccc4(0, 0, 255, 255)},      // bottom-left corner
        {139, 100, ccc4(255, 255, 255, 255)},  // bottom-right corner
        {120, 110, ccc4(255, 255, 0, 255)},    // the centre, stretched
        {120, 119, ccc4(128, 128, 128, 255)},  // top edge
        {140, 110, ccc4(0, 0, 0, 255)},        // outside
    };
    for (const auto& p : probes) EXPECT_EQ(gl.pixelAt(p.x, p.y), p.colour) << p.x << ", " << p.y;
}

TEST_F(Scale9Test, colour_and_opacity_reach_every_part) {
    CCScale9Sprite* s = make();
    s->setPreferredSize(CCSize(20, 20));
    s->setColor(ccc3(0, 255, 0));
    s->setOpacity(128);
    gl.drawNode(s);
    EXPECT_EQ(gl.pixelAt(0, 0), ccc4(0, 0, 0, 255)) << "blue corner tinted green is black";
    // Tinting multiplies the channels: white becomes (0, 255, 0), and opacity 128 of 255 over
    // black leaves a green of 128. The yellow centre has full green too and ends up the same.
    EXPECT_EQ(gl.pixelAt(19, 0), ccc4(0, 128, 0, 255)) << "white corner tinted green at half opacity";
    EXPECT_EQ(gl.pixelAt(10, 10), ccc4(0, 128, 0, 255));
}

}  // namespace
