#pragma once
// The local SQLite file "youkai.db" in the writable folder: the account (player id and password) and the
// list of downloaded assets with their versions, so that the download fetches only what changed.
//
// Every operation opens the file, runs its statements (always prepared, values always bound) and closes
// it again; each returns false (logged) when the file cannot be opened or a statement fails to prepare
// or step, and a failed transaction is rolled back.
//
// The password is never stored as it is: it is sealed with AES-256-GCM under a key that the host's
// secure key storage keeps for this app (host method kKeyMethod), the player id bound in as associated
// data. A stored password that does not open under the key reads as no account. No password appears in
// any log line.

#include <string>
#include <vector>

class AssetInfo;
class AssetList;
class CCArray;
class UserInfo;

class DatabaseManager {
public:
    static constexpr const char* kFileName = "youkai.db";
    // The host method that hands out the app's 32-byte key as 64 hexadecimal digits ("" when it has none).
    static constexpr const char* kKeyMethod = "getSecureStorageKey";
    static constexpr const char* kKeySignature = "()Ljava/lang/String;";

    static std::string getDBFilePath();
    static bool createDatabase();

    // One row at most: the old account goes in the same transaction.
    static bool saveUserData(UserInfo* user);
    // Fills the account's player id and password from the stored row. No row, or a row whose password
    // does not open under the key, leaves the account as it was and still succeeds.
    static bool loadUserData(UserInfo** user);
    static bool deleteUserData();

    // Version and every stored asset (a new dictionary keyed by Name). A null *list gets a new,
    // autoreleased list.
    static bool loadAssetList(AssetList** list);
    static bool saveAssetList(AssetList* list);
    static bool saveAssetInfo(AssetInfo* info);
    // Autoreleased; null when no asset has that name.
    static AssetInfo* getAssetInfoByName(const std::string& name);
    // All or nothing: one transaction for the whole array (AssetInfo elements only).
    static bool saveAssetInfos(CCArray* infos);
    static bool deleteAssetInfos(const std::vector<std::string>& names);
    static bool deleteAssetInfos();

    // The sealed form of a password and back (exposed for tests of the stored form). open fails (false)
    // for a wrong key, another player id, or any change to the text.
    static bool sealPassword(const std::string& password, const std::string& playerId, std::string& sealed);
    static bool openPassword(const std::string& sealed, const std::string& playerId, std::string& password);
};
