// The certificate report: the prepared page, its joins, the PDF read back, a rendered picture,
// and the print and preview dialogs around it.
#include "certificates/certificate_report.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <functional>
#include <map>

#include "certificates/MenuPrescrizioni.h"
#include "certificates/StampaCertificato.h"
#include "certificates/certificate_fixture.h"
#include "report/artwork.h"
#include "report/page_image.h"
#include "report/pdf_reading.h"
#include "report/print_to_file_host.h"
#include "report/report_painter.h"
#include "report/report_preview.h"

namespace brevano {
namespace {

using enum CertificateField;
using test::Find;
using test::RecordedMessage;

// The certificate window's texts as a test sets them; untouched fields are empty.
class CertificateTexts final : public CertificateTextSource {
  public:
    // Loads the whole sample card, so a test starts from a complete certificate and overrides just
    // the fields it is about.
    CertificateTexts() {
        for (const test::SampleField& sample : test::SampleCard()) texts[sample.field] = sample.text;
    }
    // Looks the field up with find, since operator[] would insert an entry and cannot be used in a
    // const method. A field without an entry and a field set to QString() both read as empty,
    // which is how the join cases blank a part.
    QString FieldText(CertificateField field) const override {
        const auto found = texts.find(field);
        return found == texts.end() ? QString() : found->second;
    }
    // Public, so that a test can assign an entry directly. The change has to come before the
    // report is filled, because filling is when the texts are read.
    std::map<CertificateField, QString> texts;
};

// Builds, fills and prepares in that order: the prepared items carry the text the memos held at
// that moment, so a fill after Prepare would not show. The page is returned by value because the
// report that owns the list ends with this function.
PreparedPage PreparedCertificate(const CertificateTextSource& texts) {
    Report report = MakeCertificateReport();
    FillCertificateReport(report, texts);
    report.Prepare({});
    EXPECT_EQ(report.PreparedPages().size(), 1u);
    return report.PreparedPages().front();
}

// The one item of kind drawn for the object named name.
const PlacedItem* ItemOf(const PreparedPage& page, const QString& name, PlacedKind kind) {
    // One object can leave several items, for example a fill and a text under the same name, so
    // both name and kind must match. The pointer refers into page.items and is valid only as long
    // as the caller's page is alive.
    for (const PlacedItem& item : page.items) {
        if (item.name == name && item.kind == kind) return &item;
    }
    // A missing item gives null, which callers check with ASSERT_NE before reading the item.
    return nullptr;
}

// Gives the item's place in the drawing list, which stands for its depth: a smaller index is
// painted earlier and so lies beneath. The subtraction relies on the items being stored
// contiguously. An item that is not there gives -1.
qsizetype IndexOf(const PreparedPage& page, const QString& name, PlacedKind kind) {
    const PlacedItem* item = ItemOf(page, name, kind);
    return item ? item - page.items.data() : -1;
}

TEST(CertificateReport, IsOnePortraitA4PageWithoutMargins) {
    Report report = MakeCertificateReport();
    EXPECT_EQ(report.Name(), "Certificato Medico");
    EXPECT_EQ(report.Page().size, QPageSize::A4);
    EXPECT_EQ(report.Page().margins, QMarginsF(0, 0, 0, 0));
    // Turned to landscape on purpose before filling. Without this line the portrait check below
    // could pass simply because a new report starts upright.
    report.SetOrientation(QPageLayout::Landscape);
    FillCertificateReport(report, CertificateTexts());
    EXPECT_EQ(report.Page().orientation, QPageLayout::Portrait) << "filling sets the page upright";
    report.Prepare({});
    // Width comes before height, in millimetres. A page left in landscape would give 297 x 210
    // here.
    EXPECT_EQ(report.PreparedPages().front().paper, QSizeF(210, 297));
}

TEST(CertificateReport, EveryFilledMemoHoldsItsTextInItsBox) {
    const PreparedPage page = PreparedCertificate(CertificateTexts());
    // One row for each memo that takes its text from the card. Boxes are x, y, width and height in
    // millimetres from the page corner, so {130, 227.4, 70, 4.6} reaches from 130 to 200 mm
    // across. The address and tax rows expect two spaces on both sides of the dash, as the
    // prepared item keeps the joined text unchanged.
    const struct {
        const char* memo;
        QString text;
        QRectF box;
        int points;
        bool bold;
        Qt::Alignment alignment;
    } memos[] = {
        {"txtStudioDent", QStringLiteral("Studio Medico Sant'Anna"), {10, 10, 190, 6}, 14, true, Qt::AlignHCenter},
        {"txtIndirizzoDent",
         QStringLiteral("Via Garibaldi 12  -  47121 Forlimpopoli FC"),
         {10, 16, 190, 5.6},
         12,
         false,
         Qt::AlignHCenter},
        {"txtTelDent", QStringLiteral("0543 123456"), {10, 21.8, 190, 5.2}, 11, false, Qt::AlignHCenter},
        {"txtIvaDent",
         QStringLiteral("Partita IVA: 01234567890  -  Codice Fiscale: RSSMRA70A01D704X"),
         {10, 27, 190, 5.2},
         11,
         false,
         Qt::AlignHCenter},
        {"txtLibero",
         QStringLiteral("Medicina generale e dello sport"),
         {10, 32.6, 190, 5.2},
         10,
         false,
         Qt::AlignHCenter},
        {"txtMedico", QStringLiteral("Dott. Mario Rossi"), {130, 227.4, 70, 4.6}, 9, true, Qt::AlignHCenter},
        {"txtCodice", QStringLiteral("FC-12345"), {130, 232.4, 70, 4}, 8, false, Qt::AlignHCenter},
        {"txtPaziente", QStringLiteral("Bianchi Giulia"), {11, 92, 188, 6}, 12, true, Qt::AlignLeft},
        {"txtDataNasc", QStringLiteral("03/11/2011"), {158, 109, 41, 6}, 12, true, Qt::AlignHCenter},
        {"txtLuogoNasc", QStringLiteral("Cesena FC"), {11, 109, 138, 6}, 12, true, Qt::AlignLeft},
        {"txtResidenza",
         QStringLiteral("Via Emilia 45 - CAP 47521 - Cesena FC"),
         {11, 126, 188, 6},
         12,
         true,
         Qt::AlignLeft},
        {"txtDataECG", QStringLiteral("10/12/2026"), {84, 156, 41, 6}, 12, true, Qt::AlignHCenter},
        {"txtData", QStringLiteral("Forlì, 15/12/2026"), {10, 189.8, 190, 6}, 12, true, Qt::AlignLeft},
    };
    // The assertion on the pointer ends the test before a null item is read, while the EXPECT
    // checks after it go on, so one run reports each property that differs. The memo's name is
    // streamed to tell the rows apart.
    for (const auto& memo : memos) {
        const PlacedItem* text = ItemOf(page, QString::fromLatin1(memo.memo), PlacedKind::Text);
        ASSERT_NE(text, nullptr) << memo.memo;
        EXPECT_EQ(text->text, memo.text) << memo.memo;
        EXPECT_EQ(text->box, memo.box) << memo.memo;
        EXPECT_EQ(text->font.family(), "Arial") << memo.memo;
        EXPECT_EQ(text->font.pointSize(), memo.points) << memo.memo;
        EXPECT_EQ(text->font.bold(), memo.bold) << memo.memo;
        EXPECT_EQ(text->alignment, memo.alignment) << memo.memo;
        EXPECT_EQ(text->colour, QColor(Qt::black)) << memo.memo;
    }
}

TEST(CertificateReport, JoinsKeepTheirSeparatorsAroundEmptyParts) {
    // The separators are fixed text and do not shrink when a part is empty. The address is street,
    // "  -  ", postal code, space, town, space, province: with four empty parts that leaves two
    // spaces, the dash and four spaces. Without the postal code alone, three spaces follow the
    // dash. The last two rows show that parts are trimmed before joining: "  Cesena " and "
    // 16/12/2026  " give "Cesena, 16/12/2026", with no stray space before the comma.
    const struct {
        std::map<CertificateField, QString> texts;
        const char* memo;
        QString printed;
    } cases[] = {
        {{{CapDent, QString()}}, "txtIndirizzoDent", QStringLiteral("Via Garibaldi 12  -   Forlimpopoli FC")},
        {{{IndirizzoDent, QString()}, {CapDent, QString()}, {CittaDent, QString()}, {ProvDent, QString()}},
         "txtIndirizzoDent",
         QStringLiteral("  -    ")},
        {{{IvaDent, QString()}}, "txtIvaDent", QStringLiteral("Partita IVA:   -  Codice Fiscale: RSSMRA70A01D704X")},
        {{{CodFiscDent, QString()}}, "txtIvaDent", QStringLiteral("Partita IVA: 01234567890  -  Codice Fiscale: ")},
        {{{Luogo, QString()}}, "txtData", QStringLiteral(", 15/12/2026")},
        {{{Luogo, QStringLiteral("  Cesena ")}, {Data, QStringLiteral(" 16/12/2026  ")}},
         "txtData",
         QStringLiteral("Cesena, 16/12/2026")},
        {{{Paziente, QStringLiteral("\tRossi Anna  ")}}, "txtPaziente", QStringLiteral("Rossi Anna")},
    };
    for (const auto& c : cases) {
        // A fresh set of texts for each case, otherwise the fields emptied by one row would still
        // be empty in the next.
        CertificateTexts texts;
        // Assigning replaces the sample text, and an empty QString blanks the field.
        for (const auto& [field, text] : c.texts) texts.texts[field] = text;
        Report report = MakeCertificateReport();
        FillCertificateReport(report, texts);
        // Read from the report object itself: filling already sets the memo's text, so no prepared
        // page is needed here.
        EXPECT_EQ(report.Object(QString::fromLatin1(c.memo)).text, c.printed) << c.memo;
    }
}

TEST(CertificateReport, ShapesLieUnderTheirMemosWithTheirFills) {
    const PreparedPage page = PreparedCertificate(CertificateTexts());
    // Pairs each shape with a memo that is printed inside it, together with the colour the shape
    // itself is filled with.
    const struct {
        const char* shape;
        QColor fill;
        const char* memo;
    } boxes[] = {
        {"Shape2", QColor(230, 230, 250), "titDirettore"},
        {"Shape1", Qt::white, "txtPaziente"},
        {"Shape3", Qt::white, "txtDataNasc"},
        {"Shape4", Qt::white, "txtLuogoNasc"},
        {"Shape5", Qt::white, "txtResidenza"},
        {"Shape6", Qt::white, "txtDataECG"},
    };
    for (const auto& box : boxes) {
        const QString shape = QString::fromLatin1(box.shape);
        const QString memo = QString::fromLatin1(box.memo);
        // Stops the test if the shape has no fill, because the next lines dereference that item.
        ASSERT_NE(ItemOf(page, shape, PlacedKind::Fill), nullptr) << box.shape;
        EXPECT_EQ(ItemOf(page, shape, PlacedKind::Fill)->colour, box.fill) << box.shape;
        EXPECT_EQ(ItemOf(page, shape, PlacedKind::Outline)->colour, QColor(Qt::black)) << box.shape;
        // The outline has to come earlier in the drawing list than the memo's text. In the
        // opposite order the shape would be painted over the words.
        EXPECT_LT(IndexOf(page, shape, PlacedKind::Outline), IndexOf(page, memo, PlacedKind::Text)) << box.shape;
        // The memo's whole box must fit in the shape, not merely overlap it. For the patient's
        // name that is the area from 11 to 199 mm across and from 92 to 98 mm down.
        EXPECT_TRUE(ItemOf(page, shape, PlacedKind::Fill)->box.contains(ItemOf(page, memo, PlacedKind::Text)->box))
            << box.memo;
    }
    // The beige belongs to these five memos and not to the shapes behind them, which are white.
    // Each memo therefore leaves a fill item besides its text, and these are the five extra items
    // in the total at the end.
    for (const char* beige : {"txtPaziente", "txtDataNasc", "txtLuogoNasc", "txtResidenza", "txtDataECG"}) {
        const PlacedItem* fill = ItemOf(page, QString::fromLatin1(beige), PlacedKind::Fill);
        ASSERT_NE(fill, nullptr) << beige;
        EXPECT_EQ(fill->colour, QColor(245, 245, 220)) << beige;
    }
    // A height of 0 makes the box a horizontal rule: {10, 79, 190, 0} runs from 10 to 200 mm
    // across, 79 mm down the page.
    const std::pair<const char*, QRectF> lines[] = {
        {"Line11", {130, 227, 70, 0}}, {"Line6", {10, 79, 190, 0}}, {"Line2", {10, 265, 190, 0}}};
    for (const auto& [name, box] : lines) {
        const PlacedItem* line = ItemOf(page, QString::fromLatin1(name), PlacedKind::Line);
        ASSERT_NE(line, nullptr) << name;
        EXPECT_EQ(line->box, box) << name;
    }
    // 41 objects: 3 lines, 6 shapes (fill and outline), 32 memos of which 5 are filled.
    EXPECT_EQ(page.items.size(), 3u + 6u * 2u + 32u + 5u);
}

TEST(CertificateReport, ThePdfReadsAsTheCertificate) {
    test::TempFolder folder;
    const PreparedPage page = PreparedCertificate(CertificateTexts());
    const std::filesystem::path pdf = folder / "certificato.pdf";
    // Nothing after this can be read without the file, so a failed write ends the test here.
    ASSERT_TRUE(WritePdf({page}, test::PathText(pdf), {}).done);

    // simplified() turns each run of whitespace into one space. Line breaks in the extracted text
    // then do not matter, and the double spaces around the dashes in the joined memos are expected
    // as single ones below.
    const QString text = test::PdfText(pdf).simplified();
    const QString expected[] = {
        QStringLiteral("Studio Medico Sant'Anna"),
        QStringLiteral("Via Garibaldi 12 - 47121 Forlimpopoli FC"),
        QStringLiteral("Partita IVA: 01234567890 - Codice Fiscale: RSSMRA70A01D704X"),
        QStringLiteral("CERTIFICATO DI IDONEITA'"),
        QStringLiteral("ALLA PRATICA DI ATTIVITA' SPORTIVA DI TIPO NON AGONISTICO"),
        QStringLiteral("Nota esplicativa del 17 giugno 2015; Nota integrativa del 28 ottobre 2015."),
        QStringLiteral("COGNOME E NOME"),
        QStringLiteral("Bianchi Giulia"),
        QStringLiteral("Cesena FC"),
        QStringLiteral("03/11/2011"),
        QStringLiteral("Via Emilia 45 - CAP 47521 - Cesena FC"),
        QStringLiteral("nonché del referto del tracciato ECG eseguito in data"),
        QStringLiteral("10/12/2026"),
        QStringLiteral("Il presente certificato ha validità annuale dalla data del rilascio.¹"),
        QStringLiteral("Forlì, 15/12/2026"),
        QStringLiteral("IL MEDICO CERTIFICATORE ²"),
        QStringLiteral("Dott. Mario Rossi"),
        QStringLiteral("FC-12345"),
        QStringLiteral("olimpico nazionale italiano."),
    };
    // Starts below 0, so that a first part found at the very start of the text still counts as
    // later.
    qsizetype previous = -1;
    for (const QString& part : expected) {
        // The search begins at the front each time, so the list has to follow the order of first
        // occurrences. "Cesena FC" is found as the birthplace, at 109 mm, before it turns up again
        // inside the residence at 126 mm, and it is therefore listed first.
        const qsizetype at = text.indexOf(part);
        EXPECT_GE(at, 0) << part.toStdString();
        EXPECT_GT(at, previous) << "read from top to bottom: " << part.toStdString();
        // Taking the larger value keeps the last good position when a part is missing. Assigning
        // -1 would let the parts after it pass the order check too easily.
        previous = std::max(previous, at);
    }
    EXPECT_EQ(test::PdfInfo(pdf, QStringLiteral("Pages")), "1");
    // Finding one of these strings in the finished PDF would mean that a memo still prints its
    // placeholder in place of the card's text.
    for (const QString& placeholder :
         {QStringLiteral("GG/MM/AAAA"), QStringLiteral("Luogo e data."), QStringLiteral("Codice Medico")}) {
        EXPECT_FALSE(test::PdfText(pdf).contains(placeholder)) << placeholder.toStdString();
    }
}

// Rendered at 96 dpi for a person to look at; the fills show where the layout puts them.
TEST(CertificateReport, RendersThePageWithItsFills) {
    const PreparedPage page = PreparedCertificate(CertificateTexts());
    const QImage image = test::PageImage(page);
    // Converts millimetres to pixels at 96 / 25.4, about 3.78 pixels per millimetre, and rounds to
    // the nearest one: (12, 56) mm becomes pixel (45, 212).
    const auto pixel = [&](double xMm, double yMm) {
        return image.pixelColor((QPointF(xMm, yMm) * (96 / 25.4)).toPoint());
    };
    // The sampled points avoid the lettering, where a glyph would change the colour. (198, 93) is
    // at the right end of the left-aligned name, whose memo ends at 199 mm, and (85, 157) is just
    // inside the left edge of the centred ECG date, whose memo starts at 84 mm.
    EXPECT_EQ(pixel(12, 56), QColor(230, 230, 250)) << "the title box, under its text";
    EXPECT_EQ(pixel(198, 93), QColor(245, 245, 220)) << "the name's beige memo";
    EXPECT_EQ(pixel(85, 157), QColor(245, 245, 220)) << "the ECG date's beige memo";
    // An empty spot between the doctor's code, which ends at 236.4 mm, and the rule at 265 mm
    // shows that the paper itself stays white.
    EXPECT_EQ(pixel(100, 250), QColor(Qt::white));
    // Written to the system's temporary directory and not to a test folder, as the picture is
    // meant to be opened after the run. The name is fixed, so each run replaces the last picture.
    const QString picture = QDir::tempPath() + QStringLiteral("/brevano-certificate-page.png");
    EXPECT_TRUE(image.save(picture));
}

class CertificateDialogTest : public testing::Test {
  protected:
    // Moves the pointer far from the dialogs, so that it does not rest on one of them and change
    // how a button is drawn or what receives hover events.
    void SetUp() override { QCursor::setPos(QPoint(5000, 5000)); }
    // Must stay declared above host: members are initialised in declaration order, and host is
    // built from this folder's path.
    test::TempFolder folder;
    test::ScriptedHost host{folder.path()};
    CertificateTexts texts;
};

// The part of image that is not the white of the panel behind it.
QRect DrawnExtent(const QImage& image) {
    // Starts as a null rectangle. Uniting it with the first matching pixel gives just that pixel,
    // and from there it grows to enclose the others.
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Testing the darkest channel catches bright colours as well as dark ones: pure yellow
            // counts because its blue is 0. Near-white pixels, 245 and above in all three
            // channels, are taken for background, so very faint edges are left out.
            if (std::min({colour.red(), colour.green(), colour.blue()}) < 245) extent |= QRect(x, y, 1, 1);
        }
    }
    // An image with nothing drawn returns the null rectangle, which the caller rejects with
    // isEmpty() before dividing by its height.
    return extent;
}

