/*
 * Checks the code-signature verifier against a table of signed, damaged and unsigned images and of
 * policies, with one expected result code for each case. The suite builds one signing lab and
 * signs one good PE32 image before any test runs. Each case builds its file and policy only when
 * the loop reaches it, often by patching a copy of that good image at offsets taken from LayoutOf.
 * Verify writes every candidate to the same file in the lab folder, so the cases must run one
 * after another.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <optional>

#include "platform/code_signature.h"
#include "signing_lab.h"

namespace {

namespace result = platform::signature_result;

// The lab and the files signed in it are made once for all cases: key
// generation and the signing tool are the slow parts.
class CodeSignatureTest : public ::testing::Test {
 protected:
  // The lab must exist before Signed is called, because Signed reads lab_.
  static void SetUpTestSuite() {
    lab_ = std::make_unique<SigningLab>();
    good_ = Signed(MakePeImage(false), lab_->Publisher());
  }
  static void TearDownTestSuite() { lab_.reset(); }

  // When signing fails, value_or returns an empty array; the verifier answers that with
  // kNotPortableExecutable, as the empty-file case shows, so the case's own expectation fails too.
  static QByteArray Signed(const QByteArray& image, const SigningIdentity& signer,
                           const SignOptions& options = {}) {
    return lab_->Sign(image, signer, options).value_or(QByteArray());
  }

  static platform::SignaturePolicy Policy() {
    return {SigningLab::kPublisherName, lab_->RootFile()};
  }

  // Every call overwrites candidate.exe, and the default policy is built again for each call.
  static quint32 Verify(const QByteArray& bytes,
                        const platform::SignaturePolicy& policy = Policy()) {
    return platform::VerifyCodeSignature(lab_->Write("candidate.exe", bytes), policy);
  }

  static inline std::unique_ptr<SigningLab> lab_;
  static inline QByteArray good_;
};

// file and policy are callables, so lab_ and good_ are read only after SetUpTestSuite has filled
// them; expected is a signature_result code.
struct Case {
  const char* name;
  std::function<QByteArray()> file;
  std::function<platform::SignaturePolicy()> policy;
  quint32 expected;
};

TEST_F(CodeSignatureTest, FilesAndPolicies) {
  // An empty good_ means signing failed during setup, and the patches below would then index past
  // its end.
  ASSERT_FALSE(good_.isEmpty());
  const SignedImageLayout layout = LayoutOf(good_);
  ASSERT_GT(layout.certTableOffset, 0);
  // bytes is taken by value, so each case changes its own copy and good_ stays untouched.
  const auto patched = [](QByteArray bytes, const std::function<void(QByteArray&)>& change) {
    change(bytes);
    return bytes;
  };
  const auto good = [] { return good_; };
  const auto policy = [] { return Policy(); };
  const time_t now = std::time(nullptr);
  // 300 days ago lies inside the Expired certificate's validity, which runs from 400 to 200 days
  // ago; the now - 3600 used below lies after it.
  const time_t threeHundredDaysAgo = now - 300 * 86400;

  const Case cases[] = {
      {"good PE32", good, policy, result::kValid},
      {"good PE32+", [] { return Signed(MakePeImage(true), lab_->Publisher()); }, policy,
       result::kValid},
      {"publisher named by the organisation", good,
       [] {
         return platform::SignaturePolicy{SigningLab::kPublisherOrganisation, lab_->RootFile()};
       },
       result::kValid},
      {"checksum field is not covered",
       [&] { return patched(good_, [&](QByteArray& b) { b[layout.checksumOffset] = 'x'; }); },
       policy, result::kValid},
      {"flipped code byte",
       [&] {
         return patched(good_, [](QByteArray& b) {
           b[kCodeSectionOffset + 16] = char(b[kCodeSectionOffset + 16] ^ 1);
         });
       },
       policy, result::kBadDigest},
      {"flipped header byte",
       [&] { return patched(good_, [](QByteArray& b) { b[0x50] = char(b[0x50] ^ 0x80); }); },
       policy, result::kBadDigest},
      {"appended byte", [] { return good_ + QByteArray(1, '\0'); }, policy,
       result::kMalformedSignature},
      {"data hidden in a grown certificate table",
       [&] {
         return patched(good_ + QByteArray(8, 'A'), [&](QByteArray& b) {
           // The size field sits 4 bytes into the 8-byte directory entry; growing it by 8 takes
           // the appended bytes into the table, so the declared size and the file length agree
           // while the table carries extra data.
           PutLe32(b, layout.certDirectoryOffset + 4, quint32(layout.certTableSize + 8));
         });
       },
       policy, result::kMalformedSignature},
      {"non-zero padding after the signature",
       [&] {
         return patched(good_, [&](QByteArray& b) {
           // If the signature already ends at the end of the file, this fails the test and the
           // lambda returns before changing anything.
           ASSERT_LT(layout.signatureEnd, b.size()) << "no padding to spoil";
           b[b.size() - 1] = 'A';
         });
       },
       policy, result::kMalformedSignature},
      {"signed image whose section reaches into the certificate table",
       [] {
         QByteArray image = MakePeImage(false);
         // Offset 16 of a section header is SizeOfRawData; 0x400 bytes from 0x200 reach 0x600, so
         // once the image is signed the section overlaps the certificate table appended after it.
         PutLe32(image, kSectionHeaderOffset(false) + 16, 0x400);  // past the end of the file
         return Signed(image, lab_->Publisher());
       },
       policy, result::kMalformedSignature},
      {"truncated file", [] { return good_.chopped(1); }, policy, result::kTruncated},
      {"cut inside the code", [] { return good_.first(0x300); }, policy, result::kTruncated},
      {"unsigned file", [] { return MakePeImage(false); }, policy, result::kNoSignature},
      {"not a PE file", [] { return QByteArray("MZ but nothing else of an executable"); }, policy,
       result::kNotPortableExecutable},
      {"empty file", [] { return QByteArray(); }, policy, result::kNotPortableExecutable},
      {"corrupted PKCS#7 blob",
       [&] { return patched(good_, [&](QByteArray& b) { b[layout.certTableOffset + 8] = 0x31; }); },
       policy, result::kBadMessage},
      {"tampered signature value",
       [&] {
         return patched(good_, [&](QByteArray& b) {
           // signatureEnd - 1 is the last byte of the PKCS#7 DER, which this case expects to lie
           // in the signature value; flipping one bit there keeps the structure parseable.
           const qint64 last = layout.signatureEnd - 1;
           b[last] = char(b[last] ^ 1);
         });
       },
       policy, result::kBadSignature},
      {"wrong CA", good,
       [] {
         return platform::SignaturePolicy{SigningLab::kPublisherName, lab_->OtherRootFile()};
       },
       result::kUntrustedRoot},
      {"unreadable CA file", good,
       [] {
         return platform::SignaturePolicy{SigningLab::kPublisherName,
                                          lab_->RootFile() + ".missing"};
       },
       result::kSystemError},
      {"wrong publisher", good,
       [] {
         return platform::SignaturePolicy{"Someone Else", lab_->RootFile()};
       },
       result::kPublisherMismatch},
      {"publisher differing in case", good,
       [] {
         // Expecting a mismatch here means the publisher name is compared case-sensitively.
         return platform::SignaturePolicy{QString(SigningLab::kPublisherName).toUpper(),
                                          lab_->RootFile()};
       },
       result::kPublisherMismatch},
      {"no publisher configured", good,
       [] {
         // An empty publisher name matches no certificate and is not treated as "accept any".
         return platform::SignaturePolicy{"", lab_->RootFile()};
       },
       result::kPublisherMismatch},
      {"server-auth-only certificate",
       [] { return Signed(MakePeImage(false), lab_->ServerOnly()); }, policy, result::kWrongUsage},
      {"expired certificate without a timestamp",
       [] { return Signed(MakePeImage(false), lab_->Expired()); }, policy, result::kExpired},
      {"expired certificate, timestamp inside its validity",
       [=] {
         return Signed(MakePeImage(false), lab_->Expired(),
                       {"sha256", lab_->TrustedTsa(), threeHundredDaysAgo});
       },
       policy, result::kValid},
      {"expired certificate, timestamp after its validity",
       [=] {
         return Signed(MakePeImage(false), lab_->Expired(),
                       {"sha256", lab_->TrustedTsa(), now - 3600});
       },
       policy, result::kExpired},
      {"expired certificate, timestamp from an untrusted authority",
       [=] {
         return Signed(MakePeImage(false), lab_->Expired(),
                       {"sha256", lab_->UntrustedTsa(), threeHundredDaysAgo});
       },
       policy, result::kTimeStamp},
      {"valid certificate, timestamp from an untrusted authority is ignored",
       [=] {
         return Signed(MakePeImage(false), lab_->Publisher(),
                       {"sha256", lab_->UntrustedTsa(), now - 3600});
       },
       policy, result::kValid},
      {"SHA-384 signature", [] { return Signed(MakePeImage(false), lab_->Publisher(), {"sha384"}); },
       policy, result::kValid},
      {"SHA-512 signature on PE32+",
       [] { return Signed(MakePeImage(true), lab_->Publisher(), {"sha512"}); }, policy,
       result::kValid},
      {"SHA-384 signature, flipped code byte",
       [] {
         QByteArray b = Signed(MakePeImage(false), lab_->Publisher(), {"sha384"});
         // The size check keeps an empty result from a failed signing in range; the case then
         // fails on the code it gets back.
         if (b.size() > kCodeSectionOffset) b[kCodeSectionOffset] = char(b[kCodeSectionOffset] ^ 1);
         return b;
       },
       policy, result::kBadDigest},
      {"SHA-1 signature", [] { return Signed(MakePeImage(false), lab_->Publisher(), {"sha1"}); },
       policy, result::kWeakAlgorithm},
      {"MD5 signature", [] { return Signed(MakePeImage(false), lab_->Publisher(), {"md5"}); },
       policy, result::kWeakAlgorithm},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const quint32 code = Verify(c.file(), c.policy());
    // The codes are printed in hex so that a failure shows both values side by side.
    EXPECT_EQ(code, c.expected) << std::hex << "got 0x" << code << ", want 0x" << c.expected;
  }
}

TEST_F(CodeSignatureTest, MissingFileIsUnreadable) {
  // Write creates a file named x and returns its path; adding ".none" names a file that was never
  // written.
  EXPECT_EQ(platform::VerifyCodeSignature(lab_->Write("x", "").append(".none"), Policy()),
            result::kFileUnreadable);
}

TEST_F(CodeSignatureTest, SystemBundleDoesNotTrustTheTestRoot) {
  ASSERT_FALSE(good_.isEmpty());
  // With an empty root file the verifier is expected to fall back to the system bundle, which does
  // not hold the lab's root.
  EXPECT_EQ(Verify(good_, {SigningLab::kPublisherName, ""}), result::kUntrustedRoot);
}

}  // namespace
