/*
 * Keeps one account and the list of downloaded assets in a SQLite file, with a Database object
 * opened for each operation and SQL run through Statement objects. The account's password goes
 * through sealPassword on the way in and openPassword on the way out, and both ask the host for
 * the key each time. A Statement is declared after its Database, so it is finalized before the
 * connection closes. Asset rows are written by saveInfo and read by infoFromRow, which share one
 * column order. createDatabase must have made the tables before the other operations can succeed.
 */
#include "DatabaseManager.h"

#include "AssetInfo.h"
#include "AssetList.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "JniHelper.h"
#include "UserInfo.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <array>
#include <cstring>
#include <memory>

namespace {

constexpr const char* kTag = "DatabaseManager";
// Marks the sealed form (and its layout: base64 of nonce, cipher text, tag) so a later form can differ.
constexpr const char* kSealPrefix = "gcm1:";
constexpr std::size_t kKeySize = 32;
// 12 bytes is the nonce length OpenSSL assumes for GCM, so no call sets it; another size here
// would need one.
constexpr std::size_t kNonceSize = 12;
// The stored text holds no lengths, so sealing and opening must agree on this size and on the
// nonce's.
constexpr std::size_t kTagSize = 16;
// How many times BEGIN, COMMIT and ROLLBACK are stepped again while another connection holds the lock.
constexpr int kBusyRetries = 20;

using Key = std::array<unsigned char, kKeySize>;

// Fills key from the host's hexadecimal text, two digits to a byte, in either letter case. On
// false the key may be partly filled, so callers must not use it. The log lines give the length or
// the kind of error, not the text.
bool hostKey(Key& key) {
    const std::string hex =
        JniHelper::callStaticStringMethod(JniHelper::kHostClassName, DatabaseManager::kKeyMethod, DatabaseManager::kKeySignature);
    if (hex.size() != kKeySize * 2) {
        CCLogError(kTag, "the host's key storage gave no usable key (%zu characters, %zu expected)", hex.size(),
                   kKeySize * 2);
        return false;
    }
    for (std::size_t i = 0; i < kKeySize; ++i) {
        unsigned v = 0;
        for (int k = 0; k < 2; ++k) {
            const char c = hex[i * 2 + k];
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) {
                CCLogError(kTag, "the host's key is not hexadecimal text");
                return false;
            }
            // The high digit comes first: "7f" gives 7, then 7 * 16 + 15 = 127.
            v = v * 16 + static_cast<unsigned>(d);
        }
        key[i] = static_cast<unsigned char>(v);
    }
    return true;
}

std::string base64(const std::vector<unsigned char>& bytes) {
    // Four characters for each started group of three bytes: 36 bytes need 4 * (38 / 3) = 48 in
    // whole division. EVP_EncodeBlock also writes a zero after them, which lands on the string's
    // own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Decodes whole groups of four characters and refuses text of another length. out may have changed
// even when the result is false.
bool unbase64(const std::string& text, std::vector<unsigned char>& out) {
    if (text.size() % 4 != 0) return false;
    out.assign(text.size() / 4 * 3, 0);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return false;
    std::size_t size = static_cast<std::size_t>(n);
    // EVP_DecodeBlock counts the padding as zero bytes.
    if (!text.empty() && text.back() == '=') --size;
    // The two tests together take off up to two bytes: 40 characters ending in "==" decode to 30,
    // of which 28 are data.
    if (text.size() > 1 && text[text.size() - 2] == '=') --size;
    out.resize(size);
    return true;
}

// Lets unique_ptr free the cipher context on each way out of sealPassword and openPassword.
struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// ---- SQLite ------------------------------------------------------------------------------------------------

class Statement {
public:
    // After a failed prepare the statement stays null, and bind and step then report failure by
    // themselves, so callers may chain binds without asking ok() first. The SQL is kept by pointer
    // for the log and must outlive the object, as string literals do.
    Statement(sqlite3* db, const char* sql) : m_sql(sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
            CCLogError(kTag, "cannot prepare \"%s\": %s", sql, sqlite3_errmsg(db));
            m_stmt = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_stmt != nullptr; }
    // Parameters count from 1, while the columns of text() and integer() count from 0.
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the text may be a temporary.
    bool bind(int index, const std::string& text) {
        return m_stmt && sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    bool bind(int index, int value) { return m_stmt && sqlite3_bind_int(m_stmt, index, value) == SQLITE_OK; }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_MISUSE; }
    // Steps a data statement: true when it reports done.
    bool run(sqlite3* db) {
        // A statement that yields a row counts as failed here, so run suits only statements
        // without results.
        const int rc = step();
        if (rc == SQLITE_DONE) return true;
        CCLogError(kTag, "\"%s\" failed: %s", m_sql, sqlite3_errmsg(db));
        return false;
    }
    // Makes a stepped statement ready for new values: SQLite refuses a bind before the reset, and
    // the reset alone keeps the old values. It needs a prepared statement, so the callers check
    // ok() first.
    void reset() {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    std::string text(int column) const {
        // The text is fetched before its byte count, so that the count belongs to the UTF-8 form.
        // A NULL column comes out as an empty string.
        const unsigned char* t = sqlite3_column_text(m_stmt, column);
        return t ? std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column)))
                 : std::string();
    }
    int integer(int column) const { return sqlite3_column_int(m_stmt, column); }

