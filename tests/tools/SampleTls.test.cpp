// The sample's certificate authority and the game server's certificate: the one signs the other for
// 127.0.0.1, the same keys make the same files, and other keys make another authority.

#include "SampleTls.h"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <memory>
#include <string>

namespace {

using X509Ptr = std::unique_ptr<X509, decltype(&X509_free)>;

// A text that holds no readable certificate gives a null pointer, which the callers test before
// use. The memory BIO reads straight from the string's buffer, so it must not outlive it; the
// parsed certificate stands on its own.
X509Ptr parse(const std::string& pem) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    return X509Ptr(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr, X509_free);
}

// Whether the certificate checks out against the authority as a server certificate for 127.0.0.1.
bool verifies(const std::string& authorityPem, const std::string& certificatePem) {
    X509Ptr authority = parse(authorityPem), certificate = parse(certificatePem);
    if (!authority || !certificate) return false;
    std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), X509_STORE_free);
    // Declared after the store because the context points to it and has to be freed first.
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> context(X509_STORE_CTX_new(), X509_STORE_CTX_free);
    // The store takes its own reference, so the authority is still freed by its pointer here. The
    // null argument passes no intermediate certificates: the authority has to have signed the
    // certificate directly.
    if (!store || !context || X509_STORE_add_cert(store.get(), authority.get()) != 1 ||
        X509_STORE_CTX_init(context.get(), store.get(), certificate.get(), nullptr) != 1)
        return false;
    X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(context.get());
    // Set before the check runs; without these two a good chain would pass for any address and any
    // purpose.
    X509_VERIFY_PARAM_set1_ip_asc(param, "127.0.0.1");
    X509_VERIFY_PARAM_set_purpose(param, X509_PURPOSE_SSL_SERVER);
    return X509_verify_cert(context.get()) == 1;
}

TEST(SampleTls, theAuthoritySignsTheServersCertificateForTheLoopbackAddressOnly) {
    const sample::SampleTls tls = sample::makeSampleTls({"abcdefgh", "ijklmnop"});
    ASSERT_FALSE(tls.authority.empty());
    ASSERT_FALSE(tls.certificate.empty());
    ASSERT_NE(std::string::npos, tls.privateKey.find("PRIVATE KEY"));
    EXPECT_TRUE(verifies(tls.authority, tls.certificate));
    // Being in the store is not enough: by default OpenSSL wants the chain to end in a self-signed
    // certificate.
    EXPECT_FALSE(verifies(tls.certificate, tls.certificate)) << "the server's certificate is no authority";
    X509Ptr certificate = parse(tls.certificate);
    ASSERT_TRUE(certificate);
    EXPECT_EQ(1, X509_check_ip_asc(certificate.get(), "127.0.0.1", 0));
    // A mismatch answers 0 and an error a negative number, so the test only rules out 1.
    EXPECT_NE(1, X509_check_ip_asc(certificate.get(), "127.0.0.2", 0));
}

TEST(SampleTls, theSameKeysMakeTheSameFilesAndOtherKeysAnotherAuthority) {
    const sample::SampleTls first = sample::makeSampleTls({"abcdefgh", "ijklmnop"});
    const sample::SampleTls again = sample::makeSampleTls({"abcdefgh", "ijklmnop"});
    // Only the first key differs, and that alone has to change both the authority and the private
    // key.
    const sample::SampleTls other = sample::makeSampleTls({"otherkey", "ijklmnop"});
    EXPECT_EQ(first.authority, again.authority);
    EXPECT_EQ(first.certificate, again.certificate);
    EXPECT_EQ(first.privateKey, again.privateKey);
    EXPECT_NE(first.authority, other.authority);
    EXPECT_NE(first.privateKey, other.privateKey);
    EXPECT_FALSE(verifies(other.authority, first.certificate)) << "another deployment's authority refuses it";
}

}  // namespace
