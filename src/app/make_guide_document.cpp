// Writes the user guide "Guida.pdf" at build time: the guide's chapters, with pictures of the
// program's own windows as they are now, on A4 pages with a cover, a table of contents, running
// heads and page numbers.
//   brevano_make_guide_document OUTPUT.pdf
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

#include "app/Avvio.h"
#include "app/Backup.h"
#include "app/Password.h"
#include "app/guide_document.h"
#include "backup/backup.h"
#include "backup/backup_settings.h"
#include "backup/verified_copies.h"
#include "certificates/Certificati.h"
#include "certificates/Scadenze.h"
#include "core/certificate_archive.h"
#include "core/patient_archive.h"
#include "patients/Clienti.h"
#include "patients/ExpClienti.h"
#include "report/artwork.h"
#include "ui/desktop_host.h"
#include "ui/formats.h"
#include "ui/installation.h"
#include "ui/qt_text.h"

namespace brevano {
namespace {

// Texts typed into a window before its picture is taken, by control name; controls a window
// does not have are skipped.
using SampleTexts = std::vector<std::pair<const char*, const char*>>;

// Picture works through a row in the order of its fields: it calls make, resizes the window to
// clientSize, shows it and types in the samples. WriteGuide files the image under name, where the
// guide's HTML finds it.
struct WindowPicture {
    std::string_view name;  // as in kGuidePictures
    // Builds the window and, where it needs records, prepares the archives first. The caller owns
    // the window and must destroy it before the host.
    std::function<std::unique_ptr<QWidget>(Host&)> make;
    // In logical units; the image has twice as many pixels each way because main sets a scale
    // factor of 2.
    QSize clientSize;
    SampleTexts samples;
};

// Fits a window that can be built from the host alone. Windows that need records or a further
// argument have makers of their own below.
template <typename Window>
std::unique_ptr<QWidget> Make(Host& host) {
    return std::make_unique<Window>(host);
}

// The people of the later pictures, with certificates issued about a year before the day the
// guide is made, so that some of them are due.
struct SamplePerson {
    const char* name;
    const char* birthDate;
    const char* birthPlace;
    // May be empty, as it is for one of the people below.
    const char* telephone;
    int daysLeft;  // from the day the guide is made to the certificate's last valid day
};

// The days lie on both sides of the register's limits. The help text gives 30 days back and 30
// ahead as the starting values; with these -12, -2, 5, 19 and 27 fall inside and 160 falls
// outside.
constexpr SamplePerson kSamplePeople[] = {
    {"Bianchi Laura", "12/04/1985", "Bologna (BO)", "333 1234567", -12},
    {"Conti Marco", "03/09/2010", "Imola (BO)", "051 6543210", -2},
    {"Ferri Giulia", "21/06/2012", "Bologna (BO)", "347 2223344", 5},
    {"Galli Paolo", "30/01/1976", "Modena (MO)", "", 19},
    {"Russo Andrea", "08/11/1968", "Ferrara (FE)", "339 8765432", 27},
    {"Sarti Elena", "15/02/1990", "Bologna (BO)", "320 5556677", 160},
};

// The same form as the birth dates typed above, so the dates in the sample records read alike.
QString ShortDate(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

// Once, after the pictures of the empty card windows.
void LaySamplePeople(const Host& host) {
    static bool laid = false;
    // exchange sets the flag and returns its old value, so the first call passes and later ones
    // return here. Three makers call this function on the same program folder; without the flag
    // each person would be stored three times. The flag is set before the work, so a first call
    // that cannot open the archives is not repeated.
    if (std::exchange(laid, true)) return;
    const std::filesystem::path folder = host.ProgramFolder();
    const QDate today = host.Now().date();
    ArchiveResult<CertificateArchive> certificates = OpenCertificateArchive(folder, ArchiveAccess::Write);
    ArchiveResult<PatientArchive> patients = OpenPatientArchive(folder, ArchiveAccess::Write);
    if (!certificates || !patients) return;
    // For daysLeft 5 on a 15 June: six days on is 21 June, and a year back from there is the issue
    // date. The last valid day is then 20 June of the current year, five days ahead. With -12 the
    // issue date is a 4 June and the last valid day was 3 June, twelve days ago.
    for (const SamplePerson& person : kSamplePeople) {
        // A certificate is valid up to the day before the same date a year later.
        const QDate issued = today.addDays(person.daysLeft + 1).addYears(-1);
        TSchedaCertificato certificate;
        certificate.SetText(CertificateField::Paziente, person.name);
        certificate.SetText(CertificateField::LuogoNasc, person.birthPlace);
        certificate.SetText(CertificateField::DataNasc, person.birthDate);
        certificate.SetText(CertificateField::DataECG, ToUtf8(ShortDate(issued.addDays(-3))));
        certificate.SetText(CertificateField::Data, ToUtf8(ShortDate(issued)));
        certificate.SetText(CertificateField::Medico, "Dott.ssa Elena Russo");
        certificate.SetFlag(CertificateField::Completato, true);
        (void)AppendCertificateRecord(*certificates, certificate);
        // The card repeats the name and birth date of the certificate and adds the telephone,
        // which the certificate is not given here. According to the help text the register shows
        // it when the patient is in the archive.
        TSchedaPaziente card;
        card.SetText(PatientField::Paziente, person.name);
        card.SetText(PatientField::DataNasc, person.birthDate);
        card.SetText(PatientField::Recapito, person.telephone);
        card.SetText(PatientField::ComuneNasc, person.birthPlace);
        (void)AppendPatientRecord(*patients, card);
    }
    (void)CloseCertificateArchive(*certificates);
    (void)ClosePatientArchive(*patients);
}

// The register opens no certificate in a picture.
struct NoCertificateWindow final : CertificateCardTarget {
    void ShowCertificateRecord(const TSchedaCertificato&, int) override {}
};

std::unique_ptr<QWidget> MakeRenewals(Host& host) {
    LaySamplePeople(host);
    // Static because the window is given a reference to it and lives on after this function
    // returns; a plain local would be gone by then.
    static NoCertificateWindow card;
    return std::make_unique<TfrmScadenze>(host, card);
}

std::unique_ptr<QWidget> MakePatientExport(Host& host) {
    LaySamplePeople(host);
    return std::make_unique<TfrmExpClienti>(host);
}

// A folder already chosen, so the window asks nothing, with three verified copies in it.
std::unique_ptr<QWidget> MakeBackup(Host& host) {
    // Does nothing when an earlier maker has laid the people already; the call keeps this picture
    // independent of the others.
    LaySamplePeople(host);
    const std::filesystem::path folder = host.ProgramFolder() / "Backup";
    std::filesystem::create_directories(folder);
    // Read, changed in one field and written back, so the other settings keep their values. This
    // happens before the window is made, since the window is handed only the host and not the
    // folder.
    BackupSettings settings = ReadBackupSettings(host.ProgramFolder());
    settings.folder = BackupFolderSetting(host.ProgramFolder(), folder);
    (void)WriteBackupSettings(host.ProgramFolder(), settings);
    const QDateTime now = host.Now();
    // Oldest first: two weeks ago, one week ago and today, each dated 18:30 whatever the time is
    // now.
    for (int daysAgo : {14, 7, 0}) {
        const QDateTime made = now.addDays(-daysAgo);
        const BackupMoment moment{made.date().year(), made.date().month(), made.date().day(), 18, 30, 0};
        const std::filesystem::path copy = folder / BackupFileName(moment);
        // A copy is recorded as verified only if it was written; one that fails is passed over and
        // the loop goes on.
        if (CreateBackup(host.ProgramFolder(), copy, moment, "STUDIO-1")) VerifiedCopies(folder).RememberVerified(copy);
    }
    return std::make_unique<TfrmBackup>(host);
}

// The order matters, because all windows share one program folder. The first four pictures are
// taken while the archives hold no sample people; the makers of the last three lay them. Moving
// one of those up would put records behind the card windows. The names have to match
// kGuidePictures, which the guide's HTML refers to.
const WindowPicture kWindowPictures[] = {
    {"password", Make<TfrmPassword>, {388, 405}, {{"txtPassword", "brevano"}}},
    {"avvio", Make<TfrmAvvio>, {1016, 713}, {}},
    {"clienti",
     Make<TfrmClienti>,
     {1016, 713},
     {{"txtPaziente", "Bianchi Laura"},
      {"txtDataNasc", "12/04/1985"},
      {"txtComuneNasc", "Bologna"},
      {"txtProvNasc", "BO"},
      {"txtSesso", "F"},
      {"txtRecapito", "333 1234567"},
      {"txtIndirizzoRes", "Via Saragozza 24"},
      {"txtProvRes", "BO"},
      {"txtComuneRes", "Bologna"},
      {"txtCapRes", "40123"},
      {"txtProfessione", "Insegnante"},
      {"txtASL", "AUSL di Bologna"},
      {"txtTelCel", "333 1234567"},
      {"txtEmail", "laura.bianchi@esempio.it"},
      {"txtCodFisc", "BNCLRA85D52A944I"},
      {"txtGruppo", "A Rh+"},
      {"txtVaccinazioni", "Antitetanica (2021)"},
      {"txtPatologie", "Ipertensione lieve"},
      {"txtAllergie", "Penicillina"},
      {"txtFarmaci", "Ramipril 5 mg"},
      {"txtQuestioni", "Ritirare gli esami del sangue"},
      {"txtNote", "Pratica nuoto due volte a settimana"}}},
    {"certificati",
     Make<TfrmCertificati>,
     {1016, 713},
     {{"txtPaziente", "Bianchi Laura"},
      {"txtLuogoNasc", "Bologna (BO)"},
      {"txtDataNasc", "12/04/1985"},
      {"txtResidenza", "Via Saragozza 24, 40123 Bologna (BO)"},
      {"txtDataECG", "11/12/2026"},
      {"txtLuogo", "Bologna"},
      {"txtData", "15/12/2026"},
      {"txtStudioDent", "Studio Medico Dott.ssa Elena Russo"},
      {"txtIndirizzoDent", "Via dell'Indipendenza 12"},
      {"txtCapDent", "40121"},
      {"txtCittaDent", "Bologna"},
      {"txtProvDent", "BO"},
      {"txtTelDent", "051 123456"},
      {"txtIvaDent", "01234560371"},
      {"txtCodFiscDent", "RSSLNE70A41A944Z"},
      {"txtLibero", "Medicina dello sport"},
      {"txtMedico", "Dott.ssa Elena Russo"},
      {"txtCodice", "BO-12345"}}},
    {"scadenze", MakeRenewals, {862, 665}, {}},
    {"esportazione", MakePatientExport, {862, 560}, {}},
    // The copies lie in a folder of the moment; the picture names one on a USB key.
    {"backup", MakeBackup, {640, 516}, {{"txtCartella", "E:\\Copie Brevano"}}},
};

// The window is shown before the samples are typed, so they replace what it fills in while being
// shown, not the other way round. It is destroyed on return; only the image is kept.
QImage Picture(Host& host, const WindowPicture& picture) {
    std::unique_ptr<QWidget> window = picture.make(host);
    window->resize(picture.clientSize);
    window->show();
    for (const auto& [control, text] : picture.samples) {
        // A name is looked up as a line edit and then as a combo box, as the table does not say
        // which it is. findChild gives null for a control of another kind or one that is absent.
        if (auto* edit = window->findChild<QLineEdit*>(QString::fromUtf8(control)))
            edit->setText(QString::fromUtf8(text));
        // In a combo box that cannot be edited, setCurrentText selects the entry with this text
        // and changes nothing if there is none.
        if (auto* combo = window->findChild<QComboBox*>(QString::fromUtf8(control))) {
            combo->setCurrentText(QString::fromUtf8(text));
        }
    }
    // Lets pending layout and paint events run, so the grab shows the texts just set.
    QApplication::processEvents();
    QImage image = window->grab().toImage();
    window->hide();
    QPainter frame(&image);  // a thin frame sets the window off the white page
    frame.setPen(QColor(0x9C, 0xB6, 0xCF));
    // The pen is one unit wide and centred on the outline. Moving the outline in by half a unit on
    // each side keeps its whole width inside the image; on the very edge, half of it would be cut
    // off.
    frame.drawRect(QRectF(QPointF(0.5, 0.5), image.deviceIndependentSize() - QSizeF(1, 1)));
    return image;
}

// A4 in millimetres; the writer's units are dots.
constexpr int kDotsPerInch = 600;
// An inch is 25.4 mm, so 25.4 gives 600 dots and the 210 mm width of an A4 page about 4961.
constexpr qreal Dots(qreal millimetres) { return millimetres * kDotsPerInch / 25.4; }
// The text area: 22 mm from the left, 166 mm wide, which leaves 22 mm of the 210 on the right. It
// runs from 28 to 271 mm down; the running head lies above it and the page number below. The
// document's pages are given this same size, so one of them fills it exactly.
const QRectF kBody(Dots(22), Dots(28), Dots(166), Dots(243));

const QColor kNavy(0x1F, 0x3A, 0x5F);
const QColor kSteelBlue(0x46, 0x82, 0xB4);
const QColor kAccent(0xE5, 0x53, 0x3D);
const QColor kGrey(0x6B, 0x76, 0x84);

// Lengths in px are 1/96 inch on paper too.
const QString kStyle = QStringLiteral(
    "body { font-family: 'Liberation Serif'; font-size: 11.5pt; color: #1A1A1A; }"
    "p { margin-top: 0px; margin-bottom: 9px; line-height: 128%; }"
    "p.capitolo { font-family: 'DejaVu Sans'; font-size: 10pt; color: #4682B4; margin-bottom: 2px; }"
    "h1 { font-family: 'DejaVu Sans'; font-size: 20pt; font-weight: bold; color: #1F3A5F; margin-top: 0px;"
    " margin-bottom: 18px; }"
    "h2 { font-family: 'DejaVu Sans'; font-size: 12.5pt; font-weight: bold; color: #2F5E8C; margin-top: 16px;"
    " margin-bottom: 7px; }"
    "p.figura { text-align: center; margin-top: 8px; margin-bottom: 4px; line-height: 100%; }"
    "p.didascalia { text-align: center; font-size: 9.5pt; font-style: italic; color: #4A5563; margin-bottom: 14px; }"
    "table.nota { background-color: #EAF2FA; margin-top: 4px; margin-bottom: 12px; font-size: 10.5pt; }"
    "table.elenco { border-collapse: collapse; margin-top: 2px; margin-bottom: 12px; font-size: 10.5pt; }"
    "table.elenco td { border-bottom: 1px solid #C3DAEE; }"
    "td.nome { font-weight: bold; color: #1F3A5F; }"
    "td.file { font-family: 'DejaVu Sans Mono'; font-size: 9.5pt; color: #1F3A5F; }"
    "ol { margin-top: 0px; margin-bottom: 9px; }"
    "li { margin-bottom: 4px; line-height: 128%; }");

struct Heading {
    int level;
    QString title;
    int page;  // counted from 1, the cover included
};

constexpr int kFirstBodyPage = 3;  // after the cover and the table of contents

// The block goes on from offset (counted within it) as a block of its own, at the same indent
// and with no space between the two parts.
void SplitBlock(const QTextBlock& block, int offset) {
    QTextBlockFormat first = block.blockFormat();
    // Copied before the bottom margin is cleared, so the second part keeps the original space
    // below the paragraph.
    QTextBlockFormat rest = first;
    first.setBottomMargin(0);
    QTextCursor(block).setBlockFormat(first);
    rest.setTopMargin(0);
    rest.setTextIndent(0);
    // A block that opens a page carries a page break in its format. Copied to the second part, it
    // would force another break there.
    rest.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    QTextCursor cursor(block);
    // The offset counts within the block, while a cursor's position counts from the start of the
    // document.
    cursor.setPosition(block.position() + offset);
    cursor.insertBlock(rest);
    // The copied format makes the second part a list item too. Left so, item 3 split in two would
    // show as 3 and 4, and the items after it would count one too high.
    if (QTextList* list = cursor.block().textList()) {  // a continuation, not a new item
        // Read while the block is still in the list. The block's format, on the other hand, is
        // fetched again after the removal, because the removal changes it.
        const int indent = list->format().indent();
        list->remove(cursor.block());
        QTextBlockFormat unlisted = cursor.blockFormat();
        unlisted.setIndent(indent);
        cursor.setBlockFormat(unlisted);
    }
}

// Qt draws a block that goes on over a page break with the last line it has above the page,
// clipped away on paper but still in the PDF's text, where search and copy find it twice. So
// every block is split where a page break falls inside it.
void SplitBlocksAtPageBreaks(QTextDocument& document) {
    const qreal pageHeight = document.pageSize().height();
    document.documentLayout()->documentSize();  // the whole document laid out, not only what was asked for
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        // Line positions count from the layout's own origin. This is that origin in document
        // coordinates, so adding a line's y gives its place in the whole document.
        const qreal origin = document.documentLayout()->blockBoundingRect(block).top() - lines->boundingRect().top();
        // A line the layout moved to the top of a page may lie a rounding error above it.
        const auto pageOf = [&](int line) {
            // The added 1 is a single dot. With a page height of about 5740.16, a line at 5740.0
            // that belongs to the second page would otherwise count as the first: 5740.0 / 5740.16
            // truncates to 0, but 5741.0 / 5740.16 to 1.
            return static_cast<int>((origin + lines->lineAt(line).y() + 1) / pageHeight);
        };
        // Starts at 1 because each line is compared with the one before it; a block of one line is
        // never split.
        for (int line = 1; line < lines->lineCount(); ++line) {
            if (pageOf(line) == pageOf(line - 1)) continue;
            // One split for each visit: the lines read so far describe the block before the split,
            // so the loop over them has to end. The second part is now block.next(), so the outer
            // loop visits it next and splits it again if it reaches a third page.
            SplitBlock(block, lines->lineAt(line).textStart());
            break;
        }
    }
}

// Needs the splitting done beforehand, as that can still move text. The result is in document
// order, which the contents and the running heads rely on.
std::vector<Heading> Headings(QTextDocument& document) {
    std::vector<Heading> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        // Level 0 is a block that is not a heading.
        if (level == 0) continue;
        const qreal top = document.documentLayout()->blockBoundingRect(block).top();
        // Pages follow one another without gaps in the document, so the whole part of top / height
        // is the page counted from 0. A heading 12000 dots down gives 12000 / 5740.16 = 2.09, so
        // 2, and with the cover and contents page 5.
        headings.push_back({level, block.text(), kFirstBodyPage + static_cast<int>(top / kBody.height())});
    }
    return headings;
}

// The rectangle the text took.
QRectF DrawText(QPainter& painter, const QRectF& area, const QFont& font, const QColor& colour, int flags,
                const QString& text) {
    painter.setFont(font);
    painter.setPen(colour);
    QRectF drawn;
    painter.drawText(area, flags, text, &drawn);
    return drawn;
}

// Sizes are in points, so they hold on paper whatever the resolution of the writer.
QFont Font(const char* family, qreal points, bool bold = false) {
    QFont font(QString::fromUtf8(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Draws in coordinates of the whole sheet, which works because WriteGuide sets the page margins to
// 0. The top band uses this to reach both edges of the paper.
void DrawCover(QPainter& painter) {
    const qreal left = kBody.left();
    const qreal width = kBody.width();
    painter.fillRect(QRectF(0, 0, Dots(210), Dots(8)), kNavy);
    painter.fillRect(QRectF(left, Dots(34), Dots(2.2), Dots(30)), kSteelBlue);
    DrawText(painter, QRectF(left + Dots(7), Dots(32), width, Dots(18)), Font("DejaVu Sans", 34, true), kNavy,
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Brevano"));
    DrawText(painter, QRectF(left + Dots(7.5), Dots(50), width, Dots(12)), Font("DejaVu Sans", 18), kSteelBlue,
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Guida all’utilizzo del software"));
    painter.fillRect(QRectF(left, Dots(72), Dots(22), Dots(1.4)), kAccent);
    DrawText(painter, QRectF(left, Dots(78), width, Dots(22)), Font("Liberation Serif", 13), kNavy,
             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             QStringLiteral("Archivio dei pazienti e certificati di idoneità all’attività sportiva non agonistica "
                            "per medici di medicina generale, pediatri e medici dello sport"));
    // 380 / 625 keeps the proportions of the drawing: 166 mm wide gives about 101 mm of height. It
    // ends near 209 mm, above the foot at 252.
    Artwork(QStringLiteral(":/art/splash.svg")).render(painter, QRectF(left, Dots(108), width, width * 380 / 625));
    const qreal foot = Dots(252);
    painter.fillRect(QRectF(left, foot, width, Dots(0.3)), kSteelBlue);
    DrawText(painter, QRectF(left, foot + Dots(3), width, Dots(7)), Font("DejaVu Sans", 11, true), kNavy,
             Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(installation::kMakerNotice));
    // Same rectangle as the notice before it, aligned to the other side, so the two share one line
    // and must stay short enough not to meet.
    DrawText(painter, QRectF(left, foot + Dots(3), width, Dots(7)), Font("DejaVu Sans", 10), kGrey,
             Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Versione " BREVANO_VERSION));
    DrawText(painter, QRectF(left, foot + Dots(10), width, Dots(6)), Font("DejaVu Sans", 9.5), kSteelBlue,
             Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(installation::kMakerWebSite));
}

void DrawPageNumber(QPainter& painter, int page) {
    DrawText(painter, QRectF(kBody.left(), Dots(280), kBody.width(), Dots(6)), Font("DejaVu Sans", 9), kGrey,
             Qt::AlignHCenter | Qt::AlignVCenter, QString::number(page));
}

void DrawContents(QPainter& painter, const std::vector<Heading>& headings) {
    DrawText(painter, QRectF(kBody.left(), kBody.top(), kBody.width(), Dots(14)), Font("DejaVu Sans", 20, true), kNavy,
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Indice"));
    const QFont leaderFont = Font("Liberation Serif", 11);
    painter.setFont(leaderFont);
    // Measured over ten dots and divided, which evens out rounding in the width of a single one.
    // The font has to be set on the painter first, as boundingRect measures with the current font.
    const qreal dotWidth =
        painter.boundingRect(QRectF(), Qt::TextSingleLine, QStringLiteral("..........")).width() / 10;
    // Leaves 243 - 22 = 221 mm for the rows. A chapter takes 7.6 mm and a section 5.6, so 12
    // chapters with 23 sections come to 220 mm and just fit.
    qreal y = kBody.top() + Dots(22);
    int chapter = 0;
    for (const Heading& heading : headings) {
        const bool isChapter = heading.level == 1;
        if (isChapter) y += Dots(2);
        const QFont font = isChapter ? Font("DejaVu Sans", 11, true) : Font("Liberation Serif", 11);
        const QColor colour = isChapter ? kNavy : QColor(0x1A, 0x1A, 0x1A);
        const qreal indent = isChapter ? 0 : Dots(9);
        // Rows close enough for every chapter and section to fit the one page of contents.
        const QRectF line(kBody.left() + indent, y, kBody.width() - indent, Dots(5.6));
        // Only chapters are numbered, by a count kept here, so the headings have to arrive in
        // document order.
        const QString title = isChapter ? QStringLiteral("%1  %2").arg(++chapter).arg(heading.title) : heading.title;
        const qreal from = DrawText(painter, line, font, colour, Qt::AlignLeft | Qt::AlignVCenter, title).right();
        const qreal to =
            DrawText(painter, line, font, colour, Qt::AlignRight | Qt::AlignVCenter, QString::number(heading.page))
                .left();
        // Two dots fewer than would fit keep the row clear of both texts. A gap of 100.6 dot
        // widths gets 98 dots; the rectangle below ends one width before the page number, which
        // leaves 1.6 after the title.
        const auto dots = static_cast<qsizetype>((to - from) / dotWidth) - 2;
        DrawText(painter, QRectF(from, y, to - from - dotWidth, line.height()), leaderFont, kGrey,
                 Qt::AlignRight | Qt::AlignVCenter, QString(dots, u'.'));
        y += line.height();
    }
}

void DrawRunningHead(QPainter& painter, const QString& chapter) {
    const QRectF line(kBody.left(), Dots(14), kBody.width(), Dots(6));
    const QFont font = Font("DejaVu Sans", 8.5);
    DrawText(painter, line, font, kGrey, Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Brevano – Guida all’utilizzo del software"));
    // Drawn in the same rectangle as the guide's title, from the right. An empty chapter, before
    // the first heading, leaves this side blank.
    DrawText(painter, line, font, kSteelBlue, Qt::AlignRight | Qt::AlignVCenter, chapter);
    painter.fillRect(QRectF(kBody.left(), Dots(21), kBody.width(), Dots(0.25)), QColor(0xC3, 0xDA, 0xEE));
}

QByteArray Metadata(const QString& title) {
    // Both texts go into XML, where a bare & or < would break the packet.
    const auto escaped = [](const QString& text) { return text.toHtmlEscaped().toUtf8(); };
    // Metadata set by hand replaces what the writer would generate, so title, author and program
    // are given here again.
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
           "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
           " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">"
           "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
           escaped(title) +
           "</rdf:li></rdf:Alt></dc:title>"
           "<dc:creator><rdf:Seq><rdf:li>" +
           escaped(QString::fromUtf8(installation::kMakerNotice)) +
           "</rdf:li></rdf:Seq></dc:creator>"
           "<dc:language><rdf:Bag><rdf:li>it-IT</rdf:li></rdf:Bag></dc:language>"
           "<xmp:CreatorTool>Brevano " BREVANO_VERSION
           "</xmp:CreatorTool>"
           "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
}

// The order of the steps counts: pictures and style sheet before the HTML, splitting before the
// headings, and the headings before any drawing, because the contents page needs the page numbers
// of all that follows.
bool WriteGuide(const QString& path) {
    // Declared before the host, so it is destroyed after it; the folder with the sample archives
    // is deleted only then.
    QTemporaryDir programFolder;
    DesktopHost host(std::filesystem::path(programFolder.path().toStdU16String()));

    QPdfWriter writer(path);
    const QString title = QStringLiteral("Brevano – Guida all’utilizzo del software");
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Brevano " BREVANO_VERSION));
    writer.setDocumentXmpMetadata(Metadata(title));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(kDotsPerInch);

    QTextDocument document;
    // Makes the layout measure fonts at the writer's 600 dots per inch. Without it, the text would
    // be laid out for a screen and not match page sizes given in dots.
    document.documentLayout()->setPaintDevice(&writer);
    // Qt adds a small margin of its own otherwise, which would narrow the text inside kBody.
    document.setDocumentMargin(0);
    document.setPageSize(kBody.size());
    // The URL has to equal the src of the guide's images, "finestra:" and the name. Added before
    // the HTML, the images are there with their sizes when the text is laid out.
    for (const WindowPicture& picture : kWindowPictures) {
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("finestra:") + ToQString(picture.name)),
                             Picture(host, picture));
    }
    // Applies only to HTML set afterwards, so it has to come before setHtml.
    document.setDefaultStyleSheet(kStyle);
    const std::vector<GuideChapter> chapters = GuideChapters();
    document.setHtml(ToQString(GuideBodyHtml(chapters)));
    SplitBlocksAtPageBreaks(document);
    const std::vector<Heading> headings = Headings(document);

    QPainter painter;
    // Fails when the output cannot be opened for writing; main then reports the path.
    if (!painter.begin(&writer)) return false;
    DrawCover(painter);
    // begin has already opened the first page, so newPage comes before each further one and not
    // after, which leaves no blank page at the end.
    writer.newPage();
    DrawContents(painter, headings);
    DrawPageNumber(painter, 2);
    QString chapter;
    for (int page = 0; page < document.pageCount(); ++page) {
        writer.newPage();
        const int number = kFirstBodyPage + page;
        for (const Heading& heading : headings) {
            // The last chapter that begins on or before this page wins. With chapters on pages 3
            // and 7, page 5 shows the first and page 7 already the second.
            if (heading.level == 1 && heading.page <= number) chapter = heading.title;
        }
        DrawRunningHead(painter, chapter);
        DrawPageNumber(painter, number);
        // Saved and restored for each page, so that shifts and clips do not add up.
        painter.save();
        // Moves the page's slice of the document to the top of the body. For page 2 the slice
        // starts about 11480 dots down, and the shift takes that off again.
        painter.translate(kBody.left(), kBody.top() - page * kBody.height());
        const QRectF area(0, page * kBody.height(), kBody.width(), kBody.height());
        painter.setClipRect(area);
        // Lines that begin exactly where the next page does are left out, not only clipped: clipped
        // text would still be found, twice, by search and copy.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area.adjusted(0, 1, 0, -1);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    // Ends the PDF; its result is the function's, so a failure at this point is reported too.
    return painter.end();
}

}  // namespace
}  // namespace brevano

int main(int argc, char* argv[]) {
    // Wrong usage exits with 2 and a failed write with 1, so a build can tell them apart.
    if (argc != 2) {
        std::fprintf(stderr, "usage: brevano_make_guide_document OUTPUT.pdf\n");
        return 2;
    }
    // Has to precede the application object, which reads it. Offscreen needs no display, as on a
    // build machine; a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Set whatever the environment says, unlike the platform, so the pictures do not depend on the
    // machine's own setting.
    qputenv("QT_SCALE_FACTOR", "2");  // pictures of the windows at twice their size, sharp on paper
    QApplication application(argc, argv);
    brevano::ApplyProcessFormats();
    if (!brevano::WriteGuide(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
