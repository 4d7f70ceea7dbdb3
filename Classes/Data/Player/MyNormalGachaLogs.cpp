/*
 * Keeps the summon log within its limit and copies bookmark flags onto its entries from the recipe
 * list.
 */
#include "MyNormalGachaLogs.h"

#include "MyRecipeLogs.h"
#include "ParameterRows.h"

void MyNormalGachaLogs::addMyNormalGachaLog(MyNormalGachaLog* log) {
    if (!log) return;
    // A null array stands for no log yet, which updateBookFlags also checks.
    if (!m_NormalGachaLogs) m_NormalGachaLogs = CCArray::create();
    // Inserted before trimming: with 20 entries present there are briefly 21, and the oldest, now
    // at index 20, goes.
    m_NormalGachaLogs->insertObject(log, 0);
    while (m_NormalGachaLogs->count() > kMaxLogs) m_NormalGachaLogs->removeLastObject();
}

void MyNormalGachaLogs::updateBookFlags(MyRecipeLogs* recipes) {
    CCArray* recipeArray = recipes ? recipes->getMyRecipes() : nullptr;
    if (!recipeArray || !m_NormalGachaLogs) return;
    lvparam::forEachRow<MyNormalGachaLog>(m_NormalGachaLogs.get(), [&](MyNormalGachaLog* log) {
        MyNormalGachaLog* recipe = lvparam::firstRow<MyNormalGachaLog>(
            recipeArray, [&](MyNormalGachaLog* r) { return r->getid() == log->getid(); });
        log->setbook_flag(recipe ? recipe->getbook_flag() : 0);
    });
}
