/*
 * Holds the paragraphs of the help as one fixed table of Italian texts and hands out pages as
 * selections of it. HelpPageOf picks a title and a run or a short list of entries; HelpText then
 * joins the entries of such a page into one string. Pages hold views, not copies, so a paragraph
 * that two pages show is stored once, and the views stay usable because the table is built on
 * first use and kept until the program ends. The texts on validity and on the renewal register are
 * constants of their own, so they can be read singly as well as joined in the table.
 */
#include "app/help_pages.h"

#include <array>

#include "ui/installation.h"

namespace brevano {
namespace {

// Overview paragraphs 1 to 26, then the paragraphs of the two export pages.
constexpr std::size_t kOverviewCount = 26;
// These four indexes count from 0, while the numbers in the table's comments and in
// OverviewParagraphs count from 1. Overview paragraph 26 therefore lies at index 25, and index 26,
// the same number as kOverviewCount, is the first entry after it. A paragraph added to the
// overview moves all four up by one. The size of the array, kOverviewCount and the ranges in
// HelpPageOf have to follow by hand, since nothing here derives one from another.
constexpr std::size_t kPatientExportFirst = 26;
// Takes the place of the patient entry on an otherwise equal page, so exchanging the two indexes
// would put each text under the other page's title.
constexpr std::size_t kCertificateExportFirst = 27;
// Read by both export pages, so its wording has to hold for patients and certificates alike.
constexpr std::size_t kExportSecond = 28;
// The last entry: index 29 in an array of 30.
constexpr std::size_t kExportThird = 29;

// The two export pages differ only in what their first paragraph says is exported.
constexpr std::string_view kExportCommand = "Il pulsante con l'icona del foglio di calcolo consente di esportare ";
// Closes the sentence that kExportCommand opens. That text ends with a space and this one begins
// with one, so the words put between them need none: "... consente di esportare " + "i dati
// anagrafici di tutti i pazienti" + " in un file XLS, ...". Those words have to fit the grammar on
// both sides.
constexpr std::string_view kExportTarget =
    " in un file XLS, che può essere aperto con Microsoft Excel o con qualsiasi altro programma di fogli di "
    "calcolo, come Libre Office o Open Office; il pulsante alla sua destra scrive lo stesso foglio nel formato più "
    "recente XLSX, in cui ogni cella è testo e i numeri conservano gli zeri iniziali.";

// The certificate page's paragraph on validity ends with the renewal register.
constexpr std::string_view kValidity =
    "Nel documento si fa presente che il certificato medico ha validità annuale dalla data del rilascio, salvo "
    "la comparsa di eventi morbosi o traumatici che facciano venire meno l'idoneità. Una nota a piè di pagina "
    "ricorda che i certificati per l'attività sportiva non agonistica sono rilasciati dai medici di medicina "
    "generale e dai pediatri di libera scelta ai propri assistiti, dai medici specialisti in medicina dello "
    "sport oppure dai medici della Federazione Medico Sportiva Italiana del CONI.";
// Has no space at its start; the table puts one between kValidity and this text when it forms
// paragraph 20. The labels, the file names and the starting values 30 and 30 are plain words here,
// tied by nothing in this file to the window they describe, so a change there needs the same
// change in this text.
constexpr std::string_view kRenewals =
    "Il pulsante con l'icona del calendario apre l'elenco dei certificati in scadenza da rinnovare: per ogni "
    "persona l'ultimo certificato, se è scaduto da non più dei giorni indicati in \"Scaduti da non più di\" o scade entro quelli indicati in "
    "\"In scadenza entro\" (30 e 30 all'inizio; i giorni scelti vengono ricordati). Ogni riga mostra il nome, "
    "la data di nascita, la scadenza, i giorni che mancano (negativi se il certificato è già scaduto) e il "
    "telefono del paziente quando è in archivio; i certificati con una data di emissione non valida sono "
    "elencati a parte. L'elenco si può stampare oppure esportare nei file Scadenze.xls e Scadenze.xlsx, e con "
    "un doppio clic si richiama il certificato, da duplicare con la nuova data. Quanti certificati scadono nei "
    "prossimi giorni lo dice anche la finestra iniziale, subito dopo la password.";

// The 30 strings are 26 overview paragraphs and 4 for the export pages. The number in the type
// guards one direction only: a thirty-first text does not compile, but with one too few the last
// entry is an empty string and what follows the gap sits one place too early. Pages select by
// position, so the order matters as much as the text. A comma left out between two plain literals
// joins them into one entry without an error and has the same effect.
const std::array<std::string, 30>& Paragraphs() {
    // A static local is built on the first call, once even if several threads arrive together, and
    // being const it does not change afterwards. The views handed out by HelpPageOf depend on
    // that. The entries are std::string because some are put together at run time: paragraph 20,
    // the one with the initial password, and the first paragraphs of the two export pages.
    static const std::array<std::string, 30> paragraphs = {
        // 1
        "Brevano è un software rivolto ai medici di medicina generale, ai pediatri di libera scelta e ai medici "
        "specialisti in medicina dello sport. Consente di emettere i certificati di idoneità alla pratica di attività "
        "sportiva di tipo non agonistico su un modello impaginato in modo professionale, importando i dati della "
        "persona direttamente dall'archivio dei pazienti. Ogni certificato riporta l'intestazione dello studio "
        "medico, il nome del medico certificatore e il suo codice identificativo.",
        // 2
        "L'app Archivio Pazienti permette di memorizzare, per ciascun paziente, i dati anagrafici e i recapiti "
        "(indirizzo, telefoni, PEC ed e-mail), la professione, l'ASL di appartenenza, il gruppo sanguigno e il numero "
        "della tessera sanitaria. Ogni scheda raccoglie inoltre la situazione clinica del paziente: vaccinazioni, "
        "patologie, interventi subiti, farmaci assunti, allergie e intolleranze, protesi e handicap psicomotori. I "
        "dati anagrafici registrati possono essere importati nell'app Emissione Certificati, senza doverli digitare "
        "una seconda volta.",
        // 3
        "Per inserire la scheda di un paziente in archivio bisogna fare clic sul pulsante Nuovo, compilare i campi "
        "desiderati e premere Salva. Il cognome e nome, il telefono preferenziale e il codice fiscale sono "
        "obbligatori: se uno di questi dati manca, il programma lo segnala e la scheda non viene salvata. Per "
        "modificare una scheda già presente in archivio è sufficiente richiamarla con le frecce in basso a destra "
        "oppure con il pulsante Trova, apportare le modifiche e premere di nuovo Salva.",
        // 4
        "Se esistono importanti questioni in sospeso con il paziente, come un referto da consegnare o una visita di "
        "controllo da fissare, è possibile annotarle nel campo Questioni in sospeso e spuntare la casella Da "
        "ricontattare. Dopo il salvataggio la scheda compare nel riepilogo dei pazienti da ricontattare, che si apre "
        "con il pulsante Ricontatta; quando la questione è risolta basta togliere la spunta e salvare di nuovo la "
        "scheda.",
        // 5
        "Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede con dati simili, ad esempio "
        "quelle dei familiari che abitano allo stesso indirizzo. È sufficiente visualizzare una scheda già presente in "
        "archivio, premere Duplica, modificare i dati che cambiano (nome, data di nascita, codice fiscale) e premere "
        "Salva: la copia viene inserita in archivio come nuova scheda, senza i file allegati, e la scheda originale "
        "resta invariata.",
        // 6
        "Il pulsante Privacy consente di stampare il modulo per il consenso al trattamento dei dati personali e "
        "sensibili, già compilato con i dati del paziente visualizzato e con quelli dello studio medico. Il modulo "
        "viene salvato come documento di testo, da aprire con il programma di videoscrittura per stamparlo e farlo "
        "firmare al paziente; i dati dello studio vengono ricordati per le volte successive.",
        // 7
        "Per trovare le schede dei pazienti in archivio si usa il pulsante Trova, che apre una finestra di ricerca "
        "con diversi filtri. Si può compilare un solo filtro oppure combinarne più d'uno contemporaneamente: è "
        "possibile, ad esempio, cercare i pazienti che assumono un certo farmaco, quelli affetti da una determinata "
        "patologia o quelli nella cui scheda compare una parola nel campo \"Note\". Con un doppio clic su una riga "
        "dell'elenco dei risultati, oppure scegliendola e premendo Invio, la scheda corrispondente viene mostrata "
        "nella finestra principale.",
        // 8
        "A ciascuna scheda personale è possibile allegare file esterni di qualsiasi tipo, come referti, immagini "
        "o documenti scansionati: con il pulsante Allega file se ne possono aggiungere fino a tre, ognuno con una "
        "breve descrizione. I file vengono copiati nella cartella Documenti_Allegati del programma; se un file con "
        "lo stesso nome vi appartiene già alla scheda di un altro paziente, la copia prende un nome numerato, ad "
        "esempio \"referto (2).pdf\", e il documento dell'altro paziente resta com'era. "
        "Inoltre a ogni scheda salvata in archivio è abbinata una cartella, che si apre con il pulsante Cartella e "
        "può contenere un numero illimitato di file: per riempirla basta copiarvi i documenti oppure trascinarveli "
        "con il mouse.",
        // 9
        "L'app permette, inoltre, di inviare un messaggio e-mail al paziente: facendo clic sul pulsante accanto al "
        "campo E-mail si apre il programma di posta elettronica predefinito, con l'indirizzo del destinatario già "
        "compilato. Non resta che scrivere l'oggetto e il testo del messaggio e spedirlo.",
        // 10
        "I campi relativi al codice fiscale e alla partita IVA sono affiancati da un pulsante di controllo. Facendo "
        "clic su di esso si apre una piccola finestra che verifica il carattere di controllo del codice fiscale o la "
        "cifra di controllo della partita IVA e comunica l'esito con un messaggio; per la partita IVA viene indicato "
        "anche l'ufficio provinciale che l'ha attribuita. Il pulsante subito sopra quello di controllo calcola il "
        "codice fiscale dai dati anagrafici della scheda: cognome e nome, data di nascita, sesso, comune e provincia "
        "di nascita. Se un dato manca o il comune non si trova, un messaggio dice quale; se il cognome e il nome si "
        "possono dividere in più modi, il programma chiede dove finisce il cognome; se la scheda contiene già un "
        "codice diverso, chiede se sostituirlo.",
        // 11
        "La scheda di ogni singolo paziente può essere stampata con il pulsante Stampa oppure salvata in formato PDF "
        "con il pulsante PDF, ad esempio per inviarla a un collega. Con il pulsante Esporta, infine, l'intero "
        "archivio dei pazienti può essere esportato in un foglio di calcolo di Excel, nel formato XLS oppure nel "
        "formato più recente XLSX.",
        // 12
        "L'app Emissione Certificati permette di compilare, stampare e archiviare i certificati di idoneità alla "
        "pratica di attività sportiva di tipo non agonistico. Se il richiedente è già registrato nell'archivio dei "
        "pazienti, i suoi dati possono essere importati facendo clic sul pulsante con la freccia verde, a destra del "
        "campo del nome del richiedente: nella ricerca che si apre basta un doppio clic sul paziente scelto perché "
        "nome, luogo di nascita, data di nascita e indirizzo di residenza vengano copiati nel certificato.",
        // 13
        "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi di testo del "
        "certificato e premere Salva. Per modificare un certificato già archiviato lo si richiama con le frecce "
        "della barra dei comandi oppure con la ricerca, si correggono i dati e si preme di nuovo Salva: le modifiche "
        "sostituiscono la versione precedente.",
        // 14
        "I dati del richiedente che bisogna indicare sono il cognome e nome, il luogo e la data di nascita, "
        "l'indirizzo di residenza e la data di esecuzione del tracciato ECG, che può essere aggiunta anche in un "
        "secondo momento. Vanno inoltre compilati i campi dell'intestazione dello studio medico (denominazione, "
        "indirizzo, comune, recapiti telefonici, partita IVA e codice fiscale), il luogo e la data di emissione, il "
        "nome del medico certificatore e il suo codice identificativo. Se manca un dato obbligatorio, il programma "
        "lo segnala e porta il cursore nel campo da completare.",
        // 15
        "Il nome del medico certificatore con relativo codice identificativo, il luogo di emissione e i dati "
        "dell'intestazione dello studio medico vengono memorizzati automaticamente all'uscita dalla finestra. Alla "
        "successiva apertura si ritrovano già compilati e la data di emissione è quella del giorno: per ogni nuovo "
        "certificato basta inserire i dati del richiedente.",
        // 16
        "Il pulsante Duplica è utile se si ha bisogno di registrare un certificato per un richiedente che ne ha già "
        "uno in archivio, ad esempio al rinnovo annuale. È sufficiente visualizzare il certificato precedente, "
        "premere Duplica, aggiornare la data di emissione e quella del tracciato ECG e premere Salva: il nuovo "
        "certificato viene aggiunto all'archivio e quello originale resta invariato.",
        // 17
        "La casella Completato va spuntata quando il certificato è stato consegnato al richiedente; dopo averla "
        "spuntata occorre salvare la scheda. Il pulsante con l'icona del segno di spunta mostra l'elenco dei "
        "certificati non ancora consegnati, ad esempio perché si è in attesa del referto dell'ECG: con un doppio "
        "clic su una riga il certificato viene richiamato nella finestra principale.",
        // 18
        "Il pulsante con l'icona della lente di ingrandimento apre la ricerca dei certificati in archivio. Si può "
        "usare un solo filtro oppure combinarne più d'uno, per trovare ad esempio tutti i certificati dello stesso "
        "richiedente, quelli emessi in una certa data o quelli firmati da un determinato medico; con un doppio clic "
        "su un risultato, oppure scegliendolo e premendo Invio, il certificato viene mostrato nella finestra "
        "principale.",
        // 19
        "Dopo aver terminato la compilazione e salvato la scheda, il certificato può essere visualizzato in "
        "anteprima di stampa oppure stampato direttamente su un foglio A4. Nell'anteprima si controlla "
        "l'impaginazione del documento, lo si può ingrandire e, se tutto è in ordine, lo si invia alla stampante.",
        // 20
        std::string(kValidity) + " " + std::string(kRenewals),
        // 21
        "Il pulsante con l'icona di Excel consente di esportare tutti i certificati presenti in archivio in un "
        "foglio di calcolo, nel formato XLS oppure XLSX. Il file può essere aperto con Excel o con un altro programma compatibile per ordinare, "
        "filtrare o stampare i dati.",
        // 22
        "Brevano può essere usato anche in una rete locale, per condividere gli archivi tra più postazioni dello "
        "studio: basta copiare la cartella del programma in una cartella condivisa della rete e avviarlo da "
        "ciascun computer. Tutte le postazioni lavorano così sugli stessi archivi dei pazienti e dei certificati, e "
        "il programma fa in modo che due salvataggi contemporanei non si sovrappongano.",
        // 23
        "Il software può essere utilizzato anche su chiavetta USB: è sufficiente copiare l'intera cartella del "
        "programma sulla chiavetta e avviarlo da lì, senza alcuna installazione. Tutti i dati si trovano in quella "
        "cartella, perciò copiarla su un altro disco è anche il modo più rapido per fare una copia di sicurezza di "
        "tutti gli archivi. Per le copie periodiche c'è il pulsante Copia di sicurezza della finestra iniziale: la "
        "copia viene scritta e subito riletta per verificarla, in una cartella da scegliere, preferibilmente su una "
        "chiavetta USB, un disco esterno o una cartella di rete anziché sullo stesso disco del programma; Verifica ricontrolla una "
        "copia, Ripristina la rimette al posto dei dati attuali, che vengono conservati, e un promemoria nella "
        "finestra iniziale ricorda quando è ora di farne una nuova.",
        // 24
        std::string("L'accesso al software è protetto da una password aggiornabile, che l'utente può cambiare a "
                    "piacimento con il pulsante Cambia password della finestra di accesso. Al primo accesso bisogna "
                    "digitare la password \"") +
            installation::kInitialPassword +
            "\", che si consiglia di sostituire subito con una password personale. Nella password non si fa "
            "distinzione tra lettere maiuscole e minuscole.",
        // 25
        "Brevano è fortemente integrato con Excel: l'archivio dei pazienti, quello dei certificati e l'elenco dei "
        "certificati in scadenza possono essere esportati in file in formato XLS e nel formato più recente XLSX, "
        "in cui ogni cella conserva il testo così come è stato digitato. Per aprirli è sufficiente un qualsiasi "
        "programma in grado di leggere questi formati, come Open Office, Libre Office o Microsoft Office.",
        // 26
        "Brevano è quindi il programma ideale per tenere in ordine i dati dei propri pazienti e stampare i "
        "certificati di idoneità sportiva non agonistica. Le sue finestre seguono tutte lo stesso schema, perciò il "
        "tempo di apprendimento è praticamente nullo.",
        // Patient export, first paragraph
        std::string(kExportCommand) + "i dati anagrafici di tutti i pazienti" + std::string(kExportTarget),
        // Certificate export, first paragraph
        std::string(kExportCommand) + "l'intero database dei certificati medici" + std::string(kExportTarget),
        // Both export pages, second paragraph
        "Dopo aver aperto la finestra contenente la griglia dei dati, è sufficiente fare clic su una delle due icone "
        "e confermare l'esportazione: il file XLS o XLSX viene scritto immediatamente nella cartella del "
        "programma. Rispondendo Sì alla domanda che segue, il file viene aperto con il programma predefinito per i "
        "fogli di calcolo.",
        // Both export pages, third paragraph
        "A questo punto è sufficiente salvare il file sul disco con il nome desiderato, usando il comando \"Salva "
        "con nome\" del programma dei fogli di calcolo. Così la copia resta al sicuro anche quando un'esportazione "
        "successiva riscrive il file nella cartella del programma.",
    };
    return paragraphs;
}

// Overview paragraphs first to last, counted from 1.
std::vector<std::string_view> OverviewParagraphs(std::size_t first, std::size_t last) {
    // The range runs from index first - 1 up to but not including index last, so both numbers name
    // a paragraph that is included: (2, 11) takes indexes 1 to 10, ten paragraphs. Nothing is
    // checked here; the caller must keep first at 1 or more and last within the table. The braces
    // choose the vector's constructor from two iterators, which turns each std::string of the
    // range into a view.
    return {Paragraphs().begin() + static_cast<std::ptrdiff_t>(first - 1),
            Paragraphs().begin() + static_cast<std::ptrdiff_t>(last)};
}

}  // namespace

// The cost of a page is a small vector of views; no paragraph is copied. The overview also
// contains the paragraphs of the patient and certificate pages, so an edit to one of those shows
// on two pages. Paragraphs 1 and 22 to 26 are on the overview alone, and the four export entries
// are not on it.
HelpPage HelpPageOf(HelpTopic topic) {
    // Must stay a reference. A copy of the array would be destroyed on return, leaving the export
    // pages with views of strings that are gone.
    const auto& all = Paragraphs();
    // There is no default label, so a compiler that checks switches over enumerations can report a
    // topic without a case.
    switch (topic) {
        // Indexes 0 to 25, stopping just before the first export entry.
        case HelpTopic::Overview:
            return {"Uno sguardo a Brevano", OverviewParagraphs(1, kOverviewCount)};
        // Starts at 2 because paragraph 1 introduces the whole program, not this part of it.
        case HelpTopic::PatientArchive:
            return {"App Archivio Pazienti", OverviewParagraphs(2, 11)};
        // Continues where the patient range ends, 11 and then 12, with no gap or overlap.
        // Paragraph 20 is among these ten, so validity and the renewal register appear here as one
        // paragraph.
        case HelpTopic::CertificateIssuing:
            return {"App Emissione Certificati", OverviewParagraphs(12, 21)};
        // The entries are listed one by one because they are not adjacent: this page reads 26, 28,
        // 29 and the certificate page 27, 28, 29.
        case HelpTopic::PatientExport:
            return {"Esportazione archivio pazienti in Excel",
                    {all[kPatientExportFirst], all[kExportSecond], all[kExportThird]}};
        case HelpTopic::CertificateExport:
            return {"Esportazione archivio certificati medici in Excel",
                    {all[kCertificateExportFirst], all[kExportSecond], all[kExportThird]}};
    }
    // Reached only by a value that no case above handles. The page then has an empty title and no
    // paragraphs, and HelpText makes an empty string of it.
    return {};
}

// A view of the constant itself, not of paragraph 20, so it stops before the renewal register, and
// calling this does not build the table.
std::string_view ValidityHelp() { return kValidity; }

// The validity text, one space and this text give exactly paragraph 20, so new wording in the
// constant reaches the help page and the callers of this function alike.
std::string_view RenewalRegisterHelp() { return kRenewals; }

// The result owns its text and does not depend on the page afterwards. A page without paragraphs
// gives an empty string, and one with a single paragraph gives that paragraph unchanged.
std::string HelpText(const HelpPage& page) {
    std::string text;
    for (std::string_view paragraph : page.paragraphs) {
        // Asks whether any text has been written, not whether this is the first paragraph. The two
        // agree as long as the first paragraph is not empty; after an empty one at the start, the
        // next would follow without a separator. An empty paragraph further on still gets its own.
        if (!text.empty()) text += "\r\n\r\n";
        text += paragraph;
    }
    return text;
}

}  // namespace brevano
