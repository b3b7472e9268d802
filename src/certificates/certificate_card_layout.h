// What the certificate window holds and where: its 18 fields on the sheet, the texts of the
// certificate around them, the shapes, pictures and commands, as tables the window walks.
// Positions are left, top, width, height inside the window's container. Qt-free.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/certificate_record.h"

namespace brevano::certificate_card {

struct Box {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int kFieldHeight = 24;

constexpr Box FieldBox(int left, int top, int width) { return {left, top, width, kFieldHeight}; }
// A caption standing above its field.
constexpr Box Above(const Box& field) { return {field.left, field.top - 18, field.width, 16}; }

enum class TextStyle {
    FieldCaption,        // "Studio Medico:" and the other captions of the practice
    CertificateCaption,  // the captions of the certificate's boxes: "COGNOME E NOME"
    Body,                // the certificate's sentences
    Footnote,
};

// How a field behaves beyond plain typing.
enum FieldFlag : unsigned {
    kPlain = 0,
    kPerson = 1u << 0,  // one of the five person fields: alice blue at rest
    kCentred = 1u << 1,
    kDigitsOnly = 1u << 2,
    kTrimUpperWhileTyping = 1u << 3,
};

struct CardField {
    CertificateField field;
    std::string_view name;
    std::string_view caption;
    TextStyle captionStyle;
    Box captionBox;
    Box box;
    int maxLength;
    unsigned flags;
};

constexpr bool Has(const CardField& field, FieldFlag flag) { return (field.flags & flag) != 0; }

// The date of issue takes a long text; the archive keeps its first 10 characters.
inline constexpr int kDataMaxLength = 100;

constexpr int Capacity(CertificateField field) { return static_cast<int>(TSchedaCertificato::Definition(field).capacity); }

constexpr CardField Field(CertificateField field, std::string_view name, std::string_view caption, TextStyle style,
                          Box box, unsigned flags) {
    return {field, name, caption, style, Above(box), box, Capacity(field), flags};
}

// In the order of the Return-key chain.
inline constexpr std::array<CardField, 18> kCardFields = {{
    Field(CertificateField::Paziente, "txtPaziente", "COGNOME E NOME", TextStyle::CertificateCaption,
          FieldBox(396, 170, 542), kPerson),
    Field(CertificateField::LuogoNasc, "txtLuogoNasc", "LUOGO DI NASCITA", TextStyle::CertificateCaption,
          FieldBox(396, 222, 400), kPerson),
    Field(CertificateField::DataNasc, "txtDataNasc", "DATA DI NASCITA", TextStyle::CertificateCaption,
          FieldBox(810, 222, 156), kPerson | kCentred),
    Field(CertificateField::Residenza, "txtResidenza", "INDIRIZZO DI RESIDENZA", TextStyle::CertificateCaption,
          FieldBox(396, 274, 570), kPerson),
    // The declaration's first sentence is the caption of the ECG date, which sits in its blank.
    {CertificateField::DataECG, "txtDataECG",
     "Il soggetto, sulla base della visita medica da me effettuata, dei valori di pressione arteriosa rilevati, "
     "nonché del referto del tracciato ECG eseguito in data",
     TextStyle::Body, {396, 308, 570, 42}, FieldBox(603, 356, 156), Capacity(CertificateField::DataECG),
     kPerson | kCentred},
    Field(CertificateField::Luogo, "txtLuogo", "Luogo:", TextStyle::FieldCaption, FieldBox(408, 582, 300), kPlain),
    {CertificateField::Data, "txtData", "Data:", TextStyle::FieldCaption, Above(FieldBox(722, 582, 150)),
     FieldBox(722, 582, 150), kDataMaxLength, kCentred},
    Field(CertificateField::StudioDent, "txtStudioDent", "Studio Medico:", TextStyle::FieldCaption,
          FieldBox(36, 108, 332), kPlain),
    Field(CertificateField::IndirizzoDent, "txtIndirizzoDent", "Via e numero civico:", TextStyle::FieldCaption,
          FieldBox(36, 158, 332), kPlain),
    Field(CertificateField::CapDent, "txtCapDent", "CAP:", TextStyle::FieldCaption, FieldBox(36, 208, 72), kPlain),
    Field(CertificateField::CittaDent, "txtCittaDent", "Comune sede legale:", TextStyle::FieldCaption,
          FieldBox(116, 208, 252), kPlain),
    Field(CertificateField::ProvDent, "txtProvDent", "Prov.", TextStyle::FieldCaption, FieldBox(36, 258, 48),
          kTrimUpperWhileTyping),
    Field(CertificateField::TelDent, "txtTelDent", "Recapiti telefonici:", TextStyle::FieldCaption,
          FieldBox(92, 258, 276), kPlain),
    Field(CertificateField::IvaDent, "txtIvaDent", "Partita IVA:", TextStyle::FieldCaption, FieldBox(36, 308, 130),
          kDigitsOnly),
    Field(CertificateField::CodFiscDent, "txtCodFiscDent", "Codice Fiscale:", TextStyle::FieldCaption,
          FieldBox(174, 308, 194), kTrimUpperWhileTyping),
    Field(CertificateField::Libero, "txtLibero", "Campo libero:", TextStyle::FieldCaption, FieldBox(36, 358, 332),
          kPlain),
    Field(CertificateField::Medico, "txtMedico", "Medico certificatore:", TextStyle::FieldCaption,
          FieldBox(36, 544, 332), kPlain),
    Field(CertificateField::Codice, "txtCodice", "Codice identificativo:", TextStyle::FieldCaption,
          FieldBox(36, 594, 332), kPlain),
}};

// Every text field of the record appears once.
constexpr bool CoversTheRecordOnce() {
    std::array<int, kCardFields.size()> seen{};
    for (const CardField& field : kCardFields) {
        const auto i = static_cast<std::size_t>(field.field);
        if (i >= seen.size() || seen[i]++ != 0) return false;
    }
    return true;
}
static_assert(CoversTheRecordOnce());

// Typing never holds less than the record stores; only the date of issue may hold more.
constexpr bool LengthsMatchTheRecord() {
    for (const CardField& field : kCardFields) {
        const int capacity = Capacity(field.field);
        if (field.field == CertificateField::Data ? field.maxLength < capacity : field.maxLength != capacity) {
            return false;
        }
    }
    return true;
}
static_assert(LengthsMatchTheRecord());

// The rest of the certificate's wording around the fields.
struct SheetText {
    std::string_view name;
    std::string_view text;
    TextStyle style;
    Box box;
};
inline constexpr std::array<SheetText, 3> kSheetTexts = {{
    {"lblDichiarazione", "non presenta controindicazioni in atto alla pratica di attività sportiva non agonistica.",
     TextStyle::Body, {396, 388, 570, 42}},
    {"lblValidita", "Il presente certificato ha validità annuale dalla data del rilascio.¹", TextStyle::Body,
     {396, 436, 570, 20}},
    {"lblNota",
     "¹ Salvo la comparsa di eventi morbosi e/o traumatici che facciano venire a mancare la suddetta idoneità.",
     TextStyle::Footnote, {396, 474, 362, 40}},
}};

enum class ShapeKind {
    CommandBox,  // white, behind a group of commands
    WorkArea,    // light blue, behind the sheet
    Sheet,       // white paper
    PracticeBox, // pink, behind the practice and the doctor
    Completed,   // white with a red border
    PlaceStrip,  // pale blue, behind place and date of issue
    HintBand,    // blue, behind the hint bar
};

struct Shape {
    std::string_view name;
    ShapeKind kind;
    Box box;
};
// In drawing order: later shapes lie over earlier ones.
inline constexpr std::array<Shape, 12> kShapes = {{
    {"shpComandi01", ShapeKind::CommandBox, {8, 8, 178, 48}},
    {"shpComandi02", ShapeKind::CommandBox, {197, 8, 314, 48}},
    {"shpComandi03", ShapeKind::CommandBox, {522, 8, 214, 48}},
    {"shpComandi04", ShapeKind::CommandBox, {747, 8, 135, 48}},
    {"shpComandi05", ShapeKind::CommandBox, {894, 8, 92, 48}},
    {"shpLavoro", ShapeKind::WorkArea, {8, 64, 978, 576}},
    {"shpFoglio", ShapeKind::Sheet, {16, 72, 962, 560}},
    {"shpStudio", ShapeKind::PracticeBox, {26, 82, 352, 310}},
    {"shpMedico", ShapeKind::PracticeBox, {26, 518, 352, 108}},
    {"shpCompletato", ShapeKind::Completed, {776, 470, 190, 56}},
    {"shpLuogoData", ShapeKind::PlaceStrip, {396, 548, 570, 74}},
    {"shpInfo", ShapeKind::HintBand, {8, 648, 978, 36}},
}};

struct SheetPicture {
    std::string_view name;
    std::string_view artwork;
    Box box;
};
inline constexpr std::array<SheetPicture, 3> kPictures = {{
    {"imgTitolo", "cert_titolo.svg", {396, 82, 570, 64}},
    {"imgFoto", "cert_foto.svg", {26, 400, 352, 110}},
    {"icoCompletato", "cert_completato.svg", {788, 482, 32, 32}},
}};

// A clickable picture and the hint it writes into the hint bar.
struct Command {
    std::string_view name;
    std::string_view artwork;
    std::string_view hint;
    Box box;
};

constexpr Box IconBox(int left) { return {left, 12, 37, 39}; }
constexpr Box WideBox(int left) { return {left, 16, 148, 32}; }
constexpr Box ArrowBox(int left) { return {left, 16, 26, 32}; }

inline constexpr std::array<Command, 16> kCommands = {{
    {"cmdNuovo", "cert_nuovo.svg", "Prepara la schermata per la registrazione di una nuova scheda.", IconBox(14)},
    {"cmdDuplica", "cert_duplica.svg",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.", IconBox(57)},
    {"cmdSalva", "cert_salva.svg", "Salva la scheda corrente in archivio.", IconBox(100)},
    {"cmdTrova", "cert_trova.svg", "Trova schede in archivio.", IconBox(143)},
    {"cmdAnteprima", "cert_anteprima.svg", "Visualizza l'anteprima di stampa del certificato medico corrente.",
     WideBox(203)},
    {"cmdStampa", "cert_stampa.svg", "Stampa il certificato medico corrente.", WideBox(357)},
    {"cmdPrimo", "cert_primo.svg", "Visualizza la prima scheda in archivio.", ArrowBox(528)},
    {"cmdIndietro", "cert_indietro.svg", "Visualizza la scheda precedente in archivio.", ArrowBox(560)},
    {"cmdAvanti", "cert_avanti.svg", "Visualizza la scheda successiva in archivio.", ArrowBox(672)},
    {"cmdUltimo", "cert_ultimo.svg", "Visualizza l'ultima scheda in archivio.", ArrowBox(704)},
    {"cmdEsporta", "cert_esporta.svg", "Esporta le schede in archivio in un file di Microsoft Excel.", IconBox(753)},
    {"cmdDaCompletare", "cert_da_completare.svg", "Visualizza l'elenco dei certificati medici da completare.",
     IconBox(796)},
    {"cmdScadenze", "cert_scadenze.svg", "Visualizza i certificati in scadenza o scaduti da rinnovare.", IconBox(839)},
    {"cmdGuida", "cert_guida.svg", "Visualizza la guida in linea.", IconBox(900)},
    {"cmdEsci", "cert_esci.svg", "Esci dalla schermata di lavoro corrente.", IconBox(943)},
    {"impPaziente", "cert_importa.svg", "Importa i dati dall'archivio dei pazienti.", {944, 171, 22, 22}},
}};

inline constexpr Box kPositionBox = {592, 16, 74, 32};
inline constexpr Box kCompletatoBox = {828, 486, 132, 24};
inline constexpr std::string_view kCompletatoCaption = "Completato";
inline constexpr Box kHintBox = {20, 657, 954, 18};

}  // namespace brevano::certificate_card
