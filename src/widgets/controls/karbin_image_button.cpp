/*
 * Only forwards the parent to the installer's custom button.
 */
#include "widgets/controls/karbin_image_button.h"

namespace karbin {

TZunImageButton::TZunImageButton(QWidget* AParent) : TZunCustomButton(AParent) {}

}  // namespace karbin
