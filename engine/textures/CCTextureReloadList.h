#pragma once
// Textures that come back after the GL context is lost: each entry says where the pixels come from
// again. The list does not retain its textures; a texture leaves it when it is destroyed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CCTexture2D;

class CCTextureReloadList {
public:
    // Decoded again from the file (a full path).
    static void addFile(CCTexture2D* texture, const std::string& fullPath);
    // Decoded again from a copy of these PNG or WebP bytes.
    static void addEncodedData(CCTexture2D* texture, const void* data, size_t length);
    // Uploaded again from a copy of these RGBA8 pixels (top row first) of the texture's size.
    static void addPixels(CCTexture2D* texture, const void* rgba, size_t length);
    // Made again with the same size but undefined content (render targets redraw it).
    static void addBlank(CCTexture2D* texture);
    // Uploaded again from the RGBA8 pixels (top row first, of the texture's size) that the function gives
    // at reload time: for an owner that keeps changing the texture and holds its content itself. The
    // owner removes the entry before the function becomes invalid.
    static void addSource(CCTexture2D* texture, std::function<std::vector<uint8_t>()> pixels);
    // A later add for the same texture replaces its entry.
    static void remove(CCTexture2D* texture);
    static bool contains(const CCTexture2D* texture);
    static size_t count();

    // Gives every listed texture a new GL name in the current context; failures are logged and leave the
    // texture without a name.
    static void reloadAll();
};
