/*
 * Produces the consent form of a patient as the bytes of an RTF document. PrivacyDocumentBytes
 * first has WordingFor pick the words that change with sex, age and the doctor's title, then walks
 * kDocument segment by segment and appends fixed text, word and value. Fixed texts and words
 * already are RTF and only change encoding; the values of the form go through RtfText, which
 * escapes them. The segments form one running text in which bold type, paragraphs and the outer
 * group carry over from one to the next, so their order matters. Nothing is kept between calls.
 */
#include "patients/privacy_document.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/calendar_date.h"
#include "core/text_codec.h"

namespace brevano {
namespace {

using Value = std::string PrivacyFormValues::*;

// The words about the patient that follow the card's sex and, for a minor, who signs instead.
struct Wording {
    std::string_view title;  // before the name
    // Agrees with the patient, not with a parent who signs, and is printed twice, through
    // kPatientParticulars.
    std::string_view born;
    std::string_view declarant;  // who makes the declaration, before the patient's name
    // Agrees with the declarant, so a parent's form gets the slashed ending.
    std::string_view informed;
    std::string_view signer;  // whose signature the line below the form awaits
    // The words before the doctor who holds the data, which depend on the title typed or not.
    std::string_view representedBy;
    std::string_view consentTo;
};
using Word = std::string_view Wording::*;

// A fixed text, then one of the patient's words (or nothing), then the value of an edit (or
// nothing).
struct Segment {
    // RTF markup, written out unescaped. The space after a control word ends it and is not
    // printed, so "\b " must keep its space before a value, and "\b0  (" needs two for one to
    // show.
    std::string_view text;
    // A segment with a value ends in \b, which leaves bold on; the segment after it has to begin
    // with \b0.
    Value value = nullptr;
    // Rows that give a word but no value name this member, since the second position in the braces
    // is the value.
    Word word = nullptr;
};

using V = PrivacyFormValues;
using W = Wording;

struct PatientForms {
    std::string_view title;
    std::string_view born;
};
constexpr PatientForms kMan{"Sig.", "nato"};
constexpr PatientForms kWoman{"Sig.ra", "nata"};

// The words that must agree with whoever signs, kept together so that the declaration and the
// signature line speak of the same person.
struct DeclarantForms {
    std::string_view declarant;
    std::string_view informed;
    std::string_view signer;
};
constexpr DeclarantForms kHimself{"Io sottoscritto", "stato informato", "del Paziente"};
constexpr DeclarantForms kHerself{"La sottoscritta", "stata informata", "del Paziente"};
// Leaves a ruled blank for the name and ends in "di", because the patient's name is the next thing
// printed. The \'e0 is RTF for à, so this text must not go through RtfText, which would escape its
// backslash.
constexpr DeclarantForms kParent{R"(Il/La sottoscritto/a ______________________, in qualit\'e0 di genitore / tutore di)",
                                 "stato/a informato/a", "del genitore / tutore"};

// Compared with completed years: 17 makes a parent or guardian sign, 18 the patient.
constexpr int kAdultAge = 18;

// The words before the doctor's name: the form's own title when none is typed, else only the
// article that fits the title typed.
struct HolderForms {
    std::string_view representedBy;
    std::string_view consentTo;
};
// Brings its own title, so a bare name can follow directly after "Dott." or "Dottor".
constexpr HolderForms kUntitled{"rappresentato dal Dott.", "al Dottor"};
// The article alone, since the title typed with the name is printed after it; another one here
// would double it.
constexpr HolderForms kTitledMan{"rappresentato dal", "al"};
constexpr HolderForms kTitledWoman{"rappresentato dalla", "alla"};

struct Title {
    // TitleOf lowers the holder's text before comparing, so a capital here could not match.
    std::string_view text;  // lower case
    bool woman;
};
// The feminine forms first: "dott." begins "dott.ssa" too.
constexpr auto kTitles = std::to_array<Title>({
    {"dott.ssa", true}, {"dr.ssa", true}, {"prof.ssa", true}, {"dottoressa", true}, {"professoressa", true},
    {"dott.", false},   {"dr.", false},   {"prof.", false},   {"dottor", false},    {"dottore", false},
    {"professor", false}, {"professore", false}, {"dott", false}, {"dr", false},    {"prof", false},
});

// The title the holder begins with, if any; a title without a final dot is a whole word
// ("Dottori Mario" has none).
const Title* TitleOf(std::string_view holder) {
    // Works on a lowered copy; the document still prints the title as typed.
    const std::string lower = LowerAZ(TrimBlanks(holder));
    for (const Title& title : kTitles) {
        // A prefix that is not a whole word does not end the search: "Dottore" begins with
        // "dottor", but an e follows, so the loop goes on and matches "dottore".
        if (!lower.starts_with(title.text)) continue;
        // A final dot already ends the word, so a name may follow "dott." directly. The unsigned
        // cast matters: a byte of an accented letter could be negative as a plain char and would
        // then count as a blank.
        const bool wholeWord = title.text.ends_with('.') || lower.size() == title.text.size() ||
                               static_cast<unsigned char>(lower[title.text.size()]) <= 32;
        // Points into the constant kTitles, so the result stays valid and nobody frees it.
        if (wholeWord) return &title;
    }
    return nullptr;
}

HolderForms HolderFormsFor(std::string_view holder) {
    const Title* title = TitleOf(holder);
    // Also the case of an empty holder, which begins with no title.
    if (!title) return kUntitled;
    return title->woman ? kTitledWoman : kTitledMan;
}

// The document in writing order (kDocument below); each "\par" opens one of its paragraphs.
// The fixed texts are UTF-8 here and reach the file in Windows-1252.
constexpr auto kOpening = std::to_array<Segment>({
    {R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;}{\f1\fnil Verdana;}})"},
    {R"({\colortbl ;\red0\green0\blue0;})"},
    // A4 and its margins (2 cm), so that no word processor lays the form on its own default paper.
    {R"(\paperw11906\paperh16838\margl1134\margr1134\margt1134\margb1134)"},
    {R"(\viewkind4\uc1\pard\qc\b\f0\fs40 Consenso al trattamento dei dati personali e sensibili)"},
    {R"(\par \b0\fs28 (Informativa ai sensi del Regolamento UE 2016/679))"},
    {R"(\par ______________________________________________________)"},
    {R"(\par )"},
    // Who processes the data and whose data they are.
    {R"(\par \pard\qj\fs24 Ai sensi del Regolamento UE 2016/679 (Regolamento Generale sulla Protezione dei Dati - General Data Protection Regulation - GDPR), il presente Studio Medico \b )",
     &V::txtStudioDent},
    {R"(\b0 , con sede a \b )", &V::txtCittaDent},
    {R"(\b0  (\b )", &V::txtProvDent},
    {R"(\b0 ), CAP: \b )", &V::txtCapDent},
    {R"(\b0 , in \b )", &V::txtIndirizzoDent},
    {R"(\b0 , codice fiscale: \b )", &V::txtCodFiscDent},
    {R"(\b0 , partita IVA: \b )", &V::txtIvaDent},
    {R"(\b0 , recapiti telefonici: \b )", &V::txtTelDent},
    {.text = R"(\b0 , informa che i dati anagrafici e sanitari qualificati come personali dalla legge (ivi compresi dati personali inerenti allo stato di salute, alla vita sessuale e all'origine razziale ed etnica), ad esso forniti dal Paziente )",
     .word = &W::title},
    {R"( \b )", &V::txtPaziente},
});

