// The help pages of the program, and how any window opens one.
#pragma once

class QWidget;

namespace brevano {

class Host;

enum class HelpTopic {
    Overview,            // "Uno sguardo a Brevano", from the launcher
    PatientArchive,      // the patient card
    CertificateIssuing,  // the certificate window
    PatientExport,       // the patient archive export
    CertificateExport,   // the certificate archive export
};

// Shows a fresh guide window at topic, modally, owned by owner. It is defined beside the guide
// window (app/Guida.cpp), so the windows of patients and certificates open it without knowing
// the launcher's layer.
void ShowHelpPage(Host& host, QWidget* owner, HelpTopic topic);

}  // namespace brevano
