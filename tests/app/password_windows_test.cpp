/*
 * Drives the login window and the change-password window through their fields and buttons, as a
 * user would. Each fixture puts a legacy-encoded password in a temporary folder and shows its
 * window on a scripted host, which records messages and program endings instead of carrying them
 * out. The windows report outcomes by signals, which the tests count with QSignalSpy, while
 * CheckPassword or the file's bytes show what was really stored. The last part compares both
 * windows with each other and with the launcher for icon and button placement.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Crypt.h"
#include "app/Password.h"
#include "app/password_store.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "support/widget_driving.h"

namespace brevano {
namespace {

using test::Find;
using test::RecordedMessage;

// The expected messages are compared in full, so a change of wording in the window has to be
// repeated here.
const QString kWrong = QStringLiteral("Attenzione: password errata.");
const QString kReadFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. Si consiglia di "
    "reinstallare il software.");

// The folder is declared before the host, which takes its path, and the host before the window,
// which uses it; the reverse order of destruction keeps both alive as long as the window.
class PasswordWindowTest : public testing::Test {
protected:
    PasswordWindowTest() : host(folder.path()), window(host) {
        // The file is in place before the window is shown, and tests that need another stored
        // value overwrite it afterwards.
        test::WriteBytes(folder / "unins000.dll", "[Accesso]\r\nValore=" + EncodePassword(u"BREVANO") + "\r\n");
        test::ShowActive(window);
    }
    QLineEdit& field() { return Find<QLineEdit>(window, "txtPassword"); }
    QPushButton& ok() { return Find<QPushButton>(window, "cmdOK"); }

    test::TempFolder folder;
    test::ScriptedHost host;
    TfrmPassword window;
};

TEST_F(PasswordWindowTest, StartsWithTheFocusInTheFieldAndOkDisabled) {
    EXPECT_EQ(window.windowTitle(), " Brevano - Autenticazione");
    EXPECT_EQ(window.size(), QSize(388, 405));
    EXPECT_TRUE(field().hasFocus());
    EXPECT_FALSE(ok().isEnabled());
    EXPECT_EQ(field().echoMode(), QLineEdit::Password);
    EXPECT_EQ(field().maxLength(), 255);
}

// Blanks alone count as an empty field, for the button and for Enter alike.
TEST_F(PasswordWindowTest, OkFollowsTheTrimmedText) {
    test::TypeText(&field(), QStringLiteral("  "));
    EXPECT_FALSE(ok().isEnabled());
    QTest::keyClick(&field(), Qt::Key_Return);
    EXPECT_TRUE(host.messages.empty()) << "Enter on a blank field does nothing";
    test::TypeText(&field(), QStringLiteral("x"));
    EXPECT_TRUE(ok().isEnabled());
    // Only blanks are left once the x is gone, so the button has to go back to disabled.
    QTest::keyClick(&field(), Qt::Key_Backspace);
    EXPECT_FALSE(ok().isEnabled());
}

// The field is emptied and keeps the focus, so that the next attempt can be typed at once.
TEST_F(PasswordWindowTest, WrongPasswordEmptiesTheFieldAndKeepsTheFocus) {
    QSignalSpy authenticated(&window, &TfrmPassword::Authenticated);
    test::TypeText(&field(), QStringLiteral("sbagliata"));
    QTest::keyClick(&field(), Qt::Key_Return);
    // Comparing the whole list also proves that there was only one message.
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Plain, kWrong}}));
    EXPECT_EQ(field().text(), "");
    EXPECT_TRUE(field().hasFocus());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(authenticated.count(), 0);
}

TEST_F(PasswordWindowTest, RightPasswordInAnyCaseHandsOverAndHides) {
    QSignalSpy authenticated(&window, &TfrmPassword::Authenticated);
    test::TypeText(&field(), QStringLiteral(" Brevano "));
    QTest::mouseClick(&ok(), Qt::LeftButton);
    EXPECT_TRUE(host.messages.empty());
    // The window only announces success and hides; what comes next is up to whoever is connected
    // to the signal.
    EXPECT_EQ(authenticated.count(), 1);
    EXPECT_FALSE(window.isVisible());
    // Logging in through the window also replaces the legacy value written by the fixture with a
    // hash.
    EXPECT_TRUE(test::ReadBytes(folder / "unins000.dll").starts_with("[Accesso]\r\nValore=$argon2id$"));
}

TEST_F(PasswordWindowTest, UnreadableStoredValueKeepsTheWindowAsItWas) {
    // Replaced while the window is already showing, so the failure below proves that the stored
    // value is read when the password is submitted.
    test::WriteBytes(folder / "unins000.dll", "[Accesso]\r\nValore=XYZW\r\n");
    test::TypeText(&field(), QStringLiteral("brevano"));
    QTest::keyClick(&field(), Qt::Key_Return);
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Plain, kReadFailure}}));
    // The typed text stays, unlike after a wrong password, because the user's entry is not what
    // failed.
    EXPECT_EQ(field().text(), "brevano");
    EXPECT_TRUE(window.isVisible());
}

TEST_F(PasswordWindowTest, EsciEndsTheProgramAndChangeOpensTheOtherWindow) {
    QSignalSpy change(&window, &TfrmPassword::ChangePasswordRequested);
    QTest::mouseClick(&Find<QPushButton>(window, "btnCambiaPassword"), Qt::LeftButton);
    EXPECT_EQ(change.count(), 1);
    EXPECT_FALSE(window.isVisible());
    // Asking for the change has hidden the window, so it is shown again before the next button is
    // clicked.
    window.show();
    QTest::mouseClick(&Find<QPushButton>(window, "cmdEsci"), Qt::LeftButton);
    EXPECT_EQ(host.terminations, 1);
}

// Same setup as for the login window, with the stored password BREVANO, around the window that
// changes it.
class ChangePasswordTest : public testing::Test {
protected:
    ChangePasswordTest() : host(folder.path()), window(host) {
        test::WriteBytes(folder / "unins000.dll", "[Accesso]\r\nValore=" + EncodePassword(u"BREVANO") + "\r\n");
        test::ShowActive(window);
    }
    QLineEdit& old() { return Find<QLineEdit>(window, "txtPasswordOld"); }
    QLineEdit& fresh() { return Find<QLineEdit>(window, "txtPasswordNew"); }
    QLineEdit& confirm() { return Find<QLineEdit>(window, "txtConferma"); }
    QPushButton& ok() { return Find<QPushButton>(window, "cmdOK"); }
    // Types the old password, the new one and its confirmation in that order, giving each field
    // the focus first as a user would. It does not submit anything.
    void Fill(const QString& o, const QString& n, const QString& c) {
        // The first element names std::pair, which fixes the list's type, so the other two can be
        // written as bare braces.
        for (auto [field, text] : {std::pair{&old(), o}, {&fresh(), n}, {&confirm(), c}}) {
            field->setFocus();
            test::TypeText(field, text);
        }
    }

    test::TempFolder folder;
    test::ScriptedHost host;
    TfrmCambiaPassword window;
};

TEST_F(ChangePasswordTest, OkNeedsAllThreeFieldsAndReturnCyclesWithoutSubmitting) {
    EXPECT_EQ(window.windowTitle(), " Cambia password");
    EXPECT_TRUE(old().hasFocus());
    EXPECT_FALSE(ok().isEnabled());
    // The confirmation holds nothing but a blank, which counts as missing.
    Fill(QStringLiteral("brevano"), QStringLiteral("nuova"), QStringLiteral(" "));
    EXPECT_FALSE(ok().isEnabled());
    test::TypeText(&confirm(), QStringLiteral("nuova"));
    EXPECT_TRUE(ok().isEnabled());
    // Return only moves the focus, from the last field round to the first, even though OK is
    // enabled; the empty message list at the end shows that nothing was submitted.
    QTest::keyClick(&confirm(), Qt::Key_Return);
    EXPECT_TRUE(old().hasFocus());
    QTest::keyClick(&old(), Qt::Key_Return);
    EXPECT_TRUE(fresh().hasFocus());
    EXPECT_TRUE(host.messages.empty());
}

// The old password is checked against the store before anything is changed, and the new entries
// stay so that they need not be typed again.
TEST_F(ChangePasswordTest, WrongOldPasswordEmptiesOnlyThatField) {
    Fill(QStringLiteral("vecchia"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    QTest::mouseClick(&ok(), Qt::LeftButton);
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{
                                 {MessageKind::Plain, QStringLiteral("Attenzione: vecchia password errata.")}}));
    EXPECT_EQ(old().text(), "");
    EXPECT_EQ(fresh().text(), "nuova");
    EXPECT_TRUE(old().hasFocus());
}

// The two new entries are compared with their case, although the stored password later ignores it:
// "Nuova" and "nuova" would be the same password at login but do not confirm each other.
TEST_F(ChangePasswordTest, ConfirmationDifferingOnlyInCaseIsRefused) {
    Fill(QStringLiteral("brevano"), QStringLiteral("Nuova"), QStringLiteral("nuova"));
    QTest::mouseClick(&ok(), Qt::LeftButton);
    EXPECT_EQ(host.messages,
              (std::vector<RecordedMessage>{
                  {MessageKind::Plain, QStringLiteral("Attenzione: la nuova password non è stata confermata "
                                                      "correttamente. E' necessario reinserire entrambi i valori.")}}));
    EXPECT_EQ(fresh().text(), "");
    EXPECT_EQ(confirm().text(), "");
    EXPECT_EQ(old().text(), "brevano");
    EXPECT_TRUE(fresh().hasFocus());
    // The refused change has left the old password in force.
    EXPECT_EQ(CheckPassword(folder.path(), "brevano", LegacyUpgrade::No), PasswordCheck::Match);
}

TEST_F(ChangePasswordTest, SuccessfulChangeStoresTheNewPasswordAndCloses) {
    QSignalSpy closed(&window, &TfrmCambiaPassword::Closed);
    // The blanks around the new password do not break the confirmation, so both entries are
    // trimmed before they are compared.
    Fill(QStringLiteral("BREVANO"), QStringLiteral(" medico "), QStringLiteral("medico"));
    QTest::mouseClick(&ok(), Qt::LeftButton);
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Plain, QStringLiteral(
                                                                                     "Modifica della password "
                                                                                     "completata con successo.")}}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closed.count(), 1);
    // Both directions are checked: the new password works in any case, and the old one no longer
    // does.
    EXPECT_EQ(CheckPassword(folder.path(), "Medico", LegacyUpgrade::No), PasswordCheck::Match);
    EXPECT_EQ(CheckPassword(folder.path(), "brevano", LegacyUpgrade::No), PasswordCheck::Mismatch);
}

// The same window object is closed and shown again, so the emptying has to happen on showing or
// closing and not just in the constructor.
TEST_F(ChangePasswordTest, ShowingAgainEmptiesTheFields) {
    Fill(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    QTest::mouseClick(&Find<QPushButton>(window, "cmdEsci"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    test::ShowActive(window);
    // The joined text is empty only when all three fields are.
    EXPECT_EQ(old().text() + fresh().text() + confirm().text(), "");
    EXPECT_TRUE(old().hasFocus());
}

// A stored value that cannot be read is reported as a failure of the change, with its own wording,
// and not as a wrong old password.
TEST_F(ChangePasswordTest, UnreadableStoredValueIsAChangeFailure) {
    test::WriteBytes(folder / "unins000.dll", "[Accesso]\r\nValore=QQ\r\n");
    Fill(QStringLiteral("brevano"), QStringLiteral("x"), QStringLiteral("x"));
    QTest::mouseClick(&ok(), Qt::LeftButton);
    // Asserted before the first message is indexed, as the list would be empty if nothing had been
    // reported.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si consiglia "
              "di reinstallare il software.");
    EXPECT_TRUE(window.isVisible());
}

// Where a button sits in its window: its distance from the nearer side edge and from the bottom
// edge, and its size.
struct ButtonPlace {
    int side;
    int bottom;
    QSize size;
    // Lets EXPECT_EQ compare two places in one go, size included.
    bool operator==(const ButtonPlace&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it has to
// stay in the same namespace as ButtonPlace.
void PrintTo(const ButtonPlace& place, std::ostream* out) {
    *out << "side " << place.side << ", bottom " << place.bottom << ", " << place.size.width() << " x "
         << place.size.height();
}

ButtonPlace PlaceIn(const QWidget& window, const char* name) {
    const auto& button = Find<QPushButton>(window, name);
    // Mapped to the window, because a button's own position is relative to its direct parent,
    // which may be a panel.
    const QRect box(button.mapTo(&window, QPoint(0, 0)), button.size());
    // QRect::right() is the last pixel inside, hence the - 1. In a window 388 wide, a button 80
    // wide at x 300 ends at 379 and leaves 388 - 1 - 379 = 8 pixels; the smaller of 300 and 8 is
    // 8. The result does not say which side edge was the nearer one.
    return {std::min(box.left(), window.width() - 1 - box.right()), window.height() - 1 - box.bottom(), box.size()};
}

// Icons have no equality of their own, so both are drawn at 32 x 32 and their pixels compared. An
// empty picture is refused, or two windows without icons would pass as alike.
bool SameIcon(const QWidget& window, const QWidget& other) {
    const QImage icon = window.windowIcon().pixmap(QSize(32, 32)).toImage();
    return !icon.isNull() && icon == other.windowIcon().pixmap(QSize(32, 32)).toImage();
}

// None of the windows is shown, so the places compared are those the constructors set.
TEST(PasswordWindowsLook, CarryTheProgramIconAndTheirBottomButtonsSitAlike) {
    test::TempFolder folder;
    test::ScriptedHost host(folder.path());
    TfrmPassword password(host);
    TfrmCambiaPassword change(host);
    TfrmAvvio launcher(host);

    EXPECT_TRUE(SameIcon(password, launcher));
    EXPECT_TRUE(SameIcon(change, launcher));

    // The captions differ but the roles match, so switching between the two windows leaves the
    // buttons where the user expects them.
    EXPECT_EQ(PlaceIn(change, "cmdEsci"), PlaceIn(password, "cmdEsci")) << "Chiudi and Esci";
    EXPECT_EQ(PlaceIn(change, "cmdOK"), PlaceIn(password, "btnCambiaPassword")) << "OK and Cambia password";
}

}  // namespace
}  // namespace brevano
