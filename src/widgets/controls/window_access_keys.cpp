#include "widgets/controls/window_access_keys.h"

#include <QAbstractButton>
#include <algorithm>
#include <QStackedWidget>
#include <QVariant>

#include "widgets/controls/access_keys.h"
#include "widgets/controls/plixa_check_box.h"
#include "widgets/controls/push_control.h"
#include "widgets/controls/url_label.h"

namespace {

// What the last call gave a control: its caption without and with the mark.
constexpr const char* kPlainProperty = "accessKeyPlain";
constexpr const char* kMarkedProperty = "accessKeyMarked";
constexpr const char* kLetterProperty = "accessKeyLetter";

bool TakesKey(const QWidget* AWidget) {
  return qobject_cast<const TZunPushControl*>(AWidget) || qobject_cast<const TZunURLLabel*>(AWidget) ||
         qobject_cast<const QAbstractButton*>(AWidget);
}

QString CaptionOf(const QWidget* AWidget) {
  if (const auto* push = qobject_cast<const TZunPushControl*>(AWidget)) return push->Caption();
  if (const auto* link = qobject_cast<const TZunURLLabel*>(AWidget)) return link->Caption();
  return static_cast<const QAbstractButton*>(AWidget)->text();
}

void SetCaptionOf(QWidget* AWidget, const QString& ACaption) {
  if (auto* push = qobject_cast<TZunPushControl*>(AWidget))
    push->SetCaption(ACaption);
  else if (auto* link = qobject_cast<TZunURLLabel*>(AWidget))
    link->SetCaption(ACaption);
  else if (auto* box = qobject_cast<TPlixaCheckBox*>(AWidget))
    box->SetCaption(ACaption);
  else
    static_cast<QAbstractButton*>(AWidget)->setText(ACaption);
}

// The controls of one scope, and the stack pages inside it, in child order;
// other windows are not entered.
void Collect(QWidget* AParent, QList<QWidget*>& AControls, QList<QWidget*>& APages) {
  const bool stack = qobject_cast<QStackedWidget*>(AParent) != nullptr;
  for (QObject* child : AParent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->isWindow()) continue;
    if (stack) {
      APages.append(widget);
      continue;
    }
    if (TakesKey(widget) && !CaptionOf(widget).isEmpty()) AControls.append(widget);
    Collect(widget, AControls, APages);
  }
}

// The caption as the window set it, and the letter it had before.
TAccessKeyRequest RequestOf(const QWidget* AWidget) {
  const QString caption = CaptionOf(AWidget);
  const QString plain = AWidget->property(kPlainProperty).toString();
  const QChar letter = AWidget->property(kLetterProperty).toChar();
  if (caption == AWidget->property(kMarkedProperty).toString()) return {plain, letter};
  return {caption, caption == plain ? letter : QChar()};
}

void Apply(QWidget* AWidget, const QString& APlain, int AIndex) {
  const QString marked = MarkAccessKey(APlain, AIndex);
  AWidget->setProperty(kPlainProperty, APlain);
  AWidget->setProperty(kMarkedProperty, marked);
  AWidget->setProperty(kLetterProperty, marked == APlain ? QChar() : APlain[AIndex]);
  SetCaptionOf(AWidget, marked);
}

// AReserved: the marked captions around this scope, whose letters it must
// leave alone.
void AssignScope(QWidget* AScope, QList<TAccessKeyRequest> AReserved) {
  QList<QWidget*> controls;
  QList<QWidget*> pages;
  Collect(AScope, controls, pages);
  // Buttons and check boxes choose before links: a window's actions matter
  // more than its "select all" links.
  std::stable_partition(controls.begin(), controls.end(),
                        [](const QWidget* AControl) { return !qobject_cast<const TZunURLLabel*>(AControl); });
  const qsizetype first = AReserved.size();
  QList<TAccessKeyRequest> requests = AReserved;
  for (const QWidget* control : controls) requests.append(RequestOf(control));
  const QList<int> chosen = ChooseAccessKeys(requests);
  for (qsizetype i = 0; i < controls.size(); ++i) {
    Apply(controls[i], requests[first + i].Caption, chosen[first + i]);
    AReserved.append({CaptionOf(controls[i]), QChar()});
  }
  for (QWidget* page : pages) AssignScope(page, AReserved);
}

}  // namespace

void AssignAccessKeys(QWidget* AWindow) {
  if (AWindow) AssignScope(AWindow, {});
}
