#include "widgets/skin/art_cache.h"

#include <QThread>

#include "widgets/skin/plain_png.h"
#include "widgets/skin/skin_art.h"

TArtCache::~TArtCache() { FinishPreload(); }

void TArtCache::FinishPreload() {
  for (std::thread& worker : FWorkers) worker.join();
  FWorkers.clear();
}

void TArtCache::Preload(const QString& AFolder, const QStringList& ANames) {
  // Before the application object exists, the toolkit takes the first thread
  // that meets it for its main thread: this one, not a worker.
  QThread::currentThread();
  const std::lock_guard<std::mutex> lock(FMutex);
  QStringList files;
  for (const QString& name : ANames) {
    const QString file = ArtFile(AFolder, name);
    if (FImages.contains(file) || FPending.contains(file)) continue;
    FPending.insert(file);
    files.append(file);
  }
  if (!files.isEmpty()) FWorkers.emplace_back(&TArtCache::DecodeAhead, this, std::move(files));
}

// A picture the plain decoder refuses is left to Image, on its caller's
// thread, the toolkit's way.
void TArtCache::DecodeAhead(QStringList AFiles) {
  for (const QString& file : AFiles) {
    const QImage image = DecodePlainPng(file);
    const std::lock_guard<std::mutex> lock(FMutex);
    if (!image.isNull()) FImages.insert(file, image);
    FPending.remove(file);
    FDecoded.notify_all();
  }
}

QImage TArtCache::Image(const QString& AFolder, const QString& AName) {
  const QString file = ArtFile(AFolder, AName);
  {
    std::unique_lock<std::mutex> lock(FMutex);
    FDecoded.wait(lock, [&] { return !FPending.contains(file); });
    const auto kept = FImages.constFind(file);
    if (kept != FImages.constEnd()) return *kept;
  }
  const QImage image(file);
  const std::lock_guard<std::mutex> lock(FMutex);
  FImages.insert(file, image);
  return image;
}
