// The privacy window opened from a real patient card: the patient part copied from the card,
// the practice part kept in "Talmiro.ini" with "Chiudi" only, and "Modulo_Privacy.rtf"
// written after its question, opened after the second.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <utility>

#include "certificates/Certificati.h"
#include "core/practice_settings.h"
#include "patients/Clienti.h"
#include "patients/Privacy.h"
#include "patients/card_print.h"
#include "patients/privacy_document.h"
#include "patients/privacy_form_values.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "support/widget_driving.h"
#include "support/write_failures.h"
#include "ui/message_kind.h"

// Opens the privacy form from a filled patient card, acts in it like a user and then checks what
// is left behind: the settings file, the RTF document, the recorded messages and the opened paths.
// The fixture owns a temporary folder, a scripted host working in it and the card; InForm queues a
// script on the host and opens the form, and the script runs before InForm returns. Tests
// therefore prepare the settings, the card and the answers before InForm and check files and
// messages after it. PrintTo sits in the global namespace beside QString so that GoogleTest finds
// it by argument-dependent lookup and prints readable text in failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace brevano {
namespace {

using test::Find;

// The tests compare these texts with the recorded messages character by character, line breaks
// included, so a reworded message has to change here as well.
const QString kAskCreate = QStringLiteral(
    "Questa procedura esporterà il modulo per il consenso al trattamento dei dati personali in un documento in "
    "formato RTF.\r\n\r\nSi conferma la creazione del file?");
const QString kCreated = QStringLiteral(
    "Il file del modulo per il trattamento dei dati personali è stato creato con successo.\r\n\r\nSi vuole aprire il "
    "documento?");
// The breaks here run \n\r\n\r, unlike the \r\n\r\n of the two questions. The comparison is exact,
// so tidying them in one place alone makes the write-failure test fail.
const QString kCannotExport = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento non sia già aperto.");

// A stored practice, with a certificate key beside it that the privacy window must leave alone.
const std::string kStoredSettings =
    "[Modulo Privacy]\r\nStudio Medico=Studio Medico Bianchi\r\nComune Sede=Roma\r\nProvincia Sede=RM\r\n"
    "Cap Sede=00179\r\nVia Sede=Via Appia 12\r\nCodice Fiscale Studio=BNCLRA70B41H501X\r\n"
    "Partita Iva Studio=01234567890\r\nRecapiti Studio=06 1234567\r\nTitolare Privacy=Laura Bianchi\r\n"
    "Luogo=Roma\r\n[Certificato Medico]\r\nMedico Certificatore=Dott. Laura Bianchi\r\n";

// Lets a test name a field without knowing its widget type. The inner edit of a combo box does not
// carry the combo's name, so the combo is tried first. A combo found here must be editable,
// because lineEdit() is null otherwise and is dereferenced.
QLineEdit& EditIn(const QWidget& window, const char* name) {
    if (auto* combo = window.findChild<QComboBox*>(QString::fromLatin1(name))) return *combo->lineEdit();
    return Find<QLineEdit>(window, name);
}

// The document the stored practice and the card below make.
PrivacyFormValues ExpectedForm() { return test::KnownPrivacyForm(); }

// The members are declared in the order they depend on each other: the host takes the folder's
// path and the card takes the host. Reordering them would hand a constructor an unbuilt member,
// and destruction runs the other way, card first.
class PrivacyFormTest : public testing::Test {
  protected:
    // Blanks around some of the texts are deliberate: "  Rossi Mario " has to reach the form as
    // "Rossi Mario", which shows that the copy trims.
    PrivacyFormTest() : host(folder.path()), card(host) {
        test::ShowActive(card);
        const std::pair<const char*, const char*> cardTexts[] = {
            {"txtPaziente", "  Rossi Mario "},
            {"txtComuneNasc", "Latina"},
            {"txtProvNasc", "LT"},
            {"txtDataNasc", "01/02/1980"},
            {"txtCodFisc", "RSSMRA80B01E472K"},
            {"txtComuneRes", "Frascati "},
            {"txtProvRes", "RM"},
            {"txtIndirizzoRes", " Piazza Marconi 3"},
            {"txtCapRes", "00044"},
            {"txtRecapito", "333 7654321"},
            {"txtProfessione", "Medico"},
        };
        for (const auto& [name, text] : cardTexts) EditIn(card, name).setText(QString::fromUtf8(text));
    }

