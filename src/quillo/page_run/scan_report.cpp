/*
 * Times one page scan from construction and, when the report variable names a file, appends the
 * page, the row count and the elapsed milliseconds to it.
 */
#include "quillo/page_run/scan_report.h"

#include <QFile>

TScanReport::TScanReport(const char* APage) : FPage(APage) { FClock.start(); }

void TScanReport::Finish(qint64 ARows) const {
  const QString path = qEnvironmentVariable("QUILLO_SCAN_REPORT");
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::Append | QIODevice::Text)) return;
  file.write(QByteArray(FPage) + " rows=" + QByteArray::number(ARows) + " ms=" + QByteArray::number(FClock.elapsed()) + '\n');
}
