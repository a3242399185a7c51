#pragma once

#include "suite/application_command.h"

// Quillo's application command: loads configuration, language and options,
// creates the main window, and saves options and configuration at the end.
class TAppCommand : public TZunApplicationCommand {
 public:
  using TZunApplicationCommand::TZunApplicationCommand;

 protected:
  bool InitializeApplication() override;
};

// Configuration, then the language pack it names, then the cleaner options.
// Failures leave the built-in defaults; always true.
bool StartupLoad();
// The options file, then the configuration file.
void ShutdownSave();
