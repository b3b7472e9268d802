/*
 * Builds the printable guide as HTML in two steps: GuideChapters composes the chapters, partly
 * from the help pages and partly from literals here, and GuideBodyHtml numbers them and joins them
 * into one page. Each chapter's body comes from a Chapter builder, which passes the text the
 * reader sees through ItalianHtml. The builders share one figure counter, so chapters have to be
 * built in reading order. Paragraphs of the overview help page are picked by position, so that
 * page and the numbers here have to change together. Styles are only named by class; whoever lays
 * out the page has to supply them and the pictures.
 */
#include "app/guide_document.h"

#include <initializer_list>
#include <span>

#include "app/access_messages.h"
#include "app/help_pages.h"
#include "app/password_store.h"
#include "checks/places_attribution.h"
#include "ui/installation.h"

namespace brevano {
namespace {

// A run of overview paragraphs, counted from 1, under a heading of its own.
struct Section {
    // Plain text: Heading escapes it, so it must not contain markup or entities.
    std::string_view heading;
    // Both ends are included, so a section of one paragraph repeats its number, as in 2, 2. The
    // numbers count from 1 while the vector counts from 0: 3 to 5 prints overview[2], overview[3]
    // and overview[4].
    int first;
    int last;
};

// These ranges cover paragraphs 2 to 11 without a gap or an overlap. A paragraph added to the
// overview page shifts the ones after it, and then each later range here, those of
// kCertificateSections and the fixed indices in GuideChapters have to move too; the compiler
// notices none of this.
constexpr Section kPatientSections[] = {
    {"Che cosa contiene la scheda", 2, 2},
    {"Inserire e modificare le schede", 3, 5},
    {"Il modulo per la privacy", 6, 6},
    {"Ricerca delle schede", 7, 7},
    {"File allegati e cartella del paziente", 8, 8},
    {"E-mail e controllo dei codici", 9, 10},
    {"Stampa, PDF ed esportazione", 11, 11},
};

// Continues where kPatientSections ends and covers 12 to 18. Paragraphs 19 and 21 are placed by
// index in the certificates chapter, under headings that also hold other text.
constexpr Section kCertificateSections[] = {
    {"Compilare un certificato", 12, 14},
    {"Dati ricordati e duplicazione", 15, 16},
    {"Certificati da consegnare e ricerca", 17, 18},
};

// A two-column table: what the reader sees, and what it is for.
struct Row {
    // Both columns are views, so a row has to refer to text with static lifetime, such as a
    // literal or a constant; nothing is copied until Table writes the row.
    std::string_view name;
    std::string_view content;
};

// Printed in this order, right below the picture of the launcher, so the names have to match what
// that picture shows.
constexpr Row kLauncherParts[] = {
    {"App Archivio Pazienti", "l'immagine e il pulsante a sinistra aprono la scheda dei pazienti"},
    {"App Emissione Certificati", "l'immagine e il pulsante a destra aprono i certificati"},
    {"icona i, in alto a sinistra", "mostra le informazioni sul programma e l'indirizzo e-mail dell'assistenza"},
    {"icona del libro, in alto a destra", "apre la guida in linea, con il collegamento a questo documento"},
    {"Visita il sito del produttore", "apre il sito del produttore nel browser"},
    {"icona ©, in basso a sinistra", "mostra il nome del produttore e il collegamento al suo sito"},
    {"icona rossa, in basso a destra", "chiude il programma"},
};

// The file names are literals except kPasswordFileName, which has to be a compile-time constant
// for this array to be constexpr. Names such as Talmiro.ini, Pazienti.xls and Scadenze.xls are
// also written out in the chapter texts below, so renaming one means changing both places.
constexpr Row kProgramFiles[] = {
    {"Pazienti.pro", "l'archivio delle schede dei pazienti"},
    {"Certificati.pro", "l'archivio dei certificati emessi"},
    {"Talmiro.ini", "i dati dello studio medico e del medico certificatore, i giorni dell'elenco dei certificati in "
                    "scadenza e le impostazioni delle copie di sicurezza, ricordati da una sessione all'altra"},
    {kPasswordFileName, "la password di accesso, in forma protetta"},
    {"Pazienti.xls, Certificati.xls", "le ultime esportazioni degli archivi per Excel, in formato XLS"},
    {"Pazienti.xlsx, Certificati.xlsx", "le ultime esportazioni degli archivi nel formato XLSX"},
    {"Scadenze.xls, Scadenze.xlsx", "l'ultimo elenco dei certificati in scadenza esportato, nei due formati"},
    {"Modulo_Privacy.rtf", "l'ultimo modulo per il consenso al trattamento dei dati creato"},
    {"Paziente.pdf", "l'ultima scheda di un paziente salvata in formato PDF"},
    {"Documenti_Allegati", "la cartella dei file allegati alle schede dei pazienti"},
    {"Paziente_1, Paziente_2, ...", "le cartelle abbinate alle schede: il numero è quello della scheda in archivio"},
    {"Guida.pdf", "questa guida"},
    {"Backup", "la cartella delle copie di sicurezza finché non se ne sceglie un'altra, meglio su un altro disco"},
    {"Ripristino_...", "i dati sostituiti da un ripristino, conservati per intero con la data e l'ora"},
};

// The backup window's parts, as the window names them.
constexpr Row kBackupParts[] = {
    {"Cartella delle copie", "dove vanno le copie; Scegli... la cambia"},
    {"Copie da conservare", "quante copie restano nella cartella: dopo ogni nuova copia verificata le più vecchie "
                            "vengono eliminate"},
    {"Promemoria dopo giorni", "dopo quanti giorni dall'ultima copia verificata la finestra di avvio lo ricorda"},
    {"Crea copia", "scrive una nuova copia e la rilegge per intero per verificarla"},
    {"Copie presenti nella cartella", "le copie trovate, con la data, la dimensione e lo stato"},
    {"Verifica", "rilegge per intero la copia scelta nell'elenco"},
    {"Ripristina", "rimette i dati della copia scelta al posto di quelli attuali"},
    {"Chiudi", "chiude la finestra e ricorda le impostazioni"},
};

// Collects the HTML of one chapter. Each adding method appends to html_ and returns the same
// object, so a chapter is written as one chain of calls whose order is the order on paper. The
// chain starts from a temporary, and the references it returns are valid only until the end of
// that full expression: finish with Html(), which returns a copy, and don't keep the reference.
class Chapter {
public:
    // The counter is borrowed, not copied, and has to outlive the builder. A fresh counter for
    // each chapter would make the figure numbers start again from 1.
    explicit Chapter(int& figures) : figures_(figures) {}

