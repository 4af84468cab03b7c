/*
 * Makes a fresh P-256 key and an X.509 certificate for localhost signed with that same key, then
 * writes each as PEM to its own path. Everything is built and signed in memory before either file
 * is opened, so a failure up to that point leaves existing files as they were. Smart pointers own
 * the key, the certificate and the file handles, so an early return releases them.
 */
#include "tools/promoserver/SelfSignedCertificate.h"

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace promoserver {

namespace {

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

bool AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is passed as both issuer and subject, because it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext == nullptr) return false;
    // X509_add_ext stores a copy, so ext is still ours to free whether or not the call succeeds.
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

}  // namespace

bool WriteSelfSignedCertificate(const std::string& certPath, const std::string& keyPath, std::string* error) {
    auto fail = [&](const char* why) {
        if (error != nullptr) *error = why;
        return false;
    };
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    if (!key) return fail("cannot make a key");
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
    if (!cert) return fail("cannot make a certificate");
    // X.509 versions count from zero: 2 means v3, the version that allows the extensions added
    // below.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Starting an hour back lets a client whose clock runs slightly behind accept the certificate
    // at once.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 60L * 60 * 24 * 365);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    if (!AddExtension(cert.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1") ||
        !AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE"))
        return fail("cannot name the certificate's hosts");
    // Signing comes after every field and extension is set, since the signature covers them all; a
    // later change would invalidate it.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return fail("cannot sign the certificate");
    std::unique_ptr<FILE, FileCloser> certFile(std::fopen(certPath.c_str(), "wb"));
    std::unique_ptr<FILE, FileCloser> keyFile(std::fopen(keyPath.c_str(), "wb"));
    if (!certFile || !keyFile) return fail("cannot write the PEM files");
    if (PEM_write_X509(certFile.get(), cert.get()) != 1) return fail("cannot write the certificate");
    if (PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return fail("cannot write the key");
    return true;
}

}  // namespace promoserver
