#pragma once

#include <QChar>
#include <QList>
#include <QString>

// Automatic access keys: each caption of a window gets a distinct letter of
// its own, marked with "&" so it shows underlined and Alt with the letter
// reaches the control.

// One caption to give a key, with the letter it had before (null for none),
// kept where it is still free.
struct TAccessKeyRequest {
  QString Caption;
  QChar Previous;
};

// For each caption the index of its letter in the caption, or -1 when it
// gets none. A caption that marks its own letter already keeps it (its
// index is that letter's) and that letter is taken from the rest. The rest
// take, in order: the letter they had before, then the first free letter
// that starts a word, then any free letter. Only the letters A-Z and the
// digits count, compared without case; "&&" is a literal "&".
QList<int> ChooseAccessKeys(const QList<TAccessKeyRequest>& ARequests);

// ACaption with "&" before the letter at AIndex; unchanged for -1 and for
// a caption that marks its own letter.
QString MarkAccessKey(const QString& ACaption, int AIndex);
