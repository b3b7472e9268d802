// Renders every finished window, with sample data, to PNG files under the build folder so
// anyone can look at them: build/screenshots/<window>.png
#include <gtest/gtest.h>

#include <QCursor>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Password.h"
#include "checks/CodFisc.h"
#include "checks/PartitaIVA.h"
#include "patients/Clienti.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "support/widget_driving.h"

namespace brevano {
namespace {

struct Shot {
    const char* file;
    std::function<std::unique_ptr<QWidget>(Host&)> make;
    QSize clientSize;
};

template <typename Window>
std::unique_ptr<QWidget> Make(Host& host) {
    return std::make_unique<Window>(host);
}

const Shot kShots[] = {
    {"password", [](Host& host) {
         auto window = Make<TfrmPassword>(host);
         window->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("brevano"));
         return window;
     }, {388, 405}},
    {"change_password", Make<TfrmCambiaPassword>, {411, 418}},
    {"launcher", Make<TfrmAvvio>, {1016, 713}},
    {"patient_card", [](Host& host) {
         auto window = std::make_unique<TfrmClienti>(host);
         QCursor::setPos(QPoint(5000, 5000));  // opened away from the mouse, the hint bar keeps its first text
         test::ShowActive(*window);            // showing empties the card: the sample comes after
         const std::pair<PatientField, const char*> texts[] = {
             {PatientField::Paziente, "Bianchi Laura"},
             {PatientField::DataNasc, "12/04/1981"},
             {PatientField::ComuneNasc, "Bergamo"},
             {PatientField::ProvNasc, "BG"},
             {PatientField::Sesso, "F"},
             {PatientField::Recapito, "347 1234567"},
             {PatientField::IndirizzoRes, "Via XX Settembre 14"},
             {PatientField::ProvRes, "MI"},
             {PatientField::ComuneRes, "Milano"},
             {PatientField::CapRes, "20123"},
             {PatientField::Professione, "Architetto"},
             {PatientField::ASL, "ATS Milano"},
             {PatientField::TelCasa, "02 4567890"},
             {PatientField::TelUff, "02 9876543"},
             {PatientField::TelCel, "347 1234567"},
             {PatientField::Fax, "laura.bianchi@pec.it"},
             {PatientField::Email, "laura.bianchi@example.it"},
             {PatientField::CodFisc, "BNCLRA81D52A794K"},
             {PatientField::Tessera, "80380000123456789012"},
             {PatientField::Gruppo, "A Rh+"},
             {PatientField::PartitaIva, "01234567890"},
             {PatientField::Vaccinazioni, "Antitetanica (2019), antinfluenzale (2023)"},
             {PatientField::Patologie, "Ipotiroidismo"},
             {PatientField::Allergie, "Penicillina"},
             {PatientField::Farmaci, "Levotiroxina 50 mcg"},
             {PatientField::Interventi, "Appendicectomia (1998)"},
             {PatientField::Protesi, "Nessuna"},
             {PatientField::Handicap, "Nessuno"},
             {PatientField::Questioni, "Ritirare gli esiti dell'ECG sotto sforzo"},
             {PatientField::Note, "Corre la mezza maratona: certificato in scadenza a maggio."},
         };
         TSchedaPaziente card;
         for (const auto& [field, text] : texts) card.SetText(field, text);
         card.SetFlag(PatientField::Ricontatta, true);
         window->ShowPatientRecord(card, 3);
         return std::unique_ptr<QWidget>(std::move(window));
     }, {1016, 713}},
    {"cod_fisc", [](Host& host) {
         auto window = Make<TfrmCodFisc>(host);
         auto* field = window->findChild<QLineEdit*>(QStringLiteral("txtCodFisc"));
         test::TypeText(field, QStringLiteral("bnclra85m41f205c"));
         return window;
     }, {478, 254}},
    {"partita_iva", [](Host& host) {
         auto window = Make<TfrmPartitaIva>(host);
         auto* field = window->findChild<QLineEdit*>(QStringLiteral("txtPartitaIva"));
         test::TypeText(field, QStringLiteral("12345670157"));
         return window;
     }, {480, 254}},
};

TEST(Screenshots, EveryFinishedWindowIsRenderedToPng) {
    test::TempFolder folder;
    test::ScriptedHost host(folder.path());
    QDir().mkpath(QStringLiteral(BREVANO_SCREENSHOT_DIR));
    for (const Shot& shot : kShots) {
        std::unique_ptr<QWidget> window = shot.make(host);
        window->resize(shot.clientSize);
        test::ShowActive(*window);
        const QImage image = window->grab().toImage();
        const QString path = QStringLiteral(BREVANO_SCREENSHOT_DIR "/%1.png").arg(QString::fromLatin1(shot.file));
        ASSERT_TRUE(image.save(path)) << path.toStdString();
        EXPECT_EQ(image.size(), shot.clientSize) << shot.file;
        // A drawn window is not one flat colour.
        EXPECT_NE(image.pixelColor(5, 5), image.pixelColor(shot.clientSize.width() / 2, shot.clientSize.height() / 3))
            << shot.file;
    }
}

}  // namespace
}  // namespace brevano
