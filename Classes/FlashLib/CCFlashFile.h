#pragma once
// A parsed animation file. Animation files are downloaded data, so the whole file is checked once at
// load: every count, length and offset against the file's size, every name against its buffer limit,
// every kind against the format. What the format does not allow either fails the whole load (the rest
// of the file can no longer be walked) or marks that one layer not valid (its extent is known and the
// rest stays readable); both log one line naming the file, the place and the values.
//
// The parser keeps the file's bytes: embedded pictures and the embedded sheet are views into them.

#include "CCFlashFileRecords.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CCFlashFile {
public:
    enum class Storage { None, EmbeddedSheet, NamedSheet };

    // Limits of the readers' name buffers, terminator included.
    static constexpr std::size_t kMaxNameBytes = 128;
    static constexpr std::size_t kMaxImageKeyNameBytes = 64;
    // Definitions nested deeper than this are refused (a chain of offsets could otherwise recurse
    // without end), and a scene that would expand to more nodes than this fails the load.
    static constexpr int kMaxDefinitionDepth = 32;
    static constexpr uint32_t kMaxSceneNodes = 1u << 16;

    // Picture names read from a file become paths (image keys below "flash/", picture definitions as
    // given): the reason a name could reach outside the game's folders (absolute, "..", a backslash, a
    // zero byte), or null for a name that stays inside.
    static const char* unsafePictureName(const std::string& name);
    // The name for a log line, a zero byte shown as "\\0".
    static std::string printableName(const std::string& name);

    // Null (after one logged line) when the file is not a readable animation. label names the file in
    // log lines.
    static std::shared_ptr<const CCFlashFile> parse(std::vector<uint8_t> bytes, const std::string& label);

    const std::string& label() const { return m_label; }
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

    uint8_t storageByte() const { return m_storageByte; }
    Storage storage() const { return m_storage; }
    bool normalizedClipAnchors() const { return (m_storageByte & 0x80) != 0; }
    // Storage kind 3: the sheet's base name.
    const std::string& sheetName() const { return m_sheetName; }
    // Storage kind 2: the sheet's property list and image bytes.
    std::string_view embeddedSheetPlist() const;
    std::string_view embeddedSheetImage() const;

    // The image definitions that lie back to back after the sheet data, in file order.
    const std::vector<std::shared_ptr<const CCFlashImageDef>>& images() const { return m_images; }
    // The first of those named name, or null.
    const CCFlashImageDef* findImage(const std::string& name) const;
    std::string_view imageData(const CCFlashImageDef& image) const;

    uint32_t sceneIndexOffset() const { return m_sceneIndexOffset; }
    const std::vector<CCFlashSceneRecord>& scenes() const { return m_scenes; }
    // The index of the first scene of that name, or -1.
    int findScene(const std::string& name) const;
    // A "(flash)" event layer with at least one event exists in some scene.
    bool hasFlashEvents() const { return m_hasFlashEvents; }

private:
    CCFlashFile() = default;
    friend class CCFlashFileParser;

    std::string m_label;
    std::vector<uint8_t> m_bytes;
    uint8_t m_storageByte = 0;
    Storage m_storage = Storage::None;
    std::string m_sheetName;
    uint32_t m_plistOffset = 0, m_plistLength = 0, m_sheetImageOffset = 0, m_sheetImageLength = 0;
    std::vector<std::shared_ptr<const CCFlashImageDef>> m_images;
    uint32_t m_sceneIndexOffset = 0;
    std::vector<CCFlashSceneRecord> m_scenes;
    bool m_hasFlashEvents = false;
};
