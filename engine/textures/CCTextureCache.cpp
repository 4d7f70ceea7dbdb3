/*
 * Keeps textures under a key, a file path or a name given by the caller, and holds one reference
 * to each. addImage() loads at once; addImageAsync() queues a request that a worker thread reads
 * and decodes, and processAsyncResults(), run by the scheduler, makes the texture, as the worker
 * makes no GL calls. The mutex guards the two queues and m_stop; the texture map, m_pendingAsync
 * and m_scheduled have no lock and must stay off the worker.
 */
#include "CCTextureCache.h"

#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCGLContext.h"
#include "CCImage.h"
#include "CCLog.h"
#include "CCScheduler.h"
#include "CCTexture2D.h"
#include "CCTextureReloadList.h"


// Passed by pointer from m_requests through the worker into an AsyncResult. processAsyncResults()
// or the cache's destructor ends it, releasing target and deleting the request.
struct CCTextureCache::AsyncRequest {
    std::string key;
    std::string fullPath;
    CCObject* target;  // retained
    SEL_CallFuncO selector;
};

struct CCTextureCache::AsyncResult {
    AsyncRequest* request;
    bool ok = false;
    std::string error;
    CCImagePixels pixels;
};

namespace {
CCTextureCache* g_cache = nullptr;
}

CCTextureCache* CCTextureCache::sharedTextureCache() {
    if (!g_cache) g_cache = new CCTextureCache();
    return g_cache;
}

void CCTextureCache::purgeSharedTextureCache() { CC_SAFE_RELEASE_NULL(g_cache); }

CCTextureCache::~CCTextureCache() {
    // Joining the worker comes first: after that the queues can be emptied without the lock. Loads
    // still pending are dropped without calling their selectors.
    stopWorker();
    if (m_scheduled) {
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
            schedule_selector(CCTextureCache::processAsyncResults), this);
    }
    for (auto* r : m_results) {
        CC_SAFE_RELEASE(r->request->target);
        delete r->request;
        delete r;
    }
    for (auto* r : m_requests) {
        CC_SAFE_RELEASE(r->target);
        delete r;
    }
    for (auto& [key, t] : m_textures) t->release();
}

// Different spellings that resolve to one full path share one texture; a path that resolves to
// nothing is its own key.
std::string CCTextureCache::keyFor(const char* path) const {
    std::string p = path ? path : "";
    std::string full = CCFileUtils::sharedFileUtils()->fullPathForFilename(p);
    return full.empty() ? p : full;
}

// Takes over the caller's reference, the one from new, without a retain. A texture already under
// the key is released and replaced.
CCTexture2D* CCTextureCache::insert(const std::string& key, CCTexture2D* texture) {
    auto it = m_textures.find(key);
    if (it != m_textures.end()) {
        it->second->release();
        it->second = texture;
    } else {
        m_textures[key] = texture;
    }
    return texture;
}

CCTexture2D* CCTextureCache::addImage(const char* path) {
    if (!path || !*path) {
        CCLogError("texture", "addImage without a path");
        return nullptr;
    }
    std::string key = keyFor(path);
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second;
    auto* image = CCImage::create();
    if (!image->initWithImageFile(key)) return nullptr;
    auto* texture = new CCTexture2D();
    if (!texture->initWithImageSharingPage(image)) {
        texture->release();
        return nullptr;
    }
    CCTextureReloadList::addFile(texture, key);
    return insert(key, texture);
}

CCTexture2D* CCTextureCache::addUIImage(CCImage* image, const char* key) {
    if (!image || image->getWidth() <= 0) {
        CCLogError("texture", "addUIImage without pixels (key '%s')", key ? key : "");
        return nullptr;
    }
    std::string k = key ? key : "";
    if (!k.empty()) {
        auto it = m_textures.find(k);
        if (it != m_textures.end()) return it->second;
    }
    // A texture that no key finds again is its caller's alone, to filter or draw into as it likes.
    auto* texture = new CCTexture2D();
    if (!(k.empty() ? texture->initWithImage(image) : texture->initWithImageSharingPage(image))) {
        texture->release();
        return nullptr;
    }
    CCTextureReloadList::addPixels(texture, image->getData().data(), image->getData().size());
    if (k.empty()) {
        // The cache keeps no reference here, so the one from new is handed to the autorelease pool
        // and the caller must retain the texture to keep it.
        texture->autorelease();
        return texture;
    }
    return insert(k, texture);
}

CCTexture2D* CCTextureCache::textureForKey(const char* key) {
    if (!key) return nullptr;
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second;
    it = m_textures.find(keyFor(key));
    return it != m_textures.end() ? it->second : nullptr;
}