// Where the patient was born and lives, as both the information and the declaration give it.
constexpr auto kPatientParticulars = std::to_array<Segment>({
    {.text = R"(\b0 , )", .word = &W::born},
    {R"( a \b )", &V::txtComuneNasc},
    {R"(\b0  (\b )", &V::txtProvNasc},
    {R"(\b0 ) il \b )", &V::txtDataNasc},
    {R"(\b0 , residente a \b )", &V::txtComuneRes},
    {R"(\b0  (\b )", &V::txtProvRes},
    {R"(\b0 ), CAP: \b )", &V::txtCapRes},
    {R"(\b0  in \b )", &V::txtIndirizzo},
    {R"(\b0 , codice fiscale: \b )", &V::txtCodFisc},
});

// Follows the first set of particulars and leads into the second. It opens by switching off the
// bold of the fiscal code and ends with the patient's name, so that ", nato a" or ", nata a" can
// continue the sentence. The patient's telephone stands here and not in kPatientParticulars, so it
// is printed only once.
constexpr auto
    kInformationToDeclaration =
        std::
            to_array<Segment>(
                {
                    {R"(\b0 , recapito telefonico: \b )", &V::txtRecapito},
                    {R"(\b0 , saranno trattati come di seguito descritto:)"},
                    {R"(\par )"},
                    {R"(\par \b 1. Finalit\'e0 e modalit\'e0 del trattamento cui sono destinati i dati.)"},
                    {R"(\par \b0 I dati vengono trattati in relazione alle esigenze contrattuali e ai conseguenti adempimenti degli obblighi legali e fiscali, nonch\'e9 per le finalit\'e0 di prevenzione, diagnosi, cura e riabilitazione svolte dal medico a tutela della salute del Paziente, ai sensi dell'articolo 9, paragrafo 2, lettera h), del Regolamento UE 2016/679. Il trattamento avviene con strumenti manuali, informatici e telematici, secondo logiche strettamente correlate alle finalit\'e0 indicate e in modo da garantire la sicurezza, l'integrit\'e0 e la riservatezza dei dati, con adeguate misure tecniche e organizzative. I dati sono raccolti per scopi determinati, espliciti e legittimi, sono esatti e, se necessario, aggiornati, e sono adeguati, pertinenti e limitati a quanto necessario.)"},
                    {R"(\par )"},
                    {R"(\par \b 2. Natura obbligatoria o facoltativa del conferimento e conseguenze al rifiuto del consenso.)"},
                    {R"(\par \b0 Il conferimento dei dati \'e8 obbligatorio per gli adempimenti contrattuali, legali e fiscali ed \'e8 necessario per consentire al medico di svolgere le attivit\'e0 di prevenzione, diagnosi, cura e riabilitazione. L'eventuale rifiuto di fornire i dati, o di prestare il consenso al loro trattamento ove questo sia richiesto, comporta l'impossibilit\'e0 di instaurare o proseguire il rapporto professionale e di erogare le prestazioni mediche richieste, fatte salve le prestazioni urgenti, che sono in ogni caso garantite nei limiti e nei casi previsti dalla legge e dal codice deontologico.)"},
                    {R"(\par )"},
                    {R"(\par \b 3. Soggetti che possono venire a conoscenza dei dati.)"},
                    {R"(\par \b0 I soggetti o le categorie di soggetti ai quali i dati personali possono essere comunicati, nei limiti strettamente necessari alle finalit\'e0 indicate, sono: i medici sostituti del titolare nei periodi di assenza o di impedimento; i laboratori di analisi e i centri di diagnostica; i medici specialisti ai quali il Paziente viene indirizzato per consulenze o accertamenti; i farmacisti, per la dispensazione dei medicinali prescritti; le aziende ospedaliere e le altre strutture del Servizio Sanitario Nazionale; le case di cura private; i fiscalisti e i consulenti che assistono lo Studio negli adempimenti contabili e fiscali, limitatamente ai dati necessari a tali adempimenti. I dati possono inoltre essere comunicati agli enti pubblici, alle autorit\'e0 sanitarie e giudiziarie e agli altri soggetti ai quali la comunicazione sia imposta da norme di legge o di regolamento, nei casi e nei modi da queste previsti. I dati relativi alla salute non sono in alcun caso oggetto di diffusione e non vengono trasferiti verso Paesi terzi al di fuori dell'Unione Europea n\'e9 verso organizzazioni internazionali. Possono venire a conoscenza dei dati, in qualit\'e0 di persone autorizzate al trattamento, il personale di segreteria e i collaboratori dello Studio, che operano sotto l'autorit\'e0 del titolare, ricevono da questi specifiche istruzioni scritte e sono tenuti al segreto professionale o a un obbligo legale di riservatezza, anche dopo la cessazione del loro incarico. Le comunicazioni avvengono anche per via telematica, con le misure di sicurezza previste, e riguardano soltanto i dati indispensabili alla prestazione richiesta.)"},
                    {R"(\par )"},
                    {R"(\par \b 4. Diritti degli interessati.)"},
                    {R"(\par \b0 Relativamente ai propri dati, gli interessati possono esercitare i diritti previsti dal Regolamento Generale sulla Protezione dei Dati (General Data Protection Regulation - GDPR) nei limiti ed alle condizioni previste dagli articoli dal medesimo Regolamento.)"},
                    {R"(\par )"},
                    {R"(\par \b 5. Titolare del trattamento dati.)"},
                    {.text = R"(\par \b0 Titolare del trattamento dei dati, nonché Responsabile del trattamento e Responsabile protezione dati (RPD) o Data Protection Officer (DPO) è lo Studio Medico, )",
                     .word = &W::representedBy},
                    {R"( \b )", &V::txtPrivacy},
                    {R"(\b0 , domiciliato per la carica nella sede dello stesso Studio.)"},
                    {R"(\par )"},
                    {R"(\par \pard\qc\b Consenso dell'interessato)"},
                    {R"(\par \pard\qj\b0 Preso atto dell'informativa ricevuta ai sensi del Regolamento UE 2016/679, il Paziente presta il proprio consenso esplicito al trattamento dei dati personali e dei dati relativi alla salute per le finalit\'e0 e con le modalit\'e0 sopra descritte, nonch\'e9 alla comunicazione degli stessi ai soggetti indicati. Il consenso \'e8 espresso liberamente e potr\'e0 essere revocato in qualsiasi momento, senza pregiudicare la liceit\'e0 del trattamento basato sul consenso prestato prima della revoca. I dati sono conservati per il tempo necessario al perseguimento delle finalit\'e0 per le quali sono stati raccolti e, in ogni caso, per il periodo richiesto dagli obblighi di legge in materia sanitaria, civile e fiscale; la documentazione clinica \'e8 conservata per il tempo previsto dalla normativa vigente. Decorsi tali termini, i dati sono cancellati o resi anonimi in modo sicuro e definitivo. L'eventuale revoca non comporta la cancellazione dei dati che la legge impone di conservare.)"},
                    {R"(\par )"},
                    {R"(\par \pard\qc\b Diritto di accesso ai dati personali ed altri diritti)"},
                    {R"(\par \pard\qj 1.\b0  Il Paziente ha diritto di ottenere la conferma dell'esistenza o meno di dati personali che lo riguardano, anche se non ancora registrati, e la loro comunicazione in forma intelligibile.)"},
                    {R"(\par \b 2.\b0  Il Paziente ha diritto di ottenere l'indicazione: a) dell'origine dei dati personali; b) delle finalit\'e0 e modalit\'e0 del trattamento; c) della logica applicata in caso di trattamento effettuato con l'ausilio di strumenti elettronici; d) degli estremi identificativi del titolare e dei responsabili del trattamento; e) dei soggetti o delle categorie di soggetti ai quali i dati personali possono essere comunicati o che possono venirne a conoscenza in qualit\'e0 di incaricati, nonch\'e9 del periodo di conservazione dei dati o, se ci\'f2 non \'e8 possibile, dei criteri utilizzati per determinarlo.)"},
                    {R"(\par \b 3.\b0  Il Paziente ha diritto di ottenere: a) l'aggiornamento, la rettifica dei dati inesatti e, quando vi ha interesse, l'integrazione dei dati incompleti; b) la cancellazione dei dati, la loro trasformazione in forma anonima o la limitazione del trattamento, quando i dati sono trattati in violazione di legge, non sono pi\'f9 necessari agli scopi per i quali sono stati raccolti o quando il consenso \'e8 stato revocato e non sussiste altro fondamento giuridico, fatti salvi gli obblighi di conservazione della documentazione sanitaria; c) l'attestazione che le operazioni di cui alle lettere a) e b) sono state portate a conoscenza di coloro ai quali i dati sono stati comunicati, salvo che ci\'f2 si riveli impossibile o richieda mezzi sproporzionati; d) i dati che lo riguardano in un formato strutturato, di uso comune e leggibile da dispositivo automatico, e la loro trasmissione a un altro titolare del trattamento.)"},
                    {R"(\par \b 4.\b0  Il Paziente ha diritto di opporsi, in tutto o in parte: a) per motivi connessi alla sua situazione particolare, al trattamento dei dati che lo riguardano, ancorché pertinenti allo scopo della raccolta; b) al trattamento dei dati personali che lo riguardano a fini di invio di materiale pubblicitario o di vendita diretta o di comunicazione commerciale. Il Paziente ha inoltre diritto di revocare in qualsiasi momento il consenso prestato, senza pregiudicare la liceità del trattamento basato sul consenso prestato prima della revoca, e di proporre reclamo all’Autorità di controllo, il Garante per la protezione dei dati personali, se ritiene che il trattamento violi il Regolamento.)"},
                    {R"(\par )"},
                    {R"(\par \pard\qc\b DICHIARAZIONE DEL PAZIENTE)"},
                    {R"(\par )"},
                    // What the patient declares, without the telephone.
                    {.text = R"(\par \pard\qj\b0 )", .word = &W::declarant},
                    {R"( \b )", &V::txtPaziente},
                });

