#pragma once

#include <QString>

// A caption as a screen reader should say it: "&" marks the accelerator
// letter and is dropped, "&&" stands for one "&"; line breaks become spaces.
QString SpokenCaption(const QString& ACaption);
// The key that reaches a control through its caption's "&" letter
// ("Alt+S"), or empty when the caption marks none.
QString CaptionShortcut(const QString& ACaption);
