// What a screen reader finds in the installer's window, in its language.

#include <QAccessible>

#include "karbin/karbin_fixture.h"
#include "suite/suite_broadcast.h"
#include "support/gui/access_walk.h"
#include "support/spin_until.h"
#include "widgets/access/access_factory.h"
#include "widgets/controls/karbin_image_button.h"
#include "widgets/controls/label.h"
#include "widgets/skin/skin_manager.h"

namespace {

const TRoleByName kRoles = {{"lblText", QAccessible::StatusBar}};

std::string Lines(const QStringList& AFaults) { return AFaults.join(u'\n').toStdString(); }

// Idle and in German: every shown control named, in the role and state it
// shows; the frame's pictures stay out of the way.
TEST_F(KarbinTest, EveryShownControlIsNamedInTheWindowsLanguage) {
  InstallAccessFactory();
  TFormQXMain& form = Form();
  form.show();
  EXPECT_EQ(Lines(AccessFaults(&form, kRoles)), "");
  EXPECT_EQ(AccessNodeOf(&form, QStringLiteral("btnStart")).Name, QStringLiteral("Start !"));
  form.WndProc(LanguageChangedBroadcast(1031));
  EXPECT_EQ(AccessNodeOf(&form, QStringLiteral("btnStart")).Name, QStringLiteral("Start!"));
  EXPECT_EQ(AccessNodeOf(&form, QStringLiteral("SkinBtnClose")).Name, QStringLiteral("Schlie\u00dfen"));
  EXPECT_EQ(Lines(AccessFaults(&form, kRoles)), "");
}

// While downloading: the progress bar, named after the status line, with
// its value; the Cancel link.
TEST_F(KarbinTest, TheDownloadsProgressIsNamedAndCarriesItsValue) {
  InstallAccessFactory();
  Serve(Installer(), TLoopbackMode::lmHonour, 20);
  TFormQXMain& form = Form();
  form.show();
  form.btnStartClick();
  ASSERT_TRUE(SpinUntil([&] { return form.pbProcess->value() > 0; }, 10000));
  form.lblText->repaint();  // the status line as the screen shows it now
  EXPECT_EQ(Lines(AccessFaults(&form, kRoles)), "");
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form.pbProcess);
  EXPECT_EQ(bar->text(QAccessible::Name), form.lblText->Caption());
  ASSERT_TRUE(bar->valueInterface());
  EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), form.pbProcess->value());
  EXPECT_EQ(AccessNodeOf(&form, QStringLiteral("lblCancel")).Role, QAccessible::Link);
  form.EndNow();
}

}  // namespace
