/*
 * Checks lookup of messages by key and the listing of all of them into an array the caller
 * supplies.
 */
#include "QorMessageInfoDict.h"

#include <gtest/gtest.h>

#include "CCAutoreleasePool.h"

namespace {

QorMessageInfo* message(int id, const char* text) {
    QorMessageInfo* m = QorMessageInfo::create();
    m->setid(id);
    m->setmessage(text);
    return m;
}

class QorMessageInfoDictTest : public ::testing::Test {
protected:
    void TearDown() override { CCPoolManager::sharedPoolManager()->finalize(); }
};

TEST_F(QorMessageInfoDictTest, messagesAreFoundByKeyAndListedInTheDictionarysOrder) {
    QorMessageInfoDict* dict = QorMessageInfoDict::create();
    CCArray* none = CCArray::create();
    // Having no dictionary is not a failure: the call reports true and leaves the caller's array
    // as it was.
    EXPECT_TRUE(dict->getQorMessageAll(*none)) << "true without a dictionary";
    EXPECT_EQ(0u, none->count());
    EXPECT_EQ(nullptr, dict->getInfoById("a"));

    CCDictionary* infos = CCDictionary::create();
    // Key "z" with id 2 goes in before key "a" with id 1. Sorting by key or by id would list 1
    // first, so the expected 2, 1 shows that insertion order is kept.
    infos->setObject(message(2, "second"), "z");
    infos->setObject(message(1, "first"), "a");
    dict->setQorMessageInfos(infos);
    ASSERT_NE(nullptr, dict->getInfoById("a"));
    EXPECT_EQ("first", dict->getInfoById("a")->getmessage());
    EXPECT_EQ(nullptr, dict->getInfoById("b"));

    CCArray* all = CCArray::create();
    all->addObject(message(9, "already there"));
    EXPECT_TRUE(dict->getQorMessageAll(*all));
    ASSERT_EQ(3u, all->count());
    EXPECT_EQ(9, static_cast<QorMessageInfo*>(all->objectAtIndex(0))->getid()) << "appended, not replaced";
    EXPECT_EQ(2, static_cast<QorMessageInfo*>(all->objectAtIndex(1))->getid());
    EXPECT_EQ(1, static_cast<QorMessageInfo*>(all->objectAtIndex(2))->getid());
}

}  // namespace
