#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// Who must have signed an executable, and which roots are trusted.
struct SignaturePolicy {
  // Must equal the signer certificate's subject common name or organisation
  // exactly. An empty name matches nothing, so a missing setting fails closed.
  QString expectedPublisher;
  // PEM file of trusted root certificates; empty = the system bundle
  // (kSystemCaBundle).
  QString caFile;
};

inline constexpr const char* kSystemCaBundle = "/etc/ssl/certs/ca-certificates.crt";

// Result codes of VerifyCodeSignature. They are the values the Windows trust
// verification reports for the same failure, so a status line showing the
// code as a signed 32-bit number ("Error(-2146762496).") reads the same.
namespace signature_result {

inline constexpr quint32 kValid = 0;

// The file cannot be opened or read (CRYPT_E_FILE_ERROR).
inline constexpr quint32 kFileUnreadable = 0x80092003u;
// The file is larger than kMaxSignedFileSize (HRESULT of ERROR_FILE_TOO_LARGE).
inline constexpr quint32 kFileTooLarge = 0x800700DFu;
// No MZ header, no PE signature, or an unknown optional header
// (TRUST_E_SUBJECT_FORM_UNKNOWN).
inline constexpr quint32 kNotPortableExecutable = 0x800B0003u;
// Headers or the certificate table reach past the end of the file
// (HRESULT of ERROR_HANDLE_EOF).
inline constexpr quint32 kTruncated = 0x80070026u;
// The certificate-table directory entry is empty (TRUST_E_NOSIGNATURE).
inline constexpr quint32 kNoSignature = 0x800B0100u;
// The certificate table is misplaced or padded with data: bytes after it,
// a section reaching into it, non-zero padding, more than one entry, or an
// entry that is not a revision-2 PKCS#7 signature (TRUST_E_MALFORMED_SIGNATURE).
inline constexpr quint32 kMalformedSignature = 0x80096011u;
// The signature does not decode as signed data carrying the indirect data of
// a PE image, or lacks the signed attributes that tie it to that content
// (CRYPT_E_BAD_MSG).
inline constexpr quint32 kBadMessage = 0x8009200Du;
// The image digest is not SHA-256, the signer's digest is not SHA-256/384/512,
// or a key or certificate signature in the chain is too weak (NTE_BAD_ALGID).
inline constexpr quint32 kWeakAlgorithm = 0x80090008u;
// The file's image digest differs from the signed one (TRUST_E_BAD_DIGEST).
inline constexpr quint32 kBadDigest = 0x80096010u;
// Not exactly one signer (CRYPT_E_SIGNER_NOT_FOUND).
inline constexpr quint32 kSignerCount = 0x8009100Eu;
// The signer's certificate is not in the signature (TRUST_E_NO_SIGNER_CERT).
inline constexpr quint32 kNoSignerCertificate = 0x80096002u;
// The signed messageDigest attribute does not match the content
// (CRYPT_E_HASH_VALUE).
inline constexpr quint32 kHashValue = 0x80091007u;
// The signer's signature value does not verify (NTE_BAD_SIGNATURE).
inline constexpr quint32 kBadSignature = 0x80090006u;
// The chain ends in a root that is not trusted (CERT_E_UNTRUSTEDROOT).
inline constexpr quint32 kUntrustedRoot = 0x800B0109u;
// No chain to any root can be built (CERT_E_CHAINING).
inline constexpr quint32 kChaining = 0x800B010Au;
// A certificate of the chain is outside its validity period at the
// verification time (CERT_E_EXPIRED).
inline constexpr quint32 kExpired = 0x800B0101u;
// A certificate was expired at the current time and the signature's timestamp
// could not be verified, so it cannot vouch for an earlier time
// (TRUST_E_TIME_STAMP).
inline constexpr quint32 kTimeStamp = 0x80096005u;
// A certificate's signature in the chain does not verify
// (TRUST_E_CERT_SIGNATURE).
inline constexpr quint32 kCertificateSignature = 0x80096004u;
// An issuer is not a CA, or a path length limit is exceeded
// (TRUST_E_BASIC_CONSTRAINTS).
inline constexpr quint32 kBasicConstraints = 0x80096019u;
// A certificate carries an unknown critical extension (CERT_E_CRITICAL).
inline constexpr quint32 kCriticalExtension = 0x800B0105u;
// Any other chain failure (TRUST_E_FAIL).
inline constexpr quint32 kChainFailure = 0x800B010Bu;
// The signer certificate is not for code signing: no code-signing extended
// key usage, no digitalSignature key usage, or a CA above it restricted to
// other usages (CERT_E_WRONG_USAGE).
inline constexpr quint32 kWrongUsage = 0x800B0110u;
// The signer is not the expected publisher (CERT_E_CN_NO_MATCH).
inline constexpr quint32 kPublisherMismatch = 0x800B010Fu;
// The trusted roots cannot be loaded, or the crypto library failed
// (TRUST_E_SYSTEM_ERROR).
inline constexpr quint32 kSystemError = 0x80096001u;

}  // namespace signature_result

// Files above this size are refused without being read.
inline constexpr qint64 kMaxSignedFileSize = qint64(2) * 1024 * 1024 * 1024;

// Verifies the Authenticode signature of the PE file: the image digest, the
// signature over it, the signer's chain to a trusted root at the time of a
// verified timestamp (else now), the code-signing usage and the publisher.
// Returns signature_result::kValid or one of the codes above. Reads the file
// once, in bounded chunks; safe on hostile input.
quint32 VerifyCodeSignature(const QString& file, const SignaturePolicy& policy);

}  // namespace platform
