#pragma once
// A throw-away certificate for a service on this machine: an EC key and a self-signed
// certificate for "localhost" and 127.0.0.1, written as two PEM files. The certificate is also
// what a client trusts to reach the service with verification on.

#include <string>

namespace promoserver {

// Writes `certPath` and `keyPath`; false (with the reason in `error`) when it could not.
bool WriteSelfSignedCertificate(const std::string& certPath, const std::string& keyPath, std::string* error = nullptr);

}  // namespace promoserver
