/*
 * Holds the fixed design of the printed certificate and puts a window's values into it.
 * MakeCertificateReport turns each row of the layout table into a report object, in table order,
 * with placeholder wording in the memos that take values. FillCertificateReport then finds those
 * memos by name and replaces their text, which can be repeated on the same report. The names are
 * thus the link between the two tables, and a renamed memo must change in both.
 */
#include "certificates/certificate_report.h"

#include <array>

#include "ui/qt_text.h"

namespace brevano {
namespace {

// Memo and CentredMemo both become ReportObjectKind::Memo and differ only in horizontal alignment.
enum class Kind { Line, Memo, CentredMemo, Shape };
enum class Fill { None, White, Lavender, Beige };

// One row of the layout table. Lines and shapes carry 0 points, no bold and an empty text, which
// ObjectOf does not read for them.
struct LayoutObject {
    // Plain ASCII. For the memos that take values it is the key FillCertificateReport looks up;
    // txtDirettore is not among them in spite of its prefix and keeps its printed text.
    const char* name;
    Kind kind;
    // Lines have height 0 and so run horizontally. A memo on a white shape is inset by 1 mm on
    // each side: Shape1 spans 10 to 200 across and 91 to 99 down, txtPaziente 11 to 199 and 92 to
    // 98.
    QRectF box;  // millimetres from the sheet's top-left corner
    int points;
    bool bold;
    Fill fill;
    const char* text;  // filled memos: the design text that the fill replaces
};

// In drawing order: each shape lies under the memo that sits on it.
// clang-format off
const std::array<LayoutObject, 41> kCertificateLayout = {{
    {"Line11", Kind::Line, {130.0, 227.0, 70.0, 0}, 0, false, Fill::None, ""},
    {"Memo8", Kind::CentredMemo, {130.0, 207.0, 70.0, 6.0}, 12, true, Fill::None, "IL MEDICO CERTIFICATORE ²"},
    {"txtDirettore", Kind::CentredMemo, {10.0, 60.0, 190.0, 3.8}, 7, false, Fill::None,
     "Decreto del Ministro della Salute 24 aprile 2013; art. 42 bis del Decreto Legge 21 giugno 2013, n. 69 "
     "convertito, con modificazioni, dalla Legge 9 agosto 2013, n. 98;"},
    {"txtMedico", Kind::CentredMemo, {130.0, 227.4, 70.0, 4.6}, 9, true, Fill::None, "Cognome e nome Medico"},
    {"Line6", Kind::Line, {10.0, 79.0, 190.0, 0}, 0, false, Fill::None, ""},
    {"Shape2", Kind::Shape, {10.0, 39.0, 190.0, 19.0}, 0, false, Fill::Lavender, ""},
    {"titDirettore", Kind::CentredMemo, {11.0, 39.8, 188.0, 8.4}, 18, true, Fill::None, "CERTIFICATO DI IDONEITA'"},
    {"Memo3", Kind::CentredMemo, {10.0, 64.4, 190.0, 3.8}, 7, false, Fill::None,
     "art. 4, comma 10 septies, del Decreto Legge 31 agosto 2013, n. 101 convertito, con modificazioni, dalla "
     "Legge del 30 ottobre 2013, n. 125;"},
    {"txtStudioDent", Kind::CentredMemo, {10.0, 10.0, 190.0, 6.0}, 14, true, Fill::None, "Studio Medico"},
    {"txtIndirizzoDent", Kind::CentredMemo, {10.0, 16.0, 190.0, 5.6}, 12, false, Fill::None, "Indirizzo"},
    {"txtTelDent", Kind::CentredMemo, {10.0, 21.8, 190.0, 5.2}, 11, false, Fill::None, "Recapiti telefonici"},
    {"txtData", Kind::Memo, {10.0, 189.8, 190.0, 6.0}, 12, true, Fill::None, "Luogo e data."},
    {"Memo26", Kind::CentredMemo, {10.0, 68.8, 190.0, 3.8}, 7, false, Fill::None,
     "Decreto del Ministro della Salute 8 agosto 2014: Linee-Guida di indirizzo in materia di certificati medici "
     "per l'attività sportiva non agonistica;"},
    {"Memo17", Kind::CentredMemo, {10.0, 73.2, 190.0, 3.8}, 7, false, Fill::None,
     "Nota esplicativa del 17 giugno 2015; Nota integrativa del 28 ottobre 2015."},
    {"txtIvaDent", Kind::CentredMemo, {10.0, 27.0, 190.0, 5.2}, 11, false, Fill::None, "Partita IVA e Codice Fiscale"},
    {"txtLibero", Kind::CentredMemo, {10.0, 32.6, 190.0, 5.2}, 10, false, Fill::None, "Campo libero"},
    {"txtCodice", Kind::CentredMemo, {130.0, 232.4, 70.0, 4.0}, 8, false, Fill::None, "Codice Medico"},
    {"Memo1", Kind::Memo, {10.0, 85.0, 50.0, 6.0}, 10, false, Fill::None, "COGNOME E NOME"},
    {"Shape1", Kind::Shape, {10.0, 91.0, 190.0, 8.0}, 0, false, Fill::White, ""},
    {"txtPaziente", Kind::Memo, {11.0, 92.0, 188.0, 6.0}, 12, true, Fill::Beige, "Nome e cognome"},
    {"Memo6", Kind::Memo, {157.0, 102.0, 40.0, 6.0}, 10, false, Fill::None, "DATA DI NASCITA"},
    {"Shape3", Kind::Shape, {157.0, 108.0, 43.0, 8.0}, 0, false, Fill::White, ""},
    {"txtDataNasc", Kind::CentredMemo, {158.0, 109.0, 41.0, 6.0}, 12, true, Fill::Beige, "GG/MM/AAAA"},
    {"Memo7", Kind::Memo, {10.0, 102.0, 65.0, 6.0}, 10, false, Fill::None, "LUOGO DI NASCITA"},
    {"Shape4", Kind::Shape, {10.0, 108.0, 140.0, 8.0}, 0, false, Fill::White, ""},
    {"txtLuogoNasc", Kind::Memo, {11.0, 109.0, 138.0, 6.0}, 12, true, Fill::Beige, "Luogo di nascita"},
    {"Memo2", Kind::Memo, {10.0, 119.0, 64.0, 6.0}, 10, false, Fill::None, "INDIRIZZO DI RESIDENZA"},
    {"Shape5", Kind::Shape, {10.0, 125.0, 190.0, 8.0}, 0, false, Fill::White, ""},
    {"txtResidenza", Kind::Memo, {11.0, 126.0, 188.0, 6.0}, 12, true, Fill::Beige, "Indirizzo e numero civico"},
    {"Memo4", Kind::Memo, {10.0, 175.0, 194.0, 5.6}, 12, false, Fill::None,
     "Il presente certificato ha validità annuale dalla data del rilascio.¹"},
    {"Memo5", Kind::Memo, {10.0, 140.0, 194.0, 5.6}, 12, false, Fill::None,
     "Il soggetto, sulla base della visita medica da me effettuata, dei valori di pressione arteriosa rilevati,"},
    {"Memo9", Kind::Memo, {10.0, 147.0, 194.0, 5.6}, 12, false, Fill::None,
     "nonché del referto del tracciato ECG eseguito in data"},
    {"Shape6", Kind::Shape, {83.0, 155.0, 43.0, 8.0}, 0, false, Fill::White, ""},
    {"txtDataECG", Kind::CentredMemo, {84.0, 156.0, 41.0, 6.0}, 12, true, Fill::Beige, "GG/MM/AAAA"},
    {"Memo10", Kind::Memo, {10.0, 165.0, 194.0, 5.6}, 12, false, Fill::None,
     "non presenta controindicazioni in atto alla pratica di attività sportiva non agonistica."},
    {"Memo11", Kind::CentredMemo, {11.0, 49.0, 188.0, 8.4}, 12, true, Fill::None,
     "ALLA PRATICA DI ATTIVITA' SPORTIVA DI TIPO NON AGONISTICO"},
    {"Line2", Kind::Line, {10.0, 265.0, 190.0, 0}, 0, false, Fill::None, ""},
    {"Memo18", Kind::Memo, {10.0, 266.8, 195.0, 4.4}, 8, false, Fill::None,
     "¹ Salvo la comparsa di eventi morbosi e/o traumatici che facciano venire a mancare la suddetta idoneità."},
    {"Memo12", Kind::Memo, {10.0, 273.0, 195.0, 4.4}, 8, false, Fill::None,
     "² I certificati per l'attività sportiva non agonistica sono rilasciati dai medici di medicina generale e dai "
     "pediatri di libera scelta, relativamente ai"},
    {"Memo27", Kind::Memo, {12.0, 277.8, 193.0, 4.4}, 8, false, Fill::None,
     "propri assistiti, o dai medici specialisti in medicina dello sport ovvero dai medici della Federazione medico "
     "sportiva italiana del Comitato"},
    {"Memo28", Kind::Memo, {12.0, 282.6, 193.0, 4.4}, 8, false, Fill::None, "olimpico nazionale italiano."},
}};
// clang-format on

QColor ColourOf(Fill fill) {
    // With no default label, a compiler's switch warnings can point out a Fill added without a
    // colour.
    switch (fill) {
        case Fill::White:
            return Qt::white;
        case Fill::Lavender:
            return {230, 230, 250};
        case Fill::Beige:
            return {245, 245, 220};
        case Fill::None:
            break;
    }
    // A default-constructed QColor is invalid, which keeps None distinct from a real colour such
    // as white or black.
    return {};
}

// Copies the common parts first, then sets by kind what only that kind uses: an outline for lines
// and shapes, text, font and alignment for memos. Properties not set here keep the defaults of
// ReportObject.
ReportObject ObjectOf(const LayoutObject& layout) {
    ReportObject object;
    object.name = QString::fromLatin1(layout.name);
    object.box = layout.box;
    object.fill = ColourOf(layout.fill);
    switch (layout.kind) {
        case Kind::Line:
            object.kind = ReportObjectKind::Line;
            object.outline = Qt::black;
            break;
        case Kind::Shape:
            object.kind = ReportObjectKind::Shape;
            object.outline = Qt::black;
            break;
        case Kind::Memo:
        case Kind::CentredMemo:
            object.kind = ReportObjectKind::Memo;
            // The wording holds characters outside ASCII, such as è and ², so it goes through
            // ToQString; fromLatin1, enough for the names, would split such a UTF-8 character into
            // two.
            object.text = ToQString(layout.text);
            object.font = QFont(QStringLiteral("Arial"), layout.points);
            object.font.setBold(layout.bold);
            object.alignment = layout.kind == Kind::CentredMemo ? Qt::AlignHCenter : Qt::AlignLeft;
            break;
    }
    return object;
}

}  // namespace

Report MakeCertificateReport() {
    // Zero margins let the box coordinates count from the sheet's corner. On A4, 210 mm wide, a
    // box starting at 10 with width 190 leaves 10 mm at either side.
    Report report(QStringLiteral("Certificato Medico"), {QPageSize::A4, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)});
    for (const LayoutObject& object : kCertificateLayout) report.AddObject(ObjectOf(object));
    return report;
}

