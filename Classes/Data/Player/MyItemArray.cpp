/*
 * Searches the list from the front by item id, without an index.
 */
#include "MyItemArray.h"

#include "RowSearch.h"

MyItem* MyItemArray::getMyItemById(const std::string& id) const {
    return lvdata::findFirst<MyItem>(m_MyItems.get(),
                                     [&](MyItem* item) { return item->getmst_item_id() == id; });
}