    // Opens the form from the card and acts in it while it is shown.
    void InForm(const std::function<void(QDialog&)>& script) {
        // The script is queued before the form opens because ShowPrivacyForm does not return until
        // the form is done with; queued afterwards it would come too late. The lambda holds its
        // own copy of the script, while scripts that capture locals by reference rely on running
        // before InForm returns.
        host.inTaskWindow.push_back([script](QDialog& window) {
            // Keyboard focus belongs to the active window, so without this
            // QApplication::focusWidget() could be null or point into the card.
            test::ShowActive(window);
            script(window);
        });
        ShowPrivacyForm(host, card);
    }
    // Sends a real left press and release to the button's centre, so the click takes the same
    // event path as a user's and a disabled button ignores it.
    static void Click(QDialog& window, const char* name) {
        QTest::mouseClick(&Find<QPushButton>(window, name), Qt::LeftButton);
    }
    std::filesystem::path DocumentPath() const { return folder / "Modulo_Privacy.rtf"; }
    // The form hands the path to the host in double quotes with native separators, so the expected
    // text is built the same way. Going through UTF-16 keeps folder names with non-ASCII
    // characters intact.
    QString QuotedDocumentPath() const {
        return u'"' + QDir::toNativeSeparators(QString::fromStdU16String(DocumentPath().u16string())) + u'"';
    }

    test::TempFolder folder;
    test::ScriptedHost host;
    TfrmClienti card;
};

TEST_F(PrivacyFormTest, CopiesThePatientFromTheCardTrimmedWithTodaysDateAndIsDestroyedWhenClosed) {
    // A QPointer turns null when its object is destroyed, so the check after InForm tells a
    // destroyed form from one that is merely hidden.
    QPointer<QDialog> form;
    InForm([&](QDialog& window) {
        form = &window;
        EXPECT_EQ(window.parentWidget(), &card);
        // Names are those of the form, which differ from the card's in one place: the card's
        // txtIndirizzoRes arrives in txtIndirizzo. The date has no source on the card and is
        // filled in by the form.
        const std::pair<const char*, const char*> expected[] = {
            {"txtPaziente", "Rossi Mario"},
            {"txtComuneNasc", "Latina"},
            {"txtProvNasc", "LT"},
            {"txtDataNasc", "01/02/1980"},
            {"txtCodFisc", "RSSMRA80B01E472K"},
            {"txtComuneRes", "Frascati"},
            {"txtProvRes", "RM"},
            {"txtIndirizzo", "Piazza Marconi 3"},
            {"txtCapRes", "00044"},
            {"txtRecapito", "333 7654321"},
            {"txtData", "15/12/2026"},
        };
        for (const auto& [name, text] : expected)
            EXPECT_EQ(EditIn(window, name).text(), QString::fromUtf8(text)) << name;
        // Nothing stored yet: the practice part is empty.
        for (const char* name : {"txtStudioDent", "txtPrivacy", "txtLuogo", "txtProvDent"}) {
            EXPECT_TRUE(EditIn(window, name).text().isEmpty()) << name;
        }
    });
    // Comparing the whole list also proves that a single modal window was opened. The caption
    // starts with a blank.
    EXPECT_EQ(host.modalCaptions, std::vector<QString>{QStringLiteral(" Esporta e stampa Modulo Privacy")});
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PrivacyFormTest, ShowsTheStoredPracticeAndChiudiStoresItTrimmedEmptyOnesIncluded) {
    test::WriteBytes(folder / "Talmiro.ini", kStoredSettings);
    InForm([&](QDialog& window) {
        EXPECT_EQ(EditIn(window, "txtStudioDent").text(), QStringLiteral("Studio Medico Bianchi"));
        EXPECT_EQ(EditIn(window, "txtProvDent").text(), QStringLiteral("RM"));
        EXPECT_EQ(EditIn(window, "txtPrivacy").text(), QStringLiteral("Laura Bianchi"));
        EXPECT_EQ(EditIn(window, "txtLuogo").text(), QStringLiteral("Roma"));
        // Three kinds of edit are tried at once: surrounding blanks, an emptied field and a
        // trailing blank. The other seven values stay as loaded and must come back unchanged.
        EditIn(window, "txtStudioDent").setText(QStringLiteral("  Studio Verdi  "));
        EditIn(window, "txtTelDent").clear();
        EditIn(window, "txtLuogo").setText(QStringLiteral("Frascati "));
        Click(window, "btnChiudi");
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result(), QDialog::Accepted);
    });
    // The values come back in the order of kPrivacyWindowSettings, so the emptied telephone is the
    // eighth, between the VAT number and the privacy holder.
    EXPECT_EQ(ReadPracticeSettings(folder.path(), kPrivacyWindowSettings),
              (std::vector<std::string>{"Studio Verdi", "Roma", "RM", "00179", "Via Appia 12", "BNCLRA70B41H501X",
                                        "01234567890", "", "Laura Bianchi", "Frascati"}));
    // The raw bytes are checked too, since a list of values cannot show whether an empty one
    // stands for a key kept without text, nor what became of the other section.
    const std::string ini = test::ReadBytes(folder / "Talmiro.ini");
    EXPECT_NE(ini.find("Recapiti Studio=\r\n"), std::string::npos) << "the emptied key stays";
    EXPECT_NE(ini.find("[Certificato Medico]\r\nMedico Certificatore=Dott. Laura Bianchi\r\n"), std::string::npos);
    EXPECT_EQ(ini.find("Rossi"), std::string::npos) << "the patient is never stored";
}

