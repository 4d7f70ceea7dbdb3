/*
 * Draws polygons, dots and segments into a test frame and reads single pixels back to check shape,
 * border, blending and shader use. A test records shapes on a node, renders it with gl.drawNode
 * and only then probes with gl.pixelAt. Probes sit a few pixels either side of an expected edge,
 * which catches a wrong width or radius. The last test swaps the node's program and checks who
 * keeps it alive.
 */
#include "CCDrawNode.h"

#include "CCAutoreleasePool.h"
#include "CCGLProgram.h"
#include "GLTestSupport.h"

namespace {

class DrawNodeTest : public lvtest::GLTest {};

TEST_F(DrawNodeTest, a_polygon_is_filled_and_outlined_with_its_border_colour) {
    CCDrawNode* n = CCDrawNode::create();
    const CCPoint square[] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    n->drawPolygon(square, 4, ccc4f(1, 0, 0, 1), 4, ccc4f(0, 0, 1, 1));
    gl.drawNode(n);
    EXPECT_EQ(gl.pixelAt(150, 150), ccc4(255, 0, 0, 255));
    // A border of width 4 reaches 2 to each side of the edge at x = 100, so it covers 98 to 102:
    // pixel 100 is blue and 97 stays background.
    EXPECT_EQ(gl.pixelAt(100, 150), ccc4(0, 0, 255, 255)) << "the border straddles the edge";
    EXPECT_EQ(gl.pixelAt(97, 150), ccc4(0, 0, 0, 255));
    EXPECT_EQ(gl.pixelAt(150, 201), ccc4(0, 0, 255, 255));
}

TEST_F(DrawNodeTest, a_translucent_fill_blends_over_what_is_below) {
    CCDrawNode* n = CCDrawNode::create();
    const CCPoint tri[] = {{0, 0}, {100, 0}, {0, 100}};
    n->drawPolygon(tri, 3, ccc4f(1, 1, 1, 0.5f), 0, ccc4f(0, 0, 0, 0));
    gl.setClearColor(ccc4f(0, 0, 1, 1));
    gl.drawNode(n);
    ccColor4B c = gl.pixelAt(10, 10);
    // White at alpha 0.5 adds 127.5 to a red of 0, which rounds to 128; blue is already full and
    // stays 255.
    EXPECT_EQ(c.r, 128);
    EXPECT_EQ(c.b, 255);
    EXPECT_EQ(gl.pixelAt(90, 90), ccc4(0, 0, 255, 255)) << "outside the triangle";
}

TEST_F(DrawNodeTest, dots_and_segments_cover_their_radius_and_clear_removes_everything) {
    CCDrawNode* n = CCDrawNode::create();
    n->drawDot(CCPoint(50, 50), 10, ccc4f(0, 1, 0, 1));
    n->drawSegment(CCPoint(100, 300), CCPoint(200, 300), 5, ccc4f(1, 1, 0, 1));
    gl.drawNode(n);
    EXPECT_EQ(gl.pixelAt(50, 50), ccc4(0, 255, 0, 255));
    EXPECT_EQ(gl.pixelAt(50, 58), ccc4(0, 255, 0, 255));
    EXPECT_EQ(gl.pixelAt(50, 62), ccc4(0, 0, 0, 255));
    // The 5 is a half thickness: pixel row 303 is 3.5 from the line and covered, 307 is 7.5 away
    // and not.
    EXPECT_EQ(gl.pixelAt(150, 303), ccc4(255, 255, 0, 255));
    EXPECT_EQ(gl.pixelAt(150, 307), ccc4(0, 0, 0, 255));
    EXPECT_GT(n->triangleCount(), 0u);
    n->clear();
    EXPECT_EQ(n->triangleCount(), 0u);
    gl.drawNode(n);
    EXPECT_EQ(gl.pixelAt(50, 50), ccc4(0, 0, 0, 255));
}

// Paints every fragment green, whatever colour the vertices carry.
const char* kGreenVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 CC_MVPMatrix;
varying vec4 v_color;
void main() { gl_Position = CC_MVPMatrix * a_position; v_color = a_color; }
)";
const char* kGreenFrag = R"(
precision mediump float;
varying vec4 v_color;
void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, v_color.a); }
)";

TEST_F(DrawNodeTest, a_program_whose_only_other_owner_lets_go_still_draws_while_the_node_holds_it) {
    // Held by a smart pointer because the pool pop below would otherwise drop the node's last
    // owner.
    CCRefPtr<CCDrawNode> n = CCDrawNode::create();
    const CCPoint square[] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    n->drawPolygon(square, 4, ccc4f(1, 0, 0, 1), 0, ccc4f(0, 0, 0, 0));

    CCGLProgram* green = CCGLProgram::createWithSources(kGreenVert, kGreenFrag);
    ASSERT_NE(green, nullptr);
    n->setShaderProgram(green);
    // The autorelease pool was the program's only other owner.
    CCPoolManager::sharedPoolManager()->pop();

    ASSERT_EQ(n->getShaderProgram(), green);
    EXPECT_EQ(green->retainCount(), 1u) << "the node's own reference keeps the program alive";
    EXPECT_TRUE(green->isLinked());
    gl.drawNode(n);
    EXPECT_EQ(gl.pixelAt(150, 150), ccc4(0, 255, 0, 255));
}

}  // namespace
