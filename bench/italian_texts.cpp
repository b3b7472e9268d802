/*
 * Builds texts by drawing entries from constant tables and numbers from ranges, all through one
 * random engine. Chance and Between are the only methods here that touch random_; the other draws
 * go through Between. Each draw moves the engine on, so a seed repeats its texts only while the
 * calls keep their order and ranges: an extra draw or a table of another length can change
 * everything after it. Table entries are handed out as views or references, composed texts as new
 * strings.
 */
#include "italian_texts.h"

#include <array>

namespace brevano::bench {
namespace {

// The declared size must match the number of entries: too many do not compile, but too few leave
// empty views at the end, which Pick would then draw. This holds for the other tables too.
constexpr std::array<std::string_view, 48> kSurnames = {
    "Rossi",   "Russo",   "Ferrari",    "Esposito", "Bianchi",    "Romano",    "Colombo",
    "Ricci",   "Marino",  "Greco",      "Bruno",    "Gallo",      "Conti",     "De Luca",
    "Mancini", "Costa",   "Giordano",   "Rizzo",    "Lombardi",   "Moretti",   "Barbieri",
    "Fontana", "Santoro", "Mariani",    "Rinaldi",  "Caruso",     "Ferrara",   "Galli",
    "Martini", "Leone",   "Longo",      "Gentile",  "D'Amico",    "De Santis", "Marchetti",
    "Parisi",  "Villa",   "Sanna",      "Piras",    "Pellegrini", "Cantù",     "Mosè",
    "Nicolò",  "Carbone", "Sorrentino", "Fabbri",   "Benedetti",  "Battaglia",
};
constexpr std::array<std::string_view, 24> kWomen = {
    "Maria",    "Anna",    "Giulia",  "Francesca", "Chiara",  "Sara",   "Laura", "Valentina",
    "Alessia",  "Martina", "Elena",   "Federica",  "Silvia",  "Paola",  "Noemi", "Zoë",
    "Beatrice", "Aurora",  "Giorgia", "Ilaria",    "Roberta", "Simona", "Irene", "Lucia",
};
constexpr std::array<std::string_view, 24> kMen = {
    "Marco",    "Giuseppe", "Luca",     "Andrea",    "Francesco", "Alessandro",
    "Matteo",   "Lorenzo",  "Nicolò",   "Davide",    "Giovanni",  "Antonio",
    "Stefano",  "Paolo",    "Roberto",  "Fabrizio",  "Gabriele",  "Simone",
    "Riccardo", "Tommaso",  "Emanuele", "Salvatore", "Vincenzo",  "Pietro",
};
// The codes are text because some start with a zero, which a number would lose ("00184", "09124").
constexpr std::array<Place, 24> kPlaces = {{
    {"Milano", "MI", "20121"},
    {"Roma", "RM", "00184"},
    {"Napoli", "NA", "80132"},
    {"Torino", "TO", "10121"},
    {"Palermo", "PA", "90133"},
    {"Bologna", "BO", "40121"},
    {"Firenze", "FI", "50122"},
    {"Bergamo", "BG", "24121"},
    {"Forlì", "FC", "47121"},
    {"Cantù", "CO", "22063"},
    {"Paternò", "CT", "95047"},
    {"Cefalù", "PA", "90015"},
    {"Canicattì", "AG", "92024"},
    {"Sant'Agata di Militello", "ME", "98076"},
    {"Reggio nell'Emilia", "RE", "42121"},
    {"Bari", "BA", "70121"},
    {"Lecce", "LE", "73100"},
    {"Cagliari", "CA", "09124"},
    {"Trento", "TN", "38122"},
    {"Udine", "UD", "33100"},
    {"Perugia", "PG", "06121"},
    {"Ancona", "AN", "60121"},
    {"Pescara", "PE", "65121"},
    {"Brindisi", "BR", "72100"},
}};
constexpr std::array<std::string_view, 6> kStreetKinds = {"Via",   "Viale",  "Piazza",
                                                          "Corso", "Vicolo", "Largo"};
constexpr std::array<std::string_view, 16> kStreetNames = {
    "Garibaldi",
    "Giuseppe Mazzini",
    "Roma",
    "Dante Alighieri",
    "Cavour",
    "XX Settembre",
    "della Libertà",
    "Vittorio Emanuele II",
    "San Francesco d'Assisi",
    "dei Mille",
    "Marconi",
    "Santa Caterina",
    "Niccolò Tommaseo",
    "del Popolo",
    "Pietro Nenni",
    "Fratelli Cervi",
};
constexpr std::array<std::string_view, 16> kProfessions = {
    "impiegata",    "insegnante",  "pensionato",
    "studente",     "artigiano",   "infermiera",
    "commerciante", "operaio",     "libero professionista",
    "casalinga",    "agricoltore", "ingegnere",
    "avvocato",     "autista",     "farmacista",
    "parrucchiera",
};
constexpr std::array<std::string_view, 10> kHealthAuthorities = {
    "ATS Città Metropolitana di Milano",
    "ASL Roma 1",
    "ASL Napoli 1 Centro",
    "ASL Città di Torino",
    "ASP Palermo",
    "AUSL Bologna",
    "ASL Bari",
    "ASP Catania",
    "APSS Trento",
    "ASUFC Udine",
};
// Two to four digits long, so with the blank and seven digits that Landline adds a number takes 10
// to 12 characters.
constexpr std::array<std::string_view, 10> kAreaCodes = {"02",  "06",  "011", "035", "051",
                                                         "055", "081", "091", "095", "0543"};
constexpr std::array<std::string_view, 8> kBloodGroups = {"0 Rh+", "0 Rh-", "A Rh+",  "A Rh-",
                                                          "B Rh+", "B Rh-", "AB Rh+", "AB Rh-"};

// No phrase in the note tables, from here to kNotes, contains a semicolon, so "; " in a finished
// note always marks the border between two phrases.
constexpr std::array<std::string_view, 8> kVaccinations = {
    "antitetanica, richiamo 2021", "antinfluenzale stagionale", "anti-COVID-19, tre dosi",
    "epatite B (ciclo completo)",  "morbillo-parotite-rosolia", "anti-pneumococcica 2023",
    "varicella in età pediatrica", "anti-HPV, due dosi",
};
constexpr std::array<std::string_view, 10> kConditions = {
    "ipertensione arteriosa in trattamento",
    "diabete mellito di tipo 2",
    "ipercolesterolemia",
    "asma bronchiale lieve",
    "ipotiroidismo",
    "reflusso gastroesofageo",
    "lombalgia cronica",
    "emicrania con aura",
    "fibrillazione atriale parossistica",
    "gastrite cronica",
};
constexpr std::array<std::string_view, 8> kAllergies = {
    "penicillina",
    "graminacee e parietaria",
    "acari della polvere",
    "nichel (dermatite da contatto)",
    "lattice",
    "veleno di imenotteri",
    "crostacei",
    "FANS: orticaria",
};
constexpr std::array<std::string_view, 8> kMedicines = {
    "ramipril 5 mg al mattino",    "metformina 1000 mg due volte al dì",
    "atorvastatina 20 mg la sera", "levotiroxina 50 µg",
    "pantoprazolo 20 mg",          "salbutamolo al bisogno",
    "cardioaspirina 100 mg",       "colecalciferolo 25.000 UI al mese",
};
constexpr std::array<std::string_view, 8> kOperations = {
    "appendicectomia (1998)",
    "tonsillectomia in età pediatrica",
    "colecistectomia laparoscopica 2016",
    "riduzione frattura del perone sx",
    "ernioplastica inguinale dx",
    "meniscectomia ginocchio sx",
    "tunnel carpale mano dx (2019)",
    "cataratta occhio sx",
};
constexpr std::array<std::string_view, 6> kProstheses = {
    "protesi d'anca destra (2018)", "impianto dentale arcata superiore", "lenti a contatto morbide",
    "apparecchio acustico sx",      "protesi di ginocchio sinistro",     "stent coronarico (2020)",
};
constexpr std::array<std::string_view, 5> kHandicaps = {
    "invalidità civile 46%", "ipoacusia bilaterale",     "deficit visivo lieve",
    "esiti di poliomielite", "legge 104 art. 3 comma 1",
};
constexpr std::array<std::string_view, 6> kIssues = {
    "esenzione ticket per reddito (E01)", "esenzione per patologia 031",
    "richiede visite il sabato",          "accompagnata dalla figlia",
    "preferisce contatto via e-mail",     "caregiver: il coniuge",
};
// Sizes count bytes, not characters: the euro sign takes three in UTF-8, so "visita privata: 80 €"
// has 20 characters but 22 bytes.
constexpr std::array<std::string_view, 10> kNotes = {
    "controllo pressorio ogni tre mesi",
    "ECG nella norma",
    "visita privata: 80 €",
    "ticket pagato: 36,15 €",
    "esami ematochimici da ripetere a settembre",
    "consigliata attività fisica moderata",
    "dieta ipocalorica, peso in calo",
    "rivalutare tra sei mesi",
    "certificato sportivo rilasciato",
    "ecografia addominale: nulla da segnalare",
};

// The spans point into the constant tables and stay valid for the whole run. The switch has no
// default, so a compiler can warn when a new topic has no case; the return after it serves only
// values outside the enumeration.
std::span<const std::string_view> PhrasesOf(NoteTopic topic) {
    switch (topic) {
        case NoteTopic::Vaccinations:
            return kVaccinations;
        case NoteTopic::Conditions:
            return kConditions;
        case NoteTopic::Allergies:
            return kAllergies;
        case NoteTopic::Medicines:
            return kMedicines;
        case NoteTopic::Operations:
            return kOperations;
        case NoteTopic::Prostheses:
            return kProstheses;
        case NoteTopic::Handicaps:
            return kHandicaps;
        case NoteTopic::Issues:
            return kIssues;
        case NoteTopic::Notes:
            return kNotes;
    }
    return kNotes;
}

// Pads to two places: 7 gives "07", 12 stays "12". Meant for values from zero up, as the sign of a
// negative one would land after the zero.
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

// The distribution requires a probability from 0 to 1.
bool ItalianTexts::Chance(double probability) {
    return std::bernoulli_distribution(probability)(random_);
}

// Both ends can be drawn, and low must not exceed high. The distribution is made anew for each
// call, so the only state carried from one draw to the next is the engine's.
int ItalianTexts::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

// The last index is size minus one because Between includes its upper end. An empty span would ask
// for the range 0 to -1, which Between does not allow, so choices must hold at least one entry.
// The view returned shares the characters of the chosen entry.
std::string_view ItalianTexts::Pick(std::span<const std::string_view> choices) {
    return choices[static_cast<std::size_t>(Between(0, static_cast<int>(choices.size()) - 1))];
}

std::string_view ItalianTexts::Surname() { return Pick(kSurnames); }
// Both tables have 24 names, so either choice draws from the same range and the texts that follow
// do not depend on it.
std::string_view ItalianTexts::FirstName(bool female) { return female ? Pick(kWomen) : Pick(kMen); }
// Draws a whole entry, so that town, province and code belong together; the reference stays valid
// for the whole run.
const Place& ItalianTexts::SomePlace() {
    return kPlaces[static_cast<std::size_t>(Between(0, kPlaces.size() - 1))];
}
std::string_view ItalianTexts::Profession() { return Pick(kProfessions); }
std::string_view ItalianTexts::HealthAuthority() { return Pick(kHealthAuthorities); }
std::string_view ItalianTexts::BloodGroup() { return Pick(kBloodGroups); }

std::string ItalianTexts::Street() {
    return std::string(Pick(kStreetKinds)) + " " + std::string(Pick(kStreetNames)) + " " +
           std::to_string(Between(1, 180));
}

// Days stop at 28 so that each date exists in every month and year without a calendar check. Day
// 5, month 3 and year 1987 give "05/03/1987". Both years can be drawn, and fromYear must not be
// later than toYear.
std::string ItalianTexts::Date(int fromYear, int toYear) {
    return TwoDigits(Between(1, 28)) + "/" + TwoDigits(Between(1, 12)) + "/" +
           std::to_string(Between(fromYear, toYear));
}

// Built digit by digit as text, so leading zeros stay and the length is exactly count; zero or
// less gives an empty string.
std::string ItalianTexts::Digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + Between(0, 9));
    return digits;
}

