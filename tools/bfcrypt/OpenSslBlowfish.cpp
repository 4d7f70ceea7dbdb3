/*
 * Runs Blowfish in ECB mode through OpenSSL's EVP interface, replacing a string in place. One
 * function reads blocks big-endian; the other wraps it in a byte swap of each 32-bit word.
 */
#include "OpenSslBlowfish.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <memory>

namespace bfref {

namespace {

EVP_CIPHER* cipher() {
    // Initialised once per process; a failed fetch stays null, and ecb then returns false on each
    // call.
    static EVP_CIPHER* c = [] {
        // Loading legacy alone would hide the default provider; both are needed.
        OSSL_PROVIDER_load(nullptr, "legacy");
        OSSL_PROVIDER_load(nullptr, "default");
        return EVP_CIPHER_fetch(nullptr, "BF-ECB", nullptr);
    }();
    return c;
}

void swapWords(std::string& data) {
    for (std::size_t i = 0; i + 4 <= data.size(); i += 4) std::reverse(data.begin() + i, data.begin() + i + 4);
}

}  // namespace

bool ecb(std::string& data, const std::string& key, bool encrypt) {
    if (!cipher() || data.size() % 8 != 0 || key.empty()) return false;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher(), nullptr, nullptr, encrypt ? 1 : 0, nullptr) != 1) return false;
    // Blowfish keys vary in length, so the length is set after the cipher is chosen and before the
    // key is given; hence two init calls.
    if (EVP_CIPHER_CTX_set_key_length(ctx.get(), static_cast<int>(key.size())) != 1) return false;
    auto* k = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex2(ctx.get(), nullptr, k, nullptr, encrypt ? 1 : 0, nullptr) != 1) return false;
    // Without padding the output is exactly as long as the input, which is the size out gets.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    std::string out(data.size(), '\0');
    int len = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    auto* in = reinterpret_cast<const unsigned char*>(data.data());
    if (!data.empty() && EVP_CipherUpdate(ctx.get(), o, &len, in, static_cast<int>(data.size())) != 1) return false;
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), o + len, &tail) != 1) return false;
    data = std::move(out);
    return true;
}

bool ecbLittleEndianWords(std::string& data, const std::string& key, bool encrypt) {
    swapWords(data);
    bool ok = ecb(data, key, encrypt);
    // Also runs after a failure: ecb has left data alone, so the second swap restores the caller's
    // bytes.
    swapWords(data);
    return ok;
}

}  // namespace bfref
