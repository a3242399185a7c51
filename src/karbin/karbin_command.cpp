#include "karbin/karbin_command.h"

#include <QCoreApplication>

#include "karbin/form_qx_main.h"
#include "suite/suite_broadcast.h"
#include "util/folder_utils.h"
#include "widgets/text/tahoma_font.h"

TKarbinCommand::TKarbinCommand() : TZunApplicationCommand(QString::fromLatin1(kInstanceName)) {}

TKarbinCommand::~TKarbinCommand() = default;

bool TKarbinCommand::InitializeApplication() {
  if (ExistInstance()) return false;
  EnsureTahomaFont();
  FForm = std::make_unique<TFormQXMain>(KarbinPlacesOf(ProgramFolder()));
  RegisterSingleInstance(FForm.get(), quint32(QCoreApplication::applicationPid()));
  FBroadcast = std::make_unique<TSuiteBroadcast>();
  FBroadcast->Listen([form = FForm.get()](const TBroadcast& AMessage) { form->WndProc(AMessage); });
  FForm->show();
  return true;
}
