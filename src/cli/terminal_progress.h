#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

#include <cstdio>

// One self-rewriting status line on standard error, shown only while a
// terminal is attached there, at most ten times a second.
class TerminalProgress {
public:
  explicit TerminalProgress(std::FILE* out = stderr);
  ~TerminalProgress();
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  bool Enabled() const { return enabled_; }

  // Cheap when nothing is due: most calls return after a clock read, and
  // current (a callable giving the path being scanned) runs only when the
  // line is shown.
  template <typename CurrentPath>
  void Scanning(qint64 files, qint64 bytes, CurrentPath&& current) {
    if (Due()) ShowScanning(files, bytes, current());
  }
  void Cleaning(qint64 done, qint64 total, qint64 bytes);
  // Removes the line, so what follows starts on a clean line.
  void Clear();

private:
  bool Due();
  void ShowScanning(qint64 files, qint64 bytes, const QString& current);
  void Show(const QString& line);

  std::FILE* out_;
  bool enabled_;
  bool shown_ = false;
  int width_ = 80;
  QElapsedTimer sinceShown_;
};
