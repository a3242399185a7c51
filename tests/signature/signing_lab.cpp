/*
 * Builds fixtures for code-signing tests: a small PE executable in 32- or 64-bit form, signed
 * copies of it made with the osslsigncode tool, and the offsets a test needs to alter a signed
 * file. SigningLab's constructor uses OpenSSL to make two self-signed roots and five leaf chains,
 * all sharing one RSA leaf key, and writes each as PEM into tree_. Sign passes one chain, its key
 * and an optional timestamp authority to osslsigncode and reads back the output. LayoutOf reads a
 * signed image to find its checksum field, its certificate directory and the end of the signature.
 */
#include "signing_lab.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <memory>

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertPtr = std::unique_ptr<X509, decltype(&X509_free)>;

// Each call generates a fresh 2048-bit RSA key, which the unique_ptr frees with EVP_PKEY_free.
KeyPtr NewKey() {
  return KeyPtr(EVP_RSA_gen(2048), &EVP_PKEY_free);
}

// The defaults describe a code-signing leaf valid from one day before now to a year after; roots
// set ca and keyUsage, and pass nullptr to drop the extended key usage.
struct CertificateSpec {
  const char* commonName;
  const char* organisation = SigningLab::kPublisherOrganisation;
  bool ca = false;
  const char* keyUsage = "critical,digitalSignature";
  const char* extendedKeyUsage = "codeSigning";  // nullptr = none
  long notBeforeDays = -1;
  long notAfterDays = 365;
};

// Builds the extension from OpenSSL's config syntax within ctx; on failure ASSERT_NE returns from
// this function, leaving the certificate without that extension. X509_add_ext appends at -1 and
// keeps its own copy, so the local one is freed.
void AddExtension(X509* cert, X509V3_CTX* ctx, int nid, const char* value) {
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, ctx, nid, value);
  ASSERT_NE(extension, nullptr) << value;
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
}

// Issues a certificate for `key`; self-signed when there is no issuer.
CertPtr Issue(const CertificateSpec& spec, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey,
              long serial) {
  CertPtr cert(X509_new(), &X509_free);
  // Version value 2 means X.509 v3, which the extensions below require.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(spec.organisation), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(spec.commonName), -1, -1, 0);
  // Without an issuer, the issuer name is the certificate's own subject, which makes the
  // certificate self-issued.
  X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
  // Validity is given in days relative to now; the expired spec's -400 and -200 give a window that
  // closed 200 days ago.
  X509_time_adj_ex(X509_getm_notBefore(cert.get()), int(spec.notBeforeDays), 0, nullptr);
  X509_time_adj_ex(X509_getm_notAfter(cert.get()), int(spec.notAfterDays), 0, nullptr);
  X509_set_pubkey(cert.get(), key);

  X509V3_CTX ctx;
  // The context names the issuer certificate, or this certificate when it is self-signed, as the
  // source of the authority key identifier.
  X509V3_set_ctx(&ctx, issuer ? issuer : cert.get(), cert.get(), nullptr, nullptr, 0);
  AddExtension(cert.get(), &ctx, NID_basic_constraints, spec.ca ? "critical,CA:TRUE" : "CA:FALSE");
  AddExtension(cert.get(), &ctx, NID_key_usage, spec.keyUsage);
  if (spec.extendedKeyUsage) {
    AddExtension(cert.get(), &ctx, NID_ext_key_usage, spec.extendedKeyUsage);
  }
  // The subject key identifier comes first, so in the self-signed case the context's issuer
  // already carries one when the authority key identifier is built.
  AddExtension(cert.get(), &ctx, NID_subject_key_identifier, "hash");
  AddExtension(cert.get(), &ctx, NID_authority_key_identifier, "keyid:always");
  // Signed with issuerKey, or with the certificate's own key when self-signed; a failed sign is
  // recorded and the certificate is still returned.
  EXPECT_GT(X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()), 0);
  return cert;
}

// QByteArray copies the BIO's bytes before the BIO is freed at the end of the scope.
QByteArray Pem(X509* cert) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
  PEM_write_bio_X509(bio.get(), cert);
  char* data = nullptr;
  const long length = BIO_get_mem_data(bio.get(), &data);
  return QByteArray(data, length);
}

QByteArray Pem(EVP_PKEY* key) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
  // The key is written without a cipher or passphrase, so osslsigncode reads leaf_key.pem without
  // a password.
  PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
  char* data = nullptr;
  const long length = BIO_get_mem_data(bio.get(), &data);
  return QByteArray(data, length);
}

// Writes the low byte first: 0x014C written at offset 4 stores 0x4C, then 0x01.
void PutLe16(QByteArray& bytes, qint64 at, quint16 value) {
  bytes[at] = char(value & 0xFF);
  bytes[at + 1] = char(value >> 8);
}

// Reads four bytes, low byte first: 78 56 34 12 gives 0x12345678. at + 3 must lie inside bytes.
quint32 GetLe32(const QByteArray& bytes, qint64 at) {
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + at;
  return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

}  // namespace

