#pragma once
// A hub for tests of master tables and of the records that read them: each table comes from its master
// file, written enciphered under the test key as the download delivers it and loaded by the table's own
// loader, and is put into its hub slot.

#include <gtest/gtest.h>

#include <string>

#include "../Core/GameManagerFixture.h"
#include "ByteStream.h"

class MasterTableFixture : public HubFixture {
protected:
    // T's master file ("json/" + its one field's name + ".enc") holding the JSON, loaded with
    // T::deserialize(path) and handed to the hub slot of that file (tables outside the 50 have none).
    template <class T>
    T* install(const std::string& json) {
        const std::string path = std::string("json/") + T::classVarList().at(0).name + ".enc";
        writeEnciphered(path, json);
        T* table = T::deserialize(path);
        EXPECT_NE(nullptr, table) << path;
        const int type = GameManager::getMasterFileType(path);
        if (table && type >= 0) hub()->setMasterTable(static_cast<MasterFileTypes>(type), table);
        return table;
    }

    // The table written to its cache form and read back into a new one, which must use every byte.
    template <class T>
    static T* throughCache(const T* table) {
        ByteStream stream;
        table->serialize(stream);
        T* back = T::create();
        EXPECT_TRUE(back->deserialize(stream));
        EXPECT_EQ(0u, stream.remaining());
        return back;
    }

    static void setNow(double seconds) { hub()->setCurrentTime(seconds); }
};