std::string CCTextureCache::keyForTexture(const CCTexture2D* texture) const {
    for (auto& [k, t] : m_textures)
        if (t == texture) return k;
    return {};
}

void CCTextureCache::removeTexture(CCTexture2D* texture) {
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it)
        if (it->second == texture) {
            it->second->release();
            m_textures.erase(it);
            return;
        }
}

void CCTextureCache::removeTextureForKey(const char* key) {
    if (!key) return;
    auto it = m_textures.find(key);
    if (it == m_textures.end()) it = m_textures.find(keyFor(key));
    if (it == m_textures.end()) return;
    it->second->release();
    m_textures.erase(it);
}

void CCTextureCache::removeAllTextures() {
    auto textures = std::move(m_textures);
    m_textures.clear();
    for (auto& [k, t] : textures) t->release();
}

void CCTextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the cache's own reference: nobody else holds the texture.
        if (it->second->retainCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void CCTextureCache::addImageAsync(const char* path, CCObject* target, SEL_CallFuncO selector) {
    if (!path || !*path) {
        CCLogError("texture", "addImageAsync without a path");
        return;
    }
    // The path is resolved here, so the worker gets a full path and makes no use of CCFileUtils.
    // The path as asked is kept for the error message.
    auto* req = new AsyncRequest{path, keyFor(path), target, selector};
    CC_SAFE_RETAIN(target);
    ++m_pendingAsync;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(req);
        if (!m_worker.joinable()) {
            m_stop = false;
            m_worker = std::thread([this] { workerLoop(); });
        }
    }
    m_wake.notify_one();
    if (!m_scheduled) {
        m_scheduled = true;
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
            schedule_selector(CCTextureCache::processAsyncResults), this, 0, false);
    }
}

void CCTextureCache::workerLoop() {
    for (;;) {
        AsyncRequest* req = nullptr;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The condition also covers a notify sent before this wait began. Stopping wins over
            // queued requests, which stay in m_requests for the destructor.
            m_wake.wait(lock, [this] { return m_stop || !m_requests.empty(); });
            if (m_stop) return;
            req = m_requests.front();
            m_requests.pop_front();
        }
        // The lock is not held while reading and decoding, so a slow file does not block
        // addImageAsync() or processAsyncResults().
        auto* result = new AsyncResult{req, false, {}, {}};
        std::vector<uint8_t> bytes;
        if (!CCImage::readFileBytes(req->fullPath, bytes)) result->error = "unreadable";
        else result->ok = CCImage::decode(bytes.data(), bytes.size(), result->pixels, result->error);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_results.push_back(result);
    }
}

void CCTextureCache::stopWorker() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
}

void CCTextureCache::processAsyncResults(float) {
    std::deque<AsyncResult*> done;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Swapping the queue out lets the callbacks below call addImageAsync(), which locks the
        // same non-recursive mutex.
        done.swap(m_results);
    }
    for (auto* r : done) {
        CCTexture2D* texture = nullptr;
        // The file may have been cached since the request, as when a path is asked for twice
        // before the first load is done: the second result then finds the entry and its pixels are
        // dropped.
        auto it = m_textures.find(r->request->fullPath);
        if (it != m_textures.end()) {
            texture = it->second;
        } else if (r->ok) {
            auto* t = new CCTexture2D();
            auto& p = r->pixels;
            if (t->initSharingPage(p.rgba.data(), p.width, p.height, p.premultiplied)) {
                CCTextureReloadList::addFile(t, r->request->fullPath);
                texture = insert(r->request->fullPath, t);
            } else {
                t->release();
            }
        } else {
            CCLogError("texture", "asynchronous load of '%s' failed: %s", r->request->key.c_str(), r->error.c_str());
        }
        --m_pendingAsync;
        // Called after a failure too, with a null texture, so a target waiting for its picture
        // still hears of the end.
        if (r->request->target && r->request->selector) (r->request->target->*(r->request->selector))(texture);
        CC_SAFE_RELEASE(r->request->target);
        delete r->request;
        delete r;
    }
    // Checked after the callbacks, which may have queued more: with m_pendingAsync above 0 the
    // selector stays scheduled.
    if (m_pendingAsync == 0 && m_scheduled) {
        m_scheduled = false;
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
            schedule_selector(CCTextureCache::processAsyncResults), this);
    }
}

void CCTextureCache::reloadAllTextures() {
    // The reload list runs before the listeners, so that textures on it have been uploaded again
    // when a listener asks for them.
    CCTextureReloadList::reloadAll();
    CCGLContext::notifyRecreateListeners();
}
