#include "widgets/label.h"

TZunLabel::TZunLabel(QWidget* AParent) : TZunCustomLabel(AParent) {}
