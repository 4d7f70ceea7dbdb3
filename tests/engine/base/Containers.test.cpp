/*
 * Checks when reference-counted objects are freed and in what order containers return their
 * contents. A probe adds to a counter in its destructor, so a test can tell a live object from a
 * destroyed one. An object made with new starts with one reference, which autorelease hands to the
 * pool and pop gives up. The container tests end with a pop, which frees what their create calls
 * left in the pool.
 */
#include "CCArray.h"
#include "CCAutoreleasePool.h"
#include "CCDictionary.h"
#include "CCValue.h"

#include <gtest/gtest.h>

namespace {

// Counts destructions so tests can see exactly when the last reference goes.
struct Probe : CCObject {
    explicit Probe(int* deaths) : m_deaths(deaths) {}
    ~Probe() override { ++*m_deaths; }
    // Borrowed from the test, so a probe has to die before that local goes out of scope.
    int* m_deaths;
};

TEST(ReferenceCounting, anAutoreleasedObjectLivesUntilThePoolIsDrainedUnlessRetained) {
    int deaths = 0;
    auto* kept = new Probe(&deaths);
    auto* dropped = new Probe(&deaths);
    kept->autorelease();
    dropped->autorelease();
    kept->retain();
    EXPECT_EQ(2u, kept->retainCount());
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(1, deaths);
    EXPECT_EQ(1u, kept->retainCount());
    kept->release();
    EXPECT_EQ(2, deaths);
}

TEST(ReferenceCounting, objectsAutoreleasedWhileDrainingAreDrainedToo) {
    int deaths = 0;
    struct Chain : Probe {
        using Probe::Probe;
        // Runs in the middle of the pop and adds a fresh probe to the pool being emptied. A drain
        // over a fixed list would leave that probe alive and deaths at 1.
        ~Chain() override { (new Probe(m_deaths))->autorelease(); }
    };
    (new Chain(&deaths))->autorelease();
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(2, deaths);
}

TEST(ReferenceCounting, aHolderRetainsAndReleasesOnAssignment) {
    int deaths = 0;
    {
        // adopt takes over the reference that new created; retaining again would make the count
        // below 3.
        CCRefPtr<Probe> a = CCRefPtr<Probe>::adopt(new Probe(&deaths));
        CCRefPtr<Probe> b = a;
        EXPECT_EQ(2u, a->retainCount());
        b = nullptr;
        EXPECT_EQ(1u, a->retainCount());
    }
    EXPECT_EQ(1, deaths);
}

TEST(CCArrayTest, retainsItsElementsAndReleasesThemOnRemoval) {
    int deaths = 0;
    auto* p = new Probe(&deaths);
    CCArray* array = CCArray::create();
    array->retain();
    array->addObject(p);
    array->insertObject(CCInteger::create(7), 0);
    // The array now holds the last reference, so the removal below destroys the probe at once.
    p->release();
    EXPECT_EQ(0, deaths);
    EXPECT_EQ(1u, array->indexOfObject(p));
    EXPECT_EQ(nullptr, array->objectAtIndex(5));
    array->removeObject(p);
    EXPECT_EQ(1, deaths);
    array->release();
    CCPoolManager::sharedPoolManager()->pop();
}

TEST(CCDictionaryTest, iteratesInInsertionOrderForStringAndIntegerKeys) {
    CCDictionary* byName = CCDictionary::create();
    for (const char* k : {"9", "10", "a", "1"}) byName->setObject(CCString::create(k), k);
    byName->setObject(CCString::create("again"), "10");  // replacing keeps the place
    std::vector<std::string> keys;
    for (const auto& e : *byName) keys.push_back(e.getStrKey());
    EXPECT_EQ((std::vector<std::string>{"9", "10", "a", "1"}), keys);
    EXPECT_EQ("again", static_cast<CCString*>(byName->objectForKey("10"))->getString());

    // Removal gives up the place, so the same key set again goes to the end.
    byName->removeObjectForKey("9");
    byName->setObject(CCString::create("back"), "9");
    keys.clear();
    for (const auto& e : *byName) keys.push_back(e.getStrKey());
    EXPECT_EQ((std::vector<std::string>{"10", "a", "1", "9"}), keys);

    CCDictionary* byId = CCDictionary::create();
    for (long k : {30L, 2L, 100L}) byId->setObject(CCInteger::create(static_cast<int>(k)), k);
    std::vector<long> ids;
    for (const auto& e : *byId) ids.push_back(e.getIntKey());
    EXPECT_EQ((std::vector<long>{30, 2, 100}), ids);
    EXPECT_EQ(nullptr, byId->objectForKey("30"));  // a string key never matches an integer dictionary
    CCPoolManager::sharedPoolManager()->pop();
}

TEST(CCDictionaryTest, aDeepCopyHoldsCopiesOfBoxedValues) {
    CCDictionary* d = CCDictionary::create();
    d->setObject(CCInteger::create(1), "one");
    auto* copy = static_cast<CCDictionary*>(d->copy());
    // Changes the boxed 1 in place; a copy that shared the box would read 5.
    static_cast<CCInteger*>(d->objectForKey("one"))->setValue(5);
    EXPECT_EQ(1, static_cast<CCInteger*>(copy->objectForKey("one"))->getValue());
    copy->release();
    CCPoolManager::sharedPoolManager()->pop();
}

}  // namespace
