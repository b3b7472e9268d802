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
    std::string_view heading;
    int first;
    int last;
};

constexpr Section kPatientSections[] = {
    {"Che cosa contiene la scheda", 2, 2},
    {"Inserire e modificare le schede", 3, 5},
    {"Il modulo per la privacy", 6, 6},
    {"Ricerca delle schede", 7, 7},
    {"File allegati e cartella del paziente", 8, 8},
    {"E-mail e controllo dei codici", 9, 10},
    {"Stampa, PDF ed esportazione", 11, 11},
};

constexpr Section kCertificateSections[] = {
    {"Compilare un certificato", 12, 14},
    {"Dati ricordati e duplicazione", 15, 16},
    {"Certificati da consegnare e ricerca", 17, 18},
    {"Stampa e contenuto del certificato", 19, 20},
    {"Esportazione", 21, 21},
};

// A two-column table: what the reader sees, and what it is for.
struct Row {
    std::string_view name;
    std::string_view content;
};

constexpr Row kLauncherParts[] = {
    {"App Archivio Pazienti", "l'immagine e il pulsante a sinistra aprono la scheda dei pazienti"},
    {"App Emissione Certificati", "l'immagine e il pulsante a destra aprono i certificati"},
    {"icona i, in alto a sinistra", "mostra le informazioni sul programma e l'indirizzo e-mail dell'assistenza"},
    {"icona del libro, in alto a destra", "apre la guida in linea, con il collegamento a questo documento"},
    {"Visita il sito del produttore", "apre il sito del produttore nel browser"},
    {"icona ©, in basso a sinistra", "mostra il nome del produttore e il collegamento al suo sito"},
    {"icona rossa, in basso a destra", "chiude il programma"},
};

constexpr Row kProgramFiles[] = {
    {"Pazienti.pro", "l'archivio delle schede dei pazienti"},
    {"Certificati.pro", "l'archivio dei certificati emessi"},
    {"Talmiro.ini", "i dati dello studio medico e del medico certificatore, ricordati da una sessione all'altra"},
    {kPasswordFileName, "la password di accesso, in forma protetta"},
    {"Pazienti.xls, Certificati.xls", "le ultime esportazioni degli archivi per Excel"},
    {"Modulo_Privacy.rtf", "l'ultimo modulo per il consenso al trattamento dei dati creato"},
    {"Paziente.pdf", "l'ultima scheda di un paziente salvata in formato PDF"},
    {"Documenti_Allegati", "la cartella dei file allegati alle schede dei pazienti"},
    {"Paziente_1, Paziente_2, ...", "le cartelle abbinate alle schede: il numero è quello della scheda in archivio"},
    {"Guida.pdf", "questa guida"},
};

class Chapter {
public:
    explicit Chapter(int& figures) : figures_(figures) {}

    Chapter& Paragraph(std::string_view text) {
        html_ += "<p align=\"justify\">" + ItalianHtml(text) + "</p>\n";
        return *this;
    }
    Chapter& Paragraphs(const std::vector<std::string_view>& texts) {
        for (std::string_view text : texts) Paragraph(text);
        return *this;
    }
    Chapter& Heading(std::string_view text) {
        html_ += "<h2>" + ItalianHtml(text) + "</h2>\n";
        return *this;
    }
    Chapter& Sections(const std::vector<std::string_view>& overview, std::span<const Section> sections) {
        for (const Section& section : sections) {
            Heading(section.heading);
            for (int number = section.first; number <= section.last; ++number) Paragraph(overview[number - 1]);
        }
        return *this;
    }
    // width in CSS pixels, 1/96 inch on paper; the body is 627 wide.
    Chapter& Figure(std::string_view picture, int width, std::string_view caption) {
        html_ += "<p class=\"figura\"><img src=\"finestra:" + std::string(picture) + "\" width=\"" +
                 std::to_string(width) + "\"></p>\n<p class=\"didascalia\">Figura " + std::to_string(++figures_) +
                 " – " + ItalianHtml(caption) + "</p>\n";
        return *this;
    }
    Chapter& Note(std::string_view text) {
        html_ += "<table class=\"nota\" width=\"100%\" cellpadding=\"10\"><tr><td>" + ItalianHtml(text) +
                 "</td></tr></table>\n";
        return *this;
    }
    Chapter& Steps(std::initializer_list<std::string_view> steps) {
        html_ += "<ol>\n";
        for (std::string_view step : steps) html_ += "<li>" + ItalianHtml(step) + "</li>\n";
        html_ += "</ol>\n";
        return *this;
    }
    // nameClass styles the first column: "nome" for what is seen on screen, "file" for file names.
    Chapter& Table(std::span<const Row> rows, std::string_view nameClass) {
        html_ += "<table class=\"elenco\" width=\"100%\" cellpadding=\"5\" cellspacing=\"0\">\n";
        for (const Row& row : rows) {
            html_ += "<tr><td class=\"" + std::string(nameClass) + "\" width=\"34%\">" + ItalianHtml(row.name) +
                     "</td><td>" + ItalianHtml(row.content) + "</td></tr>\n";
        }
        html_ += "</table>\n";
        return *this;
    }