// The picture is scaled to fit its box without distortion and centred in it.
void ExpectPictureKeepsItsProportions(QDialog& dialog, const char* artwork) {
    // Shown first, so that the layout has given the box its final place and size before it is
    // measured and grabbed.
    test::ShowActive(dialog);
    const auto& box = Find<QWidget>(dialog, "icoSpiegazione");
    // The grab is taken from the dialog, with the box's corner mapped into dialog coordinates, so
    // the panel behind the picture is in the image too and gives DrawnExtent its white background.
    const QRect extent = DrawnExtent(dialog.grab(QRect(box.mapTo(&dialog, QPoint(0, 0)), box.size())).toImage());
    ASSERT_FALSE(extent.isEmpty()) << artwork;
    const QSizeF size = Artwork(QString::fromLatin1(artwork)).defaultSize();
    const double ratio = size.width() / size.height();
    // The extent is counted in whole pixels and loses faint edges, so the ratio may differ from
    // the artwork's own by 4 percent.
    EXPECT_NEAR(double(extent.width()) / extent.height(), ratio, 0.04 * ratio)
        << artwork << " drawn " << extent.width() << " x " << extent.height();
    // A picture fitted to its box touches it in width or in height, with one pixel of slack. This
    // catches one that keeps its proportions but is drawn too small.
    EXPECT_TRUE(extent.width() >= box.width() - 1 || extent.height() >= box.height() - 1)
        << artwork << " fills its box in one direction";
    // QRect::right() is the last column inside the rectangle, hence the -1. In a box 100 wide with
    // a picture from column 10 to 89, 10 columns are free on the left and 100 - 1 - 89 = 10 on the
    // right. A difference of 1 is allowed because an odd remainder cannot be halved.
    EXPECT_LE(std::abs(extent.left() - (box.width() - 1 - extent.right())), 1) << artwork;
    EXPECT_LE(std::abs(extent.top() - (box.height() - 1 - extent.bottom())), 1) << artwork;
}

