#include "cli/schedule_record.h"

#include "platform/folders.h"
#include "util/format_size.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

QString Count(qint64 n, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(n).arg(QString::fromLatin1(n == 1 ? one : many));
}

}  // namespace

QString ScheduledResultFile() {
  const QString state = platform::StateHomeFolder();
  return state.isEmpty() ? state : state + QStringLiteral("quillo/last-scheduled-clean.json");
}

bool IsScheduledRun() {
  return qEnvironmentVariable(QString::fromUtf16(kScheduledRunVariable).toLatin1().constData()) == u"1";
}

bool WriteScheduledResult(const ScheduledResult& result) {
  const QString file = ScheduledResultFile();
  if (file.isEmpty() || !QDir().mkpath(file.left(file.lastIndexOf(u'/')))) return false;
  const QJsonObject object = {
      {QStringLiteral("finished"), result.finished.toUTC().toString(Qt::ISODate)},
      {QStringLiteral("deletedFiles"), result.deletedFiles},
      {QStringLiteral("deletedBytes"), result.deletedBytes},
      {QStringLiteral("filesLeft"), result.filesLeft},
      {QStringLiteral("stopped"), result.stopped},
  };
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(QJsonDocument(object).toJson());
  return out.commit();
}

std::optional<ScheduledResult> ReadScheduledResult() {
  QFile in(ScheduledResultFile());
  if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
  const QJsonDocument document = QJsonDocument::fromJson(in.read(1 << 16));
  if (!document.isObject()) return std::nullopt;
  const QJsonObject object = document.object();
  ScheduledResult result;
  result.finished = QDateTime::fromString(object.value(u"finished").toString(), Qt::ISODate);
  if (!result.finished.isValid()) return std::nullopt;
  result.deletedFiles = object.value(u"deletedFiles").toInteger();
  result.deletedBytes = object.value(u"deletedBytes").toInteger();
  result.filesLeft = object.value(u"filesLeft").toInteger();
  result.stopped = object.value(u"stopped").toBool();
  return result;
}

QString ScheduledResultText(const ScheduledResult& result) {
  QString text = QStringLiteral("%1: %2 deleted (%3), %4")
                     .arg(result.finished.toLocalTime().toString(Qt::ISODate),
                          Count(result.deletedFiles, "file", "files"), FormatSize(result.deletedBytes),
                          Count(result.filesLeft, "file left", "files left"));
  if (result.stopped) text += QStringLiteral(", stopped before the end");
  return text;
}