// Continues the declaration after the second set of particulars. Its last brace closes the group
// that the first segment of kOpening opens, so nothing may be written after it.
constexpr auto kClosing = std::to_array<Segment>({
    {.text = R"(\b0 , esprimo il mio libero consenso al trattamento dei dati personali e particolari. A tal fine dichiaro di essere )",
     .word = &W::informed},
    {R"( su:)"},
    {R"(\par \b 1)\b0  le finalit\'e0 e le modalit\'e0 del trattamento cui sono destinati i dati, connesse con le attivit\'e0 di prevenzione, diagnosi, cura e riabilitazione, svolte dal medico a tutela della mia salute;)"},
    {R"(\par \b 2)\b0  i soggetti o le categorie di soggetti ai quali i dati personali possono essere comunicati (medici sostituti, laboratorio analisi, medici specialisti, farmacisti, aziende ospedaliere, case di cura private e fiscalisti) o che possono venirne a conoscenza in qualit\'e0 di incaricati;)"},
    {R"(\par \b 3)\b0  il diritto di accesso ai dati personali, la facolt\'e0 di chiederne l'aggiornamento, la rettifica, l'integrazione e la cancellazione nonch\'e9 di oppormi all'invio di comunicazioni commerciali;)"},
    {R"(\par \b 4)\b0  il nome del medico che sar\'e0 titolare del trattamento dei dati personali domiciliato per la carica nella sede di questo Studio Medico;)"},
    {R"(\par \b 5)\b0  la necessit\'e0 di fornire i dati richiesti per poter ottenere l'erogazione di prestazioni mediche adeguate.)"},
    {.text = R"(\par Con la presente, esprimo il mio consenso al trattamento dei dati personali e sensibili )",
     .word = &W::consentTo},
    {R"( \b )", &V::txtPrivacy},
    {R"(\b0  esclusivamente per le attivit\'e0 di prevenzione, diagnosi, cura e riabilitazione svolte a tutela della mia salute.)"},
    {R"(\par )"},
    {R"(\par \b )", &V::txtLuogo},
    {R"(\b0 , \b )", &V::txtData},
    {R"(\b0 .)"},
    {R"(\par )"},
    {.text = R"(\par \pard\qr\b Firma )", .word = &W::signer},
    {R"( per accettazione)"},
    {R"(\par )"},
    {R"(\par _______________________________)"},
    {R"(\par \b0)"},
    {R"(\par \pard\cf1\b\f1)"},
    {R"(\par })"},
});

