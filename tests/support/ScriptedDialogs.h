#pragma once
// Answers the program's message boxes and file dialogs from a script and
// keeps what they would have shown.
#include <QDialog>
#include <QUrl>
#include <QDir>
#include <functional>
#include <QTemporaryDir>
#include <QSettings>
#include <deque>
#include <optional>
#include <vector>

#include "window_conventions/UserDialogs.h"

namespace kv::test {

// A scripted answer that is the user pressing Enter on the box: the answer of
// its default button.
inline constexpr std::nullopt_t kPressEnter = std::nullopt;

class ScriptedDialogs : public UserDialogs {
public:
    ScriptedDialogs() { SetDialogs(this); }
    ~ScriptedDialogs() override { SetDialogs(nullptr); }

    MessageAnswer Message(QWidget*, const MessageRequest& request) override {
        messages.push_back(request);
        if (whileAsked) whileAsked(request);
        if (answers.empty()) return request.buttons == MessageButtons::YesNo ? MessageAnswer::No
                                                                             : MessageAnswer::Ok;
        const std::optional<MessageAnswer> answer = answers.front();
        answers.pop_front();
        return answer ? *answer : EnterAnswer(request);
    }
    FileChoice SaveFileName(QWidget*, const FileChoiceRequest& request) override {
        fileRequests.push_back(request);
        return NextFile();
    }
    FileChoice OpenFileName(QWidget*, const FileChoiceRequest& request) override {
        fileRequests.push_back(request);
        if (whileChoosingFile) whileChoosingFile(request);
        return NextFile();
    }
    void Beep() override { ++beeps; }
    // Runs the next scripted step on the shown dialog instead of waiting.
    int RunModal(QDialog& dialog) override {
        ++modalRuns;
        dialog.show();
        if (!modalSteps.empty()) {
            auto step = modalSteps.front();
            modalSteps.pop_front();
            step(dialog);
        }
        const int result = dialog.result();
        dialog.hide();
        return result;
    }

    // Documents and web addresses the program asked the desktop to open; none
    // is opened. `documentsOpen` tells whether a viewer took them.
    bool OpenDocument(const QUrl& url) override {
        documents.push_back(url);
        return documentsOpen;
    }

    std::deque<std::function<void(QDialog&)>> modalSteps;
    std::vector<QUrl> documents;
    bool documentsOpen = true;
    int modalRuns = 0;
    std::deque<std::optional<MessageAnswer>> answers;  // kPressEnter: Enter pressed
    std::deque<FileChoice> files;  // an empty path cancels
    std::vector<MessageRequest> messages;
    std::vector<FileChoiceRequest> fileRequests;
    int beeps = 0;
    // Run while a message box or a file dialog to open is shown, before its
    // answer: what the user does meanwhile, or what the test looks at then.
    std::function<void(const MessageRequest&)> whileAsked;
    std::function<void(const FileChoiceRequest&)> whileChoosingFile;

private:
    FileChoice NextFile() {
        if (files.empty()) return {};
        FileChoice answer = files.front();
        files.pop_front();
        return answer;
    }
};

// A settings store and program folder of the test's own.
class TemporarySettings {
public:
    TemporarySettings() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + "/settings");
        qputenv("KAVARIN_HOME", (dir.path() + "/home").toUtf8());
        QDir().mkpath(dir.path() + "/home");
    }
    QString Home() const { return dir.path() + "/home"; }
    QTemporaryDir dir;
};

}  // namespace kv::test
