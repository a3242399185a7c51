#pragma once

#include <QColor>

#include "widgets/text/zun_font.h"

// The windows are laid out in Tahoma pixels. When the system has no Tahoma,
// the copy that Wine's font package ships is added for this process (it is
// not registered with the system's font configuration). Returns whether
// Tahoma is available afterwards. Needs a QGuiApplication.
bool EnsureTahomaFont();

class TFontConfigWarmUp;

// Begins that work on a worker thread while the program goes on starting
// (after AWarmUp, when given, has read the font configuration);
// EnsureTahomaFont and the end of this object wait for it. Lives within the
// QGuiApplication's lifetime.
class TTahomaFontAhead {
 public:
  explicit TTahomaFontAhead(const TFontConfigWarmUp* AWarmUp = nullptr);
  ~TTahomaFontAhead();
  TTahomaFontAhead(const TTahomaFontAhead&) = delete;
  TTahomaFontAhead& operator=(const TTahomaFontAhead&) = delete;
};

// Tahoma at a pixel height, as the windows are laid out.
TZunFont TahomaFont(int APixelHeight, bool ABold = false, QColor AColor = Qt::black);