// Fits the parts into one array at compile time, its size being the sum of theirs. The sum is not
// defined for an empty list, so at least one part is needed.
template <std::size_t... N>
constexpr auto Joined(const std::array<Segment, N>&... parts) {
    std::array<Segment, (N + ...)> all{};
    // Where the next part starts. The comma fold runs from left to right, so parts keep the order
    // of the arguments: after parts of 3 and 2 segments, at is 5.
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
    return all;
}

constexpr auto kDocument =
    Joined(kOpening, kPatientParticulars, kInformationToDeclaration, kPatientParticulars, kClosing);

// The next code point of utf8 from at, which moves past it; U+FFFD for a malformed sequence.
char32_t NextCodePoint(std::string_view utf8, std::size_t& at) {
    // at must be inside the text on entry. It moves past at least this byte even when the sequence
    // is malformed, which lets the loop in RtfText reach its end.
    const auto lead = static_cast<unsigned char>(utf8[at++]);
    if (lead < 0x80) return lead;
    // Bytes still to come after the lead byte; -1 marks 0x80 to 0xBF, which can only continue a
    // sequence.
    const int continuation = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    // A lead above 0xF4 would stand for a number past U+10FFFF, the last code point.
    if (continuation < 0 || lead > 0xF4) return U'\uFFFD';
    // Keeps the payload bits of the lead: 5, 4 or 3 of them for 1, 2 or 3 continuation bytes. For
    // è, bytes C3 A8, it gives 3, and the loop makes (3 << 6) | 0x28 = 0xE8.
    char32_t cp = lead & (0x3F >> continuation);
    for (int i = 0; i < continuation; ++i) {
        // Text that ends early or a wrong byte stops the sequence. at stays on that byte, which is
        // then read as the start of the next character: C3 followed by the letter a gives U+FFFD
        // and then a.
        if (at >= utf8.size() || (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80) return U'\uFFFD';
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[at++]) & 0x3F);
    }
    return cp;
}

