// Random damage to a signed file: the check never crashes (the tests run
// under the address and undefined-behaviour sanitizers), always answers with
// one of its documented codes, and never passes a file whose signed bytes
// were changed.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "platform/code_signature.h"
#include "signing_lab.h"

namespace {

namespace result = platform::signature_result;

const std::set<quint32> kDocumentedCodes = {result::kValid,
                                            result::kFileUnreadable,
                                            result::kFileTooLarge,
                                            result::kNotPortableExecutable,
                                            result::kTruncated,
                                            result::kNoSignature,
                                            result::kMalformedSignature,
                                            result::kBadMessage,
                                            result::kWeakAlgorithm,
                                            result::kBadDigest,
                                            result::kSignerCount,
                                            result::kNoSignerCertificate,
                                            result::kHashValue,
                                            result::kBadSignature,
                                            result::kUntrustedRoot,
                                            result::kChaining,
                                            result::kExpired,
                                            result::kTimeStamp,
                                            result::kCertificateSignature,
                                            result::kBasicConstraints,
                                            result::kCriticalExtension,
                                            result::kChainFailure,
                                            result::kWrongUsage,
                                            result::kPublisherMismatch,
                                            result::kSystemError};

// Values that hostile header fields like to hold.
constexpr quint32 kEdgeValues[] = {0,     1,          7,          8,          0x3C,
                                   0x400, 0x7FFFFFFF, 0x80000000, 0xFFFFFFF8, 0xFFFFFFFF};

struct Mutation {
  QByteArray bytes;
  bool signedBytesChanged = false;  // a byte the image digest covers differs
};

class Mutator {
 public:
  Mutator(const QByteArray& original, unsigned seed)
      : original_(original), layout_(LayoutOf(original)), random_(seed) {}

  Mutation Next() {
    Mutation m{original_, false};
    const int changes = 1 + int(random_() % 3);
    for (int i = 0; i < changes; ++i) Apply(m);
    return m;
  }

 private:
  qint64 Offset(qint64 limit) { return limit > 0 ? qint64(random_() % quint64(limit)) : 0; }

  // Before the table everything but the checksum is covered by the digest.
  void Note(Mutation& m, qint64 at) {
    const bool inChecksum = at >= layout_.checksumOffset && at < layout_.checksumOffset + 4;
    const bool inDirectory =
        at >= layout_.certDirectoryOffset && at < layout_.certDirectoryOffset + 8;
    if (at < layout_.certTableOffset && !inChecksum && !inDirectory &&
        m.bytes[at] != original_[at]) {
      m.signedBytesChanged = true;
    }
  }

  void Apply(Mutation& m) {
    if (m.bytes.isEmpty()) return;
    switch (random_() % 5) {
      case 0: {  // any byte
        const qint64 at = Offset(m.bytes.size());
        m.bytes[at] = char(random_());
        Note(m, at);
        break;
      }
      case 1: {  // a header field set to an edge value
        if (m.bytes.size() < 4) break;
        const qint64 at = Offset(std::min<qint64>(0x200, m.bytes.size() - 4));
        PutLe32(m.bytes, at, kEdgeValues[random_() % std::size(kEdgeValues)]);
        for (qint64 i = at; i < at + 4; ++i) Note(m, i);
        break;
      }
      case 2: {  // a byte of the signature
        const qint64 begin = std::min<qint64>(layout_.certTableOffset, m.bytes.size() - 1);
        const qint64 at = begin + Offset(m.bytes.size() - begin);
        m.bytes[at] = char(m.bytes[at] ^ (1 << (random_() % 8)));
        break;
      }
      case 3:  // cut anywhere
        m.bytes.truncate(Offset(m.bytes.size()));
        if (m.bytes.size() < layout_.certTableOffset) m.signedBytesChanged = true;
        break;
      default:  // bytes appended
        m.bytes.append(QByteArray(1 + Offset(16), char(random_())));
        break;
    }
  }

  QByteArray original_;
  SignedImageLayout layout_;
  std::mt19937 random_;
};

TEST(SignatureHostileInput, RandomDamageNeverCrashesOrPasses) {
  const SigningLab lab;
  const std::optional<QByteArray> good = lab.Sign(MakePeImage(false), lab.Publisher());
  ASSERT_TRUE(good.has_value());
  const platform::SignaturePolicy policy{SigningLab::kPublisherName, lab.RootFile()};
  ASSERT_EQ(platform::VerifyCodeSignature(lab.Write("good.exe", *good), policy), result::kValid);

  Mutator mutator(*good, 20240605u);
  int passed = 0;
  for (int round = 0; round < 600; ++round) {
    const Mutation m = mutator.Next();
    const quint32 code = platform::VerifyCodeSignature(lab.Write("damaged.exe", m.bytes), policy);
    SCOPED_TRACE(round);
    EXPECT_TRUE(kDocumentedCodes.count(code)) << std::hex << code;
    if (m.signedBytesChanged) {
      EXPECT_NE(code, result::kValid);
    }
    if (code == result::kValid) ++passed;
  }
  // Most damage must be caught; the few passes are changes to bytes nobody
  // signs (the checksum, unsigned parts of the signature).
  EXPECT_LT(passed, 60);
}

}  // namespace
