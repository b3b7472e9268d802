/*
 * Builds made-up patient or certificate cards field by field and appends them to an archive. For
 * each card one Person is drawn first; then a table of makers, one table for each kind of card,
 * turns that person and further random draws into the text of each field, so that fields about the
 * same thing agree. All draws of a run come from a single ItalianTexts seeded once, so the order
 * of the draws, and with it the order of the table entries, decides which cards a seed gives.
 */
#include "archive_generator.h"

#include <array>
#include <string>

#include "core/certificate_archive.h"
#include "core/patient_archive.h"
#include "italian_texts.h"

namespace brevano::bench {
namespace {

// The views point at string literals, which last as long as the program, so a Person can keep a
// pointer to its practice.
struct Practice {
    std::string_view name, street, cap, city, province, phones, vat, fiscalCode, freeLine, doctor,
        doctorCode;
};

// The last practice has an empty freeLine, so its certificates get an empty Libero field.
constexpr std::array<Practice, 3> kPractices = {{
    {"Studio Medico Associato Città Alta", "Via Gombito 14", "24129", "Bergamo", "BG",
     "035 247812 - 347 5512098 (solo urgenze)", "02345670167", "02345670167",
     "Medicina dello sport - convenzionato SSN - riceve su appuntamento", "Dott. Mosè Lucà",
     "BG-4471"},
    {"Poliambulatorio San Nicolò", "Corso Umberto I 88", "95047", "Paternò", "CT",
     "095 841223 - 095 841224", "04455120872", "LCUMSO62B14G371K", "Visite anche il sabato mattina",
     "Dott.ssa Chiara Sanna", "CT-0932"},
    {"Studio Pediatrico Forlì Centro", "Piazza Aurelio Saffi 3", "47121", "Forlì", "FC",
     "0543 27110", "03887650401", "FBBLNZ70C41D704Z", "", "Dott. Lorenzo Fabbri", "FC-1208"},
}};

// Who a card is about; fields that belong together are drawn together.
struct Person {
    std::string surname, name;
    bool female = false;
    std::string birthDate;
    // Place pointers are not owned: they point at what SomePlace returned by reference, which has
    // to outlive the person.
    const Place* birthPlace = nullptr;
    const Place* home = nullptr;
    std::string street;
    // From 0 to 3: with 2, File01, File02 and their descriptions are filled and the third pair
    // stays empty.
    int attachments = 0;
    const Practice* practice = nullptr;
};

// Each draw is a statement of its own, which fixes their order; moving or adding one changes the
// cards that a seed gives.
Person SomePerson(ItalianTexts& texts) {
    Person person;
    // Drawn before the names because FirstName needs it; the Sesso field and the day in the fiscal
    // code use it later.
    person.female = texts.Chance(0.5);
    person.surname = texts.Surname();
    person.name = texts.FirstName(person.female);
    person.birthDate = texts.Date(1935, 2019);
    person.birthPlace = &texts.SomePlace();
    // About 70 in 100 live where they were born. For the others a second place is drawn, and
    // nothing here keeps it from being the same one.
    person.home = texts.Chance(0.7) ? person.birthPlace : &texts.SomePlace();
    person.street = texts.Street();
    person.attachments = texts.Between(0, 3);
    // The upper bound follows the table's size, here 2, so a practice can be added without a
    // change here.
    person.practice =
        &kPractices[static_cast<std::size_t>(texts.Between(0, kPractices.size() - 1))];
    return person;
}

// A woman named Rossi Anna born on 05/03/1980 gets ROSANN, 80, C for March, 45 for the day, H,
// three digits and a letter: 16 characters. Only the shape is right, since the names simply give
// their first three letters and the end is random.
std::string FakeFiscalCode(const Person& person, ItalianTexts& texts) {
    std::string letters =
        AsciiLower(person.surname).substr(0, 3) + AsciiLower(person.name).substr(0, 3);
    // The shift gives a capital only for a to z, so it relies on AsciiLower to leave nothing else.
    for (char& c : letters) c = static_cast<char>(c - 'a' + 'A');
    // Short names give fewer than six letters, and X fills the end: Re Ada gives READA, then
    // READAX.
    letters.resize(6, 'X');
    const std::string& date = person.birthDate;  // dd/mm/yyyy
    // Women have 40 added to the day, so theirs run from 41 to 71 and only a man's day can need
    // the leading zero below.
    const int day = std::stoi(date.substr(0, 2)) + (person.female ? 40 : 0);
    // The fixed positions depend on the dd/mm/yyyy form: 8 and 9 hold the last two digits of the
    // year, 3 and 4 the month, where 01 picks the letter at index 0 and 12 the one at index 11.
    return letters + date.substr(8, 2) + "ABCDEHLMPRST"[std::stoi(date.substr(3, 2)) - 1] +
           (day < 10 ? "0" : "") + std::to_string(day) + "H" + texts.Digits(3) +
           static_cast<char>('A' + texts.Between(0, 25));
}

// Makes only the text of a path and writes no file. For Rossi Anna born in 1980 the first
// attachment ends in rossi_anna\referto_1_1980.pdf, the year being what follows position 6 of the
// date.
std::string Attachment(const Person& person, int which) {
    if (person.attachments < which) return {};
    return "C:\\Brevano\\Documenti_Allegati\\" + AsciiLower(person.surname) + "_" +
           AsciiLower(person.name) + "\\referto_" + std::to_string(which) + "_" +
           person.birthDate.substr(6) + ".pdf";
}

// Nothing is drawn for an absent attachment, so the number of attachments also shifts the draws
// that follow.
std::string AttachmentNote(const Person& person, ItalianTexts& texts, int which) {
    return person.attachments < which ? std::string() : texts.Note(NoteTopic::Notes, 20, 120);
}

std::string Flag(bool yes) { return std::string(yes ? kFlagYes : kFlagNo); }

using TextMaker = std::string (*)(const Person&, ItalianTexts&);

template <typename Field>
struct FieldMaker {
    Field field;
    // A plain function pointer takes only lambdas without captures, so what a maker needs about
    // the card has to come through its two parameters.
    TextMaker make;
};

using P = PatientField;
// The makers run from top to bottom for each card, so adding, moving or removing one that draws
// changes the later fields and cards of the same seed. Keep the size equal to the number of
// entries: too many do not compile, but too few leave a null make at the end, which AppendCards
// would call.
const std::array<FieldMaker<PatientField>, 37> kPatientMakers = {{
    {P::Paziente, [](const Person& p, ItalianTexts&) { return p.surname + " " + p.name; }},
    {P::DataNasc, [](const Person& p, ItalianTexts&) { return p.birthDate; }},
    {P::ComuneNasc,
     [](const Person& p, ItalianTexts&) { return std::string(p.birthPlace->comune); }},
    {P::ProvNasc,
     [](const Person& p, ItalianTexts&) { return std::string(p.birthPlace->province); }},
    {P::Sesso, [](const Person& p, ItalianTexts&) { return std::string(p.female ? "F" : "M"); }},
    {P::Recapito, [](const Person&, ItalianTexts& t) { return t.Mobile(); }},
    {P::IndirizzoRes, [](const Person& p, ItalianTexts&) { return p.street; }},
    {P::ProvRes, [](const Person& p, ItalianTexts&) { return std::string(p.home->province); }},
    {P::ComuneRes, [](const Person& p, ItalianTexts&) { return std::string(p.home->comune); }},
    {P::CapRes, [](const Person& p, ItalianTexts&) { return std::string(p.home->cap); }},
    {P::Professione, [](const Person&, ItalianTexts& t) { return std::string(t.Profession()); }},
    {P::ASL, [](const Person&, ItalianTexts& t) { return std::string(t.HealthAuthority()); }},
    {P::TelCasa,
     [](const Person&, ItalianTexts& t) { return t.Chance(0.6) ? t.Landline() : std::string(); }},
    {P::TelUff,
     [](const Person&, ItalianTexts& t) { return t.Chance(0.3) ? t.Landline() : std::string(); }},
    {P::TelCel, [](const Person&, ItalianTexts& t) { return t.Mobile(); }},
    {P::Fax,
     [](const Person&, ItalianTexts& t) { return t.Chance(0.1) ? t.Landline() : std::string(); }},
    {P::Email,
     [](const Person& p, ItalianTexts& t) {
         return AsciiLower(p.name) + "." + AsciiLower(p.surname) +
                (t.Chance(0.5) ? "@gmail.com" : "@libero.it");
     }},
    {P::CodFisc, FakeFiscalCode},
    {P::Tessera, [](const Person&, ItalianTexts& t) { return "80380" + t.Digits(15); }},
    {P::Gruppo, [](const Person&, ItalianTexts& t) { return std::string(t.BloodGroup()); }},
    {P::PartitaIva,
     [](const Person&, ItalianTexts& t) { return t.Chance(0.15) ? t.Digits(11) : std::string(); }},
    {P::Vaccinazioni,
     [](const Person&, ItalianTexts& t) { return t.Note(NoteTopic::Vaccinations, 20, 200); }},
    {P::Patologie,
     [](const Person&, ItalianTexts& t) { return t.Note(NoteTopic::Conditions, 20, 240); }},
    {P::Allergie,
     [](const Person&, ItalianTexts& t) { return t.Note(NoteTopic::Allergies, 0, 160); }},
    {P::Farmaci,
     [](const Person&, ItalianTexts& t) { return t.Note(NoteTopic::Medicines, 20, 240); }},
    {P::Interventi,
     [](const Person&, ItalianTexts& t) { return t.Note(NoteTopic::Operations, 0, 200); }},
    {P::Protesi,
     [](const Person&, ItalianTexts& t) { return t.Note(NoteTopic::Prostheses, 0, 120); }},
    {P::Handicap,
     [](const Person&, ItalianTexts& t) { return t.Note(NoteTopic::Handicaps, 0, 80); }},
    {P::Questioni,
     [](const Person&, ItalianTexts& t) { return t.Note(NoteTopic::Issues, 0, 160); }},
    {P::Note, [](const Person&, ItalianTexts& t) { return t.Note(NoteTopic::Notes, 40, 250); }},
    {P::Ricontatta, [](const Person&, ItalianTexts& t) { return Flag(t.Chance(0.2)); }},
    {P::File01, [](const Person& p, ItalianTexts&) { return Attachment(p, 1); }},
    {P::File02, [](const Person& p, ItalianTexts&) { return Attachment(p, 2); }},
    {P::File03, [](const Person& p, ItalianTexts&) { return Attachment(p, 3); }},
    {P::Desc01, [](const Person& p, ItalianTexts& t) { return AttachmentNote(p, t, 1); }},
    {P::Desc02, [](const Person& p, ItalianTexts& t) { return AttachmentNote(p, t, 2); }},
    {P::Desc03, [](const Person& p, ItalianTexts& t) { return AttachmentNote(p, t, 3); }},
}};

using C = CertificateField;
// The practice fields all read the one practice picked for the person, so name, address and doctor
// match. Only DataECG, Data and Completato draw anew; the size follows the same rule as in
// kPatientMakers.
const std::array<FieldMaker<CertificateField>, 19> kCertificateMakers = {{
    {C::StudioDent, [](const Person& p, ItalianTexts&) { return std::string(p.practice->name); }},
    {C::IndirizzoDent,
     [](const Person& p, ItalianTexts&) { return std::string(p.practice->street); }},
    {C::CapDent, [](const Person& p, ItalianTexts&) { return std::string(p.practice->cap); }},
    {C::CittaDent, [](const Person& p, ItalianTexts&) { return std::string(p.practice->city); }},
    {C::ProvDent, [](const Person& p, ItalianTexts&) { return std::string(p.practice->province); }},
    {C::TelDent, [](const Person& p, ItalianTexts&) { return std::string(p.practice->phones); }},
    {C::IvaDent, [](const Person& p, ItalianTexts&) { return std::string(p.practice->vat); }},
    {C::CodFiscDent,
     [](const Person& p, ItalianTexts&) { return std::string(p.practice->fiscalCode); }},
    {C::Libero, [](const Person& p, ItalianTexts&) { return std::string(p.practice->freeLine); }},
    {C::Medico, [](const Person& p, ItalianTexts&) { return std::string(p.practice->doctor); }},
    {C::Codice, [](const Person& p, ItalianTexts&) { return std::string(p.practice->doctorCode); }},
    {C::Paziente, [](const Person& p, ItalianTexts&) { return p.surname + " " + p.name; }},
    {C::LuogoNasc,
     [](const Person& p, ItalianTexts&) {
         return std::string(p.birthPlace->comune) + " (" + std::string(p.birthPlace->province) +
                ")";
     }},
    {C::DataNasc, [](const Person& p, ItalianTexts&) { return p.birthDate; }},
    {C::Residenza,
     [](const Person& p, ItalianTexts&) {
         return p.street + ", " + std::string(p.home->cap) + " " + std::string(p.home->comune) +
                " (" + std::string(p.home->province) + ")";
     }},
    {C::DataECG,
     [](const Person&, ItalianTexts& t) {
         // About one certificate in ten has no ECG date, and then no date is drawn either.
         return t.Chance(0.9) ? t.Date(2020, 2026) : std::string();
     }},
    {C::Luogo, [](const Person& p, ItalianTexts&) { return std::string(p.practice->city); }},
    {C::Data, [](const Person&, ItalianTexts& t) { return t.Date(2020, 2026); }},
    {C::Completato, [](const Person&, ItalianTexts& t) { return Flag(t.Chance(0.7)); }},
}};

// Layout sets the record and its field type, and N is deduced from the table. The archive stays
// open from the first card to the last, and the first failed append ends the run. A count of zero
// or less appends nothing but still opens and closes the archive.
template <typename Layout, std::size_t N>
ArchiveStatus AppendCards(const std::filesystem::path& folder, std::int32_t count,
                          const std::array<FieldMaker<typename Layout::Field>, N>& makers,
                          std::uint32_t seed) {
    ArchiveResult<RecordArchive<Layout>> archive =
        RecordArchive<Layout>::Open(folder, ArchiveAccess::Write);
    if (!archive) return archive.failure();
    // Made once, before the loop: seeded anew for each card, it would give the same card count
    // times.
    ItalianTexts texts(seed);
    for (std::int32_t i = 0; i < count; ++i) {
        const Person person = SomePerson(texts);
        // A new record each time, so that no text can stay over from the card before.
        FixedRecord<Layout> card;
        for (const auto& maker : makers) card.SetText(maker.field, maker.make(person, texts));
        if (ArchiveResult<std::int32_t> appended = archive->Append(card); !appended) {
            (void)archive->Close();
            // The caller learns why the append failed; the result of Close is dropped so that it
            // cannot take the place of that reason.
            return appended.failure();
        }
    }
    // A failure on closing is the result even when each append succeeded.
    return archive->Close();
}

}  // namespace

ArchiveStatus GenerateArchive(const std::filesystem::path& folder, GeneratedArchive kind,
                              std::int32_t count, std::uint32_t seed) {
    if (kind == GeneratedArchive::Patients)
        return AppendCards<PatientLayout>(folder, count, kPatientMakers, seed);
    // Whatever is not Patients ends up here, so a third kind would need a branch of its own.
    return AppendCards<CertificateLayout>(folder, count, kCertificateMakers, seed);
}

}  // namespace brevano::bench
