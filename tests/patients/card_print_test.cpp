// The printed patient card: the template's layout, the values taken from the card's
// controls, the print dialog, and "Paziente.pdf" with its question and its failures.
#include "patients/card_print.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <map>

#include "patients/card_report.h"
#include "report/pdf_reading.h"
#include "report/print_to_file_host.h"
#include "report/report_making.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "support/write_failures.h"

namespace brevano {
namespace {

using test::RecordedMessage;
using test::TextsOf;

// Compared whole with the recorded message, so the accents and the \r\n pairs have to match the
// exporter's text exactly.
const QString kQuestion =
    QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");

// Stands in for the patient card: its edits and province combos, named as on the card.
class CardControls final : public QWidget {
  public:
    // Creates the controls first and then fills them by object name, since findChild can only
    // return children that already exist. Each key in texts must be one of the names created here:
    // the line edit lookup is used without a null check.
    explicit CardControls(const std::map<QString, QString>& texts) {
        for (const char* name :
             {"txtPaziente",   "txtDataNasc",     "txtComuneNasc",  "txtSesso",    "txtRecapito", "txtIndirizzoRes",
              "txtComuneRes",  "txtCapRes",       "txtProfessione", "txtASL",      "txtTelCasa",  "txtTelUff",
              "txtTelCel",     "txtFax",          "txtEmail",       "txtCodFisc",  "txtTessera",  "txtGruppo",
              "txtPartitaIva", "txtVaccinazioni", "txtPatologie",   "txtAllergie", "txtFarmaci",  "txtInterventi",
              "txtProtesi",    "txtHandicap",     "txtQuestioni",   "txtNote"}) {
            // Passing this as the parent gives the widget ownership of the edit and makes the edit
            // visible to findChild.
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QString::fromLatin1(name));
        }
        for (const char* name : {"txtProvNasc", "txtProvRes"}) {
            auto* combo = new QComboBox(this);
            // The combo has to be editable before the texts are applied, because setEditText needs
            // the combo's line edit to write into.
            combo->setEditable(true);
            combo->setObjectName(QString::fromLatin1(name));
        }
        for (const auto& [name, text] : texts) {
            // The combo type is tried first, so the two province names land in the combos and the
            // remaining names fall through to the line edits. A name left out of texts keeps its
            // control empty, which is how the empty card is made.
            if (auto* combo = findChild<QComboBox*>(name)) {
                combo->setEditText(text);
            } else {
                findChild<QLineEdit*>(name)->setText(text);
            }
        }
    }
};

// A value for each of the thirty controls. The patient, the birth town and the residence province
// carry outer spaces so that trimming can be seen. txtCapRes, txtTessera and txtGruppo are filled
// although no row shows them, which lets the PDF test check that they stay off the page.
const std::map<QString, QString> kFullCard = {
    {"txtPaziente", " ROSSI MARIO "},
    {"txtDataNasc", "01/02/1980"},
    {"txtComuneNasc", " Torino "},
    {"txtProvNasc", "TO"},
    {"txtSesso", "M"},
    {"txtRecapito", "333 1234567"},
    {"txtIndirizzoRes", "Via Po 3"},
    {"txtComuneRes", "Moncalieri"},
    {"txtProvRes", " TO "},
    {"txtCapRes", "10024"},
    {"txtProfessione", "Insegnante"},
    {"txtASL", "ASL TO5"},
    {"txtTelCasa", "011 111111"},
    {"txtTelUff", "011 222222"},
    {"txtTelCel", "347 3333333"},
    {"txtFax", "rossi@pec.it"},
    {"txtEmail", "rossi@posta.it"},
    {"txtCodFisc", "RSSMRA80B01L219X"},
    {"txtTessera", "80380001"},
    {"txtGruppo", "0 RH+"},
    {"txtPartitaIva", "01234567890"},
    {"txtVaccinazioni", "Tetano"},
    {"txtPatologie", "Asma"},
    {"txtAllergie", "Lattice"},
    {"txtFarmaci", "Ventolin"},
    {"txtInterventi", "Appendicectomia"},
    {"txtProtesi", "Nessuna"},
    {"txtHandicap", "Nessuno"},
    {"txtQuestioni", "Richiamare [DATE]"},
    {"txtNote", "Sportivo"},
};

// Twenty-seven of the thirty controls feed twenty-four rows, because three rows join two controls
// each. " Torino " and "TO" become "Torino TO", while "Moncalieri" and " TO " become "Moncalieri
// TO", so the parts are trimmed before they are joined.
TEST(CardSheet, ValuesComeFromTheControlsTrimmedAndJoined) {
    const CardControls controls(kFullCard);
    const auto values = CardSheetValues(ControlTextsOf(controls));
    // The position in the array is the row order on the page, so moving an entry here means moving
    // a printed row.
    const std::array<std::string, 24> expected = {
        "ROSSI MARIO",    "01/02/1980",       "Torino TO",         "M   -   ASL: ASL TO5",
        "333 1234567",    "Via Po 3",         "Moncalieri TO",     "Insegnante",
        "011 111111",     "011 222222",       "347 3333333",       "rossi@pec.it",
        "rossi@posta.it", "RSSMRA80B01L219X", "01234567890",       "Tetano",
        "Asma",           "Lattice",          "Ventolin",          "Appendicectomia",
        "Nessuna",        "Nessuno",          "Richiamare [DATE]", "Sportivo"};
    EXPECT_EQ(values, expected);
}

// Rows whose controls are blank still carry their joining text. A trim applied after the joining,
// instead of to each part, would turn the single space of rows 3 and 7 into nothing and fail here.
TEST(CardSheet, AnEmptyCardKeepsTheJoiningTexts) {
    const CardControls controls({});
    const auto values = CardSheetValues(ControlTextsOf(controls));
    for (std::size_t n = 1; n <= values.size(); ++n) {
        // Here n counts rows from 1, as the memo names do, and the array is read at n - 1. Rows 3
        // and 7 join town and province with a space, and row 4 joins sex and ASL with the longer
        // text.
        const std::string expected = n == 3 || n == 7 ? " " : n == 4 ? "   -   ASL: " : "";
        EXPECT_EQ(values[n - 1], expected) << "row " << n;
    }
}

// Checks the template twice: first with its own texts before anything is filled in, then as placed
// items after filling and preparing. Boxes are in millimetres on a 210 by 297 sheet.
TEST(CardReport, TheTemplateLaysTitleRowsRulesAndFootOnOneA4Page) {
    const CardControls controls(kFullCard);
    Report repScheda = MakeCardReport();
    // These checks must run before FillCardReport, which replaces the template's own texts with
    // the printed ones.
    EXPECT_EQ(repScheda.Name(), "Scheda informativa");
    EXPECT_EQ(repScheda.Object(QStringLiteral("txtTitolo")).text, "Titolo Scheda");
    EXPECT_EQ(repScheda.Object(QStringLiteral("titCampo07")).text, "Campo 7");
    EXPECT_EQ(repScheda.Object(QStringLiteral("txtCalce")).text, "Termine scheda");

    // Filling comes before Prepare, because the prepared page holds the texts that the objects
    // have at that moment.
    FillCardReport(repScheda, CardSheetValues(ControlTextsOf(controls)), QStringLiteral("Piede"));
    repScheda.Prepare({});

    // Stops the test when the count is wrong, since front() on an empty list of pages would be
    // undefined behaviour.
    ASSERT_EQ(repScheda.PreparedPages().size(), 1u);
    const PreparedPage& page = repScheda.PreparedPages().front();
    EXPECT_EQ(page.paper, QSizeF(210, 297));
    const PlacedItem title = TextsOf(page, QStringLiteral("txtTitolo")).front();
    EXPECT_EQ(title.text, "SCHEDA ANAGRAFICA PAZIENTE");
    // Title, values and foot share one right edge: 33 + 165, 70 + 128 and 13 + 185 all give 198. A
    // change to one left edge or width has to keep that sum.
    EXPECT_EQ(title.box, QRectF(33, 13, 165, 9));
    EXPECT_EQ(title.font.family(), "Arial");
    EXPECT_EQ(title.font.pointSize(), 16);
    EXPECT_EQ(title.colour, QColor(Qt::white));
    EXPECT_EQ(title.alignment, Qt::AlignHCenter);

    for (std::size_t n = 1; n <= 24; ++n) {
        // Rows stand 10 mm apart starting at 34 mm. Row 1 is at 34 and row 24 at 34 + 10 * 23 =
        // 264, so with its height of 6 the last row ends at 270, above the lower rule at 275.
        const double top = 34 + 10 * static_cast<double>(n - 1);
        const PlacedItem caption = TextsOf(page, CaptionMemo(n)).front();
        EXPECT_EQ(caption.text.toStdString(), kCardSheetRows[n - 1].caption);
        EXPECT_EQ(caption.box, QRectF(13, top, 52, 6)) << n;
        EXPECT_EQ(caption.font.pointSize(), 9);
        EXPECT_EQ(caption.colour, QColor(Qt::white));
        const PlacedItem value = TextsOf(page, ValueMemo(n)).front();
        EXPECT_EQ(value.box, QRectF(70, top, 128, 6)) << n;
        // The clip equals the box, so a long value is cut at the memo's edge and cannot run into
        // the margin or the next row.
        EXPECT_EQ(value.clip, value.box) << "what passes the memo is not printed";
        EXPECT_EQ(value.font.family(), "Arial");
        EXPECT_EQ(value.font.pointSize(), 10);
        EXPECT_EQ(value.colour, QColor(Qt::black));
    }
    EXPECT_EQ(TextsOf(page, ValueMemo(4)).front().text, "M   -   ASL: ASL TO5");
    EXPECT_EQ(TextsOf(page, QStringLiteral("txtCalce")).front().box, QRectF(13, 279, 185, 6));

    // Fills are kept apart from lines and pictures because a fill carries the same name as the
    // memo it lies behind.
    std::map<QString, QRectF> others;
    std::map<QString, QColor> fills;
    for (const PlacedItem& item : page.items) {
        if (item.kind == PlacedKind::Line || item.kind == PlacedKind::Picture) others[item.name] = item.box;
        if (item.kind == PlacedKind::Fill) fills[item.name] = item.colour;
    }
    // Comparing the whole map also fails on an extra line or picture, not just on a misplaced one.
    // The rules have zero height, and the upper one starts at 33, to the right of the logo that
    // ends at 30, level with the logo's lower edge at 26.
    EXPECT_EQ(others, (std::map<QString, QRectF>{{"imgLogo", QRectF(13, 13, 17, 13)},
                                                 {"linSepara01", QRectF(33, 26, 165, 0)},
                                                 {"linSepara02", QRectF(13, 275, 185, 0)}}));
    // Indexing adds an invalid colour for a name that has no fill, so a missing fill shows up as a
    // failed comparison.
    EXPECT_EQ(fills[QStringLiteral("txtTitolo")], QColor(255, 140, 0));
    EXPECT_EQ(fills[QStringLiteral("txtCalce")], QColor(255, 140, 0));
    EXPECT_EQ(fills[CaptionMemo(24)], QColor(0, 128, 128));
    // Uses contains instead of indexing, since indexing would itself insert the entry whose
    // absence is being checked.
    EXPECT_FALSE(fills.contains(ValueMemo(1))) << "values have no fill";
}

// Gives each output test its own folder, scripted host and filled card. The folder must stay
// declared before the host, because members are built in declaration order and the host is
// constructed from the folder's path.
class CardOutputTest : public testing::Test {
  protected:
    // Uses the platform's separators, as the path handed to the host for opening does.
    QString PdfPath() const { return QDir::toNativeSeparators(test::PathText(folder / "Paziente.pdf")); }