// Writes the two 16-bit halves, low half first.
void PutLe32(QByteArray& bytes, qint64 at, quint32 value) {
  PutLe16(bytes, at, quint16(value & 0xFFFF));
  PutLe16(bytes, at + 2, quint16(value >> 16));
}

SigningLab::SigningLab() {
  const KeyPtr rootKey = NewKey();
  const KeyPtr leafKey = NewKey();
  const CertPtr root = Issue({"Karbin Test Root", "Karbin Test CA", true,
                              "critical,keyCertSign,cRLSign", nullptr, -1000, 3650},
                             rootKey.get(), nullptr, nullptr, 1);
  // The second root is self-signed with leafKey, the same key the leaves use, and later issues the
  // untrusted TSA with that key.
  const CertPtr otherRoot = Issue({"Other Test Root", "Other Test CA", true,
                                   "critical,keyCertSign,cRLSign", nullptr, -1000, 3650},
                                  leafKey.get(), nullptr, nullptr, 2);
  tree_.Write("root.pem", Pem(root.get()));
  tree_.Write("other_root.pem", Pem(otherRoot.get()));
  const QByteArray leafKeyPem = Pem(leafKey.get());
  const QString leafKeyFile = tree_.Write("leaf_key.pem", leafKeyPem);

  const auto identity = [&](const QString& name, const CertificateSpec& spec, X509* issuer,
                            EVP_PKEY* issuerKey, long serial) {
    const CertPtr cert = Issue(spec, leafKey.get(), issuer, issuerKey, serial);
    // Each chain file holds the leaf, then its issuer, and every identity shares the single leaf
    // key file.
    return SigningIdentity{tree_.Write(name + ".pem", Pem(cert.get()) + Pem(issuer)), leafKeyFile};
  };
  // {kPublisherName} sets only the common name; every other field takes CertificateSpec's default.
  publisher_ = identity("publisher", {kPublisherName}, root.get(), rootKey.get(), 10);
  serverOnly_ = identity("server_only",
                         {kPublisherName, kPublisherOrganisation, false,
                          "critical,digitalSignature,keyEncipherment", "serverAuth"},
                         root.get(), rootKey.get(), 11);
  expired_ = identity("expired",
                      {kPublisherName, kPublisherOrganisation, false, "critical,digitalSignature",
                       "codeSigning", -400, -200},
                      root.get(), rootKey.get(), 12);
  const CertificateSpec tsa{"Karbin Test TSA",
                            "Karbin Test CA",
                            false,
                            "critical,digitalSignature",
                            "critical,timeStamping",
                            -1000,
                            365};
  trustedTsa_ = identity("tsa", tsa, root.get(), rootKey.get(), 13);
  // Same TSA spec, but chained to the other root, so it does not lead back to root.pem.
  untrustedTsa_ = identity("other_tsa", tsa, otherRoot.get(), leafKey.get(), 14);
}

std::optional<QByteArray> SigningLab::Sign(const QByteArray& image, const SigningIdentity& signer,
                                           const SignOptions& options) const {
  const QString tool = QStandardPaths::findExecutable("osslsigncode");
  if (tool.isEmpty()) {
    ADD_FAILURE() << "osslsigncode is not installed";
    return std::nullopt;
  }
  const QString in = tree_.Write("unsigned.exe", image);
  const QString outName = QStringLiteral("signed.exe");
  const QString out = tree_.Path(outName);
  // Removing the old output keeps a failed run from leaving a stale signed.exe for Read.
  QFile::remove(out);
  QStringList arguments{"sign",         "-certs", signer.chainFile, "-key",
                        signer.keyFile, "-h",     options.digest};
  if (options.timestampAuthority) {
    arguments << "-TSA-certs" << options.timestampAuthority->chainFile << "-TSA-key"
              << options.timestampAuthority->keyFile << "-TSA-time"
              << QString::number(qint64(options.timestampTime));
  }
  arguments << "-in" << in << "-out" << out;
  QProcess process;
  process.start(tool, arguments);
  // Waits up to 60 seconds; a timeout or a nonzero exit records both output streams and returns
  // nullopt.
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << "osslsigncode failed: " << process.readAllStandardError().toStdString()
                  << process.readAllStandardOutput().toStdString();
    return std::nullopt;
  }
  return tree_.Read(outName);
}

