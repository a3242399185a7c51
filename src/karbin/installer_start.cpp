#include "karbin/installer_start.h"

TInstallerStart VerifyAndStartInstaller(const QString& AFile, const platform::SignaturePolicy& APolicy) {
  TInstallerStart result;
  result.SignatureCode = platform::VerifyCodeSignature(AFile, APolicy);
  if (!result.Verified()) {
    // A copy left executable by an earlier run must not stay runnable.
    platform::SetExecutable(AFile, false);
    return result;
  }
  if (!platform::SetExecutable(AFile, true)) return result;
  result.Start = platform::StartProgramFile(AFile);
  return result;
}
