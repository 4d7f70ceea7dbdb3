/*
 * Turns engine containers, strings and numbers into bytes and back, in three layouts: a ByteStream
 * in memory, a whole enciphered file, and values written one by one to an open stdio file. The
 * templates in the header call the detail functions here for scalars, flags, counts and keys. A
 * cache is typically built in a stream, then its bytes go through encipherWhole to disk, and
 * readFromFile undoes this. Stream readers record a failure in the stream itself, while the stdio
 * functions report it through their return value or an ok flag. No tags or types are stored, so
 * reads must follow the order and types of the writes.
 */
#include "SOutil.h"

#include "AppConfig.h"
#include "Blowfish.h"
#include "CCFileUtils.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <optional>

namespace SOutil {

// reverseIfBigEndian either reverses all the bytes or leaves them alone, which is right for these
// two byte orders only; a mixed-endian machine is refused at compile time.
static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

namespace {

constexpr const char* kTag = "SOutil";

// Goes to the next multiple of 8 strictly above n, so a full last block still gains a block: 0
// gives 8, 5 gives 8, 8 gives 16, 13 gives 16. The string reader works out the stored size with
// the same formula, so changing it breaks existing files.
std::size_t paddedSize(std::size_t n) { return n / 8 * 8 + 8; }

// An empty result makes the enciphered reads and writes below return false.
std::optional<std::string> dataKey() { return AppConfig::shared().require(AppConfig::kDataKey); }

}  // namespace

namespace detail {

// Works on a copy so that a big-endian reversal leaves the caller's value alone. The buffer limits
// size to 8, the width of a double.
void writeLE(ByteStream& stream, const void* value, std::size_t size) {
    unsigned char buf[8];
    std::memcpy(buf, value, size);
    detail::reverseIfBigEndian(buf, size);
    stream.write(buf, size);
}

// The stored byte says "is null", so it is inverted here: 0 sets present to true, 1 sets it to
// false. The return value tells only whether the flag could be read, so callers must test both.
bool readPresent(ByteStream& stream, bool* present) {
    unsigned char flag = 0;
    if (!stream.read(&flag, 1)) return false;
    if (flag > 1) {
        CCLogError(kTag, "null flag 0x%02x at offset %zu is neither 0 nor 1", flag, stream.tell() - 1);
        stream.fail();
        return false;
    }
    *present = flag == 0;
    return true;
}

// Dividing the bytes left, instead of multiplying the count, cannot overflow. With 12 bytes left
// and minBytes 5 the limit is 12 / 5 = 2, so a count of 3 is refused before a container is made.
// minBytes must not be 0.
bool readCount(ByteStream& stream, int* count, std::size_t minBytes, const char* what) {
    int n = 0;
    if (!readLE(stream, &n, 4)) return false;
    if (n < 0 || static_cast<std::size_t>(n) > stream.remaining() / minBytes) {
        CCLogError(kTag, "%s: count %d at offset %zu does not fit the %zu bytes left", what, n,
                   stream.tell() - 4, stream.remaining());
        stream.fail();
        return false;
    }
    *count = n;
    return true;
}

// For an integer key the pointer aims into scratch, so it is good only until scratch is changed or
// destroyed. Key 42 is written as the text "42", and the readers store it under that text, not
// under a number.
const char* keyOf(const CCDictionary* dictionary, const CCDictElement& element, std::string& scratch) {
    if (dictionary->keyType() != CCDictionary::KeyType::Int) return element.getStrKey().c_str();
    scratch = std::to_string(element.getIntKey());
    return scratch.c_str();
}

}  // namespace detail

// --- stream form -------------------------------------------------------------------------------------

void serialize2SsString(ByteStream& stream, const std::string& value) {
    serialize2SsTemple<int>(stream, static_cast<int>(value.size()));
    stream.write(value.data(), value.size());
}

bool deserialize4SsString(ByteStream& stream, std::string* value) {
    value->clear();
    int length = 0;
    if (!detail::readLE(stream, &length, 4)) return false;
    if (length < 0 || static_cast<std::size_t>(length) > stream.remaining()) {
        CCLogError(kTag, "string length %d at offset %zu does not fit the %zu bytes left", length,
                   stream.tell() - 4, stream.remaining());
        stream.fail();
        return false;
    }
    // Resizing waits until the length has been checked against the bytes left, so a corrupt length
    // cannot cause a huge allocation.
    value->resize(static_cast<std::size_t>(length));
    return stream.read(value->data(), value->size());
}

void serialize2SsStringArray(ByteStream& stream, CCArray* array) {
    detail::writeContainer(stream, array, [&](CCObject* o) {
        auto* s = dynamic_cast<CCString*>(o);
        if (!s) CCLogError(kTag, "string array element %u is not a string; written empty", array->indexOfObject(o));
        // The count is already in the stream, so an element of another class must still write
        // something; skipping it would make the reader take later bytes for the missing string.
        serialize2SsString(stream, s ? s->getString() : std::string());
    });
}

CCArray* deserialize4SsStringArray(ByteStream& stream) {
    std::string s;
    // 4 is the size of an empty string's length field, the least an element can take.
    return detail::readContainer<CCArray>(stream, 4, "string array", [&](CCArray* array, int, int) {
        if (!deserialize4SsString(stream, &s)) return false;
        array->addObject(CCString::create(s));
        return true;
    });
}

void serialize2SsIntegerDictionary(ByteStream& stream, CCDictionary* dictionary) {
    // An entry with key "7" takes 10 bytes: 4 for the key length, 1 for the key, 1 for the null
    // flag and 4 for the number.
    detail::writeDictionary<CCInteger>(stream, dictionary, "integer dictionary", "an integer",
                                       [&stream](CCInteger* n) { serialize2SsTemple<int>(stream, n->getValue()); });
}

CCDictionary* deserialize4SsIntegerDictionary(ByteStream& stream) {
    return detail::readDictionary(stream, "integer dictionary", [&stream](const std::string&, int, int) -> CCObject* {
        int v = 0;
        // Null here means the number could not be read and makes readDictionary give up; a stored
        // 0 still yields an object.
        return deserialize4SsTemple<int>(stream, &v) ? CCInteger::create(v) : nullptr;
    });
}

// --- whole-file form ---------------------------------------------------------------------------------

std::string encipherWhole(const std::string& data, const std::string& key) {
    // The buffer starts as zeros and the data is copied over its front, so what remains is the
    // padding: 13 bytes of data leave 3 zero bytes in a 16-byte buffer.
    std::string buffer(paddedSize(data.size()), '\0');
    std::memcpy(buffer.data(), data.data(), data.size());
    Blowfish::encipher(buffer, key);
    return buffer;
}

bool decipherWhole(std::string bytes, const std::string& key, std::string* data) {
    data->clear();
    if (!Blowfish::decipher(bytes, key)) return false;
    // The padding length is not stored, so the end is found by dropping zeros. A stream ending in
    // the int 1, bytes 01 00 00 00, would come back ending in 01 alone, hence the need for a
    // non-zero last byte.
    std::size_t end = bytes.size();
    while (end > 0 && bytes[end - 1] == '\0') --end;
    bytes.resize(end);
    *data = std::move(bytes);
    return true;
}

bool writeToFile(const std::string& data, const std::string& path, const std::string& key) {
    return CCFileUtils::writeDataToFile(encipherWhole(data, key), path);
}

bool readFromFile(const std::string& path, const std::string& key, std::string* data) {
    data->clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) CCLogError(kTag, "cannot open '%s': %s", path.c_str(), std::strerror(errno));
        return false;
    }
    struct stat st {};
    // The size from fstat decides how much to read, and it is a byte count of the content only for
    // a regular file.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        CCLogError(kTag, "'%s' is not a readable file", path.c_str());
        ::close(fd);
        return false;
    }
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    // One read may deliver fewer bytes than asked, so reading goes on from done. An interrupted
    // call is retried; end of file or an error leaves done short, which the check after the loop
    // catches.
    while (done < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done != bytes.size()) {
        CCLogError(kTag, "'%s': read %zu of %zu bytes", path.c_str(), done, bytes.size());
        return false;
    }
    if (!decipherWhole(std::move(bytes), key, data)) {
        // The log uses done for the size because bytes has been moved from by now.
        CCLogError(kTag, "'%s': size %zu is not a multiple of 8, so it is not a whole enciphered file",
                   path.c_str(), done);
        return false;
    }
    return true;
}