private:
    sqlite3_stmt* m_stmt = nullptr;
    const char* m_sql;
};

class Database {
public:
    Database() {
        const std::string path = DatabaseManager::getDBFilePath();
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            CCLogError(kTag, "cannot open %s: %s", path.c_str(), m_db ? sqlite3_errmsg(m_db) : "out of memory");
            // A failed open usually still hands out a handle, which carries the error message and
            // has to be closed; closing null does nothing.
            sqlite3_close(m_db);
            m_db = nullptr;
            return;
        }
        // A step waits up to about 250 ms for another connection's lock before it reports busy.
        // control makes up to 20 tries, so it can block for some 5 seconds, while a statement sent
        // through run gets one such wait.
        sqlite3_busy_timeout(m_db, 250);
    }
    // sqlite3_close refuses while a statement is still open and would leave the connection behind,
    // so each Statement must be gone by now.
    ~Database() { sqlite3_close(m_db); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool ok() const { return m_db != nullptr; }
    sqlite3* handle() const { return m_db; }

    // Only the first statement of the text is prepared, so pass one at a time.
    bool exec(const char* sql) {
        Statement s(m_db, sql);
        return s.ok() && s.run(m_db);
    }
    // BEGIN, COMMIT and ROLLBACK are stepped again for as long as another connection keeps the file busy.
    bool control(const char* sql) {
        Statement s(m_db, sql);
        if (!s.ok()) return false;
        for (int i = 0; i < kBusyRetries; ++i) {
            const int rc = s.step();
            if (rc == SQLITE_DONE) return true;
            if (rc != SQLITE_BUSY) break;
            s.reset();
        }
        CCLogError(kTag, "\"%s\" failed: %s", sql, sqlite3_errmsg(m_db));
        return false;
    }
    // Runs body inside BEGIN ... COMMIT, rolling back when it fails.
    template <class Body>
    bool transaction(Body body) {
        if (!control("BEGIN")) return false;
        // A COMMIT that fails leaves its changes pending, so it is rolled back just like a failed
        // body. The body's own statements are finalized when it returns, before COMMIT is stepped.
        if (body() && control("COMMIT")) return true;
        control("ROLLBACK");
        return false;
    }

private:
    sqlite3* m_db = nullptr;
};

// Binds the values in the column order of assetinfo. The reset at the start lets saveAssetInfos
// use one prepared statement for a whole array.
bool saveInfo(Database& db, Statement& s, AssetInfo* info) {
    s.reset();
    if (!s.bind(1, info->getDownloadName()) || !s.bind(2, info->getName()) || !s.bind(3, info->getSize()) ||
        !s.bind(4, info->getVersion()))
        return false;
    return s.run(db.handle());
}

// Expects the columns dlname, name, size, version in that order; both SELECTs that feed it name
// them so.
AssetInfo* infoFromRow(const Statement& s) {
    AssetInfo* info = AssetInfo::create();
    info->setDownloadName(s.text(0));
    info->setName(s.text(1));
    info->setSize(s.integer(2));
    info->setVersion(s.integer(3));
    return info;
}

}  // namespace

std::string DatabaseManager::getDBFilePath() { return CCFileUtils::sharedFileUtils()->getWritablePath() + kFileName; }

bool DatabaseManager::createDatabase() {
    Database db;
    if (!db.ok()) return false;
    // IF NOT EXISTS leaves existing tables and their rows alone, so this can be called again at
    // any time. The chain stops at the first failure and keeps the tables made before it.
    return db.exec("CREATE TABLE IF NOT EXISTS userinfo(id TEXT PRIMARY KEY, password TEXT)") &&
           db.exec("CREATE TABLE IF NOT EXISTS player(id INTEGER PRIMARY KEY, name TEXT, line INTEGER, posx INTEGER, "
                   "type INTEGER, atk INTEGER, def INTEGER, life INTEGER, luck INTEGER, spd INTEGER)") &&
           db.exec("CREATE TABLE IF NOT EXISTS enemy(id INTEGER PRIMARY KEY, name TEXT, line INTEGER, posx INTEGER, "
                   "type INTEGER, atk INTEGER, def INTEGER, life INTEGER, luck INTEGER, spd INTEGER)") &&
           db.exec("CREATE TABLE IF NOT EXISTS assetlist(version INTEGER PRIMARY KEY)") &&
           db.exec("CREATE TABLE IF NOT EXISTS assetinfo(dlname TEXT PRIMARY KEY, name TEXT, size INTEGER, version INTEGER)");
}