TEST_F(CertificateDialogTest, TheTwoDialogsShowTheirCaptionsButtonsAndPicture) {
    TfrmStampaCertificato print(host, texts);
    TfrmMenuPrescrizioni preview(host, texts);
    // Holds references, so both dialogs have to be constructed before the table and outlive it.
    const struct {
        QDialog& dialog;
        const char* caption;
        const char* action;
        const char* artwork;
    } dialogs[] = {{print, " Stampa certificato medico", "Stampa", ":/art/cert_stampa.svg"},
                   {preview, " Anteprima di stampa", "Mostra anteprima", ":/art/cert_anteprima.svg"}};
    for (const auto& d : dialogs) {
        EXPECT_EQ(d.dialog.windowTitle(), d.caption);
        EXPECT_EQ(d.dialog.size(), QSize(362, 287));
        // The action button has the same object name in both dialogs and only its text differs,
        // which is why the other tests can click "btnStampa" in either.
        EXPECT_EQ(Find<QPushButton>(d.dialog, "btnStampa").text(), d.action);
        EXPECT_EQ(Find<QPushButton>(d.dialog, "btnAnnulla").text(), "Annulla");
        EXPECT_LT(Find<QPushButton>(d.dialog, "btnAnnulla").x(), Find<QPushButton>(d.dialog, "btnStampa").x());
        ExpectPictureKeepsItsProportions(d.dialog, d.artwork);
    }
}

