// The fields and commands of the sheet: Return chain, filters and rewrites, limits, focus
// colours and the hint bar.
#include <QMouseEvent>

#include "certificates/certificate_fixture.h"

namespace brevano {
namespace {

using FieldsTest = test::CertificateWindowTest;

// The order here is the order in which Return must move the focus, starting from the field a new
// card puts it on.
const std::vector<const char*> kChain = {
    "txtPaziente",   "txtLuogoNasc",     "txtDataNasc", "txtResidenza", "txtDataECG", "txtLuogo",
    "txtData",       "txtStudioDent",    "txtIndirizzoDent", "txtCapDent", "txtCittaDent", "txtProvDent",
    "txtTelDent",    "txtIvaDent",       "txtCodFiscDent", "txtLibero", "txtMedico", "txtCodice",
};

TEST_F(FieldsTest, ReturnWalksTheEighteenFieldsAndWrapsToTheFirst) {
    Edit("txtPaziente").setFocus();
    std::vector<QString> visited;
    for (std::size_t i = 0; i < kChain.size(); ++i) {
        // The name is noted before the key is pressed, so the eighteen passes record each field
        // once and the last Return is the one that must wrap to the patient's name.
        visited.push_back(FocusedControl());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(FocusedControl(), "txtPaziente");
    EXPECT_EQ(visited, std::vector<QString>(kChain.begin(), kChain.end()));
}

struct TypingCase {
    const char* field;
    QString typed;
    QString shown;
};

TEST_F(FieldsTest, TypingIsFilteredAndRewrittenFieldByField) {
    // The VAT field keeps digits alone, so "01a23 45-6è7" becomes 01234567. The tax code and
    // province drop blanks and turn to capitals. The blanks must go before the length limit
    // applies: " fc" has three characters for a field of two, and cutting first would lose the c.
    const std::vector<TypingCase> cases = {
        {"txtIvaDent", QStringLiteral("01a23 45-6è7"), QStringLiteral("01234567")},
        {"txtCodFiscDent", QStringLiteral(" rss mra70a01d704x "), QStringLiteral("RSSMRA70A01D704X")},
        {"txtProvDent", QStringLiteral(" fc"), QStringLiteral("FC")},
        {"txtCapDent", QStringLiteral("i 47"), QStringLiteral("i 47")},
        {"txtPaziente", QStringLiteral("  de Luca  "), QStringLiteral("  de Luca  ")},
        {"txtLibero", QStringLiteral(" fa sport "), QStringLiteral(" fa sport ")},
    };
    for (const TypingCase& c : cases) {
        Edit(c.field).clear();
        Type(c.field, c.typed);
        EXPECT_EQ(Edit(c.field).text(), c.shown) << c.field << " typed " << c.typed.toStdString();
    }
}

TEST_F(FieldsTest, TheVatFieldStillTakesEditingKeysButNotTab) {
    Type("txtIvaDent", QStringLiteral("123"));
    // From 123, Left puts the cursor before the 3 and Backspace removes the 2, leaving 13 with the
    // cursor between the digits. Tab is swallowed and the focus stays. The expected 19 also
    // requires Home to leave the cursor where it is: 9 goes in after the 1, giving 193, and Delete
    // removes the 3.
    QTest::keyClick(&Edit("txtIvaDent"), Qt::Key_Left);
    QTest::keyClick(&Edit("txtIvaDent"), Qt::Key_Backspace);
    QTest::keyClick(&Edit("txtIvaDent"), Qt::Key_Tab);
    QTest::keyClick(&Edit("txtIvaDent"), Qt::Key_Home);
    test::TypeText(&Edit("txtIvaDent"), QStringLiteral("9"));
    QTest::keyClick(&Edit("txtIvaDent"), Qt::Key_Delete);
    EXPECT_EQ(Edit("txtIvaDent").text(), "19");
    EXPECT_EQ(FocusedControl(), "txtIvaDent");
}

TEST_F(FieldsTest, EachFieldTakesAsManyCharactersAsItsRecordFieldButTheDateOfIssueTakesOneHundred) {
    const std::vector<std::pair<const char*, int>> limits = {
        {"txtStudioDent", 250}, {"txtIndirizzoDent", 250}, {"txtCapDent", 5},    {"txtCittaDent", 120},
        {"txtProvDent", 2},     {"txtTelDent", 250},       {"txtIvaDent", 11},   {"txtCodFiscDent", 16},
        {"txtLibero", 250},     {"txtMedico", 50},         {"txtCodice", 50},    {"txtPaziente", 50},
        {"txtLuogoNasc", 250},  {"txtDataNasc", 10},       {"txtResidenza", 250}, {"txtDataECG", 10},
        {"txtLuogo", 120},      {"txtData", 100},
    };
    for (const auto& [name, limit] : limits) {
        Edit(name).clear();
        // A digit is used because it passes the filter of the VAT field and is not changed by
        // capitals. Five characters too many are typed, so the postal code gets 10 and must keep
        // 5.
        Type(name, QString(limit + 5, u'7'));
        EXPECT_EQ(Edit(name).text().size(), limit) << name;
    }
}

// The sample is taken four pixels from the right edge at mid height, inside the border and away
// from text that starts at the left. Image pixels match widget coordinates just at a device pixel
// ratio of 1.
QColor Fill(QWidget& field) { return field.grab().toImage().pixelColor(field.width() - 4, field.height() / 2); }
// The middle of the top row of pixels belongs to the border, whatever the field contains.
QColor Border(QWidget& field) { return field.grab().toImage().pixelColor(field.width() / 2, 0); }

TEST_F(FieldsTest, TheFocusedFieldTurnsYellowAndReturnsToItsRestingColour) {
    const QColor aliceBlue(240, 248, 255);
    const QColor white(255, 255, 255);
    const QColor yellow(255, 255, 0);
    const QColor skyBlue(135, 206, 235);
    // The five fields about the person rest on pale blue, while the others sampled rest on white.
    // A field moved between the two groups needs its colour changed here.
    const std::vector<std::pair<const char*, QColor>> resting = {
        {"txtPaziente", aliceBlue}, {"txtLuogoNasc", aliceBlue}, {"txtDataNasc", aliceBlue},
        {"txtResidenza", aliceBlue}, {"txtDataECG", aliceBlue},  {"txtLuogo", white},
        {"txtData", white},          {"txtStudioDent", white},   {"txtIvaDent", white},
        {"txtCodice", white},
    };
    for (const auto& [name, colour] : resting) {
        QLineEdit& field = Edit(name);
        field.setFocus();
        EXPECT_EQ(Fill(field), yellow) << name;
        EXPECT_EQ(Border(field), skyBlue) << name;
        // The focus has to move to some other field for the resting colour to return. txtCodice is
        // itself one of the rows, so for that one the focus goes to the patient's name instead.
        Edit(name == std::string_view("txtCodice") ? "txtPaziente" : "txtCodice").setFocus();
        EXPECT_EQ(Fill(field), colour) << name;
        EXPECT_EQ(Border(field), skyBlue) << name;
    }
}

TEST_F(FieldsTest, DatesAreCentredAndEveryFieldIsNamedByItsCaption) {
    for (const char* centred : {"txtDataNasc", "txtDataECG", "txtData"}) {
        EXPECT_EQ(Edit(centred).alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << centred;
    }
    EXPECT_EQ(Edit("txtPaziente").alignment() & Qt::AlignHCenter, 0) << "names start at the left";
    const std::vector<std::pair<const char*, const char*>> captions = {
        {"txtStudioDent", "Studio Medico:"},   {"txtIndirizzoDent", "Via e numero civico:"},
        {"txtCapDent", "CAP:"},                {"txtCittaDent", "Comune sede legale:"},
        {"txtProvDent", "Prov."},              {"txtTelDent", "Recapiti telefonici:"},
        {"txtIvaDent", "Partita IVA:"},        {"txtCodFiscDent", "Codice Fiscale:"},
        {"txtLibero", "Campo libero:"},        {"txtMedico", "Medico certificatore:"},
        {"txtCodice", "Codice identificativo:"}, {"txtLuogo", "Luogo:"},
        {"txtData", "Data:"},
    };
    for (const auto& [field, caption] : captions) {
        const auto labels = window.findChildren<QLabel*>();
        // The caption is found through the label's buddy link, not by its position, so a label
        // that merely stands beside the field without being tied to it is not accepted.
        const auto buddy = std::find_if(labels.begin(), labels.end(),
                                        [&](QLabel* label) { return label->buddy() == &Edit(field); });
        // This must be an ASSERT: with no label found, the iterator is the end of the list and
        // reading its text on the next line would be undefined.
        ASSERT_NE(buddy, labels.end()) << field;
        EXPECT_EQ((*buddy)->text(), QString::fromUtf8(caption)) << field;
    }
}

void MoveMouseOver(QWidget& widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), widget.mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the event to the widget itself before returning, with no real pointer
    // involved. The hint bar can therefore be read at once, and a widget lying on top cannot
    // intercept the move.
    QApplication::sendEvent(&widget, &move);
}

TEST_F(FieldsTest, EveryCommandWritesItsHintAndTheBackgroundEmptiesIt) {
    auto& panInfo = test::Find<QLabel>(window, "panInfo");
    EXPECT_EQ(panInfo.text(), "Pronto per archiviare una nuova scheda...");
    const std::vector<std::pair<const char*, const char*>> hints = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova schede in archivio."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa del certificato medico corrente."},
        {"cmdStampa", "Stampa il certificato medico corrente."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdDaCompletare", "Visualizza l'elenco dei certificati medici da completare."},
        {"cmdScadenze", "Visualizza i certificati in scadenza o scaduti da rinnovare."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
        {"impPaziente", "Importa i dati dall'archivio dei pazienti."},
        {"chkCompletato", "Spunta questa casella per annotare che la compilazione del certificato è stata completata."},
    };
    for (const auto& [name, hint] : hints) {
        QWidget& command = test::Find<QWidget>(window, name);
        MoveMouseOver(command);
        EXPECT_EQ(panInfo.text(), QString::fromUtf8(hint)) << name;
        EXPECT_EQ(command.toolTip(), QString::fromUtf8(hint)) << name;
        EXPECT_TRUE(command.isVisible()) << name;
    }
    const std::vector<const char*> backgrounds = {
        "frmCertificati", "panContainer", "shpComandi01", "shpComandi05", "shpLavoro",    "shpFoglio",
        "shpStudio",      "shpMedico",    "shpLuogoData", "shpInfo",      "shpCompletato", "imgTitolo",
    };
    for (const char* background : backgrounds) {
        // Hovering a command first fills the hint bar again. Without this step the bar would stay
        // empty after the first background and the remaining ones would pass without doing
        // anything.
        MoveMouseOver(test::Find<QWidget>(window, "cmdSalva"));
        // frmCertificati stands for the window itself, so it is used directly and not looked up
        // inside the window.
        MoveMouseOver(std::string_view(background) == "frmCertificati" ? window
                                                                        : test::Find<QWidget>(window, background));
        EXPECT_EQ(panInfo.text(), "") << background;
    }
}

TEST_F(FieldsTest, TheToolBarsCommandsLieInTheirBoxesInOrderWithoutTouching) {
    const std::vector<std::vector<const char*>> groups = {
        {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova"},
        {"cmdAnteprima", "cmdStampa"},
        {"cmdPrimo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo"},
        {"cmdEsporta", "cmdDaCompletare", "cmdScadenze"},
        {"cmdGuida", "cmdEsci"},
    };
    int previousRight = 0;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        const QRect box =
            test::Find<QWidget>(
                window, QStringLiteral("shpComandi%1").arg(group + 1, 2, 10, QChar(u'0')).toLatin1().constData())
                .geometry();
        // QRect::right() is the last column inside the rectangle, so the strict comparison means
        // that two boxes share no column. The same rule is applied to the commands inside a box.
        EXPECT_GT(box.left(), previousRight) << "box " << group + 1;
        previousRight = box.right();
        // Starting from the box's own left edge forces the first command to begin at least one
        // pixel inside it. These comparisons hold as long as boxes and commands have the same
        // parent, since geometry() is relative to the parent.
        int left = box.left();
        for (const char* name : groups[group]) {
            const QRect command = test::Find<QWidget>(window, name).geometry();
            EXPECT_TRUE(box.contains(command)) << name;
            EXPECT_GT(command.left(), left) << name;
            left = command.right();
        }
    }
}

}  // namespace
}  // namespace brevano