    test::TempFolder folder;
    test::ScriptedHost host{folder.path()};
    CardControls card{kFullCard};
};

// No answer is scripted here, and the file is still opened, so this covers the path on which the
// question is accepted.
TEST_F(CardOutputTest, PdfWritesThePageAsksAndOpensTheQuotedPath) {
    ExportPatientCardPdf(host, &card, ControlTextsOf(card));

    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Question, kQuestion}}));
    // The path is passed between double quotes, which the expected text adds around PdfPath().
    EXPECT_EQ(host.opened, (std::vector<QString>{u'"' + PdfPath() + u'"'}));
    const std::filesystem::path pdf = folder / "Paziente.pdf";
    EXPECT_EQ(test::PdfInfo(pdf, QStringLiteral("Pages")), "1");
    // A4 in points: 210 / 25.4 * 72 is about 595 and 297 / 25.4 * 72 about 842. Only the start is
    // compared, leaving room for whatever follows the size.
    EXPECT_TRUE(test::PdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("595 x 842")));
    EXPECT_EQ(test::PdfInfo(pdf, QStringLiteral("Title")), "Scheda informativa");
    EXPECT_EQ(test::PdfInfo(pdf, QStringLiteral("Subject")), "Scheda informativa");
    EXPECT_EQ(test::PdfInfo(pdf, QStringLiteral("Author")), "Brevano");
    EXPECT_EQ(test::PdfInfo(pdf, QStringLiteral("Creator")), "Brevano");
    const QString text = test::PdfText(pdf);
    for (const QString& expected :
         {QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE"), QStringLiteral("Cognome e nome:"),
          QStringLiteral("ROSSI MARIO"), QStringLiteral("Handicap psicomotori:"), QStringLiteral("Richiamare [DATE]"),
          QStringLiteral("Stampa eseguita in data 15/12/2026 alle ore 09:30:00")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    // These three values are filled in on the card but belong to none of the twenty-four rows.
    for (const QString& absent : {QStringLiteral("10024"), QStringLiteral("80380001"), QStringLiteral("0 RH+")}) {
        EXPECT_FALSE(text.contains(absent)) << absent.toStdString() << " is not printed";
    }
}

// Answering No affects the opening alone: the question comes after the file has been written, so
// the PDF must be there and complete.
TEST_F(CardOutputTest, AnsweringNoLeavesThePdfWrittenAndUnopened) {
    host.answers = {QMessageBox::No};
    ExportPatientCardPdf(host, &card, ControlTextsOf(card));
    EXPECT_TRUE(host.opened.empty());
    EXPECT_TRUE(test::PdfText(folder / "Paziente.pdf").contains(QStringLiteral("ROSSI MARIO")));
}

// Changes both the card and the clock between two exports to the same path, so that any remainder
// of the first file would be noticed.
TEST_F(CardOutputTest, ASecondExportReplacesTheFirstWithoutAQuestion) {
    ExportPatientCardPdf(host, &card, ControlTextsOf(card));
    card.findChild<QLineEdit*>(QStringLiteral("txtPaziente"))->setText(QStringLiteral("VERDI ANNA"));
    // The day and hour have single digits on purpose: the foot must show them padded, as
    // 02/01/2027 and 18:05:07.
    host.now = QDateTime(QDate(2027, 1, 2), QTime(18, 5, 7));
    ExportPatientCardPdf(host, &card, ControlTextsOf(card));

    EXPECT_EQ(host.messages.size(), 2u) << "one question per export, nothing about replacing";
    const QString text = test::PdfText(folder / "Paziente.pdf");
    EXPECT_TRUE(text.contains(QStringLiteral("VERDI ANNA")));
    EXPECT_FALSE(text.contains(QStringLiteral("ROSSI MARIO")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 02/01/2027 alle ore 18:05:07")));
}

// An export that fails part way must leave the earlier file byte for byte as it was, and must not
// go on to the question about opening it.
TEST_F(CardOutputTest, AFailedExportShowsItsReasonKeepsThePreviousFileAndAsksNothing) {
    // The content only has to be recognisable, since it is compared as bytes and never read as a
    // PDF.
    test::WriteBytes(folder / "Paziente.pdf", "%PDF-1.4 la scheda di prima");
    {
        // The refusal object lives only for this block, so it is gone before the file is read back
        // below.
        const test::WriteRefusal refusal(folder / "Paziente.pdf", 1024);
        ExportPatientCardPdf(host, &card, ControlTextsOf(card));
    }
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
    // The breaks are \n\r here, unlike the \r\n of the question, and the prefix must match them as
    // they are.
    const QString prefix =
        QStringLiteral("Attenzione: l'esportazione della scheda in PDF non è andata a buon fine.\n\r\n\r");
    EXPECT_TRUE(host.messages[0].text.startsWith(prefix));
    // The reason's wording is left open, so the test only requires that some text follows the
    // prefix.
    EXPECT_GT(host.messages[0].text.size(), prefix.size()) << "the reason follows";
    EXPECT_TRUE(host.opened.empty());
    EXPECT_EQ(test::ReadBytes(folder / "Paziente.pdf"), "%PDF-1.4 la scheda di prima");
}

// Replacing a file can succeed even when the file itself is read-only, so the mark has to be
// respected explicitly. The archived bytes must survive and the user must see the failure message.
TEST_F(CardOutputTest, APdfMarkedReadOnlyIsRefusedAsAFailedExport) {
    test::WriteBytes(folder / "Paziente.pdf", "%PDF-1.4 la scheda archiviata");
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                          std::filesystem::perms::others_read;
    // This call replaces the whole permission set, which leaves no write bit for owner, group or
    // others.
    std::filesystem::permissions(folder / "Paziente.pdf", readOnly);

    ExportPatientCardPdf(host, &card, ControlTextsOf(card));

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
    EXPECT_TRUE(host.messages[0].text.startsWith(
        QStringLiteral("Attenzione: l'esportazione della scheda in PDF non è andata a buon fine.\n\r\n\r")));
    EXPECT_TRUE(host.opened.empty());
    EXPECT_EQ(test::ReadBytes(folder / "Paziente.pdf"), "%PDF-1.4 la scheda archiviata");
}

// The first scripted answer cancels the dialog and the second accepts it. Printing goes to
// stampa.pdf, so the existence of that file tells whether anything was printed.
TEST_F(CardOutputTest, StampaPrintsTheCardAfterTheDialogAndCancellingDoesNothing) {
    test::PrintToFileHost printing(host, test::PathText(folder / "stampa.pdf"));
    host.printAnswers = {false, true};

    PrintPatientCard(printing, &card, ControlTextsOf(card));
    // Has to be checked between the two calls, as the second one creates the file.
    EXPECT_FALSE(std::filesystem::exists(folder / "stampa.pdf"));
    PrintPatientCard(printing, &card, ControlTextsOf(card));

    EXPECT_EQ(printing.printDialogs, 2);
    EXPECT_TRUE(host.messages.empty());
    // Printing takes its own route and must not leave the export's file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "Paziente.pdf"));
    const QString text = test::PdfText(folder / "stampa.pdf");
    EXPECT_TRUE(text.contains(QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE")));
    EXPECT_TRUE(text.contains(QStringLiteral("Moncalieri TO")));
}

TEST_F(CardOutputTest, AFailedPrintShowsItsReason) {
    // The folder manca is never created, so the output file cannot be opened and the print fails
    // after the dialog was accepted.
    test::PrintToFileHost printing(host, test::PathText(folder / "manca" / "stampa.pdf"));
    host.printAnswers = {true};

    PrintPatientCard(printing, &card, ControlTextsOf(card));

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
    const QString prefix = QStringLiteral("Attenzione: la stampa della scheda non è andata a buon fine.\n\r\n\r");
    EXPECT_TRUE(host.messages[0].text.startsWith(prefix));
    EXPECT_GT(host.messages[0].text.size(), prefix.size());
}

}  // namespace
}  // namespace brevano
