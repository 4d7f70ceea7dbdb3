/*
 * Derives two Ed25519 keys from the deployment's keys, builds a self-signed authority certificate
 * and a server certificate signed by it, and returns both certificates and the server's key as PEM
 * text. The authority has to come first, because the server certificate takes its issuer name and
 * key identifier from it and is signed with its key. The authority's private key is not part of
 * the result and is freed when makeSampleTls returns. Keys, certificates and BIOs sit in
 * unique_ptr aliases, so the early returns release them.
 */
#include "SampleTls.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <array>
#include <functional>
#include <memory>

namespace sample {

namespace {

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

// A key of its own for each role, from the deployment's keys: knowing one role's key or the label gives
// nothing of the others.
Key roleKey(const SampleKeys& keys, const std::string& role) {
    // Any change to this text, even to a line break, gives other keys and so another authority,
    // which a CA file packaged earlier would no longer match.
    const std::string seedText = "lumenvale sample tls\n" + role + "\n" + keys.data + "\n" + keys.battle;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> seed{};
    SHA256(reinterpret_cast<const unsigned char*>(seedText.data()), seedText.size(), seed.data());
    // An Ed25519 private key is 32 bytes, exactly the size of a SHA-256 digest, so the digest is
    // used as it is. The result is null on failure, which makeSampleTls checks.
    return Key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size()));
}

bool addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The extension values "hash" and "keyid:always" are computed from the certificates set here:
    // the first from the subject's public key, the second from the issuer's key identifier.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores a copy, so the extension is freed here whether or not it was added.
    X509_EXTENSION_free(extension);
    return added;
}

// A version 3 certificate over fixed dates, signed by the issuer's key (its own when issuer is null).
Certificate makeCertificate(EVP_PKEY* key, const char* commonName, long serial, X509* issuer, EVP_PKEY* issuerKey,
                            bool authority) {
    Certificate c(X509_new());
    // The version field counts from zero, so 2 means version 3, which extensions require.
    if (!c || X509_set_version(c.get(), 2) != 1) return {};
    ASN1_INTEGER_set(X509_get_serialNumber(c.get()), serial);
    if (ASN1_TIME_set_string(X509_getm_notBefore(c.get()), "20240101000000Z") != 1 ||
        ASN1_TIME_set_string(X509_getm_notAfter(c.get()), "20491231235959Z") != 1)
        return {};
    X509_NAME* name = X509_get_subject_name(c.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Lumenvale sample"), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                               0);
    // A self-signed certificate copies its own subject as issuer, so the name must be filled in
    // before this point.
    X509* signer = issuer ? issuer : c.get();
    if (X509_set_issuer_name(c.get(), X509_get_subject_name(signer)) != 1 || X509_set_pubkey(c.get(), key) != 1)
        return {};
    bool ok = addExtension(c.get(), signer, NID_subject_key_identifier, "hash");
    if (authority) {
        ok = ok && addExtension(c.get(), signer, NID_basic_constraints, "critical,CA:TRUE") &&
             addExtension(c.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        ok = ok && addExtension(c.get(), signer, NID_authority_key_identifier, "keyid:always") &&
             addExtension(c.get(), signer, NID_basic_constraints, "critical,CA:FALSE") &&
             addExtension(c.get(), signer, NID_key_usage, "critical,digitalSignature") &&
             addExtension(c.get(), signer, NID_ext_key_usage, "serverAuth") &&
             addExtension(c.get(), signer, NID_subject_alt_name, "IP:127.0.0.1");
    }
    // Ed25519 signs the whole message: no digest is named, and the signature is the same every time.
    if (!ok || X509_sign(c.get(), issuerKey ? issuerKey : key, nullptr) <= 0) return {};
    return c;
}

std::string pem(const std::function<int(BIO*)>& write) {
    Bio bio(BIO_new(BIO_s_mem()));
    if (!bio || write(bio.get()) != 1) return {};
    char* data = nullptr;
    // The bytes still belong to the BIO, so they are copied into the string before it is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace

SampleTls makeSampleTls(const SampleKeys& keys) {
    SampleTls out;
    Key authorityKey = roleKey(keys, "authority"), serverKey = roleKey(keys, "server");
    if (!authorityKey || !serverKey) return out;
    Certificate authority = makeCertificate(authorityKey.get(), "Lumenvale sample authority", 1, nullptr, nullptr, true);
    if (!authority) return out;
    Certificate server = makeCertificate(serverKey.get(), "127.0.0.1", 2, authority.get(), authorityKey.get(), false);
    if (!server) return out;
    out.authority = pem([&](BIO* b) { return PEM_write_bio_X509(b, authority.get()); });
    out.certificate = pem([&](BIO* b) { return PEM_write_bio_X509(b, server.get()); });
    out.privateKey = pem([&](BIO* b) {
        return PEM_write_bio_PrivateKey(b, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return out;
}

}  // namespace sample