// Builds a zero-filled 0x400-byte image holding DOS and PE headers, one section header and a
// 0x200-byte code section at kCodeSectionOffset.
QByteArray MakePeImage(bool pe32Plus) {
  constexpr qint64 kNtHeaders = 0x40;
  // 224 and 240 bytes are the optional-header sizes of PE32 and PE32+.
  const qint64 optionalSize = pe32Plus ? 240 : 224;
  // The optional header follows the 4-byte signature and the 20-byte file header: 0x40 + 24 =
  // 0x58.
  const qint64 optional = kNtHeaders + 24;
  QByteArray image(0x400, '\0');
  image[0] = 'M';
  image[1] = 'Z';
  PutLe32(image, 0x3C, kNtHeaders);
  image.replace(kNtHeaders, 4, QByteArray("PE\0\0", 4));
  PutLe16(image, kNtHeaders + 4, pe32Plus ? 0x8664 : 0x014C);  // machine
  PutLe16(image, kNtHeaders + 6, 1);                           // sections
  PutLe16(image, kNtHeaders + 20, quint16(optionalSize));
  PutLe16(image, kNtHeaders + 22, pe32Plus ? 0x0022 : 0x0102);  // executable

  PutLe16(image, optional, pe32Plus ? 0x020B : 0x010B);
  PutLe32(image, optional + 4, 0x200);    // size of code
  PutLe32(image, optional + 16, 0x1000);  // entry point
  PutLe32(image, optional + 20, 0x1000);  // base of code
  if (pe32Plus) {
    // PE32+ holds an 8-byte image base at offset 24, where low 0x40000000 and high 1 make
    // 0x140000000; PE32 has a 4-byte base at offset 28.
    PutLe32(image, optional + 24, 0x40000000);  // image base (low half; high half 1)
    PutLe32(image, optional + 28, 0x1);
  } else {
    PutLe32(image, optional + 28, 0x400000);
  }
  PutLe32(image, optional + 32, 0x1000);  // section alignment
  PutLe32(image, optional + 36, 0x200);   // file alignment
  PutLe16(image, optional + 40, 6);       // operating system version
  PutLe16(image, optional + 48, 6);       // subsystem version
  PutLe32(image, optional + 56, 0x2000);  // size of image
  PutLe32(image, optional + 60, 0x200);   // size of headers
  PutLe16(image, optional + 68, 2);       // GUI subsystem
  const qint64 sizes = optional + 72;     // stack and heap reserve/commit
  // In PE32+ these fields are 8 bytes wide; only the low halves are written, and the zero-filled
  // buffer supplies the high halves.
  const qint64 sizeField = pe32Plus ? 8 : 4;
  PutLe32(image, sizes, 0x100000);
  PutLe32(image, sizes + sizeField, 0x1000);
  PutLe32(image, sizes + 2 * sizeField, 0x100000);
  PutLe32(image, sizes + 3 * sizeField, 0x1000);
  PutLe32(image, optional + (pe32Plus ? 108 : 92), 16);  // data directories

  const qint64 section = kSectionHeaderOffset(pe32Plus);
  image.replace(section, 8, QByteArray(".text\0\0\0", 8));
  PutLe32(image, section + 8, 0x200);    // virtual size
  PutLe32(image, section + 12, 0x1000);  // virtual address
  PutLe32(image, section + 16, 0x200);   // raw size
  PutLe32(image, section + 20, kCodeSectionOffset);
  PutLe32(image, section + 36, 0x60000020);  // code, execute, read

  image[kCodeSectionOffset] = char(0xC3);  // ret
  // Filler: byte i is i * 7 cut to a char, so i = 37 gives 259, which is stored as 0x03.
  for (qint64 i = 1; i < 0x200; ++i) image[kCodeSectionOffset + i] = char(i * 7);
  return image;
}

SignedImageLayout LayoutOf(const QByteArray& signedImage) {
  const qint64 optional = GetLe32(signedImage, 0x3C) + 24;
  // The PE32+ magic 0x020B, stored low byte first, reads as 0x0B then 0x02.
  const bool pe32Plus =
      quint8(signedImage[optional]) == 0x0B && quint8(signedImage[optional + 1]) == 0x02;
  SignedImageLayout layout;
  layout.checksumOffset = optional + 64;
  // Data directories start 96 (PE32) or 112 (PE32+) bytes into the optional header; skipping four
  // 8-byte entries reaches the certificate-table entry of offset and size.
  layout.certDirectoryOffset = optional + (pe32Plus ? 112 : 96) + 4 * 8;
  layout.certTableOffset = GetLe32(signedImage, layout.certDirectoryOffset);
  layout.certTableSize = GetLe32(signedImage, layout.certDirectoryOffset + 4);
  // Without a certificate table the offset is 0 and signatureEnd is not set here.
  if (layout.certTableOffset > 0 && layout.certTableOffset + 8 <= signedImage.size()) {
    // The signature is a SEQUENCE with a two-byte long-form length.
    const qint64 der = layout.certTableOffset + 8;
    // Bytes der+2 and der+3 hold the big-endian length; the 4 adds the tag, the length-form byte
    // and those two. For example 0x05 0x10 gives 1296, ending at der + 1300.
    const qint64 length = quint8(signedImage[der + 2]) << 8 | quint8(signedImage[der + 3]);
    layout.signatureEnd = der + 4 + length;
  }
  return layout;
}

// Sizes at or below the 0x400-byte base image return that image unchanged, so the result can be
// larger than requested.
QByteArray MakePaddedPeImage(qint64 size) {
  QByteArray image = MakePeImage(false);
  if (size <= image.size()) return image;
  QByteArray padding(size - image.size(), '\0');
  // The pattern repeats every 251 bytes: i = 0 gives 7, and i = 1 gives 138.
  for (qsizetype i = 0; i < padding.size(); ++i) padding[i] = char((i * 131 + 7) % 251);
  return image + padding;
}