// ---- the protected password ------------------------------------------------------------------------------

bool DatabaseManager::sealPassword(const std::string& password, const std::string& playerId, std::string& sealed) {
    Key key{};
    if (!hostKey(key)) return false;
    // GCM's cipher text is as long as the plain text, so the layout is known beforehand: an 8-byte
    // password takes 12 + 8 + 16 = 36 bytes.
    std::vector<unsigned char> out(kNonceSize + password.size() + kTagSize);
    // Each sealing draws a new nonce, because GCM loses its protection when one is used twice
    // under the same key. The same password therefore gives different text each time.
    if (RAND_bytes(out.data(), static_cast<int>(kNonceSize)) != 1) {
        CCLogError(kTag, "no random nonce for the password");
        return false;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter> ctx(EVP_CIPHER_CTX_new());
    int n = 0;
    // The order of calls is GCM's: key and nonce, then the player id with a null output, which
    // authenticates it without encrypting it, then the password, and the tag only after the final
    // call.
    bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), out.data()) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(playerId.data()),
                                static_cast<int>(playerId.size())) == 1 &&
              EVP_EncryptUpdate(ctx.get(), out.data() + kNonceSize, &n,
                                reinterpret_cast<const unsigned char*>(password.data()), static_cast<int>(password.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx.get(), out.data() + kNonceSize + n, &n) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                                  out.data() + kNonceSize + password.size()) == 1;
    // A plain memset on a buffer that is not read again may be optimized away; OPENSSL_cleanse is
    // not.
    OPENSSL_cleanse(key.data(), key.size());
    if (!ok) {
        CCLogError(kTag, "sealing the password failed");
        return false;
    }
    sealed = std::string(kSealPrefix) + base64(out);
    return true;
}

// Tests the form before asking for the key, and in an order that matters: text shorter than the
// prefix already fails compare, so substr is not given a start past the end. The size test keeps
// textSize from wrapping below zero.
bool DatabaseManager::openPassword(const std::string& sealed, const std::string& playerId, std::string& password) {
    const std::string prefix = kSealPrefix;
    std::vector<unsigned char> in;
    if (sealed.compare(0, prefix.size(), prefix) != 0 || !unbase64(sealed.substr(prefix.size()), in) ||
        in.size() < kNonceSize + kTagSize)
        return false;
    Key key{};
    if (!hostKey(key)) return false;
    const std::size_t textSize = in.size() - kNonceSize - kTagSize;
    // One byte more than the text, so that an empty password still has a buffer to point to.
    std::vector<unsigned char> plain(textSize + 1);
    std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter> ctx(EVP_CIPHER_CTX_new());
    int n = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), in.data()) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(playerId.data()),
                                static_cast<int>(playerId.size())) == 1 &&
              EVP_DecryptUpdate(ctx.get(), plain.data(), &n, in.data() + kNonceSize, static_cast<int>(textSize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize),
                                  in.data() + kNonceSize + textSize) == 1;
    int tail = 0;
    // The final call compares the tag. Until it succeeds the decrypted bytes are unproven, so
    // password is assigned only afterwards and keeps its old value on failure.
    ok = ok && EVP_DecryptFinal_ex(ctx.get(), plain.data() + n, &tail) == 1;
    OPENSSL_cleanse(key.data(), key.size());
    if (ok) password.assign(reinterpret_cast<const char*>(plain.data()), textSize);
    OPENSSL_cleanse(plain.data(), plain.size());
    return ok;
}

// ---- account -----------------------------------------------------------------------------------------------

bool DatabaseManager::saveUserData(UserInfo* user) {
    if (!user) return false;
    std::string sealed;
    // Sealing comes before the file is opened, so without a key the stored account stays as it is.
    if (!sealPassword(user->getPassword(), user->getPlayerId(), sealed)) {
        CCLogError(kTag, "the account is not saved: its password cannot be protected");
        return false;
    }
    Database db;
    if (!db.ok()) return false;
    return db.transaction([&] {
        // REPLACE removes only a row with the same id, so another player's row has to be deleted
        // first. SQLite ignores case in table names, so userInfo is the table created as userinfo.
        if (!db.exec("DELETE FROM userInfo")) return false;
        Statement s(db.handle(), "REPLACE INTO userInfo VALUES (?, ?)");
        return s.bind(1, user->getPlayerId()) && s.bind(2, sealed) && s.run(db.handle());
    });
}

