// The program's long-lived windows, created once at start in a fixed order and wired
// together: password → launcher → the two applications and back.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "ui/host.h"

namespace brevano {

class TfrmPassword;
class TfrmAvvio;
class TfrmCambiaPassword;
class TfrmClienti;
class TfrmCertificati;

class ApplicationWindows {
public:
    explicit ApplicationWindows(Host& host);
    ~ApplicationWindows();
    ApplicationWindows(const ApplicationWindows&) = delete;
    ApplicationWindows& operator=(const ApplicationWindows&) = delete;

    // Removes what an earlier run left half-written, warns once when locks do not hold in the
    // program folder, then shows the main window, the only one visible at start.
    void Start();

    // Every window in the order of creation; the first is the main window.
    const std::vector<QWidget*>& InCreationOrder() const { return windows_; }

    TfrmPassword& Password() const { return *password_; }
    TfrmAvvio& Launcher() const { return *launcher_; }
    TfrmCambiaPassword& ChangePassword() const { return *changePassword_; }
    TfrmClienti& PatientCard() const { return *patientCard_; }
    TfrmCertificati& CertificateWindow() const { return *certificateWindow_; }

private:
    template <typename Window>
    Window* Create(Host& host);
    void Wire();

    Host& host_;
    std::vector<QWidget*> windows_;
    TfrmPassword* password_ = nullptr;
    TfrmAvvio* launcher_ = nullptr;
    TfrmCambiaPassword* changePassword_ = nullptr;
    TfrmClienti* patientCard_ = nullptr;
    TfrmCertificati* certificateWindow_ = nullptr;
};

}  // namespace brevano
