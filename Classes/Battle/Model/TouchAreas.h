#pragma once
// Where a touch lands on a card of the field (engine points; a card's position is its centre): the card,
// its skill button (a 100 × 100 square centred 53 left and 76 below the card's centre) and its soul button
// (the rest of the card). A long press is dropped when the finger moves more than 50 points.

#include <cmath>

namespace touchareas {

struct Point {
    float x = 0, y = 0;
};

inline bool inCard(Point centre, float width, float height, Point p) {
    return std::fabs(p.x - centre.x) <= width / 2 && std::fabs(p.y - centre.y) <= height / 2;
}
inline bool inSkillButton(Point centre, Point p) { return inCard({centre.x - 53, centre.y - 76}, 100, 100, p); }
inline bool inSoulButton(Point centre, float width, float height, Point p) {
    return inCard(centre, width, height, p) && !inSkillButton(centre, p);
}
inline bool longPressHolds(Point from, Point to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    return dx * dx + dy * dy <= 2500.f;
}

}  // namespace touchareas
