/*
 * Builds the file paths of the shipped artwork and puts the suite's skin pictures onto a skin
 * manager's frame, icon and caption buttons. SetSkinArt only asks a caller-supplied loader for
 * pictures by name, so the caller decides where they come from; ArtFile and ArtImage give the
 * on-disk route.
 */
#include "widgets/skin/skin_art.h"

#include "widgets/skin/skin_manager.h"

#include <QImage>

QString ArtFile(const QString& AFolder, const QString& AName) {
  // AFolder is joined without a separator, so it must already end in a slash: "skin/" and "frame"
  // give "skin/art/frame.png".
  return AFolder + QStringLiteral("art/") + AName + QStringLiteral(".png");
}

QImage ArtImage(const QString& AFolder, const QString& AName) { return QImage(ArtFile(AFolder, AName)); }

void SetSkinArt(TZunSkinManager& ASkin, const TArtLoader& AArt) {
  TSMFrame& frame = ASkin.Frame();
  frame.SetPicTopLeft(AArt(QStringLiteral("skin_frame_top_left")));
  frame.SetPicTop(AArt(QStringLiteral("skin_frame_top")));
  frame.SetPicTopRight(AArt(QStringLiteral("skin_frame_top_right")));
  frame.SetPicLeft(AArt(QStringLiteral("skin_frame_left")));
  frame.SetPicRight(AArt(QStringLiteral("skin_frame_right")));
  frame.SetPicBottomLeft(AArt(QStringLiteral("skin_frame_bottom_left")));
  frame.SetPicBottom(AArt(QStringLiteral("skin_frame_bottom")));
  frame.SetPicBottomRight(AArt(QStringLiteral("skin_frame_bottom_right")));
  ASkin.Icon().SetPicNormal(AArt(QStringLiteral("skin_icon")));
  const struct {
    TSMButton& Button;
    const char* Family;
  } buttons[] = {{ASkin.CmdButtons().BtnMin(), "skin_caption_minimize"},
                 {ASkin.CmdButtons().BtnMax(), "skin_caption_maximize"},
                 {ASkin.CmdButtons().BtnClose(), "skin_caption_close"}};
  // Each family name takes four suffixes, so "skin_caption_close" asks for
  // "skin_caption_close_normal", "_hover", "_pressed" and "_disabled".
  for (const auto& entry : buttons) {
    const QString family = QString::fromLatin1(entry.Family);
    entry.Button.SetPicNormal(AArt(family + QStringLiteral("_normal")));
    entry.Button.SetPicMouseHover(AArt(family + QStringLiteral("_hover")));
    entry.Button.SetPicMouseDown(AArt(family + QStringLiteral("_pressed")));
    entry.Button.SetPicDisabled(AArt(family + QStringLiteral("_disabled")));
  }
}