    // Takes plain text and escapes it, so a tag passed here would be printed as text. The argument
    // may be a temporary string, as with the concatenations in GuideChapters, because its
    // characters are copied into html_ before the call returns.
    Chapter& Paragraph(std::string_view text) {
        html_ += "<p align=\"justify\">" + ItalianHtml(text) + "</p>\n";
        return *this;
    }
    // Adds one paragraph for each entry; an empty list adds nothing.
    Chapter& Paragraphs(const std::vector<std::string_view>& texts) {
        for (std::string_view text : texts) Paragraph(text);
        return *this;
    }
    // A second-level heading: the first level is kept for the chapter title, which GuideBodyHtml
    // writes.
    Chapter& Heading(std::string_view text) {
        html_ += "<h2>" + ItalianHtml(text) + "</h2>\n";
        return *this;
    }
    // Writes each section's heading and then its run of paragraphs. The whole overview has to be
    // passed, not a part of it, because the numbers in the sections count from its first
    // paragraph.
    Chapter& Sections(const std::vector<std::string_view>& overview, std::span<const Section> sections) {
        for (const Section& section : sections) {
            Heading(section.heading);
            // The - 1 turns the number counted from 1 into an index. Nothing checks the range:
            // first has to be at least 1 and last at most overview.size(), otherwise the access is
            // out of bounds. A section whose last is below its first prints its heading alone.
            for (int number = section.first; number <= section.last; ++number) Paragraph(overview[number - 1]);
        }
        return *this;
    }
    // width in CSS pixels, 1/96 inch on paper; the body is 627 wide.
    Chapter& Figure(std::string_view picture, int width, std::string_view caption) {
        // The counter is raised before it is printed, so the first figure is 1, and the count goes
        // on across chapters: the password window is 1, the launcher 2, the patient's record 3, up
        // to the backup window, 7. The picture name goes into the finestra: address as it is,
        // without escaping, so it has to be a simple name that whoever loads the pictures
        // recognises. Only the caption passes through ItalianHtml.
        html_ += "<p class=\"figura\"><img src=\"finestra:" + std::string(picture) + "\" width=\"" +
                 std::to_string(width) + "\"></p>\n<p class=\"didascalia\">Figura " + std::to_string(++figures_) +
                 " – " + ItalianHtml(caption) + "</p>\n";
        return *this;
    }
    Chapter& Note(std::string_view text) {
        // The note is a table of a single cell across the full width, with the class nota for its
        // look. Like Paragraph it takes plain text, and quotes inside it become guillemets.
        html_ += "<table class=\"nota\" width=\"100%\" cellpadding=\"10\"><tr><td>" + ItalianHtml(text) +
                 "</td></tr></table>\n";
        return *this;
    }
    // The numbers come from the ordered list, so steps carry none of their own and can be inserted
    // freely. A step may be a concatenated std::string: the view in the list points to a temporary
    // that lives until the end of the full expression, and its text is copied here before that.
    Chapter& Steps(std::initializer_list<std::string_view> steps) {
        html_ += "<ol>\n";
        for (std::string_view step : steps) html_ += "<li>" + ItalianHtml(step) + "</li>\n";
        html_ += "</ol>\n";
        return *this;
    }
    // nameClass styles the first column: "nome" for what is seen on screen, "file" for file names.
    Chapter& Table(std::span<const Row> rows, std::string_view nameClass) {
        // One table row for each entry, in the order of the array. Without rows an empty table is
        // still written.
        html_ += "<table class=\"elenco\" width=\"100%\" cellpadding=\"5\" cellspacing=\"0\">\n";
        for (const Row& row : rows) {
            // The first column takes 34% of the width and the second the rest, in each row alike,
            // so tables in different chapters line up. nameClass goes in unescaped and has to be a
            // plain class name.
            html_ += "<tr><td class=\"" + std::string(nameClass) + "\" width=\"34%\">" + ItalianHtml(row.name) +
                     "</td><td>" + ItalianHtml(row.content) + "</td></tr>\n";
        }
        html_ += "</table>\n";
        return *this;
    }