// A missing file and a failed read look the same here; use the bool overload where the difference
// matters.
std::string readFromFile(const std::string& path, const std::string& key) {
    std::string data;
    readFromFile(path, key, &data);
    return data;
}

// --- FILE form ---------------------------------------------------------------------------------------

namespace {

// Any failure gives 0, so the size checks that rely on this refuse the read.
long bytesLeft(std::FILE* file) {
    struct stat st {};
    long pos = std::ftell(file);
    if (pos < 0 || ::fstat(::fileno(file), &st) != 0) return 0;
    return st.st_size > pos ? static_cast<long>(st.st_size - pos) : 0;
}

bool writeAll(std::FILE* file, const void* data, std::size_t size) {
    return size == 0 || std::fwrite(data, 1, size, file) == size;
}

bool readAll(std::FILE* file, void* data, std::size_t size) {
    return size == 0 || std::fread(data, 1, size, file) == size;
}

}  // namespace

namespace detail {

// size must be at most 8. Plain writes size bytes, enciphered a full block, so a bool takes 1 byte
// or 8, and reader and writer must agree on the type. The key is fetched before anything is
// written, so without one the file is untouched.
bool writeFileValue(std::FILE* file, const void* value, std::size_t size, CryptTypes type) {
    if (!file) return false;
    unsigned char buf[8] = {};
    std::memcpy(buf, value, size);
    detail::reverseIfBigEndian(buf, size);
    if (type == CryptTypes::Plain) return writeAll(file, buf, size);
    auto key = dataKey();
    if (!key) return false;
    std::string block(reinterpret_cast<char*>(buf), 8);
    Blowfish::encipher(block, *key);
    return writeAll(file, block.data(), 8);
}

bool readFileValue(std::FILE* file, void* value, std::size_t size, CryptTypes type) {
    if (!file) return false;
    unsigned char buf[8] = {};
    if (type == CryptTypes::Plain) {
        if (!readAll(file, buf, size)) return false;
    } else {
        auto key = dataKey();
        if (!key) return false;
        std::string block(8, '\0');
        if (!readAll(file, block.data(), 8)) return false;
        Blowfish::decipher(block, *key);
        // The whole block is copied, but only its first size bytes are used below; the filler is
        // ignored.
        std::memcpy(buf, block.data(), 8);
    }
    detail::reverseIfBigEndian(buf, size);
    std::memcpy(value, buf, size);
    return true;
}

}  // namespace detail

