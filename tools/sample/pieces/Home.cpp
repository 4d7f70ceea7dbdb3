// The home screen's artwork and news: the room animation with its places, the bonus popups' sheets and
// stamps, the rooms by day and night, the party's busts, faces and plates, the wheel's stars, the corner
// and menu button pictures, the banners and the leaders' greetings; and the news, login bonus and helper
// bonus replies of the default player, first start and second.

#include "Pieces.h"

#include <cstdio>
#include <string>

#include "ComebackLoginBonusLayer.h"
#include "HelperBonusLayer.h"
#include "LoginBonusLayer.h"
#include "MyPageLayer.h"

namespace sample::home {

namespace {

using uikit::box;
using uikit::Box;

constexpr Colour kPlace{70, 60, 50};
// Size of every room scene's vector. Each MyPageLayer symbol written in roomScene must be below
// it, badges and button runs included.
constexpr int kRoomSymbols = 27;
// The same limit for the bonus sheets, whose symbols come from both login bonus layers.
constexpr int kSheetSymbols = 26;

using uikit::spare;

// The picture file is the name plus ".png". The name carries no scene prefix, so the same button
// has the same name in each room scene.
SampleSymbol menuButton(const std::string& name, const Box& b) {
    return uikit::button(name, b, kMenuButtonColour, name + ".png");
}

// Builds the one layout that the room's scenes share; they differ in name and length alone, so the
// places stay put when the animation passes from one scene to the next.
SampleScene roomScene(const std::string& name, int length) {
    using L = MyPageLayer;
    std::vector<SampleSymbol> s;
    for (int i = 0; i < kRoomSymbols; ++i) s.push_back(spare(name, i));
    s[L::kSymbolRoom] = box(name + "_room", kRoomBox, kPlace);
    s[L::kSymbolBust] = box(name + "_bust", kBustBox, kPlace);
    s[L::kSymbolLeftDoor] = box(name + "_door_l", kLeftDoorBox, kPlace);
    s[L::kSymbolRightDoor] = box(name + "_door_r", kRightDoorBox, kPlace);
    // Clips: object 0 is the last child.
    s[L::kSymbolNamePlate] = uikit::clip(name + "_plate", {box(name + "_plate_name", kNameBox, kPlace),
                                                           spare(name + "_plate", 1),
                                                           box(name + "_plate_level", kLevelBox, kPlace)});
    s[L::kSymbolAttribute] = box(name + "_attribute", kAttributeBox, kPlace);
    // The buttons take consecutive symbols from kSymbolErrandButton on, so the name and box tables
    // must follow the order of those symbols.
    for (int i = 0; i < kMenuButtons; ++i) s[L::kSymbolErrandButton + i] = menuButton(kMenuButtonNames[i], kMenuButtonBoxes[i]);
    for (int i = 0; i < kCornerButtons; ++i) {
        s[L::kSymbolNotices + i] = box(name + "_corner_" + std::to_string(i), kCornerBoxes[i], kPlace);
        // The first three badges are consecutive, but the mansion's stands apart: i = 2 gives
        // kSymbolNoticeBadge + 2, while i = 3 gives kSymbolMansionBadge. A fifth corner button
        // would overwrite that one.
        const int badge = i < 3 ? L::kSymbolNoticeBadge + i : L::kSymbolMansionBadge;
        // The badge is placed relative to its button, 50 right and 50 up, so it follows when a
        // corner box is moved.
        s[badge] = box(name + "_badge_" + std::to_string(i), {kCornerBoxes[i].left + 50, kCornerBoxes[i].bottom + 50, 24, 24},
                       kPlace);
    }
    s[L::kSymbolErrandBadge] = box(name + "_errand_badge", {kMenuButtonBoxes[0].left + 110, kMenuButtonBoxes[0].bottom + 50, 24, 24},
                                   kPlace);
    s[L::kSymbolMoved] = box(name + "_over", {0, 300, 4, 4}, kPlace);
    // With a single child, the text is object 0. In the name plate above, which has three, the
    // level is object 0 and the name object 2.
    s[L::kSymbolBalloon] = uikit::clip(name + "_balloon", {box(name + "_balloon_text", kBalloonBox, {250, 250, 240})});
    return {name, std::move(s), length};
}

// One sheet serves both the login and the comeback bonus, since their scenes sit in the same
// animation. Each layer finds its own symbols, and the two today icons share one box under
// different numbers.
SampleScene sheetScene(const std::string& name, int length) {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < kSheetSymbols; ++i) s.push_back(spare(name, i));
    s[0] = box(name + "_sheet", kSheetBox, kSheetColour);
    s[LoginBonusLayer::kSymbolOk] = box(name + "_ok", kSheetOkBox, kPlace);
    s[LoginBonusLayer::kSymbolSeventhDay] = box(name + "_seventh", {500, 760, 60, 30}, {200, 40, 40});
    s[LoginBonusLayer::kSymbolTodayIcon] = box(name + "_today", {270, 760, 100, 100}, kPlace);
    s[ComebackLoginBonusLayer::kSymbolTodayIcon] = box(name + "_comeback_today", {270, 760, 100, 100}, kPlace);
    // The symbols run downwards as the days go up: the third day, i = 2, is kSymbolFirstPlace - 2,
    // while its box lies further right, at 40 + 164 = 204.
    for (int i = 0; i < LoginBonusLayer::kWeekPlaces; ++i)
        s[LoginBonusLayer::kSymbolFirstPlace - i] = box(name + "_day_" + std::to_string(i + 1), weekPlaceBox(i), kPlace);
    s[LoginBonusLayer::kSymbolText] = box(name + "_text", {120, 420, 400, 80}, kPlace);
    s[LoginBonusLayer::kSymbolTotalDay] = box(name + "_total", {440, 520, 80, 40}, kPlace);
    s[LoginBonusLayer::kSymbolLoginDay] = box(name + "_login", {120, 520, 80, 40}, kPlace);
    return {name, std::move(s), length};
}

// The pattern must hold one int placeholder; output beyond 95 characters is cut.
std::string formatted(const char* pattern, int value) {
    char text[96];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Composes the bonus JSON as text. In the series each day but the last gives coins, day times
// 1000, so day 3 gives 3000; the last day gives the item instead.
std::string loginBonus() {
    std::string series;
    for (int day = 1; day <= kLoginSeriesDays; ++day)
        series += std::string(day > 1 ? "," : "") + "{\"login_day\":" + std::to_string(day) + ",\"obj_type\":" +
                  (day == kLoginSeriesDays
                       ? "5,\"obj_id\":" + quoted(servercalls::kItemId) + ",\"description\":\"道具3個\"}"
                       : "1,\"obj_id\":\"0\",\"description\":\"金幣" + std::to_string(day * 1000) + "\"}");
    // kNextTotalLoginDay is written twice, as the next day and as the day of the reward described;
    // the two must agree.
    return "{\"login_bonus\":{\"login_day\":" + std::to_string(kLoginDay) + ",\"mst_login_bonus\":[" + series +
           "]},\"total_login_bonus\":{\"login_day\":" + std::to_string(kTotalLoginDay) + ",\"next_login_day\":" +
           std::to_string(kNextTotalLoginDay) + ",\"mst_login_bonus\":{\"login_day\":" +
           std::to_string(kNextTotalLoginDay) + ",\"obj_type\":5,\"obj_id\":" + quoted(servercalls::kItemId) +
           ",\"description\":\"累積登入獎勵\"}}}";
}

// Only the count of new friends varies between the replies, so it alone is a parameter. The pickup
// time is set from kServerTime, which keeps it ahead of that clock whatever its value.
std::string news(int newFriends) {
    return "{\"presentbox\":" + std::to_string(kNewPresents) + ",\"new_friend\":" + std::to_string(newFriends) +
           ",\"pending_friend\":0,\"mission\":" + std::to_string(kMissionsToCollect) +
           ",\"next_pickup_time\":" + std::to_string(static_cast<long long>(kServerTime + 1800)) + "}";
}

}  // namespace

// Positions count from 0. Boxes of 70 at steps of 82 leave gaps of 12; position 6 starts at 532
// and ends at 602.
Box weekPlaceBox(int position) { return {40.0f + 82 * position, 600, 70, 70}; }

void add(SampleDeployment& d) {
    // The order gives the scene numbers. The unused scene holds number 4, so that leaving stays
    // scene 5.
    d.addAnimation(MyPageLayer::kAnimation,
                   {roomScene("y_main_in", kOpeningFrames), roomScene("y_main_idle", 1),
                    roomScene("y_main_open", kDoorFrames), roomScene("y_main_close", kDoorFrames),
                    {"y_main_unused", {spare("y_main_unused", 0)}, 1}, roomScene("y_main_out", kLeavingFrames)})
        .downloaded();
    std::vector<SampleScene> sheets;
    // The bound is included, because kSceneOut is itself a scene: the comeback layer's last one,
    // and so the end of the shared animation.
    for (int i = 0; i <= ComebackLoginBonusLayer::kSceneOut; ++i)
        sheets.push_back(sheetScene("login_" + std::to_string(i), kSheetSceneFrames));
    d.addAnimation(LoginBonusLayer::kAnimation, sheets).downloaded();
    // Centred on its own origin, so a stamp set at a point covers 30 to each side of it.
    d.addAnimation(BonusPopupLayer::kStampAnimation, {{"stamp", {box("stamp", {-30, -30, 60, 60}, kStampColour)}, 1}})
        .downloaded();

    // The helper list's row (scene 7, after the friend screens' rows and boxes), drawn around its origin.
    std::vector<SampleScene> rows = friends::partsListScenes();
    // Fills up to kRowScene with placeholders if the friends' list is shorter. With seven scenes
    // and a row scene of 7 nothing is added. A longer list would not be cut, and would push the
    // helper row past its number.
    for (int i = static_cast<int>(rows.size()); i < HelperBonusLayer::kRowScene; ++i)
        rows.push_back({"row_unused_" + std::to_string(i), {spare("row_unused", i)}, 1});
    std::vector<SampleSymbol> row;
    // Runs one symbol past kRowFirstMaterialCount, so the material counts exist as spares although
    // no box is drawn for them.
    for (int i = 0; i <= HelperBonusLayer::kRowFirstMaterialCount + 1; ++i) row.push_back(spare("row", i));
    row[0] = box("row_plate", kHelperRowBox, kHelperRowColour);
    row[HelperBonusLayer::kRowFace] = box("row_face", {-270, -40, 80, 80}, kPlace);
    row[HelperBonusLayer::kRowName] = box("row_name", {-180, 0, 240, 30}, kPlace);
    rows.push_back({"row", std::move(row), 1});
    // This also registers the friend screens' rows and boxes, which their own writer leaves out.
    d.addAnimation(HelperBonusLayer::kRowAnimation, rows).downloaded();

    // File names are joined on directly, so the folder must bring its own trailing slash.
    const std::string room = MyPageLayer::kRoomFolder;
    d.addPicture(room + "bg_d.webp", 640, 1096, kDayRoomColour, "day").downloaded();
    d.addPicture(room + "bg_n.webp", 640, 1096, kNightRoomColour, "night").downloaded();
    d.addPicture(room + "door_d.webp", 40, 600, kDoorColour, "").downloaded();
    d.addPicture(room + "door_n.webp", 40, 600, kDoorColour, "").downloaded();
    for (int p = 1; p <= static_cast<int>(std::size(world::kParties)); ++p)
        d.addPicture(formatted("png/main/star_%d.webp", p), 300, 300, kStarColour, "").downloaded();
    for (int a = 1; a <= uikit::kAttributes; ++a) {
        d.addPicture(formatted("png/main/facecover_%da.png", a), 90, 90, uikit::attributeColour(a), "").downloaded();
        d.addPicture(formatted("png/main/facecover_%db.png", a), 90, 90, uikit::attributeColour(a), "").downloaded();
    }
    // Each id gets four pictures, a bust and a face, both plain and with "_d". The busts take the
    // size of the room's bust place.
    for (int id = world::kFirstYoukai; id < world::kFirstYoukai + world::kYoukaiCount; ++id) {
        const std::string stem = "png/character/" + std::to_string(id);
        d.addPicture(stem + "_out_bustup.webp", static_cast<int>(kBustBox.width), static_cast<int>(kBustBox.height),
                     kBustColour, std::to_string(id))
            .downloaded();
        d.addPicture(stem + "_out_bustup_d.webp", static_cast<int>(kBustBox.width),
                     static_cast<int>(kBustBox.height), kBustColour, std::to_string(id))
            .downloaded();
        d.addPicture(stem + "_out_face.webp", 80, 80, kFaceColour, std::to_string(id)).downloaded();
        // The face of a youkai whose bond has grown.
        d.addPicture(stem + "_out_face_d.webp", 80, 80, kFaceColour, std::to_string(id)).downloaded();
    }
    // The four pictures take the size of the first corner box, whichever corner they end up in.
    for (const char* picture : {"png/main/i_info.png", "png/main/i_present.png", "png/main/i_mission.png",
                                "png/main/i_cv_dl.png"})
        d.addPicture(picture, static_cast<int>(kCornerBoxes[0].width), static_cast<int>(kCornerBoxes[0].height),
                     kCornerButtonColour, "")
            .downloaded();
    // Plain and event pictures share one size and colour, so the sample shows no difference
    // between them.
    for (const char* picture : {MyPageLayer::kQuestButtonPicture, MyPageLayer::kQuestEventPicture,
                                MyPageLayer::kErrandButtonPicture, MyPageLayer::kErrandEventPicture})
        d.addPicture(picture, static_cast<int>(kMenuButtonBoxes[0].width), static_cast<int>(kMenuButtonBoxes[0].height),
                     kMenuButtonColour, "")
            .downloaded();
    for (int banner = 1; banner <= kBanners; ++banner)
        d.addPicture(formatted("png/banner/banner_%d.png", banner), kBannerWidth, kBannerHeight, kBannerColour,
                     std::to_string(banner))
            .downloaded();
    // The parties' leaders greet with their five voices, packaged so that they sound before any voice
    // download.
    for (const world::Party& party : world::kParties)
        for (const world::OwnedYoukai& y : world::kBox)
            if (std::string(y.cardNo) == party.cards[0])
                for (int n = 1; n <= MyPageLayer::kGreetings; ++n)
                    d.addSound(formatted(("voice/" + std::string(y.characterId) + "_%03d.mp3").c_str(), n), 0.3, 300 + 40 * n)
                        .packaged();

    // The replies are listed in the order of the starts: the first news reports new friends, the
    // second none. The login bonus below keeps the same order, with an empty body for the second.
    d.addReplies("PlayerService.getNewInformation", {success(news(kNewFriends)), success(news(0))});
    d.addReplies("PlayerService.getLoginBonus", {success(loginBonus()), success("", 10001)});
}

}  // namespace sample::home
