// Pasting two lines into a one-line field of the program's windows: the field keeps one line,
// each break turned into one blank, whatever rewrite the field applies afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "app/CambiaPassword.h"
#include "certificates/Certificati.h"
#include "checks/CodFisc.h"
#include "patients/AllegaCartella.h"
#include "patients/Clienti.h"
#include "patients/Privacy.h"
#include "patients/TrovaClienti.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "support/widget_driving.h"

namespace brevano {
namespace {

// One paste: the window to build, the field in it, the clipboard's text and the text the field
// must show afterwards.
struct PasteCase {
    std::function<std::unique_ptr<QWidget>(Host&)> window;
    const char* field;
    QString pasted;
    QString shown;
};

// Turns each window class into a function with one common signature, so that the table can list
// windows of different types.
template <typename Window>
std::unique_ptr<QWidget> Make(Host& host) {
    return std::make_unique<Window>(host);
}

// CR LF counts as a single break and gives one blank, as do a lone LF, a lone CR and the separator
// U+2028. A break at the very end is kept as a blank too, and the tax code field still upper-cases
// what it receives.
TEST(OneLinePaste, PastedLineBreaksBecomeBlanksInEveryKindOfField) {
    const QString crlf = QStringLiteral("prima riga\r\nseconda riga");
    const QString joined = QStringLiteral("prima riga seconda riga");
    const PasteCase cases[] = {
        {Make<TfrmClienti>, "txtNote", crlf, joined},
        {Make<TfrmClienti>, "txtPaziente", QStringLiteral("Rossi\nMario\rLuigi"), QStringLiteral("Rossi Mario Luigi")},
        {Make<TfrmClienti>, "txtEmail", QStringLiteral("mario@\u2028rossi.it"), QStringLiteral("mario@ rossi.it")},
        {Make<TfrmCertificati>, "txtResidenza", crlf, joined},
        {Make<TfrmTrovaClienti>, "txtNote", crlf, joined},
        {Make<TfrmPrivacy>, "txtIndirizzo", crlf, joined},
        {Make<TfrmCodFisc>, "txtCodFisc", QStringLiteral("rssmra\r\n80a01"), QStringLiteral("RSSMRA 80A01")},
        {Make<TfrmAllegaCartella>, "txtDesc01", crlf, joined},
        {Make<TfrmCambiaPassword>, "txtPasswordNew", QStringLiteral("segreta\r\n"), QStringLiteral("segreta ")},
    };
    for (const PasteCase& c : cases) {
        // Each case gets its own folder and host, declared before the window so that they outlive
        // it.
        test::TempFolder folder;
        test::ScriptedHost host(folder.path());
        const std::unique_ptr<QWidget> window = c.window(host);
        test::ShowActive(*window);
        auto& field = test::Find<QLineEdit>(*window, c.field);
        field.setFocus();
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field.text(), c.shown) << c.field;
        // The caret is counted in the text shown, not in the text pasted: "segreta\r\n" has 9
        // characters, but the field shows 8 and the caret stands at 8.
        EXPECT_EQ(field.cursorPosition(), c.shown.size()) << c.field << ": the caret stays after the pasted text";
    }
}

// The same rule holds for setText, which involves no clipboard and no key press, both before the
// first showing and after it.
TEST(OneLinePaste, TextTheProgramPutsInIsShownOnOneLineToo) {
    test::TempFolder folder;
    test::ScriptedHost host(folder.path());
    TfrmAllegaCartella window(host);
    auto& note = test::Find<QLineEdit>(window, "txtDesc01");
    note.setText(QStringLiteral("prima\r\nseconda"));  // before the window is first shown
    test::ShowActive(window);
    EXPECT_EQ(note.text(), "prima seconda");
    note.setText(QStringLiteral("terza\u2029quarta"));
    EXPECT_EQ(note.text(), "terza quarta");
}

}  // namespace
}  // namespace brevano
