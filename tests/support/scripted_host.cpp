/*
 * Stands in for the person at the screen: what a dialog would ask is noted in public vectors, and
 * the reply is taken at once from the front of a queue the test filled beforehand. Yes/no
 * questions and the question about unsaved edits draw on the same answers queue, so a test lists
 * both in the order they come up. An empty queue gives a fixed fallback instead of blocking.
 */
#include "support/scripted_host.h"

#include <QDialog>

namespace brevano::test {

bool ScriptedHost::AskYesNo(QWidget*, const QString& text, QuestionDefault byDefault) {
    messages.push_back({MessageKind::Question, text, byDefault});
    if (!whileAsking.empty()) {
        // The step leaves the queue before it runs, so a question raised from inside it would get
        // the next step and not this one again.
        auto step = std::move(whileAsking.front());
        whileAsking.pop_front();
        step();
    }
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    return GoesOn(answer);
}

SaveAnswer ScriptedHost::AskSaveChanges(QWidget*, const QString& text) {
    // Record leaves byDefault at Yes, so an expected entry for this question must carry that value
    // to compare equal.
    Record(MessageKind::SaveQuestion, text);
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    return SaveAnswerOf(answer);
}

std::optional<int> ScriptedHost::ChooseFromList(QWidget*, const QString& text, const QStringList& options,
                                                int selected) {
    choices.push_back({text, options, selected});
    // An empty queue takes the highlighted option, while a scripted nullopt is returned as it is
    // and means the list was cancelled.
    if (chosenOptions.empty()) return selected;
    const std::optional<int> chosen = chosenOptions.front();
    chosenOptions.pop_front();
    return chosen;
}

QString ScriptedHost::ChooseFileToOpen(QWidget*, const QString& title, const QString&) {
    fileChooserTitles.push_back(title);
    if (chosenFiles.empty()) return {};
    QString chosen = chosenFiles.front();
    chosenFiles.pop_front();
    return chosen;
}

QString ScriptedHost::ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter,
                                       const QString& suggested) {
    suggestedFiles.push_back(suggested);
    // Saving shares chosenFiles and fileChooserTitles with opening, so a script lists both kinds
    // of file in one sequence.
    return ChooseFileToOpen(parent, title, filter);
}

QString ScriptedHost::ChooseFolder(QWidget*, const QString&, const QString& start) {
    folderChooserStarts.push_back(start);
    if (chosenFolders.empty()) return {};
    QString chosen = chosenFolders.front();
    chosenFolders.pop_front();
    return chosen;
}

bool ScriptedHost::RunPrintDialog(QWidget*, QPrinter&) {
    if (printAnswers.empty()) return false;
    const bool confirmed = printAnswers.front();
    printAnswers.pop_front();
    return confirmed;
}

int ScriptedHost::ShowModal(QDialog& window) {
    modalCaptions.push_back(window.windowTitle());
    window.show();
    if (!inTaskWindow.empty()) {
        auto script = std::move(inTaskWindow.front());
        inTaskWindow.pop_front();
        script(window);
    }
    // A script that already closed the window keeps its own result; one left open is rejected.
    if (window.isVisible()) window.reject();
    return window.result();
}

}  // namespace brevano::test