void AppendUnicodeEscape(char16_t unit, std::string& out) {
    // RTF takes the unit as a signed 16-bit number.
    out += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + '?';
}

// The card's sex and, from the birth date and the form's date, whether a parent signs.
Wording WordingFor(const PrivacyFormValues& values) {
    const std::string_view sex = TrimBlanks(values.txtSesso);
    // Whatever is not an F, an empty field included, takes the masculine forms.
    const bool woman = sex == "F" || sex == "f";
    const std::optional<CalendarDate> birth = ParseShortDate(values.txtDataNasc);
    const std::optional<CalendarDate> signing = ParseShortDate(values.txtData);
    // A date that cannot be read, or a birth after the signing date, leaves minor false, and the
    // patient signs. The order test comes before CompletedYears, so that is asked only about dates
    // in order.
    const bool minor = birth && signing && *birth <= *signing && CompletedYears(*birth, *signing) < kAdultAge;
    const PatientForms& patient = woman ? kWoman : kMan;
    // Age is decided before sex: a girl who is a minor gets kParent here but still kWoman above.
    const DeclarantForms& declarant = minor ? kParent : woman ? kHerself : kHimself;
    const HolderForms holder = HolderFormsFor(values.txtPrivacy);
    // Listed in the order of Wording's members, which all have one type, so the compiler would
    // accept two swapped. The views point at constant texts and stay valid after this call.
    return {patient.title,   patient.born,           declarant.declarant, declarant.informed,
            declarant.signer, holder.representedBy, holder.consentTo};
}

}  // namespace

