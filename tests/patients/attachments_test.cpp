// The files attached to a card and the patient's own folder, driven from a real card whose
// program folder has blanks in its path.
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <functional>

#include "patients/AllegaCartella.h"
#include "patients/card_fixture.h"

namespace brevano {
namespace {

using test::Find;

// The question is compared word for word and carries its No default, so a change to either shows
// up in the tests that expect it.
test::RecordedMessage Overwrite(const char* name) {
    return {MessageKind::Question,
            QStringLiteral("Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome: "
                           "\"%1\".\r\n\r\nSi vuole sovrascrivere il file esistente?")
                .arg(QString::fromUtf8(name)),
            QuestionDefault::No};
}
const QString kFolderRefused = QStringLiteral(
    "Attenzione: l'associazione di una cartella ad un paziente può avvenire soltanto dopo che la scheda è stata "
    "inserita in archivio.");

// Files to choose, answers to questions and steps for a window are queued in host before the click
// that uses them; what the program showed or opened is read from host afterwards. Slots are named
// by the two digits that end their controls' names, such as "01" in btnSfoglia01 and txtFile01.
class AttachmentsTest : public test::PatientCardTest {
protected:
    AttachmentsTest() : PatientCardTest("Studio medico Dott. Rossi") {}

    std::filesystem::path Program() const { return host.ProgramFolder(); }
    std::filesystem::path Attached(const char* name) const { return Program() / "Documenti_Allegati" / name; }
    QString Native(const std::filesystem::path& path) const {
        // Goes through UTF-16 because the encoding of a narrow path string depends on the
        // platform; the separators become the platform's own, as in the paths the tests compare
        // with.
        return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
    }
    // A file to attach, outside the program folder.
    QString Outside(const char* name, std::string_view bytes, const char* from = "Scansioni") {
        // A folder of its own for each source, named by from, lets several files of the same name
        // exist side by side before they are attached.
        std::filesystem::create_directories(folder / from);
        test::WriteBytes(folder / from / name, bytes);
        return Native(folder.path() / from / name);
    }
    // Attaches the chosen file to slot of the card shown, applies and saves the card; the name
    // the slot took.
    QString AttachAndSave(const QString& chosen, const char* slot) {
        // Three stages in a fixed order: the chooser copies the file and names the slot,
        // btnApplica hands the name to the card's labels, and cmdSalva writes it to the archive.
        // The name is read before btnApplica closes the window.
        host.chosenFiles.push_back(chosen);
        QString taken;
        InAttachWindow([&](QDialog& attach) {
            Press(attach, (std::string("btnSfoglia") + slot).c_str());
            taken = Text(attach, (std::string("txtFile") + slot).c_str());
            Press(attach, "btnApplica");
        });
        Click("cmdSalva");
        return taken;
    }
    // What "Apri" of slot opens on the card shown.
    QString Opened(const char* slot) {
        // Emptied first, so that an earlier opening is not mistaken for this one. An empty result
        // means that nothing was opened.
        host.opened.clear();
        InAttachWindow([&](QDialog& attach) { Press(attach, (std::string("btnApri") + slot).c_str()); });
        return host.opened.empty() ? QString() : host.opened.front();
    }
    QString Quoted(const char* name) const { return u'"' + Native(Attached(name)) + u'"'; }
    // Opens the attach window from the card and runs steps in it.
    void InAttachWindow(const std::function<void(QDialog&)>& steps) {
        // The steps are queued before the click because the window runs them while it is open.
        // They are done when Click returns, so they may capture locals by reference and their
        // results can be read right after.
        host.inTaskWindow.push_back(steps);
        Click("cmdFile");
    }
    static void Press(QDialog& window, const char* name) {
        // Looks for QAbstractButton, the common base, so the same helper presses the push buttons
        // and the imgCancella controls.
        QTest::mouseClick(&Find<QAbstractButton>(window, name), Qt::LeftButton);
    }
    static QString Text(QDialog& window, const char* name) { return Find<QLineEdit>(window, name).text(); }
    QString Label(const char* name) { return Find<QLabel>(window, name).text(); }
};

TEST_F(AttachmentsTest, SfogliaCopiesAtOnceIntoANewFolderAndApriOpensTheQuotedCopy) {
    host.chosenFiles.push_back(Outside("ECG 2026.pdf", "ecg trace"));
    InAttachWindow([&](QDialog& attach) {
        EXPECT_FALSE(Find<QPushButton>(attach, "btnApri01").isEnabled());
        Press(attach, "btnSfoglia01");
        EXPECT_EQ(Text(attach, "txtFile01"), QStringLiteral("ECG 2026.pdf"));
        EXPECT_TRUE(Find<QPushButton>(attach, "btnApri01").isEnabled());
        // Checked inside the steps, while btnApplica has not been pressed: the copy does not wait
        // for it, only the card's labels do.
        EXPECT_EQ(test::ReadBytes(Attached("ECG 2026.pdf")), "ecg trace") << "the copy is made before applying";
        Press(attach, "btnApri01");
    });
    EXPECT_EQ(host.fileChooserTitles, std::vector<QString>{QStringLiteral("Selezionare il file da allegare:")});
    EXPECT_EQ(host.opened, std::vector<QString>{u'"' + Native(Attached("ECG 2026.pdf")) + u'"'});
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Label("lblFile01"), QString()) << "closing without applying leaves the card alone";
}

TEST_F(AttachmentsTest, TheCopyTakesTheNameTheCardStoresAndApriFindsItAfterReloading) {
    // The three Greek letters have no counterpart in the code page and become one underscore each,
    // after the one already typed; the two Romanian letters fall back to S and a.
    host.chosenFiles.push_back(Outside("esame_\xCE\xB1\xCE\xB2\xCE\xB3 \xC8\x98tef\xC4\x83n.pdf", "esame"));
    FillRequired();
    InAttachWindow([&](QDialog& attach) {
        Press(attach, "btnSfoglia01");
        EXPECT_TRUE(host.messages.empty()) << "the copy succeeded";
        EXPECT_EQ(Text(attach, "txtFile01"), QStringLiteral("esame____ Stefan.pdf"));
        Press(attach, "btnApplica");
    });
    Click("cmdSalva");
    EXPECT_EQ(test::StoredRecords(Program())[0].Text(PatientField::File01), "esame____ Stefan.pdf");
    EXPECT_EQ(test::ReadBytes(Attached("esame____ Stefan.pdf")), "esame");

    // Emptying the card and loading it again makes btnApri01 work from the name in the archive,
    // not from what was left in the labels.
    Click("cmdNuovo");
    Click("cmdPrimo");
    InAttachWindow([&](QDialog& attach) { Press(attach, "btnApri01"); });
    EXPECT_EQ(host.opened, std::vector<QString>{u'"' + Native(Attached("esame____ Stefan.pdf")) + u'"'});
}

TEST_F(AttachmentsTest, ALongNameIsShortenedToTheSlotKeepingItsExtension) {
    // Two more than the 250 the slot holds, so the stem gives up two letters and the extension
    // stays. The source name is still within the 255 that common file systems allow, so the file
    // itself can exist.
    const std::string chosen = std::string(248, 'r') + ".pdf";  // 252 characters
    const std::string kept = std::string(246, 'r') + ".pdf";
    host.chosenFiles.push_back(Outside(chosen.c_str(), "lungo"));
    InAttachWindow([&](QDialog& attach) {
        Press(attach, "btnSfoglia01");
        EXPECT_EQ(Text(attach, "txtFile01"), QString::fromStdString(kept));
        Press(attach, "btnApri01");
    });
    EXPECT_TRUE(host.messages.empty()) << "the copy succeeded";
    EXPECT_EQ(test::ReadBytes(Attached(kept.c_str())), "lungo");
    EXPECT_EQ(host.opened, std::vector<QString>{u'"' + Native(Attached(kept.c_str())) + u'"'});
}

TEST_F(AttachmentsTest, AStoredNameReachingOutOfTheFolderOpensNothing) {
    for (const char* stored : {"../Pazienti.pro", "..\\Pazienti.pro", "sotto/x.pdf", "C:x.pdf", ".."}) {
        // Set directly in the label, standing for a name read from an archive: the chooser could
        // not bring in these separators, which AttachmentName replaces with underscores.
        Find<QLabel>(window, "lblFile01").setText(QString::fromLatin1(stored));
        InAttachWindow([&](QDialog& attach) {
            // The window still shows the stored name as it stands; only opening it is refused.
            EXPECT_EQ(Text(attach, "txtFile01"), QString::fromLatin1(stored));
            Press(attach, "btnApri01");
        });
        EXPECT_TRUE(host.opened.empty()) << stored;
    }
}

struct ExistingNameCase {
    QMessageBox::StandardButton answer;
    std::string expectedContents;
};

TEST_F(AttachmentsTest, AFileOfNoCardIsReplacedOnlyAfterANamedQuestionThatDefaultsToNo) {
    const std::vector<ExistingNameCase> cases = {{QMessageBox::No, "old scan"}, {QMessageBox::Yes, "new scan"}};
    for (const ExistingNameCase& c : cases) {
        // Attached("") ends in a separator, so its parent_path is the attachments folder itself
        // and not the program folder.
        std::filesystem::create_directories(Attached("").parent_path());
        // Written anew for each answer, so that both rounds start from the same old contents.
        test::WriteBytes(Attached("rx.jpg"), "old scan");
        host.chosenFiles.push_back(Outside("rx.jpg", "new scan"));
        host.answers.push_back(c.answer);
        host.messages.clear();
        host.opened.clear();
        InAttachWindow([&](QDialog& attach) {
            Press(attach, "btnSfoglia02");
            // The slot takes the name whatever the answer. After No it therefore refers to the
            // file that was already there, and btnApri02 opens that one.
            EXPECT_EQ(Text(attach, "txtFile02"), QStringLiteral("rx.jpg"));
            Press(attach, "btnApri02");
        });
        EXPECT_EQ(host.messages, (std::vector<test::RecordedMessage>{Overwrite("rx.jpg")}));
        EXPECT_EQ(test::ReadBytes(Attached("rx.jpg")), c.expectedContents);
        EXPECT_EQ(host.opened, std::vector<QString>{u'"' + Native(Attached("rx.jpg")) + u'"'});
    }
}

// The shared folder never lets one patient's document replace another's: each card keeps and
// opens its own.
TEST_F(AttachmentsTest, TwoCardsAttachingDifferentFilesOfOneNameKeepBothDocuments) {
    // Each card is saved before the next one chooses its file, because it is the archive that
    // tells whose name "referto.pdf" is. A file that no card lists would lead to the overwrite
    // question instead of a number. The slots differ on purpose: a name is taken whichever slot of
    // the other card holds it.
    FillRequired(QStringLiteral("Bianchi Laura"));
    EXPECT_EQ(AttachAndSave(Outside("referto.pdf", "Bianchi's ECG", "Bianchi"), "02"), "referto.pdf");
    Click("cmdNuovo");
    FillRequired(QStringLiteral("De Santis Marco"));
    EXPECT_EQ(AttachAndSave(Outside("referto.pdf", "De Santis' ECG", "DeSantis"), "01"), "referto (2).pdf");
    Click("cmdNuovo");
    FillRequired(QStringLiteral("Neri Paola"));
    EXPECT_EQ(AttachAndSave(Outside("referto.pdf", "Neri's ECG", "Neri"), "03"), "referto (3).pdf");
    // Only questions are ruled out, as saving the cards may leave messages of other kinds in the
    // list.
    for (const test::RecordedMessage& message : host.messages) {
        EXPECT_NE(message.kind, MessageKind::Question) << "another card's file is never the one replaced";
    }

    EXPECT_EQ(test::ReadBytes(Attached("referto.pdf")), "Bianchi's ECG");
    EXPECT_EQ(test::ReadBytes(Attached("referto (2).pdf")), "De Santis' ECG");
    EXPECT_EQ(test::ReadBytes(Attached("referto (3).pdf")), "Neri's ECG");
    const std::vector<TSchedaPaziente> stored = test::StoredRecords(Program());
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].Text(PatientField::File02), "referto.pdf");
    EXPECT_EQ(stored[1].Text(PatientField::File01), "referto (2).pdf");
    EXPECT_EQ(stored[2].Text(PatientField::File03), "referto (3).pdf");

    // Walks the three stored cards in order, so each name comes from its own record and must lead
    // to that patient's file.
    Click("cmdPrimo");
    EXPECT_EQ(Opened("02"), Quoted("referto.pdf"));
    Click("cmdAvanti");
    EXPECT_EQ(Opened("01"), Quoted("referto (2).pdf"));
    Click("cmdUltimo");
    EXPECT_EQ(Opened("03"), Quoted("referto (3).pdf"));
}