    std::string Html() const { return html_; }

private:
    int& figures_;
    std::string html_;
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::string ItalianHtml(std::string_view text) {
    std::string html;
    bool insideQuotes = false;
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
                html += insideQuotes ? "»" : "«";
                insideQuotes = !insideQuotes;
                break;
            default:
                html += c;
        }
    }
    return html;
}

std::vector<GuideChapter> GuideChapters() {
    const std::vector<std::string_view> overview = HelpPageOf(HelpTopic::Overview).paragraphs;
    const std::string password = installation::kInitialPassword;
    int figures = 0;
    std::vector<GuideChapter> chapters;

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

    chapters.push_back(
        {"La finestra di avvio",
         Chapter(figures)
             .Paragraph("Dopo l'accesso si apre la finestra di avvio, dalla quale si raggiungono le due app del "
                        "programma. Chiudendo una delle due app si torna sempre a questa finestra; chiudendo la "
                        "finestra di avvio si esce dal programma.")
             .Figure("avvio", 600, "La finestra di avvio")
             .Table(kLauncherParts, "nome")
             .Html()});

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
                                       "fiscale, calcola il codice dai dati anagrafici della scheda: cognome e "
                                       "nome, data di nascita (gg/mm/aaaa), sesso (M o F), comune di nascita e "
                                       "provincia. Per chi è nato all'estero si indica lo stato come comune di "
                                       "nascita e la sigla EE come provincia.")
                            .Paragraph("Il cognome è la prima parola del campo Cognome e nome, il nome tutto "
                                       "ciò che segue. Per un cognome di più parole, come De Luca, il codice "
                                       "calcolato va corretto a mano: da quel momento il calcolo e il controllo "
                                       "lo riconoscono come corrispondente alla scheda.")
                            .Paragraph("Il comune viene cercato tra quelli esistenti alla data di nascita: chi "
                                       "è nato in un comune poi soppresso, rinominato o unito ad altri ottiene "
                                       "il codice di allora. Se un dato manca o il comune non si trova, un "
                                       "messaggio dice quale; se la scheda contiene già un codice diverso, il "
                                       "programma chiede se sostituirlo.")
                            .Paragraph("Quando il controllo del codice fiscale lo dichiara valido, un secondo "
                                       "messaggio elenca i dati della scheda che il codice contraddice: data di "
                                       "nascita, sesso, luogo di nascita, lettere del cognome o del nome.")
                            .Note(kPlacesAttribution)
                            .Html()});

    chapters.push_back({"I certificati di idoneità sportiva",
                        Chapter(figures)
                            .Paragraph("L'app Emissione Certificati mostra il certificato così come verrà stampato: "
                                       "a sinistra l'intestazione dello studio e il medico certificatore, a destra "
                                       "i dati del richiedente; i comandi si trovano nella barra in alto.")
                            .Figure("certificati", 600, "La finestra dei certificati")
                            .Sections(overview, kCertificateSections)
                            .Html()});

    const HelpPage patientExport = HelpPageOf(HelpTopic::PatientExport);
    const HelpPage certificateExport = HelpPageOf(HelpTopic::CertificateExport);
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
             .Paragraphs({patientExport.paragraphs.begin() + 1, patientExport.paragraphs.end()})
             .Note("Le esportazioni si chiamano sempre Pazienti.xls e Certificati.xls e ogni nuova esportazione "
                   "sostituisce la precedente. Se il foglio di calcolo è ancora aperto, chiuderlo prima di esportare "
                   "di nuovo.")
             .Html()});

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
             .Paragraph("Per fare una copia di sicurezza di tutti i dati basta chiudere Brevano su ogni postazione e "
                        "copiare l'intera cartella del programma su un altro disco, su una chiavetta USB o in un "
                        "archivio di rete. Per ripristinare i dati si copia la cartella salvata al posto di quella "
                        "in uso.")
             .Note("Conviene copiare sempre la cartella intera e non i singoli file: le cartelle Paziente_ sono "
                   "legate ai numeri delle schede nell'archivio e restano coerenti soltanto se vengono copiate "
                   "insieme a Pazienti.pro. Una copia settimanale, conservata lontano dal computer dello studio, "
                   "protegge da guasti e smarrimenti.")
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

std::string GuideBodyHtml(const std::vector<GuideChapter>& chapters) {
    std::string html = "<html><body>";
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const std::string breakBefore = i == 0 ? "" : " style=\"page-break-before: always\"";
        html += "<p class=\"capitolo\"" + breakBefore + ">CAPITOLO " + std::to_string(i + 1) + "</p><h1>" +
                ItalianHtml(chapters[i].title) + "</h1>" + chapters[i].html;
    }
    return html + "</body></html>";
}

}  // namespace brevano
