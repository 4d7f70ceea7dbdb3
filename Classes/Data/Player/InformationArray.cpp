/*
 * Counts the new notices of both kinds and gives them shared access to the device's read marks.
 * Changes follow one path: load the marks, alter the dictionary, save it whole.
 */
#include "InformationArray.h"

#include "CCValue.h"
#include "RowSearch.h"
#include "ReadMarkFile.h"

namespace {

// One file object, built on first use, serves path, load, save and remove, so all four work on the
// same file.
const ReadMarkFile& readMarks() {
    static const ReadMarkFile file("information.bin");
    return file;
}

}  // namespace

CCArray* InformationArray::getReadList(CCDictionary* marks) {
    return marks ? dynamic_cast<CCArray*>(marks->objectForKey(kReadListKey)) : nullptr;
}

bool InformationArray::isInReadList(CCArray* list, const std::string& id) {
    return lvdata::findFirst<CCString>(list, [&id](CCString* read) { return read->getString() == id; }) !=
           nullptr;
}
// Each notice's isNew loads the marks for itself, so the count reflects what was last saved.
int InformationArray::getNewInformationCount() const {
    int count = 0;
    lvdata::forEach<Information>(m_Informations.get(),
                                     [&](Information* i) { count += i->isNew() ? 1 : 0; });
    lvdata::forEach<FixedInformation>(m_FixedInformations.get(),
                                          [&](FixedInformation* i) { count += i->isNew() ? 1 : 0; });
    return count;
}

std::string InformationArray::getSaveFilePath() { return readMarks().path(); }
CCDictionary* InformationArray::loadData() { return readMarks().load(); }
void InformationArray::saveData(CCDictionary* marks) { readMarks().save(marks); }
void InformationArray::removeData() { readMarks().remove(); }

void InformationArray::refreshData() {
    CCDictionary* marks = loadData();
    // An existing list is kept, so ids already read survive; the standing notices' times in the
    // same dictionary are written back with it.
    if (!getReadList(marks)) marks->setObject(CCArray::create(), kReadListKey);
    saveData(marks);
}
