/*
 * Helpers that compute new text-flag words for caption settings from an old word. Word wrap is a
 * single-line bit paired with a word-break bit, and trimming a choice among ellipsis bits. Each
 * helper returns a new word and leaves the input unchanged.
 */
#include "widgets/text/caption_flags.h"

#include "widgets/text/text_layout.h"

bool IsWordWrap(quint32 AFlags) {
  return !(AFlags & DT_SINGLELINE);
}

quint32 WithWordWrap(quint32 AFlags, bool AWordWrap) {
  // Example: DT_SINGLELINE alone with AWordWrap true becomes DT_WORDBREAK alone. With AWordWrap
  // false it becomes DT_SINGLELINE, and any DT_WORDBREAK stays set.
  return AWordWrap ? (AFlags & ~quint32(DT_SINGLELINE)) | DT_WORDBREAK : AFlags | DT_SINGLELINE;
}

quint32 WithTextTrimming(quint32 AFlags, TZunTextTrimmingType ATrimming) {
  AFlags |= DT_NOPREFIX;
  switch (ATrimming) {
    case zttNone:
    case zttCharacter:
    case zttWord:
      // All three kinds without ellipsis give the same flags; the text layout tells them apart by
      // nothing else.
      return AFlags & ~kTextEllipsisFlags;
    case zttEllipsisCharacter:
      return AFlags | DT_END_ELLIPSIS;
    case zttEllipsisWord:
      return AFlags | DT_WORD_ELLIPSIS;
    case zttEllipsisPath:
      return AFlags | DT_PATH_ELLIPSIS;
  }
  // Reached only by a value outside the enumeration; prefix processing is still off.
  return AFlags;
}
