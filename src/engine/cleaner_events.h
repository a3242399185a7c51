#pragma once

#include <QObject>

#include <functional>

// A notification event: raised with the component that sends it.
using TZKRNotifyEvent = std::function<void(QObject* Sender)>;