// A card that attaches a new version of its own document is asked, with No as the default.
TEST_F(AttachmentsTest, TheCardsOwnFileIsReplacedOnlyAfterTheQuestion) {
    // The card is saved with its file first. A name listed only by the card itself does not count
    // as another's, so the second attachment asks about replacing it and does not turn into "ecg
    // (2).pdf".
    FillRequired(QStringLiteral("Bianchi Laura"));
    AttachAndSave(Outside("ecg.pdf", "first trace", "Prima"), "01");
    // Drops what the first save may have left, so that the front message below belongs to the
    // second attachment.
    host.messages.clear();
    host.answers.push_back(QMessageBox::Yes);
    EXPECT_EQ(AttachAndSave(Outside("ecg.pdf", "second trace", "Seconda"), "01"), "ecg.pdf");
    // An assertion, not an expectation, because front() on an empty list is undefined.
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.front(), Overwrite("ecg.pdf"));
    EXPECT_EQ(test::ReadBytes(Attached("ecg.pdf")), "second trace");
}

// A name another card lists counts as taken whatever its case (one file where the folder's
// system ignores case), and even when its file has gone.
TEST_F(AttachmentsTest, ANameAnotherCardListsIsTakenInAnyCaseAndWithoutItsFile) {
    // Neither name has a file on disk, so only the records can make them taken: "Referto.PDF"
    // blocks the plain name and "referto (2).pdf" the first number, which leaves 3.
    TSchedaPaziente other = test::RequiredRecord("Bianchi Laura");
    other.SetText(PatientField::File03, "Referto.PDF");
    TSchedaPaziente another = test::RequiredRecord("Verdi Anna");
    another.SetText(PatientField::File01, "referto (2).pdf");
    test::StoreRecords(Program(), {other, another});
    host.chosenFiles.push_back(Outside("referto.pdf", "new"));
    InAttachWindow([&](QDialog& attach) {
        Press(attach, "btnSfoglia01");
        EXPECT_EQ(Text(attach, "txtFile01"), QStringLiteral("referto (3).pdf"));
    });
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(test::ReadBytes(Attached("referto (3).pdf")), "new");
    // The plain name must not have been written on the way to the numbered one.
    EXPECT_FALSE(std::filesystem::exists(Attached("referto.pdf")));
}

