#pragma once
// The master tables: a fixed table of 50 names and cache tags by index, and the table class registered
// for each index.
//
// The names decide the files ("json/" + name + ".enc", cache name + ".bin") and the tags the cache
// format's version per table: a build whose table class writes another field order carries another tag,
// so older caches are rebuilt. A table class registers itself for its index with add<T>(); the hub loads
// only registered indices, so a new table joins the load by its one registration line in
// registerBuiltInTables() and nothing else.

#include <array>
#include <optional>
#include <string>

#include "MasterFileTypes.h"
#include "ParameterBase.h"

class MasterDataRegistry {
public:
    struct TableClass {
        // The class's create(): an empty table, autoreleased.
        ParameterBase* (*create)() = nullptr;
        // The class's JSON loader: a filled table (from the value GameManager::setJson stored for the
        // path, else from the file itself), autoreleased; null when the file gives no JSON object.
        ParameterBase* (*fromJsonFile)(const std::string& path) = nullptr;
    };

    // Built on first use with the built-in tables registered. Main thread only.
    static MasterDataRegistry& shared();

    static bool isValid(int type) { return type >= 0 && type < kMasterFileTypeCount; }
    // "mst_banner" ...; "" outside 0..49.
    static const char* getName(MasterFileTypes type);
    // "MD01" ...; "" outside 0..49.
    static const char* getTag(MasterFileTypes type);

    // Registers T (a table class: one field named like the table, holding a dictionary or an array of
    // rows, or one row of nested rows) for the index, replacing an earlier registration. Refused (false, logged) when T's field does
    // not carry the table's name, so a class can never be filed under another table's files.
    template <class T>
    bool add(MasterFileTypes type) {
        TableClass tableClass;
        tableClass.create = [] { return static_cast<ParameterBase*>(T::create()); };
        tableClass.fromJsonFile = [](const std::string& path) {
            return static_cast<ParameterBase*>(T::deserialize(path));
        };
        return add(type, tableClass, T::classVarList());
    }
    bool add(MasterFileTypes type, const TableClass& tableClass, const ParameterVarList& fields);
    // Forgets the class of an index (its slot then takes no part in loading).
    void remove(MasterFileTypes type);
    // The class registered for the index, or null.
    const TableClass* find(MasterFileTypes type) const;

    MasterDataRegistry(const MasterDataRegistry&) = delete;
    MasterDataRegistry& operator=(const MasterDataRegistry&) = delete;

private:
    MasterDataRegistry();
    // One line per table class that exists.
    void registerBuiltInTables();

    std::array<std::optional<TableClass>, kMasterFileTypeCount> m_classes;
};