TEST_F(CertificateDialogTest, BothDialogsStartWithTheFocusOnTheirActionAndReturnRunsIt) {
    TfrmStampaCertificato print(host, texts);
    TfrmMenuPrescrizioni preview(host, texts);
    // The casts give the list a single element type, as the two dialog classes are different.
    for (QDialog* dialog : {static_cast<QDialog*>(&print), static_cast<QDialog*>(&preview)}) {
        test::ShowActive(*dialog);
        EXPECT_EQ(QApplication::focusWidget(), &Find<QPushButton>(*dialog, "btnStampa")) << dialog->windowTitle().toStdString();
        // Hidden before the next dialog is shown, so that the two do not compete for the active
        // window and the focus.
        dialog->hide();
    }

    test::PrintToFileHost printing(host, test::PathText(folder / "stampa.pdf"));
    TfrmStampaCertificato dialog(printing, texts);
    test::ShowActive(dialog);
    // The answer is queued before the key press, since the press runs the button's action to its
    // end, print dialog included.
    host.printAnswers = {false};
    // The key goes to whichever widget has the focus, not to the button by name, so this works
    // only if the dialog's initial focus is right.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(printing.printDialogs, 1);
    // The dialog closes although the print dialog was declined.
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(CertificateDialogTest, StampaPrintsTheCertificateAfterThePrintDialogAndCloses) {
    test::PrintToFileHost printing(host, test::PathText(folder / "stampa.pdf"));
    // This name exists only in the text source and no archive is written here, so finding it in
    // the PDF proves that the print uses the texts as they stand in the window.
    texts.texts[Paziente] = QStringLiteral("Verdi Luca (non salvato)");
    TfrmStampaCertificato dialog(printing, texts);
    test::ShowActive(dialog);
    host.printAnswers = {true};

    QTest::mouseClick(&Find<QPushButton>(dialog, "btnStampa"), Qt::LeftButton);

    EXPECT_EQ(printing.printDialogs, 1);
    // The page is already upright A4 when the print dialog opens, so the report's page has to be
    // set up before the user is asked.
    EXPECT_EQ(printing.pageSizeInDialog, QSizeF(210, 297));
    const QString text = test::PdfText(folder / "stampa.pdf");
    EXPECT_TRUE(text.contains(QStringLiteral("Verdi Luca (non salvato)")));
    EXPECT_TRUE(text.contains(QStringLiteral("CERTIFICATO DI IDONEITA'")));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CertificateDialogTest, CancellingThePrintDialogPrintsNothingAndSaysNothing) {
    test::PrintToFileHost printing(host, test::PathText(folder / "stampa.pdf"));
    TfrmStampaCertificato dialog(printing, texts);
    test::ShowActive(dialog);
    host.printAnswers = {false};
    QTest::mouseClick(&Find<QPushButton>(dialog, "btnStampa"), Qt::LeftButton);
    EXPECT_EQ(printing.printDialogs, 1);
    // No file at all, not even an empty one: output may begin only after the print dialog has been
    // accepted.
    EXPECT_FALSE(std::filesystem::exists(folder / "stampa.pdf"));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(CertificateDialogTest, APrinterThatRefusesTheDocumentGivesTheWarningAndCloses) {
    // The "manca" folder is never created, so the print dialog is accepted but the document cannot
    // be written.
    test::PrintToFileHost printing(host, test::PathText(folder / "manca" / "stampa.pdf"));
    TfrmStampaCertificato dialog(printing, texts);
    test::ShowActive(dialog);
    host.printAnswers = {true};
    QTest::mouseClick(&Find<QPushButton>(dialog, "btnStampa"), Qt::LeftButton);
    EXPECT_EQ(host.messages,
              (std::vector<RecordedMessage>{
                  {MessageKind::Warning,
                   QStringLiteral("Attenzione: la stampa del certificato medico non è andata a buon fine.\n\r\n\r"
                                  "Si consiglia di controllare le impostazioni della stampante.")}}));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(CertificateDialogTest, MostraAnteprimaShowsTheFilledCertificateInThePreviewWindow) {
    TfrmMenuPrescrizioni dialog(host, texts);
    test::ShowActive(dialog);
    // Starts false, so the check below also fails if the preview window never opened and the
    // callback did not run.
    bool modalDialogOpen = false;
    // Runs while the preview counts as open. The ASSERT inside leaves only this lambda, so the
    // flag is set before it and the checks after the click still run.
    host.inTaskWindow.push_back([&](QDialog& preview) {
        modalDialogOpen = dialog.isVisible();
        auto* canvas = dynamic_cast<ReportPreview*>(&preview);
        ASSERT_NE(canvas, nullptr);
        EXPECT_DOUBLE_EQ(canvas->Zoom(), 1.0);
    });

    QTest::mouseClick(&Find<QPushButton>(dialog, "btnStampa"), Qt::LeftButton);

    EXPECT_EQ(host.modalCaptions.size(), 1u);
    EXPECT_TRUE(modalDialogOpen) << "the dialog waits for the preview window";
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.messages.empty());
}

// A desktop that cannot put the preview window on screen: the modal showing comes back at once
// without showing it, as QDialog::exec does when it cannot run, or runs out of memory.
class HostWithoutPreviewWindow final : public test::DelegatingHost {
  public:
    HostWithoutPreviewWindow(test::ScriptedHost& script, std::function<int()> showing)
        : DelegatingHost(script), showing_(std::move(showing)) {}
    // Leaves the dialog untouched and returns or throws whatever the test supplied. Warnings still
    // reach the scripted host, where the test reads them.
    int ShowModal(QDialog&) override { return showing_(); }

  private:
    std::function<int()> showing_;
};

TEST_F(CertificateDialogTest, APreviewWindowThatCannotBeShownGivesTheWarningAndCloses) {
    // The second lambda needs its explicit int: one that only throws would be deduced as returning
    // void and would not convert to std::function<int()>.
    const std::function<int()> failures[] = {[] { return -1; }, []() -> int { throw std::bad_alloc(); }};
    for (const auto& failure : failures) {
        // The host is shared by both rounds. Without clearing, the second would be compared with
        // two warnings.
        host.messages.clear();
        HostWithoutPreviewWindow desktop(host, failure);
        TfrmMenuPrescrizioni dialog(desktop, texts);
        test::ShowActive(dialog);
        // The -1 and the exception must end in the same single warning, so the bad_alloc has to be
        // caught while the click is handled and not escape into the event loop.
        QTest::mouseClick(&Find<QPushButton>(dialog, "btnStampa"), Qt::LeftButton);
        EXPECT_EQ(host.messages,
                  (std::vector<RecordedMessage>{
                      {MessageKind::Warning,
                       QStringLiteral("Attenzione: la visualizzazione dell'anteprima di stampa del certificato medico "
                                      "non è andata a buon fine.\n\r\n\rSi consiglia di controllare le "
                                      "impostazioni della stampante.")}}));
        EXPECT_FALSE(dialog.isVisible());
    }
}

// A close box that a window manager draws anyway acts as "Annulla".
TEST_F(CertificateDialogTest, AnnullaAndTheCloseBoxNeitherPrintNorShowAnything) {
    test::PrintToFileHost printing(host, test::PathText(folder / "stampa.pdf"));
    const std::function<void(QDialog&)> waysOut[] = {
        [](QDialog& dialog) { QTest::mouseClick(&Find<QPushButton>(dialog, "btnAnnulla"), Qt::LeftButton); },
        [](QDialog& dialog) { EXPECT_TRUE(dialog.close()); },
    };
    for (const auto& leave : waysOut) {
        // New dialogs for each way out, so that neither the visibility nor the result of the first
        // round can satisfy the second.
        TfrmStampaCertificato print(printing, texts);
        TfrmMenuPrescrizioni preview(printing, texts);
        for (QDialog* dialog : {static_cast<QDialog*>(&print), static_cast<QDialog*>(&preview)}) {
            test::ShowActive(*dialog);
            leave(*dialog);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), QDialog::Rejected);
        }
    }
    // Checked once after the loops, because the counts cover both dialogs and both ways out
    // together.
    EXPECT_EQ(printing.printDialogs, 0);
    EXPECT_TRUE(host.modalCaptions.empty());
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace brevano