TEST_F(AttachmentsTest, ChoosingTheAttachedFileItselfAndReplacingItKeepsItWhole) {
    std::filesystem::create_directories(Attached("").parent_path());
    test::WriteBytes(Attached("referto.pdf"), "the only copy");
    // Source and target are one path here, so a copy that emptied or removed the target before
    // reading it would lose the only contents.
    host.chosenFiles.push_back(Native(Attached("referto.pdf")));
    InAttachWindow([&](QDialog& attach) { Press(attach, "btnSfoglia01"); });
    EXPECT_EQ(test::ReadBytes(Attached("referto.pdf")), "the only copy");
}

TEST_F(AttachmentsTest, CancellingTheChooserChangesNothing) {
    Find<QLabel>(window, "lblFile03").setText(QStringLiteral("  esami.pdf "));
    // No file was queued, which host hands over as a cancelled chooser; the title counted below
    // shows that the chooser did open.
    InAttachWindow([&](QDialog& attach) {
        Press(attach, "btnSfoglia03");
        EXPECT_EQ(Text(attach, "txtFile03"), QStringLiteral("esami.pdf"));
    });
    EXPECT_EQ(host.fileChooserTitles.size(), 1u);
    EXPECT_TRUE(host.messages.empty());
    // The attachments folder is made only when there is something to copy into it, so a cancelled
    // choice leaves none behind.
    EXPECT_FALSE(std::filesystem::exists(Attached("").parent_path()));
}

