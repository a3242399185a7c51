#include "karbin/installer_start.h"

#include "platform/no_follow_file.h"

TInstallerStart VerifyAndStartInstaller(const QString& AFile, const platform::SignaturePolicy& APolicy,
                                        const std::function<bool()>& AMayStart) {
  TInstallerStart result;
  // A download left executable by an older version must not stay runnable.
  platform::SetExecutable(AFile, false);
  const QString copy = platform::PrivateProgramCopy(AFile);
  if (copy.isEmpty()) {
    result.SignatureCode = platform::signature_result::kFileUnreadable;
    return result;
  }
  result.SignatureCode = platform::VerifyCodeSignature(copy, APolicy);
  if (!result.Verified() || (AMayStart && !AMayStart()) || !platform::SetExecutable(copy, true)) {
    platform::RemovePrivateProgramCopy(copy);
    return result;
  }
  result.Start = platform::StartProgramFile(copy);
  // A started installer reads its copy after this program has gone.
  if (result.Start == platform::ProgramStart::psStarted)
    result.Started = copy;
  else
    platform::RemovePrivateProgramCopy(copy);
  return result;
}
