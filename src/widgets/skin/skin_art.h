#pragma once

#include <QPixmap>
#include <QString>
#include <functional>

class TZunSkinManager;
class QImage;

// The file of a picture of the shipped artwork: AFolder + "art/" + AName +
// ".png" (the build copies art/png next to the programs).
QString ArtFile(const QString& AFolder, const QString& AName);
// That picture; a null image when missing.
QImage ArtImage(const QString& AFolder, const QString& AName);

// A picture of the shipped artwork by name (such as "skin_icon").
using TArtLoader = std::function<QPixmap(const QString& AName)>;

// The suite's skin artwork on a skin manager: the eight frame pieces
// ("skin_frame_*"), the icon ("skin_icon") and the caption buttons in their
// four states ("skin_caption_minimize_normal", ...).
void SetSkinArt(TZunSkinManager& ASkin, const TArtLoader& AArt);