// Turns a UTF-8 value into RTF characters, trying in turn an escaped markup character, one
// Windows-1252 byte and a Unicode escape.
std::string RtfText(std::string_view utf8) {
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, at);
        // These three are markup in RTF: an unescaped } typed in a name would close the group
        // early. The text a{b} becomes a\{b\}.
        if (cp == U'\\' || cp == U'{' || cp == U'}') {
            out += '\\';
            out += static_cast<char>(cp);
            continue;
        }
        // The byte can go out raw since the header in kOpening declares code page 1252.
        if (const auto byte = CodePointToWindows1252(cp)) {
            out += *byte;
        } else if (cp > 0xFFFF) {
            AppendUnicodeEscape(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)), out);
            AppendUnicodeEscape(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)), out);
        } else {
            AppendUnicodeEscape(static_cast<char16_t>(cp), out);
        }
    }
    return out;
}

// The result is a byte sequence in Windows-1252, not UTF-8 text: write it as it is, without
// converting it again.
std::string PrivacyDocumentBytes(const PrivacyFormValues& values) {
    const Wording wording = WordingFor(values);
    std::string document;
    for (const Segment& segment : kDocument) {
        // RtfText would escape the backslashes and braces that make up the markup, so here only
        // the encoding changes.
        document += Utf8ToWindows1252(segment.text);
        if (segment.word) document += Utf8ToWindows1252(wording.*segment.word);
        // An empty value adds nothing, but the text around it is still written.
        if (segment.value) document += RtfText(TrimBlanks(values.*segment.value));
    }
    return document;
}

}  // namespace brevano
