// The world's youkai table, as the resource server hands it out, names voice sets that climb out of the
// voice folder. The home screen's greeting of the leader opens nothing for them: the name is refused
// (logged) and the home screen goes on as it does without a voice.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "CCZipFile.h"
#include "Pieces.h"
#include "RoadTest.h"
#include "SOutil.h"
#include "TestSupport.h"
#include "ZipBytes.h"

namespace {

void replaceFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

TEST(Road, voice_name_outside) {
    lvtest::RoadTest road;
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string served = road.deployment() + "/resources/json/mst_character.enc";
    std::string json;
    ASSERT_TRUE(SOutil::decipherWhole(lvtest::readFile(served), lvtest::RoadTest::kKeys.data, &json));
    const std::string evil = std::regex_replace(json, std::regex(R"("voice_id":"[^"]*")"),
                                                R"("voice_id":"../../../../OUTSIDE/evil")");
    ASSERT_NE(json, evil) << "the table names voice sets";
    const std::string file = SOutil::encipherWhole(evil, lvtest::RoadTest::kKeys.data);
    ASSERT_NO_FATAL_FAILURE(replaceFile(served, file));
    // The list gives the table's new size, as a server shipping this table would.
    const std::string listArchive = road.deployment() + "/" + sample::SampleDeployment::kAssetListPath;
    std::string list;
    {
        CCZipFile zip(listArchive);
        ASSERT_TRUE(zip.forEachEntry([](const std::string&, std::uint64_t) { return true; },
                                     [&](const char* bytes, std::size_t n) { return list.append(bytes, n), true; }));
    }
    const std::string row = R"("fl_name":"json/mst_character.enc")";
    const std::size_t at = list.find("\"fl_size\":", list.find(row));
    ASSERT_NE(std::string::npos, at);
    const std::size_t digits = at + std::string("\"fl_size\":").size();
    std::string relisted = list;
    relisted.replace(digits, list.find_first_not_of("0123456789", digits) - digits, std::to_string(file.size()));
    ASSERT_NO_FATAL_FAILURE(replaceFile(listArchive, lvtest::zipOf({{"filelist.json", relisted, true}})));

    const auto touch = [](const sample::uikit::Box& b) {
        return "touch " + std::to_string(static_cast<int>(b.left + b.width / 2)) + " " +
               std::to_string(static_cast<int>(sample::SampleDeployment::kDesignHeight - (b.bottom + b.height / 2)));
    };
    const std::string start = "touch " + std::to_string(sample::title::kTouchStart.x) + " " +
                              std::to_string(sample::title::kTouchStart.y);
    // Through the entry popups; the leader greets once the home screen is the player's.
    const std::string events = "1 " + start + "\nwhen call QorService.checkTallowinId +10 " + start +
                               "\nwhen call PlayerService.getLoginBonus +40 " + touch(sample::home::kSheetOkBox) +
                               "\nwhen dialog LoginBonusLayer 0 +90 " + touch(sample::home::kSheetOkBox) +
                               "\nwhen dialog DialogLayer 515 +20 " + touch(sample::uikit::kDialogOkBox) +
                               "\nwhen call InformationService.getInformation2Top +40 " +
                               touch(sample::information::kOkBox) + "\nwhen dialog InformationLayer 0 +80 " +
                               touch(sample::information::kOkBox) + "\nafter +150 quit\n";
    const lvtest::RunnerOutcome run = road.run(events, 3000);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_TRUE(road.expectTraceInOrder({"call ResourceService.getList 10000", "scene MainScene", "screen 101"}));
    EXPECT_NE(std::string::npos, run.output.find("refused the sound name '../../../../OUTSIDE/evil'")) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("OUTSIDE/evil_0")) << "no path was made of it";
}

}  // namespace
