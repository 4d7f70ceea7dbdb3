#pragma once
// What a test of a master table stands on: a test data key, a fresh hub (the tables a row consults are
// handed to it), a temporary writable folder (for the read-mark files some tables keep), master files
// written the way the download delivers them (the JSON zero-padded and enciphered), and the cache round
// trip of a table. Everything is put back when the test ends.

#include <gtest/gtest.h>

#include <string>

#include "AppConfig.h"
#include "ByteStream.h"
#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "GameManager.h"
#include "SOutil.h"
#include "TestSupport.h"

class MasterTableFixture : public ::testing::Test {
protected:
    static constexpr const char* kKey = "mstK3y08";

    void SetUp() override {
        AppConfig::shared().set(AppConfig::kDataKey, kKey);
        m_oldWritable = CCFileUtils::sharedFileUtils()->getWritablePath();
        CCFileUtils::sharedFileUtils()->setWritablePath(m_dir.str() + "/writable/");
        GameManager::purge();
    }
    void TearDown() override {
        GameManager::purge();
        CCFileUtils::sharedFileUtils()->setWritablePath(m_oldWritable);
        AppConfig::shared().unset(AppConfig::kDataKey);
        CCPoolManager::sharedPoolManager()->finalize();
    }
    static GameManager* hub() { return GameManager::sharedGameManager(); }

    // The table read by its class's loader from "json/<name>.enc" holding the JSON text.
    template <class T>
    T* load(const std::string& name, const std::string& json) {
        return T::deserialize(m_dir.write("json/" + name + ".enc", SOutil::encipherWhole(json, kKey)));
    }
    // load<T> under the name of T's one field, the table then handed to the hub's slot of that master
    // file (a table outside the 50 has none), as a loaded deployment holds it.
    template <class T>
    T* install(const std::string& json) {
        const std::string name = T::classVarList().at(0).name;
        T* table = load<T>(name, json);
        EXPECT_NE(nullptr, table) << name;
        const int type = GameManager::getMasterFileType("json/" + name + ".enc");
        if (table && type >= 0) hub()->setMasterTable(static_cast<MasterFileTypes>(type), table);
        return table;
    }
    // The server clock.
    static void setNow(double seconds) { hub()->setCurrentTime(seconds); }
    // The table's stream form.
    template <class T>
    static std::string streamOf(const T* table) {
        ByteStream stream;
        table->serialize(stream);
        return stream.str();
    }
    // A fresh table read back from the table's stream form, which must be consumed exactly.
    template <class T>
    static T* reload(const T* table) {
        ByteStream stream(streamOf(table));
        T* back = T::create();
        EXPECT_TRUE(back->deserialize(stream));
        EXPECT_EQ(0u, stream.remaining());
        return back;
    }

    lvtest::TempDir m_dir;

private:
    std::string m_oldWritable;
};
