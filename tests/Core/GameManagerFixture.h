#pragma once
// What a test of the hub stands on: a temporary folder as the app's assets and writable folder (user
// defaults, caches and the save file land there), a test data key, a fresh hub per test, and helpers
// that make enciphered asset files. Everything is put back when the test ends.

#include <gtest/gtest.h>
#include <picojson.h>

#include <string>
#include <vector>

#include "AppConfig.h"
#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "ConfigInfos.h"
#include "GameManager.h"
#include "SOutil.h"
#include "TestSupport.h"

class HubFixture : public ::testing::Test {
protected:
    static constexpr const char* kKey = "Tk8bytes";

    void SetUp() override {
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        m_oldWritable = files->getWritablePath();
        m_oldRoot = files->getResourceRoot();
        m_oldSearchPaths = files->getSearchPaths();
        files->setWritablePath(dir.str() + "/writable/");
        files->setResourceRoot(dir.str() + "/assets/");
        files->setSearchPaths({""});
        CCUserDefault::sharedUserDefault()->reload();
        AppConfig::shared().set(AppConfig::kDataKey, kKey);
        GameManager::purge();
    }

    void TearDown() override {
        GameManager::purge();
        GameManager::setWallClock(nullptr);
        AppConfig::shared().unset(AppConfig::kDataKey);
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        files->setWritablePath(m_oldWritable);
        files->setResourceRoot(m_oldRoot);
        files->setSearchPaths(m_oldSearchPaths);
        CCUserDefault::purgeSharedUserDefault();
        CCPoolManager::sharedPoolManager()->finalize();
    }

    static GameManager* hub() { return GameManager::sharedGameManager(); }

    // The configuration table holding only the stamina refill interval.
    static void useHealInterval(int seconds) {
        picojson::value v;
        ASSERT_EQ("", picojson::parse(v, R"({"mst_config":{"HEAL_STAMINA_INTERVAL":{)"
                                         R"("config_key":"HEAL_STAMINA_INTERVAL","int_value":)" +
                                             std::to_string(seconds) + "}}}"));
        ConfigInfos* configs = ConfigInfos::create();
        configs->fromJson(v.get<picojson::object>());
        hub()->setConfigs(configs);
    }

    // A packaged asset, as it stands.
    std::string writeAsset(const std::string& relative, const std::string& bytes) const {
        return dir.write("assets/" + relative, bytes);
    }
    // A packaged asset in the whole-file form: zero-padded and enciphered under the test key.
    std::string writeEnciphered(const std::string& relative, const std::string& text) const {
        return writeAsset(relative, SOutil::encipherWhole(text, kKey));
    }
    static std::string decipherFile(const std::string& path) { return SOutil::readFromFile(path, kKey); }
    std::string writablePath() const { return dir.str() + "/writable/"; }

    lvtest::TempDir dir;

private:
    std::string m_oldWritable;
    std::string m_oldRoot;
    std::vector<std::string> m_oldSearchPaths;
};
