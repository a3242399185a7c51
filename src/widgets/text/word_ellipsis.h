#pragma once

#include <QFontMetrics>
#include <QString>

// AText cut after its last whole word that fits AWidth together with an
// ellipsis; a first word too wide for that is cut by character instead.
QString ElideAtWordEnd(const QString& AText, const QFontMetrics& AMetrics, int AWidth);
