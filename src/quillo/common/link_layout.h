#pragma once

class QWidget;

// Places ALink APixels to the right of APrevious's right edge, on its line:
// links follow one another whatever length their texts have in a language.
void PlaceLinkAfter(QWidget* ALink, const QWidget* APrevious, int APixels = 12);