TEST_F(PrivacyFormTest, OnANewInstallationChiudiWritesAllTenKeysInOrder) {
    InForm([](QDialog& window) { Click(window, "btnChiudi"); });
    const std::string ini = test::ReadBytes(folder / "Talmiro.ini");
    std::size_t from = ini.find("[Modulo Privacy]\r\n");
    ASSERT_NE(from, std::string::npos);
    // Each search starts where the previous match ended, so a key written out of order is not
    // found even though it is in the file. The "=\r\n" ending also requires its value to be empty.
    for (const SettingKey& key : kPrivacyWindowSettings) {
        const std::string line = std::string(key.key) + "=\r\n";
        const std::size_t at = ini.find(line, from);
        ASSERT_NE(at, std::string::npos) << line;
        from = at + line.size();
    }
    EXPECT_EQ(ini.find("Certificato Medico"), std::string::npos);
}

// The script returns without btnChiudi or close(), so the edited practice name must not reach the
// settings. No answers are queued, and the document still appears, so the host's default lets the
// first question through.
TEST_F(PrivacyFormTest, LeavingWithoutChiudiStoresNothingNotEvenAfterWritingTheDocument) {
    test::WriteBytes(folder / "Talmiro.ini", kStoredSettings);
    InForm([](QDialog& window) {
        EditIn(window, "txtStudioDent").setText(QStringLiteral("Studio Verdi"));
        Click(window, "btnRTF");
    });
    EXPECT_TRUE(std::filesystem::exists(DocumentPath()));
    EXPECT_EQ(test::ReadBytes(folder / "Talmiro.ini"), kStoredSettings);
}

