#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

#include "platform/code_signature.h"
#include "platform/program_file.h"

// What became of a downloaded installer.
struct TInstallerStart {
  // The verifier's result; anything but signature_result::kValid means the
  // file was refused and nothing was started.
  quint32 SignatureCode = 0;
  platform::ProgramStart Start = platform::ProgramStart::psFailed;
  // The private copy that was started; empty when nothing was.
  QString Started;

  bool Verified() const { return SignatureCode == platform::signature_result::kValid; }
};

// Checks AFile's code signature against APolicy before anything runs, and
// runs exactly the bytes that passed: the check and the start both use a
// private copy of AFile (read without following a symlink) in a folder only
// this user may enter, so nothing can be swapped in between. The download
// itself is never made executable. AMayStart, when given, is asked once the
// check passed; false leaves the installer unstarted. Slow: it reads the
// whole file and may ask the desktop for a handler.
TInstallerStart VerifyAndStartInstaller(const QString& AFile, const platform::SignaturePolicy& APolicy,
                                        const std::function<bool()>& AMayStart = {});