TEST_F(AttachmentsTest, AFailedCopyIsReportedAndTheSlotKeepsTheName) {
    // The path is never written, so the copy has nothing to read and fails.
    host.chosenFiles.push_back(Native(folder.path() / "vanished.pdf"));
    InAttachWindow([&](QDialog& attach) {
        Press(attach, "btnSfoglia01");
        // The name stays in the slot even though the copy failed; the error message is what tells
        // the user.
        EXPECT_EQ(Text(attach, "txtFile01"), QStringLiteral("vanished.pdf"));
    });
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
    EXPECT_TRUE(host.messages[0].text.contains(QStringLiteral("vanished.pdf")));
    EXPECT_FALSE(std::filesystem::exists(Attached("vanished.pdf")));
}

TEST_F(AttachmentsTest, OpeningShowsTheCardsSlotsTrimmedAndEnablesApriOnlyForNamedOnes) {
    Find<QLabel>(window, "lblFile02").setText(QStringLiteral(" analisi.pdf  "));
    Find<QLabel>(window, "lblDesc02").setText(QStringLiteral(" Emocromo "));
    // A name of blanks alone is trimmed to nothing, so slot 03 counts as empty just like the
    // untouched slot 01.
    Find<QLabel>(window, "lblFile03").setText(QStringLiteral("   "));
    InAttachWindow([&](QDialog& attach) {
        EXPECT_EQ(Find<QLabel>(attach, "lblMemory").text(), QStringLiteral("clienti"));
        EXPECT_EQ(Text(attach, "txtFile02"), QStringLiteral("analisi.pdf"));
        EXPECT_EQ(Text(attach, "txtDesc02"), QStringLiteral("Emocromo"));
        EXPECT_FALSE(Find<QPushButton>(attach, "btnApri01").isEnabled());
        EXPECT_TRUE(Find<QPushButton>(attach, "btnApri02").isEnabled());
        EXPECT_FALSE(Find<QPushButton>(attach, "btnApri03").isEnabled());
        // Emptying the name switches its open button off at once, without waiting for btnApplica.
        Press(attach, "imgCancella02");
        EXPECT_EQ(Text(attach, "txtFile02"), QString());
        EXPECT_FALSE(Find<QPushButton>(attach, "btnApri02").isEnabled());
    });
}