TEST_F(PrivacyFormTest, EscapeDoesNotCloseTheFormSoThePracticeIsNotLost) {
    InForm([](QDialog& window) {
        EditIn(window, "txtStudioDent").setText(QStringLiteral("Studio Verdi"));
        // QDialog rejects itself on Escape by default, which would hide the window here. The form
        // has to override that, and the later Chiudi then still finds the typed text to store.
        QTest::keyClick(&EditIn(window, "txtStudioDent"), Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        Click(window, "btnChiudi");
    });
    EXPECT_NE(test::ReadBytes(folder / "Talmiro.ini").find("Studio Medico=Studio Verdi"), std::string::npos);
}

TEST_F(PrivacyFormTest, TheCloseBoxOfAWindowManagerKeepsThePracticeAsChiudiDoes) {
    InForm([](QDialog& window) {
        EditIn(window, "txtStudioDent").setText(QStringLiteral("Studio Verdi"));
        // close() goes through the close event rather than the button and returns true if the
        // window accepted it. Together with the Escape test this fixes which ways out store the
        // practice.
        EXPECT_TRUE(window.close());
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_NE(test::ReadBytes(folder / "Talmiro.ini").find("Studio Medico=Studio Verdi"), std::string::npos);
}

TEST_F(PrivacyFormTest, ThePracticeTravelsBetweenThePrivacyAndTheCertificateWindows) {
    InForm([](QDialog& window) {
        EditIn(window, "txtStudioDent").setText(QStringLiteral("Studio Verdi"));
        EditIn(window, "txtLuogo").setText(QStringLiteral("Frascati"));
        EditIn(window, "txtPrivacy").setText(QStringLiteral("Anna Verdi"));
        Click(window, "btnChiudi");
    });
    {
        // The certificate window is built after the privacy form has stored its values, and
        // closing it stores Velletri before the privacy form opens again. The inner block destroys
        // it before that second opening.
        TfrmCertificati certificates(host);
        test::ShowActive(certificates);
        EXPECT_EQ(EditIn(certificates, "txtStudioDent").text(), QStringLiteral("Studio Verdi"));
        EXPECT_EQ(EditIn(certificates, "txtLuogo").text(), QStringLiteral("Frascati"));
        EditIn(certificates, "txtCittaDent").setText(QStringLiteral("Velletri"));
        certificates.close();
    }
    InForm([](QDialog& window) {
        EXPECT_EQ(EditIn(window, "txtCittaDent").text(), QStringLiteral("Velletri"));
        EXPECT_EQ(EditIn(window, "txtStudioDent").text(), QStringLiteral("Studio Verdi"));
        // The two windows share the practice fields but not this name: storing the certificate
        // window must leave the privacy holder as it was typed.
        EXPECT_EQ(EditIn(window, "txtPrivacy").text(), QStringLiteral("Anna Verdi")) << "not the certificate's key";
    });
}

TEST_F(PrivacyFormTest, CreaFileRtfWritesTheDocumentAndOpensItAfterTheSecondQuestion) {
    test::WriteBytes(folder / "Talmiro.ini", kStoredSettings);
    InForm([](QDialog& window) { Click(window, "btnRTF"); });
    // Both questions must come in this order, and nothing else may be shown, since the whole list
    // is compared.
    EXPECT_EQ(host.messages, (std::vector<test::RecordedMessage>{{MessageKind::Question, kAskCreate},
                                                                 {MessageKind::Question, kCreated}}));
    // The bytes match because the trimmed card, the stored practice and the form's date add up to
    // ExpectedForm(). Without the settings written above, the practice part would be empty and the
    // comparison would fail.
    EXPECT_EQ(test::ReadBytes(DocumentPath()), PrivacyDocumentBytes(ExpectedForm()));
    EXPECT_EQ(host.opened, std::vector<QString>{QuotedDocumentPath()});
}

TEST_F(PrivacyFormTest, NoToTheFirstQuestionWritesNothingAndNoToTheSecondOpensNothing) {
    host.answers = {QMessageBox::No};
    InForm([](QDialog& window) { Click(window, "btnRTF"); });
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(DocumentPath()));

    // The first round's message is dropped so that the count below covers the second round alone.
    // Two answers are queued because a yes to the first question leads to the second.
    host.messages.clear();
    host.answers = {QMessageBox::Yes, QMessageBox::No};
    InForm([](QDialog& window) { Click(window, "btnRTF"); });
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(DocumentPath()));
    EXPECT_TRUE(host.opened.empty());
}

TEST_F(PrivacyFormTest, ACardWithoutTheNameGetsAWarningAndNoDocument) {
    const QString noPatient = QStringLiteral(
        "Attenzione: manca il cognome e nome del paziente.\r\n\r\nCompilare la scheda del paziente prima di creare "
        "il modulo.");
    // The card is changed before InForm because the form copies it on opening. Three blanks trim
    // to an empty name, so blanks count as missing.
    EditIn(card, "txtPaziente").setText(QStringLiteral("   "));
    InForm([&](QDialog& window) {
        Click(window, "btnRTF");
        // The warning has to leave the focus in the name field, and the typing below depends on
        // it, since it goes to whichever widget has the focus.
        EXPECT_EQ(QApplication::focusWidget(), &EditIn(window, "txtPaziente"));
        EXPECT_TRUE(window.isVisible());
        // The name typed in the form itself will do.
        test::TypeText(QApplication::focusWidget(), QStringLiteral("Rossi Mario"));
        Click(window, "btnRTF");
    });
    // The first click adds just the warning; the second, with the name typed, runs the usual two
    // questions. A question before the warning would break this list.
    EXPECT_EQ(host.messages, (std::vector<test::RecordedMessage>{{MessageKind::Warning, noPatient},
                                                                 {MessageKind::Question, kAskCreate},
                                                                 {MessageKind::Question, kCreated}}));
    // An empty name would leave a bold run with nothing in it, so its absence is checked along
    // with the presence of the typed name.
    EXPECT_EQ(test::ReadBytes(DocumentPath()).find("Sig. \\b \\b0"), std::string::npos);
    EXPECT_NE(test::ReadBytes(DocumentPath()).find("Sig. \\b Rossi Mario\\b0"), std::string::npos);
}

TEST_F(PrivacyFormTest, AnEmptyCardMakesNoDocumentAtAll) {
    // findChildren searches recursively, so the inner edits of the combo boxes are cleared as well
    // as the plain ones.
    for (QLineEdit* edit : card.findChildren<QLineEdit*>()) edit->clear();
    InForm([](QDialog& window) { Click(window, "btnRTF"); });
    // ASSERT ends the test here if the count is wrong, because the next line reads the first
    // element.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Warning);
    EXPECT_FALSE(std::filesystem::exists(DocumentPath()));
    EXPECT_TRUE(host.opened.empty());
}

TEST_F(PrivacyFormTest, WritingAgainReplacesTheDocumentWithoutAnotherQuestion) {
    test::WriteBytes(folder / "Talmiro.ini", kStoredSettings);
    test::WriteBytes(DocumentPath(), "{\\rtf1 un modulo di prima}");
    InForm([](QDialog& window) {
        Click(window, "btnRTF");
        EditIn(window, "txtPaziente").setText(QStringLiteral("Verdi Anna"));
        Click(window, "btnRTF");
    });
    // The second click must write the form's current text, not what was copied from the card, so
    // the expected document differs in the patient's name alone.
    PrivacyFormValues second = ExpectedForm();
    second.txtPaziente = "Verdi Anna";
    EXPECT_EQ(test::ReadBytes(DocumentPath()), PrivacyDocumentBytes(second));
    // Two clicks with two questions each make four messages. A question about overwriting the
    // existing file would raise the count.
    EXPECT_EQ(host.messages.size(), 4u);
    EXPECT_EQ(host.opened.size(), 2u);
}

TEST_F(PrivacyFormTest, ADocumentThatCannotBeWrittenGivesThePlainMessageAndKeepsThePreviousOne) {
    const std::string previous = "{\\rtf1 un modulo di prima}";
    test::WriteBytes(DocumentPath(), previous);
    InForm([&](QDialog& window) {
        // The named object lives to the end of the script, so it is still in force during the
        // click; an unnamed temporary would be gone before it. It is destroyed before the file is
        // read back below.
        const test::WriteRefusal refusal(DocumentPath(), 64);
        Click(window, "btnRTF");
    });
    // The failure shows after the first question and takes the place of the second, so nothing is
    // offered for opening.
    EXPECT_EQ(host.messages, (std::vector<test::RecordedMessage>{{MessageKind::Question, kAskCreate},
                                                                 {MessageKind::Plain, kCannotExport}}));
    EXPECT_EQ(test::ReadBytes(DocumentPath()), previous);
    EXPECT_TRUE(host.opened.empty());
}

TEST_F(PrivacyFormTest, ReturnWalksTheRingAndTheFocusedFieldIsHighlighted) {
    // The order of this list is the expected focus order, so moving a field in the form's ring
    // means moving it here.
    const char* const ring[] = {
        "txtStudioDent",    "txtTelDent",   "txtIvaDent",  "txtCodFiscDent", "txtCittaDent", "txtProvDent",
        "txtIndirizzoDent", "txtCapDent",   "txtPaziente", "txtComuneNasc",  "txtProvNasc",  "txtDataNasc",
        "txtCodFisc",       "txtComuneRes", "txtProvRes",  "txtIndirizzo",   "txtCapRes",    "txtRecapito",
        "txtPrivacy",       "txtData",      "txtLuogo",
    };
    InForm([&](QDialog& window) {
        Find<QWidget>(window, ring[0]).setFocus();
        // Runs one step per field, so the last one closes the ring: with 21 fields, step 1 expects
        // txtTelDent and step 21 gives 21 % 21 = 0, txtStudioDent again.
        for (std::size_t step = 1; step <= std::size(ring); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            const char* expected = ring[step % std::size(ring)];
            const QWidget& field = Find<QWidget>(window, expected);
            // For a combo box the focus may sit in its inner edit, which makes the combo an
            // ancestor. isAncestorOf is false for the widget itself, hence the second test.
            EXPECT_TRUE(field.isAncestorOf(QApplication::focusWidget()) || &field == QApplication::focusWidget())
                << "after Return number " << step << " the focus should be in " << expected;
            for (const char* name : ring) {
                // Drops the "txt" prefix, so txtTelDent gives the highlight frame effTelDent.
                const QString frame = QStringLiteral("eff") + QString::fromLatin1(name).mid(3);
                // This compares pointers, not characters, which works because both come from the
                // same ring array. All the frames are checked after every step, so a highlight
                // left on the previous field is caught too.
                EXPECT_EQ(Find<QWidget>(window, frame.toLatin1().constData()).isVisible(), name == expected)
                    << frame.toStdString();
            }
        }
    });
}

TEST_F(PrivacyFormTest, TypingFollowsTheFieldsRules) {
    InForm([](QDialog& window) {
        // Types at the caret without clearing first, so a second call on the same field continues
        // its text. Fields that the card has already filled must be cleared by the caller.
        const auto typeInto = [&](const char* name, const QString& text) {
            Find<QWidget>(window, name).setFocus();
            test::TypeText(QApplication::focusWidget(), text);
            return EditIn(window, name).text();
        };
        // The letter, the hyphen and the blank are dropped, leaving 01234.
        EXPECT_EQ(typeInto("txtIvaDent", QStringLiteral("01a2-3 4")), QStringLiteral("01234"));
        // The nine further digits would make fourteen; the field stops at eleven, so the last
        // three are lost.
        EXPECT_EQ(typeInto("txtIvaDent", QStringLiteral("567890123")), QStringLiteral("01234567890"));
        EXPECT_EQ(typeInto("txtCodFiscDent", QStringLiteral(" bnclra ")), QStringLiteral("BNCLRA"));
        EditIn(window, "txtCodFisc").clear();
        EXPECT_EQ(typeInto("txtCodFisc", QStringLiteral("rssmra ")), QStringLiteral("RSSMRA"));
        EditIn(window, "txtProvDent").clear();
        EXPECT_EQ(typeInto("txtProvDent", QStringLiteral("rmx")), QStringLiteral("RM"));
        EXPECT_EQ(typeInto("txtCapDent", QStringLiteral("001790")), QStringLiteral("00179"));
    });
}

TEST_F(PrivacyFormTest, ShowingLimitsTheProvincesToTwoAndClearsTheirSelectionKeepingTheirText) {
    test::WriteBytes(folder / "Talmiro.ini", "[Modulo Privacy]\r\nProvincia Sede=LT\r\n");
    // The window is built directly rather than through InForm, so that its combo boxes can be
    // altered before the first showing. It is destroyed at the end of the test, before its parent
    // card, which is a fixture member.
    TfrmPrivacy window(host, &card);
    window.FillFromCard(ControlTextsOf(card), QDate(2026, 12, 15));
    for (const char* name : {"txtProvNasc", "txtProvRes", "txtProvDent"}) {
        auto& province = Find<QComboBox>(window, name);
        // Selects a list entry on purpose, so that the -1 expected later can only come from
        // showing the window. txtProvRes held RM from the card and is moved to LT as well.
        province.setCurrentIndex(province.findText(QStringLiteral("LT")));
        // A limit of five differs from the expected two, so the later check cannot pass on a value
        // set before showing.
        province.lineEdit()->setMaxLength(5);
    }
    test::ShowActive(window);
    for (const char* name : {"txtProvNasc", "txtProvRes", "txtProvDent"}) {
        const auto& province = Find<QComboBox>(window, name);
        // In an editable combo box, setting the index to -1 also empties the text, so the form has
        // to keep or restore LT while clearing the selection.
        EXPECT_EQ(province.currentIndex(), -1) << name;
        EXPECT_EQ(province.currentText(), QStringLiteral("LT")) << name;
        EXPECT_EQ(province.lineEdit()->maxLength(), 2) << name;
    }
}

}  // namespace
}  // namespace brevano