std::string ItalianTexts::Landline() { return std::string(Pick(kAreaCodes)) + " " + Digits(7); }
std::string ItalianTexts::Mobile() { return "3" + Digits(2) + " " + Digits(7); }

// Draws a target length, then appends random phrases until it is reached; a phrase can come up
// more than once. With limits 20 and 40 and a target of 30, "lattice" gives 7 bytes, "crostacei"
// makes it 7 + 2 + 9 = 18 and "penicillina" 18 + 2 + 11 = 31, which ends the loop.
std::string ItalianTexts::Note(NoteTopic topic, std::size_t minLength, std::size_t maxLength) {
    const std::span<const std::string_view> phrases = PhrasesOf(topic);
    const auto target =
        static_cast<std::size_t>(Between(static_cast<int>(minLength), static_cast<int>(maxLength)));
    std::string note;
    while (note.size() < target) {
        const std::string_view phrase = Pick(phrases);
        // The 2 is the length of the "; " appended below, which the first phrase goes without; the
        // two must change together.
        const std::size_t grown = note.size() + (note.empty() ? 0 : 2) + phrase.size();
        // Stops before the phrase is added, so maxLength is never passed and no phrase, nor a
        // UTF-8 character within it, is cut.
        if (grown > maxLength) break;
        if (!note.empty()) note += "; ";
        note += phrase;
    }
    return note;
}

// Tests the letter ranges directly, so the result does not depend on the locale. The bytes of an
// accented letter lie outside both ranges, whether char is signed or not, and are dropped:
// "Nicolò" gives "nicol". A text without ASCII letters gives an empty string.
std::string AsciiLower(std::string_view utf8) {
    std::string ascii;
    for (const char c : utf8) {
        if (c >= 'a' && c <= 'z') ascii += c;
        if (c >= 'A' && c <= 'Z') ascii += static_cast<char>(c - 'A' + 'a');
    }
    return ascii;
}

}  // namespace brevano::bench
