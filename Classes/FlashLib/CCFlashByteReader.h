#pragma once
// A little-endian cursor over an animation file that never reads outside it. Every read is checked
// against the end; a failed read throws CCFlashByteReader::Error, which the file parser catches at its
// edge and turns into a logged load failure (nothing outside the parser sees the exception).

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

class CCFlashByteReader {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The bytes must outlive the reader.
    CCFlashByteReader(const uint8_t* data, std::size_t size, std::size_t position = 0);

    std::size_t position() const { return m_position; }
    std::size_t size() const { return m_size; }
    std::size_t remaining() const { return m_size - m_position; }
    const uint8_t* data() const { return m_data; }

    // Moves to an absolute offset; an offset past the end throws (the end itself is allowed).
    void seek(std::size_t offset, const char* what);
    void skip(std::size_t count, const char* what);

    uint8_t readU8(const char* what);
    uint32_t readU32(const char* what);
    int32_t readI32(const char* what);
    int16_t readI16(const char* what);
    float readFloat(const char* what);

    // The format's string: a signed 16-bit length counting a terminating zero, then that many bytes.
    // The text is cut at the first zero inside the stored bytes, so a missing terminator never makes
    // a name run on into the following data. A negative length throws. storedBytes receives the stored
    // length (terminator included), so callers can hold names to their buffer limits; endsInZero tells
    // whether the last stored byte was the terminator.
    std::string readString(const char* what, std::size_t* storedBytes = nullptr, bool* endsInZero = nullptr);

    // Throws unless count records of recordSize bytes fit in what is left.
    void requireRecords(uint64_t count, std::size_t recordSize, const char* what) const;

    // Formats "<what> at 0x<offset>: <detail>" for error messages.
    static std::string describe(const char* what, std::size_t offset, const std::string& detail);

private:
    void require(std::size_t count, const char* what) const;

    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position;
};
