#pragma once

#include <QColor>
#include <QFont>

// A font together with its text colour: the controls' state fonts carry a
// colour of their own (a grey disabled font, a coloured link font), which a
// QFont cannot hold.
struct TZunFont {
  QFont Font;
  QColor Color = Qt::black;

  friend bool operator==(const TZunFont&, const TZunFont&) = default;
};