TEST_F(AttachmentsTest, AnEmptiedSlotReachesTheArchiveOnlyWithTheNextSaveAndKeepsItsDescription) {
    FillRequired();
    // The first save puts the card into the archive and the second one updates it, which is why
    // record 0 is the one read throughout.
    Click("cmdSalva");
    Find<QLabel>(window, "lblFile01").setText(QStringLiteral("vecchio.pdf"));
    Find<QLabel>(window, "lblDesc01").setText(QStringLiteral("Visita 2025"));
    Click("cmdSalva");
    std::filesystem::create_directories(Attached("").parent_path());
    test::WriteBytes(Attached("vecchio.pdf"), "kept");

    InAttachWindow([&](QDialog& attach) {
        Press(attach, "imgCancella01");
        Find<QLineEdit>(attach, "txtDesc02").setText(QStringLiteral("  Nuova nota "));
        Press(attach, "btnApplica");
        EXPECT_FALSE(attach.isVisible());
    });
    // The labels change with btnApplica while the stored record still holds the old name; an
    // attachment edit reaches the archive only through cmdSalva.
    EXPECT_EQ(Label("lblFile01"), QString());
    EXPECT_EQ(Label("lblDesc02"), QStringLiteral("Nuova nota"));
    ASSERT_EQ(test::StoredRecords(Program())[0].Text(PatientField::File01), "vecchio.pdf") << "not saved yet";

    Click("cmdSalva");
    const TSchedaPaziente stored = test::StoredRecords(Program())[0];
    EXPECT_EQ(stored.Text(PatientField::File01), "");
    // imgCancella01 empties the file name alone, so the description of the same slot survives the
    // save.
    EXPECT_EQ(stored.Text(PatientField::Desc01), "Visita 2025");
    EXPECT_EQ(stored.Text(PatientField::Desc02), "Nuova nota");
    EXPECT_EQ(test::ReadBytes(Attached("vecchio.pdf")), "kept") << "the program never deletes an attachment";
}

TEST_F(AttachmentsTest, AnnullaAndAnyOtherModeLeaveTheCardsLabelsAlone) {
    Find<QLabel>(window, "lblDesc01").setText(QStringLiteral("Prima"));
    InAttachWindow([&](QDialog& attach) {
        Find<QLineEdit>(attach, "txtDesc01").setText(QStringLiteral("Cambiata"));
        Press(attach, "btnAnnulla");
    });
    EXPECT_EQ(Label("lblDesc01"), QStringLiteral("Prima"));

    // Built by hand over the card's own labels, three for files and then three for descriptions,
    // because the window opened from the card works in the "clienti" mode.
    TfrmAllegaCartella other(host, {&Find<QLabel>(window, "lblFile01"), &Find<QLabel>(window, "lblFile02"),
                                    &Find<QLabel>(window, "lblFile03"), &Find<QLabel>(window, "lblDesc01"),
                                    &Find<QLabel>(window, "lblDesc02"), &Find<QLabel>(window, "lblDesc03")});
    other.SetMode(QStringLiteral("certificati"));
    other.show();
    Find<QLineEdit>(other, "txtDesc01").setText(QStringLiteral("Cambiata"));
    // In a mode other than the card's, btnApplica neither writes to the labels nor closes the
    // window.
    Press(other, "btnApplica");
    EXPECT_EQ(Label("lblDesc01"), QStringLiteral("Prima"));
    EXPECT_TRUE(other.isVisible());
}

