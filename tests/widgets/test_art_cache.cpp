// The artwork kept once decoded: what the worker decodes ahead is the very
// picture a direct decode gives, whether asked for before or after the worker
// reached it, and a missing file stays a null picture.
#include <gtest/gtest.h>

#include <QColorSpace>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "widgets/skin/art_cache.h"
#include "widgets/skin/plain_png.h"
#include "widgets/skin/skin_art.h"

namespace {

// A program folder whose art/ holds ACount pictures, each of its own colours
// (shifted by AShade) and size, the last one large enough to keep the worker
// busy for a while.
struct ArtFolder {
  QTemporaryDir dir;
  QString folder = dir.path() + u'/';
  QStringList names;
  explicit ArtFolder(int ACount, int AShade = 0) {
    QDir().mkpath(folder + QStringLiteral("art"));
    for (int i = 0; i < ACount; ++i) {
      const int side = i + 1 == ACount ? 900 : 10 + i;
      QImage image(side, side / 2 + 1, i % 2 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
      image.fill(QColor(20 * i + AShade, 255 - 20 * i, 7 * i, i % 2 ? 128 : 255));
      image.setPixel(0, 0, qRgba(i, 2 * i, 3 * i, 255));
      names << QStringLiteral("picture_%1").arg(i);
      EXPECT_TRUE(image.save(ArtFile(folder, names.last())));
    }
  }
};

TEST(ArtCache, PreloadedPicturesAreTheDecodedOnesWheneverAskedFor) {
  ArtFolder art(8);
  TArtCache cache;
  // Asked for at once, in the reverse order: the large last one is still
  // on its way when the first question comes.
  cache.Preload(art.folder, art.names + QStringList{QStringLiteral("missing")});
  for (auto name = art.names.crbegin(); name != art.names.crend(); ++name) {
    const QImage kept = cache.Image(art.folder, *name);
    ASSERT_FALSE(kept.isNull()) << name->toStdString();
    EXPECT_EQ(kept, ArtImage(art.folder, *name)) << name->toStdString();
  }
  EXPECT_TRUE(cache.Image(art.folder, QStringLiteral("missing")).isNull());
}

// A picture is decoded once: asked for again after its file went, it is
// still there; another folder's picture of the same name is its own.
TEST(ArtCache, KeepsEachPictureOfEachFolder) {
  ArtFolder first(2), second(3, 40);
  TArtCache cache;
  cache.Preload(first.folder, {first.names[0]});
  const QImage preloaded = cache.Image(first.folder, first.names[0]);
  const QImage onDemand = cache.Image(first.folder, first.names[1]);
  cache.FinishPreload();
  for (const QString& name : first.names) ASSERT_TRUE(QFile::remove(ArtFile(first.folder, name)));
  EXPECT_EQ(cache.Image(first.folder, first.names[0]), preloaded);
  EXPECT_EQ(cache.Image(first.folder, first.names[1]), onDemand);
  EXPECT_EQ(cache.Image(second.folder, second.names[1]), ArtImage(second.folder, second.names[1]));
  EXPECT_NE(cache.Image(second.folder, second.names[1]), onDemand);
}

// The plain decoder gives exactly the toolkit's picture (format and every
// pixel), or nothing: for the shipped artwork and for the kinds of PNG it
// must leave to the toolkit (grey, palette, 16-bit, another colour space, a
// cut file).
TEST(PlainPng, GivesTheToolkitsPictureOrNothing) {
  QStringList files;
  for (QDirIterator it(QStringLiteral(QUILLO_ART_SOURCE_DIR), {QStringLiteral("*.png")}); it.hasNext();)
    files << it.next();
  ASSERT_FALSE(files.isEmpty());
  int plain = 0;
  for (const QString& file : files) {
    const QImage decoded = DecodePlainPng(file);
    if (decoded.isNull()) continue;
    ++plain;
    EXPECT_EQ(decoded.format(), QImage(file).format()) << file.toStdString();
    EXPECT_EQ(decoded, QImage(file)) << file.toStdString();
  }
  EXPECT_EQ(plain, files.size()) << "the shipped artwork is plain RGB and RGBA";

  QTemporaryDir dir;
  QImage colour(7, 5, QImage::Format_ARGB32);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) colour.setPixel(x, y, qRgba(30 * x, 50 * y, 9 * x * y, 40 * x + 10));
  QImage otherSpace = colour.convertToFormat(QImage::Format_RGB32);
  otherSpace.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
  const struct {
    const char* Name;
    QImage Picture;
    bool Plain;
  } cases[] = {
      {"rgba", colour, true},
      {"rgb", colour.convertToFormat(QImage::Format_RGB32), true},
      {"grey", colour.convertToFormat(QImage::Format_Grayscale8), false},
      {"palette", colour.convertToFormat(QImage::Format_Indexed8), false},
      {"deep", colour.convertToFormat(QImage::Format_RGBA64), false},
      {"adobe", otherSpace, false},
  };
  for (const auto& entry : cases) {
    const QString file = dir.filePath(QString::fromLatin1(entry.Name) + QStringLiteral(".png"));
    ASSERT_TRUE(entry.Picture.save(file)) << entry.Name;
    const QImage decoded = DecodePlainPng(file);
    EXPECT_EQ(!decoded.isNull(), entry.Plain) << entry.Name;
    if (!decoded.isNull()) {
      EXPECT_EQ(decoded, QImage(file)) << entry.Name;
    }
  }
  QFile cut(dir.filePath(QStringLiteral("rgba.png")));
  ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
  cut.resize(cut.size() / 2);
  cut.close();
  EXPECT_TRUE(DecodePlainPng(cut.fileName()).isNull());
  EXPECT_TRUE(DecodePlainPng(dir.filePath(QStringLiteral("none.png"))).isNull());
}

}  // namespace
