#pragma once

#include <memory>

#include "suite/application_command.h"

class TFormQXMain;
class TSuiteBroadcast;

// Karbin's start: one copy per user (a later start brings the running
// window to the front and ends with exit code 0), then the window, which
// follows the suite's language broadcasts.
class TKarbinCommand : public TZunApplicationCommand {
 public:
  static constexpr const char* kInstanceName = "KarbinSingleInstance";

  TKarbinCommand();
  ~TKarbinCommand() override;

  TFormQXMain* Form() const { return FForm.get(); }

 protected:
  bool InitializeApplication() override;

 private:
  std::unique_ptr<TFormQXMain> FForm;
  std::unique_ptr<TSuiteBroadcast> FBroadcast;
};
