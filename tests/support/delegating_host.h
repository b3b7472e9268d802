// A host that hands everything to a scripted host; a test double derived from it changes only
// the answers it is about.
#pragma once

#include "support/scripted_host.h"

namespace brevano::test {

// Passes each call of the Host interface on to the ScriptedHost given at construction and returns
// its answer unchanged. A derived double overrides the few calls it is about, and the rest still
// reach the script. Only calls made through this object meet such an override: when the scripted
// host calls one of its own methods, its own version runs.
class DelegatingHost : public Host {
  public:
    // Keeps a reference and does not own the script, which must outlive this object.
    explicit DelegatingHost(ScriptedHost& script) : script_(script) {}

    std::filesystem::path ProgramFolder() const override { return script_.ProgramFolder(); }
    void ShowWarning(QWidget* parent, const QString& text) override { script_.ShowWarning(parent, text); }
    void ShowInformation(QWidget* parent, const QString& text) override { script_.ShowInformation(parent, text); }
    void ShowError(QWidget* parent, const QString& text) override { script_.ShowError(parent, text); }
    // Default arguments follow the static type of the object, so the default is stated here for
    // callers that hold a DelegatingHost. The value is then passed on explicitly, so the script
    // gets the caller's choice.
    bool AskYesNo(QWidget* parent, const QString& text, QuestionDefault byDefault = QuestionDefault::Yes) override {
        return script_.AskYesNo(parent, text, byDefault);
    }
    void ShowPlainMessage(QWidget* parent, const QString& text) override { script_.ShowPlainMessage(parent, text); }
    SaveAnswer AskSaveChanges(QWidget* parent, const QString& text) override {
        return script_.AskSaveChanges(parent, text);
    }
    std::optional<int> ChooseFromList(QWidget* parent, const QString& text, const QStringList& options,
                                      int selected) override {
        return script_.ChooseFromList(parent, text, options, selected);
    }
    void Open(const QString& sCommand) override { script_.Open(sCommand); }
    QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter) override {
        return script_.ChooseFileToOpen(parent, title, filter);
    }
    QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter,
                             const QString& suggested) override {
        return script_.ChooseFileToSave(parent, title, filter, suggested);
    }
    bool PrinterInstalled() override { return script_.PrinterInstalled(); }
    QString ChooseFolder(QWidget* parent, const QString& title, const QString& start) override {
        return script_.ChooseFolder(parent, title, start);
    }
    bool RunPrintDialog(QWidget* parent, QPrinter& printer) override { return script_.RunPrintDialog(parent, printer); }
    // The window goes to the script as it is; the result is whatever the script returns for it.
    int ShowModal(QDialog& window) override { return script_.ShowModal(window); }
    QDateTime Now() const override { return script_.Now(); }
    void Terminate() override { script_.Terminate(); }

  protected:
    // Protected, so that an override can still hand a call to the script, before or after its own
    // part.
    ScriptedHost& script_;
};

}  // namespace brevano::test
