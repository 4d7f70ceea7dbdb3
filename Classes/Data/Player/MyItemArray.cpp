#include "MyItemArray.h"

#include "ParameterRows.h"

MyItem* MyItemArray::getMyItemById(const std::string& id) const {
    return lvparam::firstRow<MyItem>(m_MyItems.get(), [&](MyItem* item) { return item->getmst_item_id() == id; });
}