bool DatabaseManager::loadUserData(UserInfo** user) {
    if (!user) return false;
    Database db;
    if (!db.ok()) return false;
    Statement s(db.handle(), "SELECT id, password FROM userInfo");
    if (!s.ok()) return false;
    for (;;) {
        const int rc = s.step();
        if (rc == SQLITE_DONE) return true;
        if (rc != SQLITE_ROW) {
            CCLogError(kTag, "reading the account failed: %s", sqlite3_errmsg(db.handle()));
            return false;
        }
        const std::string id = s.text(0);
        std::string password;
        if (!openPassword(s.text(1), id, password)) {
            CCLogError(kTag, "the stored account's password does not open under this device's key; no account");
            // The row is passed over and the loop runs on to the end, so the result can be true
            // with *user still null. Callers have to test both.
            continue;
        }
        if (!*user) *user = UserInfo::create();
        (*user)->setPlayerId(id);
        (*user)->setPassword(password);
    }
}

bool DatabaseManager::deleteUserData() {
    Database db;
    return db.ok() && db.exec("DELETE FROM userInfo");
}

// ---- asset list --------------------------------------------------------------------------------------------

bool DatabaseManager::loadAssetList(AssetList** list) {
    if (!list) return false;
    Database db;
    if (!db.ok()) return false;
    // The list exists before anything is read, so when a later query fails, *list may already
    // carry the stored version without the stored asset infos.
    if (!*list) *list = AssetList::create();
    Statement version(db.handle(), "SELECT version FROM assetlist");
    if (!version.ok()) return false;
    int rc;
    while ((rc = version.step()) == SQLITE_ROW) (*list)->setVersion(version.integer(0));
    if (rc != SQLITE_DONE) return false;
    Statement rows(db.handle(), "SELECT dlname, name, size, version FROM assetinfo");
    if (!rows.ok()) return false;
    CCDictionary* infos = CCDictionary::create();
    while ((rc = rows.step()) == SQLITE_ROW) {
        AssetInfo* info = infoFromRow(rows);
        // The table is unique by dlname, not by name, so two rows can fall on the same key here.
        infos->setObject(info, info->getName());
    }
    if (rc != SQLITE_DONE) return false;
    (*list)->setAssetInfos(infos);
    return true;
}

bool DatabaseManager::saveAssetList(AssetList* list) {
    if (!list) return false;
    Database db;
    // version is the table's primary key, so REPLACE alone would add a row beside the old version.
    if (!db.ok() || !db.exec("DELETE FROM assetlist")) return false;
    Statement s(db.handle(), "REPLACE INTO assetlist VALUES (?)");
    return s.bind(1, list->getVersion()) && s.run(db.handle());
}

bool DatabaseManager::saveAssetInfo(AssetInfo* info) {
    if (!info) return false;
    Database db;
    if (!db.ok()) return false;
    // A stored row with the same dlname is replaced, since that is the primary key.
    Statement s(db.handle(), "REPLACE INTO assetinfo VALUES (?, ?, ?, ?)");
    return s.ok() && saveInfo(db, s, info);
}

AssetInfo* DatabaseManager::getAssetInfoByName(const std::string& name) {
    Database db;
    if (!db.ok()) return nullptr;
    Statement s(db.handle(), "SELECT dlname, name, size, version FROM assetinfo WHERE name = ?");
    // Takes the first matching row. An error while stepping gives null too, just like a name that
    // is not there.
    if (!s.bind(1, name) || s.step() != SQLITE_ROW) return nullptr;
    return infoFromRow(s);
}

bool DatabaseManager::saveAssetInfos(CCArray* infos) {
    if (!infos) return false;
    Database db;
    if (!db.ok()) return false;
    return db.transaction([&] {
        Statement s(db.handle(), "REPLACE INTO assetinfo VALUES (?, ?, ?, ?)");
        if (!s.ok()) return false;
        for (CCObject* o : *infos) {
            // The cast gives null for a null element as well as for one of another class, and
            // either undoes the whole array.
            auto* info = dynamic_cast<AssetInfo*>(o);
            if (!info) {
                CCLogError(kTag, "saveAssetInfos: element %u is not an asset", o ? o->m_uID : 0u);
                return false;
            }
            if (!saveInfo(db, s, info)) return false;
        }
        return true;
    });
}

bool DatabaseManager::deleteAssetInfos(const std::vector<std::string>& names) {
    Database db;
    if (!db.ok()) return false;
    return db.transaction([&] {
        Statement s(db.handle(), "DELETE FROM assetinfo WHERE name = ?");
        if (!s.ok()) return false;
        for (const std::string& name : names) {
            s.reset();
            // A name without a row deletes nothing and still counts as done.
            if (!s.bind(1, name) || !s.run(db.handle())) return false;
        }
        return true;
    });
}

// Clears the asset rows only; the version row in assetlist stays.
bool DatabaseManager::deleteAssetInfos() {
    Database db;
    return db.ok() && db.exec("DELETE FROM assetinfo");
}
