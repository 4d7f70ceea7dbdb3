#pragma once
// Textures by key: a file's full path, or a key the caller gives for pixels it decoded itself. Every
// texture the cache makes is on the reload list, so it comes back after the GL context is lost. Cached
// pictures small enough share pages (CCTexture2D::initSharingPage), so sprites of many of them batch.
//
// Asynchronous adds decode on one worker thread; the texture is made and the callback called on the
// main thread from the director's frame (a scheduler callback), never from the worker.

#include "CCObject.h"
#include "CCSelectors.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CCTexture2D;
class CCImage;
struct CCImagePixels;

class CCTextureCache : public CCObject {
public:
    static CCTextureCache* sharedTextureCache();
    // Drops every texture the cache holds (textures still used elsewhere live on) and stops the worker.
    static void purgeSharedTextureCache();

    // The texture of the picture file (resolved through the file search paths); made and cached on the
    // first call. Null when the file cannot be found or decoded.
    CCTexture2D* addImage(const char* path);
    // A texture of decoded pixels cached under the key (an existing key returns the cached texture); a
    // null or empty key makes an uncached texture. Null when the image is empty.
    CCTexture2D* addUIImage(CCImage* image, const char* key);
    // Null when not cached. The key is the path given to addImage or the key given to addUIImage.
    CCTexture2D* textureForKey(const char* key);
    // The key under which the texture is cached, or empty.
    std::string keyForTexture(const CCTexture2D* texture) const;

    void removeTexture(CCTexture2D* texture);
    void removeTextureForKey(const char* key);
    void removeAllTextures();
    // Removes every texture that only the cache holds.
    void removeUnusedTextures();
    unsigned int count() const { return static_cast<unsigned int>(m_textures.size()); }

    // Decodes on the worker; later, on the main thread, calls (target->*selector)(texture), or with null
    // when the file could not be decoded. The target is retained until then.
    void addImageAsync(const char* path, CCObject* target, SEL_CallFuncO selector);
    // Requests not yet handed back.
    unsigned int pendingAsyncCount() const { return m_pendingAsync; }
    // The main-thread half of asynchronous adds: hands back every finished request. The director's
    // scheduler calls it each frame while requests are pending.
    void processAsyncResults(float dt = 0);

    // New GL names for every texture on the reload list, cached or not, then the recreate listeners
    // rebuild what they keep around theirs (render targets' framebuffers). A new context does this by
    // itself; after a lost one the renderer's rebuild calls it.
    void reloadAllTextures();

protected:
    ~CCTextureCache() override;

private:
    CCTextureCache() = default;
    struct AsyncRequest;
    struct AsyncResult;
    std::string keyFor(const char* path) const;
    CCTexture2D* insert(const std::string& key, CCTexture2D* texture);
    void workerLoop();
    void stopWorker();

    std::map<std::string, CCTexture2D*> m_textures;  // retained

    std::thread m_worker;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::deque<AsyncRequest*> m_requests;
    std::deque<AsyncResult*> m_results;
    unsigned int m_pendingAsync = 0;
    bool m_scheduled = false;
};
