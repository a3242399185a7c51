// ShowMessageBox with the optional library present: the stub stands in for
// it (found through LD_LIBRARY_PATH), so every argument it was handed and the
// answer it gave back can be checked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLibrary>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "tarnell_stub.h"
#include "widgets/windows/message_box.h"

namespace {

// The stub's record and answer, from the library the kit loads too.
struct TStub {
  TStub() : library(QStringLiteral("Tarnell")) {
    if (!library.load()) return;
    lastCall = reinterpret_cast<TStubLastCall>(library.resolve("StubLastCall"));
    setAnswer = reinterpret_cast<TStubSetAnswer>(library.resolve("StubSetAnswer"));
  }
  bool Loaded() const { return lastCall && setAnswer; }

  QLibrary library;
  TStubLastCall lastCall = nullptr;
  TStubSetAnswer setAnswer = nullptr;
};

QString FromUtf16(const std::u16string& AText) { return QString::fromUtf16(AText.data(), qsizetype(AText.size())); }

enum class TOwner { None, Window, Child };

TEST(MessageBoxLibrary, LibraryGetsEveryArgumentAndGivesTheAnswer) {
  TStub stub;
  ASSERT_TRUE(stub.Loaded()) << "libTarnell.so not on the loader path: " << stub.library.errorString().toStdString();

  struct TCase {
    TOwner owner;
    QString text;
    QString caption;
    quint32 type;
    quint16 languageId;
    int answer;
  } cases[] = {
      {TOwner::None, QStringLiteral("Größe 中文"), QStringLiteral("Karbin"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
       1031, IDNO},
      {TOwner::Window, QStringLiteral("Delete?\nAll of it"), QStringLiteral("Größe 中文"),
       MB_OKCANCEL | MB_ICONWARNING, 2052, IDCANCEL},
      // A child owner stands for its window; an empty caption still arrives
      // as a string; a language id above 0x7FFF and an answer that is no
      // button both pass through untouched.
      {TOwner::Child, QStringLiteral("Clef \U0001D11E"), QString(), MB_ABORTRETRYIGNORE | MB_ICONERROR | MB_DEFBUTTON3,
       0xFC0A, 1234},
  };
  QWidget window;
  auto* child = new QWidget(&window);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    QWidget* owner = c.owner == TOwner::None ? nullptr : c.owner == TOwner::Window ? &window : child;
    const int countBefore = stub.lastCall()->Count;
    stub.setAnswer(c.answer);
    // Were the toolkit box shown instead, close it so the test fails rather
    // than waits.
    bool toolkitBoxShown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        toolkitBoxShown = true;
        box->close();
      }
    });
    closer.start(0);

    EXPECT_EQ(ShowMessageBox(owner, c.text, c.caption, c.languageId, c.type), c.answer);

    EXPECT_FALSE(toolkitBoxShown);
    const TStubMessageBoxCall& got = *stub.lastCall();
    EXPECT_EQ(got.Count, countBefore + 1);
    EXPECT_FALSE(got.TextNull);
    EXPECT_FALSE(got.CaptionNull);
    EXPECT_EQ(FromUtf16(got.Text), c.text);
    EXPECT_EQ(FromUtf16(got.Caption), c.caption);
    EXPECT_EQ(got.Type, c.type);
    EXPECT_EQ(got.LanguageId, c.languageId);
    EXPECT_EQ(got.Reserved, 0);
    if (owner) {
      EXPECT_NE(got.Owner, 0u);
      EXPECT_EQ(got.Owner, window.winId());
    } else {
      EXPECT_EQ(got.Owner, 0u);
    }
  }
}

}  // namespace