    // Returns a copy on purpose: the builder is usually a temporary, and a reference to html_
    // would dangle as soon as the chain's statement ends.
    std::string Html() const { return html_; }

private:
    // Shared by the builders of all chapters; only Figure changes it.
    int& figures_;
    std::string html_;
};

// Adds straight quotes, which ItalianHtml later turns into guillemets. The result therefore has to
// go through one of Chapter's text methods; it is not HTML yet. Passing a text that has quotes of
// its own would upset the alternation, since nested quotes are not told apart.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

// Turns plain text into HTML with Italian typography: the three characters special to HTML are
// escaped, apostrophes become curly and straight quotes become guillemets. For example, l'app "A"
// & B gives l’app «A» followed by the entity for the ampersand and B. It must be applied once
// only: a second pass would escape the ampersands of the entities written by the first.
std::string ItalianHtml(std::string_view text) {
    std::string html;
    // Starts anew at each call, so a quotation has to open and close within the same text. If it
    // were split over two paragraphs, its closing quote would be printed as an opening one.
    bool insideQuotes = false;
    // Going byte by byte is fine for UTF-8: the bytes of accented letters and of © are all 0x80 or
    // above, so they match none of the ASCII cases below and are copied unchanged by the default.
    for (char c : text) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '\'':
                html += "’";
                break;
            case '"':
                // Quotes are told apart only by counting: the first, third and so on open, the
                // others close. An odd number of them leaves the last quotation open, with no
                // error.
                html += insideQuotes ? "»" : "«";
                insideQuotes = !insideQuotes;
                break;
            default:
                html += c;
        }
    }
    return html;
}

