#include "karbin/progress_text.h"

#include <array>

#include "karbin/engine/multi_langs.h"

int DownloadPercent(quint32 ACurrent, quint32 ATotal) {
  if (ATotal == 0) return -1;
  const double percent = double(ACurrent) * 100.0 / double(ATotal);
  return percent >= 100.0 ? 100 : int(percent);
}

TDownloadProgress DownloadProgressOf(const TZunMultiLangs& ALangs, quint32 ACurrent, quint32 ATotal) {
  TDownloadProgress progress;
  progress.Percent = DownloadPercent(ACurrent, ATotal);
  const FormatArg received = FormatArg::Float(double(ACurrent) / 1024.0);
  if (progress.Percent < 0) {
    const std::array args{received};
    progress.Status = ALangs.FormatString(QStringLiteral("String.Process.Received"), args);
  } else {
    const std::array args{FormatArg::Int(progress.Percent), received, FormatArg::Float(double(ATotal) / 1024.0)};
    progress.Status = ALangs.FormatString(QStringLiteral("String.Process.Downloading"), args);
  }
  return progress;
}
