#pragma once

#include <QString>
#include <QtGlobal>

#include "platform/code_signature.h"
#include "platform/program_file.h"

// What became of a downloaded installer.
struct TInstallerStart {
  // The verifier's result; anything but signature_result::kValid means the
  // file was refused and nothing was started.
  quint32 SignatureCode = 0;
  platform::ProgramStart Start = platform::ProgramStart::psFailed;

  bool Verified() const { return SignatureCode == platform::signature_result::kValid; }
};

// Checks AFile's code signature against APolicy before anything runs. Only a
// file that passes is made executable and started; a file that fails is left
// without execute permission.
TInstallerStart VerifyAndStartInstaller(const QString& AFile, const platform::SignaturePolicy& APolicy);
