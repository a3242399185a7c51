/*
 * Turns quit signals collected by platform::QuitSignalPipe into an FOnQuit call from the event
 * loop, by watching the pipe's read end with a QSocketNotifier. It also forwards the session
 * manager's commitDataRequest to FOnSaveState. When the pipe is not valid, no notifier is made.
 */
#include "suite/quit_signals.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

TQuitRequests::TQuitRequests(std::function<void()> AOnQuit, std::function<void()> AOnSaveState, QObject* AParent)
    : QObject(AParent), FOnQuit(std::move(AOnQuit)), FOnSaveState(std::move(AOnSaveState)) {
  if (FPipe.Valid()) {
    FNotifier = new QSocketNotifier(FPipe.ReadFd(), QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] { SignalsArrived(); });
  }
#if QT_CONFIG(sessionmanager)
  // The cast yields null when the application object is not a QGuiApplication, and then no
  // save-state hook is connected.
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(application, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
      if (FOnSaveState) FOnSaveState();
    });
#endif
}

// The notifier goes before the pipe it watches.
TQuitRequests::~TQuitRequests() { delete FNotifier; }

void TQuitRequests::SignalsArrived() {
  // TakeSignals drains the pipe, and however many signals were gathered, each wake calls FOnQuit
  // at most once.
  if (!FPipe.TakeSignals().empty() && FOnQuit) FOnQuit();
}
