#include "cli/terminal_progress.h"

#include "cli/safe_text.h"
#include "util/format_size.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr qint64 kIntervalMs = 100;

int TerminalWidth(int fd) {
  winsize size = {};
  if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 10) return size.ws_col;
  return 80;
}

// The end of a long path is the informative part.
QString TailOf(const QString& text, int width) {
  if (width <= 3) return {};
  if (text.size() <= width) return text;
  return QStringLiteral("...") + text.right(width - 3);
}

}  // namespace

TerminalProgress::TerminalProgress(std::FILE* out)
    : out_(out), enabled_(::isatty(::fileno(out)) == 1) {
  if (enabled_) width_ = TerminalWidth(::fileno(out));
}

TerminalProgress::~TerminalProgress() { Clear(); }

bool TerminalProgress::Due() {
  if (!enabled_) return false;
  if (sinceShown_.isValid() && sinceShown_.elapsed() < kIntervalMs) return false;
  sinceShown_.start();
  return true;
}

void TerminalProgress::Show(const QString& line) {
  // Carriage return, the line, then erase what an older, longer line left.
  const QByteArray bytes = "\r" + line.left(width_ - 1).toUtf8() + "\x1b[K";
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out_);
  std::fflush(out_);
  shown_ = true;
}

void TerminalProgress::ShowScanning(qint64 files, qint64 bytes, const QString& current) {
  const QString head = QStringLiteral("%1 files, %2  ").arg(files).arg(FormatSize(bytes));
  Show(head + TailOf(SafeText(current), width_ - 1 - int(head.size())));
}

void TerminalProgress::Cleaning(qint64 done, qint64 total, qint64 bytes) {
  if (!Due()) return;
  const qint64 percent = total > 0 ? qMin<qint64>(99, done * 100 / total) : 0;
  Show(QStringLiteral("Cleaning: %1% (%2 of %3 files, %4)")
           .arg(percent)
           .arg(done)
           .arg(total)
           .arg(FormatSize(bytes)));
}

void TerminalProgress::Clear() {
  if (!shown_) return;
  std::fputs("\r\x1b[K", out_);
  std::fflush(out_);
  shown_ = false;
}
