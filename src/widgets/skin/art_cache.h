#pragma once

#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Pictures of the shipped artwork decoded once per run and kept, keyed by
// folder and name (a button family shares its pictures with every button of
// that family). Preload decodes lists on worker threads while the program
// starts; a picture asked for before the worker reached it is waited for,
// never decoded twice. The workers decode plain PNG files only, without the
// toolkit's image plugins, so they may start before the application object
// exists; any other picture is decoded when asked for.
class TArtCache {
 public:
  TArtCache() = default;
  ~TArtCache();
  TArtCache(const TArtCache&) = delete;
  TArtCache& operator=(const TArtCache&) = delete;

  // Starts a worker decoding AFolder's pictures ANames in this order; each
  // call starts one more. Pictures kept or on their way already are skipped.
  void Preload(const QString& AFolder, const QStringList& ANames);
  // Waits until the workers have decoded all they were given.
  void FinishPreload();
  // The picture, decoded here unless it is kept or on its way.
  QImage Image(const QString& AFolder, const QString& AName);

 private:
  void DecodeAhead(QStringList AFiles);

  std::mutex FMutex;
  std::condition_variable FDecoded;
  QHash<QString, QImage> FImages;
  QSet<QString> FPending;
  std::vector<std::thread> FWorkers;
};
