#pragma once

// What the whole-window benchmarks share (gui_scan, gui_ext_scan).

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

// The resident size of this process in KiB, or -1.
inline qint64 ResidentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
  return -1;
}

// The first-show question is answered No, as a user who only scans would.
// With AAnswer Yes, the clean's question is answered Yes instead.
inline void AnswerQuestions(QTimer& ATimer, QMessageBox::StandardButton AAnswer = QMessageBox::No) {
  QObject::connect(&ATimer, &QTimer::timeout, [AAnswer] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
        if (QAbstractButton* button = box->button(AAnswer)) button->click();
  });
  ATimer.start(20);
}
