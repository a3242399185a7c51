/*
 * Only forwards the parent to the custom label's constructor.
 */
#include "widgets/controls/label.h"

TZunLabel::TZunLabel(QWidget* AParent) : TZunCustomLabel(AParent) {}