bool serializeString(std::FILE* file, const std::string& value, CryptTypes type) {
    if (!file) return false;
    int length = static_cast<int>(value.size());
    if (!serializeTemple<int>(file, length, CryptTypes::Plain)) return false;
    if (type == CryptTypes::Plain) return writeAll(file, value.data(), value.size());
    // An empty string is its length alone, with no block, although paddedSize(0) is 8. The reader
    // stops at length 0 to match; if only one side did so, every later value would be read 8 bytes
    // off.
    if (value.empty()) return true;
    auto key = dataKey();
    if (!key) return false;
    std::string buffer(paddedSize(value.size()), '\0');
    std::memcpy(buffer.data(), value.data(), value.size());
    Blowfish::encipher(buffer, *key);
    return writeAll(file, buffer.data(), buffer.size());
}

bool deserializeString(std::FILE* file, std::string* value, CryptTypes type) {
    value->clear();
    int length = 0;
    if (!deserializeTemple<int>(file, &length, CryptTypes::Plain)) return false;
    if (length < 0) {
        CCLogError(kTag, "FILE form: negative string length %d", length);
        return false;
    }
    if (length == 0) return true;
    // The clear length gives the size on disk: an enciphered string of 5 bytes occupies 8, one of
    // 8 bytes occupies 16. Reading the padding too leaves the file at the next value.
    std::size_t stored = type == CryptTypes::Plain ? static_cast<std::size_t>(length) : paddedSize(length);
    if (static_cast<long>(stored) > bytesLeft(file)) {
        CCLogError(kTag, "FILE form: string of %d bytes does not fit the %ld bytes left", length, bytesLeft(file));
        return false;
    }
    std::string buffer(stored, '\0');
    if (!readAll(file, buffer.data(), stored)) return false;
    if (type == CryptTypes::Enciphered) {
        auto key = dataKey();
        if (!key) return false;
        Blowfish::decipher(buffer, *key);
    }
    // Cutting to the stored length, not at the last non-zero byte, keeps zero bytes that belong to
    // the string.
    buffer.resize(static_cast<std::size_t>(length));
    *value = std::move(buffer);
    return true;
}