// Overwrites the text of each memo in its table on every call, empty values included, so nothing
// of an earlier certificate stays on a reused report.
void FillCertificateReport(Report& repScheda, const CertificateTextSource& window) {
    using enum CertificateField;
    // Trimming keeps stray blanks out of the joined lines and from shifting centred text.
    const auto text = [&window](CertificateField field) { return TrimBlanks(window.FieldText(field)); };
    // Separators and captions are printed whatever the fields hold. Via Roma 1, 00100, Roma and RM
    // give "Via Roma 1  -  00100 Roma RM"; with the place empty, the last memo reads ",
    // 12/03/2024".
    const std::array<std::pair<const char*, QString>, 13> memos = {{
        {"txtStudioDent", text(StudioDent)},
        {"txtIndirizzoDent", text(IndirizzoDent) + QStringLiteral("  -  ") + text(CapDent) + u' ' + text(CittaDent) +
                                 u' ' + text(ProvDent)},
        {"txtTelDent", text(TelDent)},
        {"txtIvaDent",
         QStringLiteral("Partita IVA: ") + text(IvaDent) + QStringLiteral("  -  Codice Fiscale: ") + text(CodFiscDent)},
        {"txtLibero", text(Libero)},
        {"txtMedico", text(Medico)},
        {"txtCodice", text(Codice)},
        {"txtPaziente", text(Paziente)},
        {"txtDataNasc", text(DataNasc)},
        {"txtLuogoNasc", text(LuogoNasc)},
        {"txtResidenza", text(Residenza)},
        {"txtDataECG", text(DataECG)},
        {"txtData", text(Luogo) + QStringLiteral(", ") + text(Data)},
    }};
    // Portrait is set again here, so a reused report does not depend on the orientation it was
    // left with.
    repScheda.SetOrientation(QPageLayout::Portrait);
    // Only the text changes; box, font, fill and alignment stay as the layout table set them.
    for (const auto& [memo, value] : memos) repScheda.Object(QString::fromLatin1(memo)).text = value;
}

}  // namespace brevano
