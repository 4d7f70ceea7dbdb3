/*
 * Checks the hub's save file, an enciphered stream that opens and closes with a version word, from
 * full round trips down to cuts at every length and a flipped bit in every byte. The fill
 * functions give a hub its state, serialize writes it, GameManager::purge plays the restart, and
 * deserialize has to restore everything or refuse the file as a whole. For refusals, markUntouched
 * sets known values beforehand and expectUntouched looks for them afterwards. checkSaveFile has to
 * agree with deserialize: 0 for a file that loads, -1 for none, -2 for one that is refused.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "CCValue.h"
#include "GameManager.h"
#include "GameManagerFixture.h"
#include "GameManagerRecords.h"

namespace {

std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The loop variable is unsigned because a signed char above 0x7f would be negative and index
    // before the digits. The byte 0x3f gives index 3 and then 15, so "3f".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

class SaveFileTest : public HubFixture {
protected:
    // A hub holding something in every kind of field the file carries.
    static void fill(GameManager* gm) {
        // Player id, password and session are distinctive texts, so that they can be searched for
        // in the deciphered file, where none of them may appear. Of the account only the profile
        // is saved.
        UserInfo* account = UserInfo::create();
        account->setPlayerId("p-77");
        account->setPassword("secret-pw");
        account->setSession("session-code");
        PlayerInfo* profile = PlayerInfo::create();
        profile->setName("妖怪");
        profile->setLevel(12);
        profile->setStamina(30);
        profile->setmaterial_high_unattribute(6);
        CCDictionary* store = CCDictionary::create();
        store->setObject(CCInteger::create(1), "s1");
        profile->setmst_store(store);
        account->setPlayerInfo(profile);
        gm->setUserInfo(account);

        MyCharacter* youkai = MyCharacter::create();
        youkai->setMyCardNo("501");
        youkai->setCharacterId("c9");
        youkai->setLevel(40);
        CCDictionary* box = CCDictionary::create();
        // The dictionary key repeats the card number, because getMyCharacter finds a character by
        // this key.
        box->setObject(youkai, "501");
        MyCharacterDictionary* characters = MyCharacterDictionary::create();
        characters->setMyCharacters(box);
        gm->setMyCharacters(characters);

        MyPartyDetail* slot = MyPartyDetail::create();
        slot->setId("d1");
        // The same card sits in the character box, in this party slot and in the errand below, so
        // the lookups after loading can all ask for "501".
        slot->setMyCardNo("501");
        MyParty* party = MyParty::create();
        party->setId("party-1");
        party->setStatus(1);
        CCArray* slots = CCArray::create();
        slots->addObject(slot);
        party->setPartyDetails(slots);
        gm->setBattleParty(party);

        ErrandData* errand = ErrandData::create();
        errand->setlog_character_id("501");
        CCDictionary* errandSlots = CCDictionary::create();
        errandSlots->setObject(errand, "1");
        ErrandDataArray* errands = ErrandDataArray::create();
        errands->setErrandData(errandSlots);
        gm->setMyErrandData(errands);

        CampaignInfo* campaign = CampaignInfo::create();
        CCDictionary* gacha = CCDictionary::create();
        gacha->setObject(CCInteger::create(3), "spring");
        // The store campaign stays unset on purpose, so that one record carries both a present and
        // an absent member.
        campaign->setgacha_campaign(gacha);
        gm->setMyCampaignInfo(campaign);
        gm->setBattleInfo(BattleInfo::create());

        gm->setResVersion(321);
        gm->setIsInitFinished(true);
        gm->setBattleResult(GameManager::BattleResultTypes::GaveUp);
        // The six quest ids all differ, so two fields that are read in the wrong order cannot go
        // unnoticed.
        gm->setSelectedNormalQuestMapId("map");
        gm->setSelectedNormalQuestId("nq");
        gm->setSelectedNormalQuestDetailId("nqd");
        gm->setSelectedSpecialQuestId("sq");
        gm->setSelectedSpecialQuestDetailId("sqd");
        gm->setSelectedBondQuestDetailId("bqd");
        gm->setIsSealsQuestSelected(true);
        gm->setIsLocalEnemyCompleted(true);
        // A double holds this value exactly. A float moves in steps of 128 at this size and an
        // integer drops the quarter, so narrowing on the way to the file or back would show.
        gm->setLastLoginTime(1710000000.25);
    }

    // A hub whose state must survive a refused read untouched.
    static void markUntouched(GameManager* gm) {
        // These values differ from those of fill, so a refused read that had already stored some
        // fields would be seen. The parties are set here and absent in fill, while the characters
        // are the other way round, which catches changes in both directions.
        gm->setResVersion(99);
        gm->setSelectedNormalQuestId("keep");
        gm->setLastLoginTime(42);
        gm->setMyParties(MyPartyArray::create());
    }
    static void expectUntouched(GameManager* gm, const std::string& where) {
        EXPECT_EQ(99, gm->getResVersion()) << where;
        EXPECT_EQ("keep", gm->getSelectedNormalQuestId()) << where;
        EXPECT_EQ(42, gm->getLastLoginTime()) << where;
        EXPECT_EQ(nullptr, gm->getMyCharacters()) << where;
        EXPECT_NE(nullptr, gm->getMyParties()) << where;
    }

    std::string path() const { return GameManager::getFilePath(); }
    static std::string rawFile(const std::string& p) { return lvtest::readFile(p); }
    // Plain stdio: these files are test input, and hundreds of them are written.
    static void writeRaw(const std::string& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << p;
    }
};

TEST_F(SaveFileTest, theFileLivesInTheWritableFolder) {
    EXPECT_EQ(writablePath() + "game_manager_data.bin", GameManager::getFilePath());
    // The folder is new for each test, so this is the state of a first start: no file, told apart
    // from a damaged one by -1.
    EXPECT_EQ(-1, hub()->checkSaveFile());
    EXPECT_FALSE(hub()->deserialize());
}

TEST_F(SaveFileTest, everyFieldComesBackAndTheAccountItselfStaysOutOfTheFile) {
    fill(hub());
    ASSERT_TRUE(hub()->serialize());
    EXPECT_EQ(0, hub()->checkSaveFile());
    const std::string plain = decipherFile(path());
    for (const char* secret : {"secret-pw", "session-code", "p-77"})
        EXPECT_EQ(std::string::npos, plain.find(secret)) << secret;

    GameManager::purge();
    GameManager* gm = hub();
    UserInfo* account = UserInfo::create();
    account->setPlayerId("p-77");
    // A password that was never in the hub that wrote the file: if it is still there after the
    // load, the read has not touched the credentials.
    account->setPassword("from-the-account-store");
    gm->setUserInfo(account);
    ASSERT_TRUE(gm->deserialize());

    EXPECT_EQ(account, gm->getUserInfo()) << "read into the account the hub holds";
    EXPECT_EQ("from-the-account-store", account->getPassword());
    // Nobody has set a session since the restart, so an empty one shows that the old session did
    // not come in with the file.
    EXPECT_EQ("", account->getSession());
    ASSERT_NE(nullptr, account->getPlayerInfo());
    EXPECT_EQ("妖怪", account->getPlayerInfo()->getName());
    EXPECT_EQ(12, account->getPlayerInfo()->getLevel());
    EXPECT_EQ(6, account->getPlayerInfo()->getmaterial_high_unattribute());
    EXPECT_TRUE(account->getPlayerInfo()->isStoreAvaiable("s1"));

    ASSERT_NE(nullptr, gm->getMyCharacters());
    ASSERT_NE(nullptr, gm->getMyCharacters()->getMyCharacter("501"));
    EXPECT_EQ(40, gm->getMyCharacters()->getMyCharacter("501")->getLevel());
    EXPECT_EQ("c9", gm->getMyCharacters()->getMyCharacter("501")->getCharacterId());
    ASSERT_NE(nullptr, gm->getBattleParty());
    EXPECT_EQ("party-1", gm->getBattleParty()->getId());
    EXPECT_TRUE(gm->getBattleParty()->isPartyLeader("501"));
    ASSERT_NE(nullptr, gm->getMyErrandData());
    EXPECT_TRUE(gm->getMyErrandData()->isErrandYoukai("501"));
    ASSERT_NE(nullptr, gm->getMyCampaignInfo());
    EXPECT_EQ(3, static_cast<CCInteger*>(
                     gm->getMyCampaignInfo()->getgacha_campaign()->objectForKey(std::string("spring")))
                     ->getValue());
    // Null has to come back as null and not as an empty dictionary; the same goes for the parties
    // and the battle helper below, which fill leaves unset.
    EXPECT_EQ(nullptr, gm->getMyCampaignInfo()->getstore_campaign());
    EXPECT_NE(nullptr, gm->getBattleInfo());
    EXPECT_EQ(nullptr, gm->getMyParties());
    EXPECT_EQ(nullptr, gm->getBattleHelper());

    EXPECT_EQ(321, gm->getResVersion());
    EXPECT_TRUE(gm->getIsInitFinished());
    EXPECT_EQ(GameManager::BattleResultTypes::GaveUp, gm->getBattleResult());
    EXPECT_EQ("map", gm->getSelectedNormalQuestMapId());
    EXPECT_EQ("nq", gm->getSelectedNormalQuestId());
    EXPECT_EQ("nqd", gm->getSelectedNormalQuestDetailId());
    EXPECT_EQ("sq", gm->getSelectedSpecialQuestId());
    EXPECT_EQ("sqd", gm->getSelectedSpecialQuestDetailId());
    EXPECT_EQ("bqd", gm->getSelectedBondQuestDetailId());
    EXPECT_TRUE(gm->getIsSealsQuestSelected());
    EXPECT_TRUE(gm->getIsLocalEnemyCompleted());
    EXPECT_EQ(1710000000.25, gm->getLastLoginTime());
}

// Every record the file carries, each holding something, so a field a record's reader misses shows as
// a difference when the file read back is written again.
void fillEveryRecord(GameManager* gm) {
    // Meant to run after fill: it adds the records that fill leaves out and replaces the empty
    // battle with one that holds a stage and an enemy.
    MyPartyDetail* slot = MyPartyDetail::create();
    slot->setId("d2");
    slot->setMyCardNo("502");
    slot->setIsHelper(true);
    MyParty* party = MyParty::create();
    party->setId("party-2");
    CCArray* slots = CCArray::create();
    slots->addObject(slot);
    party->setPartyDetails(slots);
    CCArray* parties = CCArray::create();
    parties->addObject(party);
    MyPartyArray* partyArray = MyPartyArray::create();
    partyArray->setMyParties(parties);
    gm->setMyParties(partyArray);

    MyBond* bond = MyBond::create();
    bond->setmst_bond_id("10028");
    bond->setbond_level(2);
    bond->setbond_experience(250);
    CCDictionary* bondRows = CCDictionary::create();
    bondRows->setObject(bond, "10028");
    MyBondDictionary* bonds = MyBondDictionary::create();
    bonds->setMyBonds(bondRows);
    gm->setMyBonds(bonds);

    CCArray* seen = CCArray::create();
    seen->addObject(CCString::create("100280"));
    BookList* book = BookList::create();
    book->setBookList(seen);
    gm->setMyBookList(book);

    MyNormalGachaLog* log = MyNormalGachaLog::create();
    log->setid("g1");
    log->setmaterial_fire(30);
    log->setupdate_datetime(1700000000.5);
    // One array of rows serves both the gacha logs and the recipe logs, so the same row is written
    // twice, once under each record.
    CCArray* logs = CCArray::create();
    logs->addObject(log);
    MyNormalGachaLogs* gachaLogs = MyNormalGachaLogs::create();
    gachaLogs->setNormalGachaLogs(logs);
    gm->setMyNormalGachaLogs(gachaLogs);
    MyRecipeLogs* recipes = MyRecipeLogs::create();
    recipes->setMyRecipes(logs);
    gm->setMyRecipeLogs(recipes);

    MyItem* item = MyItem::create();
    item->setmst_item_id("i3");
    item->setitem_num(4);
    CCArray* itemRows = CCArray::create();
    itemRows->addObject(item);
    MyItemArray* items = MyItemArray::create();
    items->setMyItems(itemRows);
    gm->setMyItemArray(items);

    ScenarioData* scenario = ScenarioData::create();
    scenario->setprologue_script("n01_pro");
    scenario->setIsPlayEpilogue(true);
    gm->setScenarioData(scenario);

    EnemyInfo* enemy = EnemyInfo::create();
    enemy->setEnemyId("e1");
    enemy->setLife(99);
    CCArray* enemies = CCArray::create();
    enemies->addObject(enemy);
    BattleStageInfo* stage = BattleStageInfo::create();
    stage->setEnemies(enemies);
    CCArray* stages = CCArray::create();
    stages->addObject(stage);
    BattleInfo* battle = BattleInfo::create();
    battle->setBattleType(BattleInfo::kBattleTypeBond);
    // The battle is the deepest record, nesting an enemy in a stage in the battle; a field missed
    // at any of these levels would shift everything read after it.
    battle->setLogId("log-1");
    battle->setBattleStages(stages);
    gm->setBattleInfo(battle);

    MyCharacter* leader = MyCharacter::create();
    leader->setMyCardNo("9");
    leader->setCharacterId("100030");
    FriendInfo* helper = FriendInfo::create();
    helper->setId("f1");
    helper->setName("友");
    helper->setLeader(leader);
    gm->setBattleHelper(helper);

    // A record that is present but has no rows, which has to stay distinct from an absent one.
    gm->setMyQuestData(QuestDataArray::create());
}

TEST_F(SaveFileTest, everyRecordInTheFileComesBackAsItWasWritten) {
    fill(hub());
    fillEveryRecord(hub());
    ASSERT_TRUE(hub()->serialize());
    const std::string written = decipherFile(path());

    GameManager::purge();
    GameManager* gm = hub();
    ASSERT_TRUE(gm->deserialize());
    // The hub was given no account after the restart, so this one was made during the read to hold
    // the profile.
    EXPECT_NE(nullptr, gm->getUserInfo());
    EXPECT_NE(nullptr, gm->getMyParties());
    EXPECT_NE(nullptr, gm->getMyCharacters());
    EXPECT_NE(nullptr, gm->getMyBonds());
    EXPECT_NE(nullptr, gm->getMyQuestData());
    EXPECT_NE(nullptr, gm->getMyBookList());
    EXPECT_NE(nullptr, gm->getMyNormalGachaLogs());
    EXPECT_NE(nullptr, gm->getScenarioData());
    EXPECT_NE(nullptr, gm->getBattleInfo());
    EXPECT_NE(nullptr, gm->getBattleParty());
    EXPECT_NE(nullptr, gm->getBattleHelper());
    EXPECT_NE(nullptr, gm->getMyRecipeLogs());
    EXPECT_NE(nullptr, gm->getMyErrandData());
    EXPECT_NE(nullptr, gm->getMyCampaignInfo());
    EXPECT_NE(nullptr, gm->getMyItemArray());
    ASSERT_TRUE(gm->serialize());
    // The hub that was read writes the file anew, and the two streams have to match byte for byte.
    // Each dictionary filled above has one entry, so the order of entries cannot cause a
    // difference.
    EXPECT_EQ(hex(written), hex(decipherFile(path())));
}

TEST_F(SaveFileTest, aHubWithoutRecordsWritesOneAbsentFlagPerRecordInFieldOrder) {
    GameManager* gm = hub();
    gm->setResVersion(7);
    gm->setIsInitFinished(true);
    gm->setBattleResult(GameManager::BattleResultTypes::ContinueError);
    gm->setSelectedNormalQuestMapId("a");
    gm->setSelectedBondQuestDetailId("f");
    gm->setIsSealsQuestSelected(false);
    gm->setIsLocalEnemyCompleted(true);
    gm->setLastLoginTime(1.5);
    ASSERT_TRUE(gm->serialize());
    // Words are little-endian: version 14 is 0e000000 and resource version 7 is 07000000. The byte
    // 01 before a record means absent, with eleven of them here and four after the time. A string
    // is its length and then its bytes, so "a" is 01000000 61 and an empty one is four zero bytes.
    const std::string expected = std::string("0e000000") + "07000000" + "01" +
                                 "0101010101010101010101" +  // account, parties ... battle helper
                                 "05000000" +                // battle result
                                 "0100000061" + "00000000" + "00000000" + "00000000" + "00000000" +
                                 "0100000066" + "00" + "01" + "000000000000f83f" +  // 1.5
                                 "01010101" +                                       // recipes ... items
                                 "0e";  // the version word, its zero bytes gone with the padding
    EXPECT_EQ(expected, hex(decipherFile(path())));
    // The stream is 68 bytes long, no multiple of eight, so it is padded with zeros. Deciphering
    // drops trailing zeros, among them three from the version word, which leaves 65 bytes to
    // compare.
    EXPECT_EQ(0u, rawFile(path()).size() % 8);

    GameManager::purge();
    ASSERT_TRUE(hub()->deserialize());
    EXPECT_EQ(nullptr, hub()->getMyParties());
    EXPECT_EQ(nullptr, hub()->getUserInfo());
    EXPECT_EQ(7, hub()->getResVersion());
    EXPECT_EQ(GameManager::BattleResultTypes::ContinueError, hub()->getBattleResult());
}

TEST_F(SaveFileTest, aProfileIsReadIntoAFreshAccountWhenTheHubHoldsNone) {
    fill(hub());
    ASSERT_TRUE(hub()->serialize());
    GameManager::purge();
    ASSERT_TRUE(hub()->deserialize());
    ASSERT_NE(nullptr, hub()->getUserInfo());
    // The account is new and has no id, as the file carries none; only its profile comes from the
    // save.
    EXPECT_EQ("", hub()->getUserInfo()->getPlayerId());
    ASSERT_NE(nullptr, hub()->getUserInfo()->getPlayerInfo());
    EXPECT_EQ(30, hub()->getUserInfo()->getPlayerInfo()->getStamina());
    EXPECT_NE(nullptr, hub()->getMyCharacters()) << "the records after the account were read too";
}

TEST_F(SaveFileTest, aProfileReadBackKeepsItsStaminaUntilItsNextPointIsDue) {
    constexpr double kSaved = 1710000000;
    hub()->setCurrentTime(kSaved);
    // The refill interval lives in the hub's configuration table, which purge drops together with
    // the hub, so it is set again after the restart.
    useHealInterval(300);
    UserInfo* account = UserInfo::create();
    PlayerInfo* profile = PlayerInfo::create();
    profile->setStamina(3);
    profile->setMaxStamina(20);
    profile->setNextHealSecond(120);
    profile->setTime(kSaved);
    account->setPlayerInfo(profile);
    hub()->setUserInfo(account);
    ASSERT_TRUE(hub()->serialize());

    // The next start, hours later; the server's clock came with the reply that reported the open battle.
    GameManager::purge();
    // Six hours at 300 seconds a point would be worth 72 points and fill the profile up to 20. It
    // has to stay at 3, because the time between save and load does not count.
    const double loaded = kSaved + 6 * 3600;
    // The clock has to be right before deserialize, since the countdown of the profile goes on
    // from the moment of the load.
    hub()->setCurrentTime(loaded);
    useHealInterval(300);
    ASSERT_TRUE(hub()->deserialize());
    PlayerInfo* back = hub()->getUserInfo()->getPlayerInfo();
    ASSERT_NE(nullptr, back);
    struct Step {
        double after;  // seconds since the load
        int nextIn;
        // The 120 seconds saved run on from the load: after 119 one second is left, and at 120 the
        // point arrives, stamina goes from 3 to 4 and the countdown starts again at 300.
        int stamina;
    } steps[] = {{0, 120, 3}, {119, 1, 3}, {120, 300, 4}};
    for (const Step& s : steps) {
        hub()->setCurrentTime(loaded + s.after);
        EXPECT_EQ(s.nextIn, back->getCurrentNextHealSecond()) << s.after;
        EXPECT_EQ(s.stamina, back->getStamina()) << s.after;
    }
}

TEST_F(SaveFileTest, aFileOfAnotherVersionOrWithAWrongTailIsNotRead) {
    fill(hub());
    ASSERT_TRUE(hub()->serialize());
    const std::string plain = decipherFile(path());
    struct Case {
        const char* what;
        std::string stream;
    };
    // The head strings are built with an explicit length because they contain zero bytes. Matching
    // ends are not enough, as version 15 at both of them is refused too. With one byte more, the
    // tail word reads 0e0e, which is 3598 and not 14.
    const Case cases[] = {
        {"version 13 at the head", std::string("\x0d\0\0\0", 4) + plain.substr(4)},
        {"version 15 at both ends", std::string("\x0f\0\0\0", 4) + plain.substr(4, plain.size() - 5) + "\x0f"},
        {"another tail", plain.substr(0, plain.size() - 1) + "\x0d"},
        {"a byte after the tail", plain + "\x0e"},
    };
    for (const Case& c : cases) {
        writeRaw(path(), SOutil::encipherWhole(c.stream, kKey));
        GameManager::purge();
        // Each case gets a new hub with fresh marks, so what one case does cannot hide a failure
        // in the next.
        markUntouched(hub());
        EXPECT_EQ(-2, hub()->checkSaveFile()) << c.what;
        EXPECT_FALSE(hub()->deserialize()) << c.what;
        expectUntouched(hub(), c.what);
    }
}

TEST_F(SaveFileTest, aFileCutShortAnywhereIsNotRead) {
    fill(hub());
    ASSERT_TRUE(hub()->serialize());
    const std::string file = rawFile(path());
    const std::string plain = decipherFile(path());
    GameManager::purge();
    markUntouched(hub());
    for (std::size_t cut = 0; cut < file.size(); ++cut) {
        writeRaw(path(), file.substr(0, cut));
        // A file that loses nothing but a block of padding still holds the whole stream.
        const bool whole = cut % 8 == 0 && cut >= plain.size();
        // A cut at 0 leaves an empty file, and that counts as damaged (-2), not as missing (-1).
        EXPECT_EQ(whole ? 0 : -2, hub()->checkSaveFile()) << "file cut at " << cut;
        EXPECT_EQ(whole, hub()->deserialize()) << "file cut at " << cut;
        if (!whole) expectUntouched(hub(), "file cut at " + std::to_string(cut));
        if (whole) {
            // Only a successful read overwrites the marks, so the hub is renewed just then and
            // otherwise serves for the following cuts.
            GameManager::purge();
            markUntouched(hub());
        }
    }
    // Cut inside the stream and enciphered again: a well-formed file of a short stream. Only the cuts
    // that drop nothing but the version word's zero bytes (lost to the padding anyway) still read.
    const std::size_t full = plain.size() + 3;  // the stream as written, its tail word whole
    // Puts back the three zero bytes that deciphering took from the tail word 0e 00 00 00, so that
    // the cuts run over the stream as it was written.
    const std::string stream = plain + std::string(3, '\0');
    for (std::size_t cut = 0; cut < full; ++cut) {
        writeRaw(path(), SOutil::encipherWhole(stream.substr(0, cut), kKey));
        // The cuts that load are the last ones in this loop, so the marks need no renewal: no
        // refusal follows a successful read.
        const bool whole = cut >= plain.size();
        EXPECT_EQ(whole, hub()->deserialize()) << "stream cut at " << cut << " of " << full;
        if (!whole) expectUntouched(hub(), "stream cut at " + std::to_string(cut));
    }
}

// The check decides whether a battle is resumed from the file, so it must never pass a file the load then
// refuses: one flipped bit anywhere either still reads whole (a string's byte) or fails both.
TEST_F(SaveFileTest, theCheckPassesExactlyTheFilesThatLoad) {
    fill(hub());
    ASSERT_TRUE(hub()->serialize());
    const std::string file = rawFile(path());
    int refused = 0;
    for (std::size_t at = 0; at < file.size(); ++at) {
        std::string flipped = file;
        // Flips a bit of the enciphered file and leaves its length alone, so a refusal has to come
        // from the deciphered content and not from the size.
        flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
        writeRaw(path(), flipped);
        // Some flips still load and change the hub, so each round starts from a new, marked one.
        GameManager::purge();
        markUntouched(hub());
        const int check = hub()->checkSaveFile();
        EXPECT_EQ(check == 0, hub()->deserialize()) << "bit 4 of byte " << at;
        if (check != 0) {
            // A file that is there but cannot be used has to report -2; -1 would claim that there
            // is no save at all.
            EXPECT_EQ(-2, check) << "bit 4 of byte " << at;
            expectUntouched(hub(), "bit 4 of byte " + std::to_string(at));
            ++refused;
        }
    }
    // Without this, a check and a load that both accepted everything would pass the loop.
    EXPECT_GT(refused, 0);
}

TEST_F(SaveFileTest, aWriteThatFailsLeavesThePreviousFileWholeAndNoTemporaryFile) {
    hub()->setResVersion(5);
    ASSERT_TRUE(hub()->serialize());
    // The small file of an almost empty hub. Its size becomes the limit below, so the new file has
    // to be larger for its write to fail.
    const std::string before = rawFile(path());
    fill(hub());  // the next file is much larger

    // Let the process write no more than the old file's size: the new write fails part-way.
    struct rlimit old {};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &old));
    // Going past the file size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write just fails, and serialize can report it.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    small.rlim_cur = before.size();
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    const bool written = hub()->serialize();
    // The limit holds for the whole process, so it is lifted before the expectations run; their
    // output may itself go to a file.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(before, rawFile(path()));
    // A leftover temporary file would bear the save file's name followed by a dot and a suffix;
    // the save file itself has no such dot and is not matched.
    for (const auto& entry : std::filesystem::directory_iterator(writablePath()))
        EXPECT_EQ(std::string::npos, entry.path().filename().string().find("game_manager_data.bin."))
            << entry.path();
    GameManager::purge();
    // The old save does not just have the same bytes, it also still loads with the version from
    // before the failed write.
    ASSERT_TRUE(hub()->deserialize());
    EXPECT_EQ(5, hub()->getResVersion());
}

TEST_F(SaveFileTest, removeSaveFileDeletesItAndWithoutADataKeyNothingIsWritten) {
    ASSERT_TRUE(hub()->serialize());
    EXPECT_TRUE(hub()->removeSaveFile());
    EXPECT_EQ(-1, hub()->checkSaveFile());
    // Removing a file that is already gone counts as success, so a caller need not check first.
    EXPECT_TRUE(hub()->removeSaveFile());
    AppConfig::shared().set(AppConfig::kDataKey, "");
    lvtest::LogCapture log;
    EXPECT_FALSE(hub()->serialize());
    // The refused write has to leave a line in the log besides returning false.
    EXPECT_FALSE(log.lines().empty());
    // Shows that no file was created, not even an empty or partial one, which would have given -2.
    EXPECT_EQ(-1, hub()->checkSaveFile());
}

}  // namespace
