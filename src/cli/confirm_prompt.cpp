#include "cli/confirm_prompt.h"

#include "cli/stop_signal.h"
#include "util/text_utils.h"

#include <QByteArray>

#include <cerrno>
#include <cstdio>

#include <poll.h>
#include <unistd.h>

namespace {

constexpr qsizetype kMaxAnswer = 256;

// One line from standard input; empty when a stop request or the end of input
// comes first. Waits on the stop signal's pipe as well, since the signal
// handler restarts the read.
QByteArray ReadLine(StopSignal& stop) {
  QByteArray line;
  while (line.size() < kMaxAnswer) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {stop.WakeFd(), POLLIN, 0}};
    const int ready = ::poll(fds, stop.WakeFd() >= 0 ? 2 : 1, -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0 || stop.Requested() || (fds[1].revents & POLLIN)) return {};
    char c = 0;
    const ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || c == '\n') break;
    line += c;
  }
  return line;
}

}  // namespace

bool Confirm(const QString& question, StopSignal& stop) {
  std::fprintf(stderr, "%s [y/N] ", question.toUtf8().constData());
  std::fflush(stderr);
  const QString answer = QString::fromUtf8(ReadLine(stop)).trimmed();
  if (stop.Requested()) std::fputc('\n', stderr);
  return SameTextNoCase(answer, u"y") || SameTextNoCase(answer, u"yes");
}