// Composes the chapters in the order of the printed guide. Their position is their number, given
// later by GuideBodyHtml, so moving a push_back renumbers the chapters and also the figures.
std::vector<GuideChapter> GuideChapters() {
    // The page returned by HelpPageOf is a temporary; what is kept is the list of views, so the
    // text they point to has to outlive that page. At least 21 paragraphs are required: the code
    // below reads overview[20] and starts a range at begin() + 21, which is empty when there are
    // exactly 21.
    const std::vector<std::string_view> overview = HelpPageOf(HelpTopic::Overview).paragraphs;
    // Taken from the installation constant, so the guide prints the same first password when that
    // constant changes.
    const std::string password = installation::kInitialPassword;
    // One counter for the whole guide, lent to each Chapter in turn. It has to be declared here,
    // outside the chains, to keep its value from one chapter to the next.
    int figures = 0;
    std::vector<GuideChapter> chapters;

    // Uses the first overview paragraph and those from number 22 on; the ones between belong to
    // the chapters on patients and certificates. The braces with two iterators build a new vector
    // from that range, not a list of two texts. Each entry is a title, still plain text, followed
    // by a body that is already HTML.
    chapters.push_back(
        {"Introduzione",
         Chapter(figures)
             .Paragraph(overview[0])
             .Paragraphs({overview.begin() + 21, overview.end()})
             .Note("La finestra di avvio, le due app e le finestre di esportazione hanno un pulsante per la "
                   "guida in linea, che riassume le spiegazioni di questo documento. Dalla finestra "
                   "della guida si apre anche questo documento, con il collegamento \"Visualizza "
                   "guida in formato PDF\".")
             .Html()});

    // The two messages and the password file's name come from the constants of the program, so
    // they follow a change there. The button and field names, such as Cambia password, are typed
    // here and have to be kept equal to those on screen by hand. Quoted is used wherever a value
    // is quoted inside a text, so that it gets the same guillemets as the quotes typed in
    // literals.
    chapters.push_back(
        {"Primo accesso e password",
         Chapter(figures)
             .Paragraph("All'avvio Brevano mostra la finestra di accesso: bisogna digitare la password e premere OK "
                        "oppure il tasto Invio. Al primo accesso la password è " +
                        Quoted(password) +
                        ". Non si fa distinzione tra lettere maiuscole e minuscole e gli spazi digitati prima o dopo "
                        "la password non contano.")
             .Figure("password", 230, "La finestra di accesso")
             .Paragraph("Se la password è sbagliata compare il messaggio " + Quoted(access_messages::kWrongPassword) +
                        " e si può riprovare subito. Il pulsante Esci chiude il programma.")
             .Heading("Cambiare la password")
             .Paragraph("La password è unica per tutti gli utenti della stessa installazione e si può cambiare in "
                        "qualsiasi momento:")
             .Steps({"nella finestra di accesso premere Cambia password;",
                     "digitare la password attuale nel campo Vecchia password;",
                     "digitare la nuova password nel campo Nuova password e ripeterla, identica, nel campo Conferma "
                     "nuova password (in questa verifica maiuscole e minuscole contano);",
                     "premere OK: il messaggio " + Quoted(access_messages::kChanged) +
                         " conferma il cambio e ricompare la finestra di accesso, nella quale si entra con la nuova "
                         "password."})
             .Paragraph("Il tasto Invio porta da un campo al successivo; Chiudi annulla l'operazione e lascia in "
                        "vigore la password precedente.")
             .Heading("Come viene conservata la password")
             .Paragraph("La password non viene mai conservata in chiaro. Dopo il primo accesso il file " +
                        std::string(kPasswordFileName) +
                        ", nella cartella del programma, ne contiene soltanto un'impronta cifrata (Argon2id con "
                        "sale casuale), dalla quale non è possibile risalire alla password: chi apre il file non "
                        "può leggerla.")
             .Note("La password impedisce l'uso del programma a chi non la conosce, ma non cifra gli archivi. Per "
                   "proteggere i dati dei pazienti conviene limitare l'accesso alla cartella del programma con le "
                   "autorizzazioni del sistema operativo e proteggere il computer con una password personale. Se la "
                   "password di Brevano viene dimenticata, basta sostituire il file " +
                   std::string(kPasswordFileName) +
                   " con quello di una nuova installazione: la password torna a essere quella iniziale.")
             .Html()});

    // The array converts to the span that Table expects, so a row added to kLauncherParts appears
    // here without further changes.
    chapters.push_back(
        {"La finestra di avvio",
         Chapter(figures)
             .Paragraph("Dopo l'accesso si apre la finestra di avvio, dalla quale si raggiungono le due app del "
                        "programma. Chiudendo una delle due app si torna sempre a questa finestra; chiudendo la "
                        "finestra di avvio si esce dal programma.")
             .Figure("avvio", 600, "La finestra di avvio")
             .Table(kLauncherParts, "nome")
             .Html()});

    // Sections prints overview paragraphs 2 to 11 under their own headings; the tax code part that
    // follows is written only here. The messages quoted in it are literals, unlike those of the
    // password chapter, so a change of wording in the program has to be repeated by hand.
    // kPlacesAttribution closes the chapter as a note.
    chapters.push_back({"L'archivio dei pazienti",
                        Chapter(figures)
                            .Paragraph("L'app Archivio Pazienti mostra una scheda alla volta. A destra si trova la "
                                       "colonna dei comandi; in basso, la barra dei messaggi descrive il comando su "
                                       "cui si trova il mouse e le frecce scorrono le schede in archivio, di cui "
                                       "indicano il numero.")
                            .Figure("clienti", 600, "La scheda del paziente")
                            .Sections(overview, kPatientSections)
                            .Heading("Calcolo del codice fiscale")
                            .Paragraph("Il pulsante sopra quello di controllo, accanto all'etichetta Codice "
                                       "fiscale, calcola il codice dai dati anagrafici della scheda (passandoci "
                                       "sopra con il mouse, la barra in basso mostra \"Calcola il codice fiscale "
                                       "dai dati anagrafici.\"): cognome e nome, data di nascita (gg/mm/aaaa), "
                                       "sesso (M o F), comune di nascita e provincia. Per chi è nato all'estero si "
                                       "indica lo stato come comune di nascita e la sigla EE come provincia. Il "
                                       "codice calcolato prende il posto del campo vuoto; la scheda va poi salvata "
                                       "come di consueto.")
                            .Paragraph("Se le parole del campo Cognome e nome si possono dividere in più modi, "
                                       "come in De Luca Anna, il programma elenca le divisioni possibili, ognuna "
                                       "con il proprio codice, e chiede per ciascuna se è quella giusta, ad "
                                       "esempio \"Il cognome è De Luca e il nome Anna?\". Se la scheda contiene "
                                       "già un codice che corrisponde ai dati, il messaggio \"Il codice fiscale "
                                       "della scheda corrisponde già ai dati anagrafici.\" lo conferma e nulla "
                                       "cambia.")
                            .Paragraph("Il comune viene cercato tra quelli esistenti alla data di nascita: chi "
                                       "è nato in un comune poi soppresso, rinominato o unito ad altri ottiene "
                                       "il codice di allora. Se un dato manca o il comune non si trova, il "
                                       "messaggio \"Attenzione: il codice fiscale non può essere calcolato dai "
                                       "dati anagrafici della scheda:\" elenca i dati da correggere; se la scheda "
                                       "contiene già un codice diverso, il programma mostra i due codici e chiede "
                                       "se sostituirlo: rispondendo No, o premendo Invio, il codice della scheda "
                                       "resta com'era.")
                            .Paragraph("Quando il controllo del codice fiscale lo dichiara valido, un secondo "
                                       "messaggio elenca i dati della scheda che il codice contraddice: data di "
                                       "nascita, sesso, luogo di nascita, lettere del cognome o del nome.")
                            .Note(kPlacesAttribution)
                            .Html()});

    // Sections prints overview paragraphs 12 to 18. After it overview[18] is paragraph 19 and
    // overview[20] is paragraph 21, counted from 0 here and not from 1 as in the sections. Between
    // them the text on expiring certificates comes from RenewalRegisterHelp(), and index 19 is not
    // read by any chapter. The limits of 0 and 365 days and the file names are literals to keep in
    // step with the program.
    chapters.push_back({"I certificati di idoneità sportiva",
                        Chapter(figures)
                            .Paragraph("L'app Emissione Certificati mostra il certificato così come verrà stampato: "
                                       "a sinistra l'intestazione dello studio e il medico certificatore, a destra "
                                       "i dati del richiedente; i comandi si trovano nella barra in alto.")
                            .Figure("certificati", 600, "La finestra dei certificati")
                            .Sections(overview, kCertificateSections)
                            .Heading("Stampa e contenuto del certificato")
                            .Paragraph(overview[18])
                            .Paragraph(ValidityHelp())
                            .Heading("Certificati in scadenza")
                            .Paragraph(RenewalRegisterHelp())
                            .Figure("scadenze", 560, "L'elenco dei certificati in scadenza")
                            .Paragraph("Le due caselle in alto, \"Scaduti da non più di\" e \"In scadenza "
                                       "entro\", accettano da 0 a 365 giorni: l'elenco si aggiorna appena si "
                                       "cambia un valore con le frecce, oppure quando, dopo averlo digitato, si "
                                       "preme Invio o si passa a un altro campo. I valori restano in Talmiro.ini "
                                       "per le volte successive e valgono anche per il conteggio della finestra "
                                       "di avvio, la cui riga, con un clic, apre lo stesso elenco.")
                            .Paragraph("Per ogni persona, riconosciuta dal nome e dalla data di nascita, conta "
                                       "soltanto l'ultimo certificato: chi è già stato visitato di nuovo non "
                                       "compare più. Il telefono è quello della scheda del paziente con lo stesso "
                                       "nome e la stessa data di nascita: il telefono preferenziale oppure, se "
                                       "manca, il cellulare, quello di casa o quello dell'ufficio.")
                            .Paragraph("Trova cerca nell'elenco il testo digitato nel campo accanto; Stampa "
                                       "stampa l'elenco, seguito dai certificati con la data di emissione non "
                                       "valida; Esporta scrive l'elenco nel file Scadenze.xls della cartella del "
                                       "programma, e un secondo pulsante lo scrive in Scadenze.xlsx; Chiudi "
                                       "chiude la finestra.")
                            .Heading("Esportazione")
                            .Paragraph(overview[20])
                            .Html()});

    // Kept in a named variable because its paragraphs are used through a pair of iterators:
    // begin() and end() have to belong to the same vector, and two separate calls to HelpPageOf
    // could not promise that.
    const HelpPage patientExport = HelpPageOf(HelpTopic::PatientExport);
    // Only the title and the first paragraph of this page are printed. The instructions after the
    // first paragraph are taken from the patients' page alone, under a heading that serves both
    // exports.
    const HelpPage certificateExport = HelpPageOf(HelpTopic::CertificateExport);
    // Each app gets the title and first paragraph of its own help page; the shared instructions
    // follow once, from the second paragraph of patientExport on. Both pages therefore need at
    // least one paragraph, and a patient page with just one would leave only the figure under the
    // instructions' heading.
    chapters.push_back(
        {"Esportazione dei dati in Excel",
         Chapter(figures)
             .Paragraph("Entrambe le app esportano il proprio archivio in un foglio di calcolo con il pulsante "
                        "Esporta, che apre una finestra con la griglia di tutte le schede.")
             .Heading(patientExport.title)
             .Paragraph(patientExport.paragraphs[0])
             .Heading(certificateExport.title)
             .Paragraph(certificateExport.paragraphs[0])
             .Heading("Come si esegue l'esportazione")
             .Figure("esportazione", 560, "La finestra di esportazione dei pazienti")
             .Paragraphs({patientExport.paragraphs.begin() + 1, patientExport.paragraphs.end()})
             .Heading("I due formati: XLS e XLSX")
             .Paragraph("Il pulsante con l'icona del foglio di calcolo scrive un file XLS, che Excel e gli altri "
                        "programmi aprono come foglio di calcolo. Il pulsante alla sua destra scrive lo stesso "
                        "foglio nel formato XLSX, quello delle versioni recenti di Excel: ogni cella è testo, "
                        "perciò i numeri di telefono, i codici e le date restano esattamente come sono stati "
                        "digitati in qualsiasi programma, anche in quelli che leggono male i file XLS.")
             .Note("Le esportazioni si chiamano sempre Pazienti.xls e Pazienti.xlsx, Certificati.xls e "
                   "Certificati.xlsx, Scadenze.xls e Scadenze.xlsx, e ogni nuova esportazione sostituisce la "
                   "precedente dello stesso formato. Se il foglio di calcolo è ancora aperto, chiuderlo prima di "
                   "esportare di nuovo.")
             .Html()});

    // The two tables differ in the class of their first column: file for names on disk, nome for
    // labels on screen. Some wording repeats what backup_texts.cpp produces, such as the word
    // verificata after a new copy and the line Ultima copia di sicurezza: 8 giorni fa, so a change
    // in CreatedCopyLine or ReminderLine has to be repeated here. The parts of the window itself
    // are described in kBackupParts.
    chapters.push_back(
        {"I file del programma e le copie di sicurezza",
         Chapter(figures)
             .Paragraph("Brevano tiene tutto nella propria cartella, quella che contiene il programma: gli archivi, "
                        "le impostazioni, la password e i documenti che crea. Non usa il registro di sistema né "
                        "altre cartelle.")
             .Table(kProgramFiles, "file")
             .Paragraph("Gli archivi .pro non vanno modificati, rinominati o spostati a mano: il programma li "
                        "cerca sempre nella propria cartella, con questi nomi.")
             .Heading("Copia di sicurezza")
             .Paragraph("Il pulsante Copia di sicurezza, in basso nella finestra di avvio, apre la finestra delle "
                        "copie. Una copia raccoglie in un solo file compresso, con la data e l'ora nel nome (ad "
                        "esempio Brevano_2026-12-15_09-30.zip), gli archivi, le impostazioni, la password, i file "
                        "allegati e le cartelle dei pazienti; si può creare anche mentre altre postazioni lavorano.")
             .Figure("backup", 420, "La finestra Copia di sicurezza")
             .Table(kBackupParts, "nome")
             .Heading("Scegliere la cartella delle copie")
             .Paragraph("La prima volta che si apre la finestra, il programma chiede in quale cartella conservare le "
                        "copie. Conviene una chiavetta USB, un disco esterno o una cartella di rete: una copia che "
                        "resta sul disco del programma si perde insieme ai dati se il disco si guasta o il computer "
                        "viene rubato. Se la cartella scelta si trova sullo stesso disco della cartella del "
                        "programma, un avviso lo fa notare e chiede se usarla comunque; la cartella Backup dentro "
                        "la cartella del programma resta una scelta possibile. Finché non si sceglie una cartella, "
                        "le copie vanno in Backup e la domanda si ripresenta a ogni apertura. La cartella si cambia "
                        "in ogni momento con il pulsante Scegli... accanto al suo nome.")
             .Heading("Creare e verificare una copia")
             .Steps({"collegare la chiavetta o il disco delle copie e aprire la finestra Copia di sicurezza;",
                     "premere Crea copia: la barra mostra l'avanzamento, file per file;",
                     "al termine la copia viene riletta per intero e confrontata con i dati: la barra arriva in "
                     "fondo e la riga sotto di essa mostra il nome del file, la dimensione, il numero dei file e "
                     "la parola \"verificata\"."})
             .Paragraph("Per ricontrollare in seguito una copia, ad esempio prima di un ripristino o dopo aver "
                        "spostato la chiavetta, la si sceglie nell'elenco e si preme Verifica: il programma la "
                        "rilegge per intero e dice se è integra. Nell'elenco lo stato di ogni copia è "
                        "\"verificata\" oppure \"danneggiata\".")
             .Heading("Ripristinare una copia")
             .Paragraph("Per riportare i dati a quelli di una copia la si sceglie nell'elenco e si preme "
                        "Ripristina. Il programma chiede due volte conferma, indicando la data della copia e la "
                        "cartella in cui conserverà i dati attuali: questi non vengono cancellati, ma spostati per "
                        "intero in una cartella Ripristino_ con la data e l'ora, dentro la cartella del programma. "
                        "Un ripristino interrotto, ad esempio da una mancanza di corrente, viene completato al "
                        "successivo avvio.")
             .Heading("Il promemoria")
             .Paragraph("Quando l'ultima copia verificata è più vecchia dei giorni indicati in Promemoria dopo "
                        "giorni, oppure non è mai stata fatta, la finestra di avvio lo ricorda in basso, ad "
                        "esempio con la riga \"Ultima copia di sicurezza: 8 giorni fa\": un clic sulla riga apre "
                        "la finestra delle copie.")
             .Note("In alternativa, con Brevano chiuso su ogni postazione, si può copiare l'intera cartella del "
                   "programma su un altro disco. Conviene copiare sempre la cartella intera e non i singoli file: le "
                   "cartelle Paziente_ sono legate ai numeri delle schede nell'archivio e restano coerenti soltanto "
                   "se vengono copiate insieme a Pazienti.pro. Una copia settimanale, conservata lontano dal "
                   "computer dello studio, protegge da guasti e smarrimenti.")
             .Heading("Uso in una rete locale")
             .Paragraph("Per usare Brevano da più postazioni si copia la cartella del programma in una cartella "
                        "condivisa della rete, alla quale ogni postazione deve poter accedere in lettura e "
                        "scrittura, e si avvia il programma da lì. Tutte le postazioni lavorano sugli stessi "
                        "archivi, sulla stessa password e sugli stessi dati dello studio; mentre una postazione "
                        "salva una scheda, le altre attendono un istante, così nessun salvataggio va perduto.")
             .Heading("Uso su chiavetta USB")
             .Paragraph("Copiando la cartella del programma su una chiavetta USB, Brevano si avvia da lì su "
                        "qualsiasi computer, senza installazione, e porta con sé tutti i dati.")
             .Note("Una chiavetta con gli archivi contiene dati sanitari: va custodita con cura, preferibilmente "
                   "cifrata, come richiede la normativa sulla protezione dei dati personali.")
             .Html()});

    // The mail address and the web site come from the installation constants. They are printed as
    // plain text: Paragraph escapes what it gets, so it cannot carry a link.
    chapters.push_back(
        {"Assistenza",
         Chapter(figures)
             .Paragraph("Per domande sul programma si può scrivere all'assistenza all'indirizzo " +
                        std::string(installation::kSupportMail) +
                        ". Il collegamento nella finestra delle informazioni, che si apre con l'icona i della "
                        "finestra di avvio, prepara già il messaggio con l'oggetto " +
                        Quoted("Software Brevano") + ".")
             .Paragraph("Notizie e aggiornamenti si trovano sul sito del produttore, " +
                        std::string(installation::kMakerWebSite) + ".")
             .Html()});
    return chapters;
}

// Joins the chapters into one document, numbering them from 1 by position. The title is still
// plain text and is escaped here, while the body was escaped piece by piece in Chapter and goes in
// as it is; escaping it again would print its tags.
std::string GuideBodyHtml(const std::vector<GuideChapter>& chapters) {
    std::string html = "<html><body>";
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        // Each chapter starts on a new page except the first, where a break could leave a blank
        // page at the front. The break sits on the chapter number's paragraph, so number and title
        // stay on the same side of it.
        const std::string breakBefore = i == 0 ? "" : " style=\"page-break-before: always\"";
        html += "<p class=\"capitolo\"" + breakBefore + ">CAPITOLO " + std::to_string(i + 1) + "</p><h1>" +
                ItalianHtml(chapters[i].title) + "</h1>" + chapters[i].html;
    }
    // An empty list still gives a complete document with an empty body.
    return html + "</body></html>";
}

}  // namespace brevano