TEST_F(AttachmentsTest, TheCloseBoxOfAWindowManagerActsAsAnnulla) {
    Find<QLabel>(window, "lblDesc01").setText(QStringLiteral("Prima"));
    InAttachWindow([&](QDialog& attach) {
        Find<QLineEdit>(attach, "txtDesc01").setText(QStringLiteral("Cambiata"));
        // Goes through close() instead of a button. It must be accepted and end as Rejected, with
        // the typed description dropped.
        EXPECT_TRUE(attach.close());
        EXPECT_FALSE(attach.isVisible());
        EXPECT_EQ(attach.result(), QDialog::Rejected);
    });
    EXPECT_EQ(Label("lblDesc01"), QStringLiteral("Prima"));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(AttachmentsTest, TheFolderOfANewCardIsRefused) {
    Click("cmdCartella");
    EXPECT_EQ(host.messages, (std::vector<test::RecordedMessage>{{MessageKind::Warning, kFolderRefused}}));
    // The refusal comes before any window: the card has no place in the archive yet, and the
    // folder's name is made from that place.
    EXPECT_TRUE(host.modalCaptions.empty());
}

TEST_F(AttachmentsTest, ApriCartellaCreatesThePatientFolderOnceAndOpensItQuoted) {
    // The second record gives the number 2, which the window keeps in lblMemory and which names
    // the folder Paziente_2.
    test::StoreRecords(Program(), {test::RequiredRecord("Primo"), test::RequiredRecord("Secondo")});
    Click("cmdUltimo");
    for (int time = 0; time < 2; ++time) {
        // Starts as false, so the check after the click also fails if the steps did not run at
        // all.
        bool closedByOpening = false;
        host.inTaskWindow.push_back([&](QDialog& folderWindow) {
            EXPECT_EQ(Find<QLabel>(folderWindow, "lblMemory").text(), QStringLiteral("2"));
            Press(folderWindow, "btnApriCartella");
            closedByOpening = !folderWindow.isVisible();
        });
        Click("cmdCartella");
        EXPECT_TRUE(closedByOpening);
        // Left in the folder between the two rounds: the second opening has to accept a folder
        // that exists and leave its contents alone.
        if (time == 0) test::WriteBytes(Program() / "Paziente_2" / "esame.pdf", "kept");
    }
    EXPECT_EQ(host.modalCaptions,
              std::vector<QString>(2, QStringLiteral(" Gestione cartella abbinata alla scheda corrente")));
    const QString quoted = u'"' + Native(Program() / "Paziente_2") + u'"';
    EXPECT_EQ(host.opened, (std::vector<QString>{quoted, quoted}));
    EXPECT_EQ(test::ReadBytes(Program() / "Paziente_2" / "esame.pdf"), "kept");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(AttachmentsTest, AFolderThatCannotBeMadeIsReportedAndTheWindowStaysOpen) {
    test::StoreRecords(Program(), {test::RequiredRecord("Primo")});
    Click("cmdPrimo");
    // A plain file already holds the name Paziente_1, so the folder cannot be created under it.
    test::WriteBytes(Program() / "Paziente_1", "a file where the folder should be");
    bool stayedOpen = false;
    host.inTaskWindow.push_back([&](QDialog& folderWindow) {
        Press(folderWindow, "btnApriCartella");
        stayedOpen = folderWindow.isVisible();
    });
    Click("cmdCartella");
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
    // Only the opening words are compared, so what follows the colon is left free.
    EXPECT_TRUE(host.messages[0].text.startsWith(QStringLiteral("Impossibile creare la cartella del paziente:")));
    // After a failed creation nothing may be opened, and the window stays up so that the user can
    // try again or leave.
    EXPECT_TRUE(host.opened.empty());
}

}  // namespace
}  // namespace brevano