// Containers of the FILE form: an enciphered null flag and unsigned count, then the elements.
namespace {

// Shared by the container writers and readers so that both sides use the same layout.
constexpr CryptTypes kContainerCrypt = CryptTypes::Enciphered;

template <class Container, class Write>
bool writeFileContainer(std::FILE* file, const Container* container, Write write) {
    if (!serializeTemple<bool>(file, container == nullptr, kContainerCrypt)) return false;
    if (!container) return true;
    if (!serializeTemple<unsigned int>(file, container->count(), kContainerCrypt)) return false;
    for (const auto& element : *container)
        if (!write(element)) return false;
    return true;
}

// minBytes: the least an element takes in the file, so a count the file cannot hold is refused before
// anything is made for it. read(container) adds one element; false when it cannot be read.
template <class Container, class Read>
Container* readFileContainer(std::FILE* file, bool* ok, unsigned long minBytes, const char* what, Read read) {
    // Starts as false so that each early return reports failure; it turns true only for a
    // container written as null or one read to its end.
    if (ok) *ok = false;
    bool isNull = true;
    unsigned int count = 0;
    if (!deserializeTemple<bool>(file, &isNull, kContainerCrypt)) return nullptr;
    if (isNull) {
        if (ok) *ok = true;
        return nullptr;
    }
    if (!deserializeTemple<unsigned int>(file, &count, kContainerCrypt) ||
        count > static_cast<unsigned long>(bytesLeft(file)) / minBytes) {
        CCLogError(kTag, "FILE form: %s count %u does not fit the file", what, count);
        return nullptr;
    }
    Container* container = Container::create();
    // One unreadable element discards the container, so a caller never gets a partly filled one.
    for (unsigned int i = 0; i < count; ++i)
        if (!read(container)) return nullptr;
    if (ok) *ok = true;
    return container;
}

}  // namespace

bool serializeStringArray(std::FILE* file, CCArray* array) {
    return writeFileContainer(file, array, [file](CCObject* o) {
        auto* s = dynamic_cast<CCString*>(o);
        // An element of another class goes out as an empty string to keep the elements in step
        // with the count already written.
        return serializeString(file, s ? s->getString() : std::string(), kContainerCrypt);
    });
}

CCArray* deserializeStringArray(std::FILE* file, bool* ok) {
    std::string s;
    // Each string takes at least its 4-byte length.
    return readFileContainer<CCArray>(file, ok, 4, "string array", [&](CCArray* array) {
        if (!deserializeString(file, &s, kContainerCrypt)) return false;
        array->addObject(CCString::create(s));
        return true;
    });
}

bool serializeIntegerDictionary(std::FILE* file, CCDictionary* dictionary) {
    std::string scratch;
    // An entry is the key, a null flag, then the number if there is one. With key "7" that is 4 +
    // 8 for the key, 8 for the flag and 8 for the number, 28 bytes.
    return writeFileContainer(file, dictionary, [&](const CCDictElement& e) {
        auto* n = dynamic_cast<CCInteger*>(e.getObject());
        if (!serializeString(file, detail::keyOf(dictionary, e, scratch), kContainerCrypt) ||
            !serializeTemple<bool>(file, n == nullptr, kContainerCrypt))
            return false;
        return !n || serializeTemple<int>(file, n->getValue(), kContainerCrypt);
    });
}

CCDictionary* deserializeIntegerDictionary(std::FILE* file, bool* ok) {
    std::string key;
    // Each entry takes at least a 4-byte key length and an 8-byte flag block.
    return readFileContainer<CCDictionary>(file, ok, 12, "integer dictionary", [&](CCDictionary* dictionary) {
        bool valueIsNull = true;
        if (!deserializeString(file, &key, kContainerCrypt) ||
            !deserializeTemple<bool>(file, &valueIsNull, kContainerCrypt))
            return false;
        // Returning true skips the entry and carries on, so the dictionary may hold fewer entries
        // than the stored count.
        if (valueIsNull) return true;
        int v = 0;
        if (!deserializeTemple<int>(file, &v, kContainerCrypt)) return false;
        dictionary->setObject(CCInteger::create(v), key);
        return true;
    });
}

}  // namespace SOutil
