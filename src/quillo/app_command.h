#pragma once

#include "suite/application_command.h"

// Quillo's application command: loads configuration, language and options,
// creates the main window, and saves options and configuration at the end.
class TAppCommand : public TZunApplicationCommand {
 public:
  using TZunApplicationCommand::TZunApplicationCommand;

 protected:
  bool InitializeApplication() override;
  // A page's work keeps its dialog in front of the main window.
  void ActivateOwnWindow() override;
  // Tells the user in a message box, in the configured language.
  void InstanceNotAnswering() override;
};

// Configuration, then the language pack it names, then the cleaner options.
// Failures leave the built-in defaults; always true.
bool StartupLoad();
// The options file, then the configuration file.
void ShutdownSave();

// A request from outside to end (SIGTERM, SIGHUP): a page's scan stops and a
// clean runs to its end first; then every loop ends, and main() finishes as
// after a close (EndMainWindow, ShutdownSave).
void QuitWhenIdle();
// The end of the desktop session: the extension page's working rules go into
// the options, then both files are written as at exit. The program goes on.
void SaveSessionState();
// After the loop: the main window's own end when it is still there (the loop
// was ended from outside), which stores the page's rules; then it is freed.
void EndMainWindow();
