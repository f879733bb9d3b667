#pragma once

#include <QString>

#include <functional>

/// A message box. Its text is always shown as it stands, never as markup, over the active window.
/// Timers and change-log events keep arriving while it is open.
struct Box
{
    enum class Icon { None, Information, Question, Warning, Error };
    enum class Buttons { Ok, YesNo, OkCancel };

    QString text;
    QString title; ///< the application's title when empty
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    bool defaultsToNo = false;
};

/// True for 확인 and 예.
bool ShowBox(const Box& box);

void Say(const QString& text, const QString& title = {});
void Inform(const QString& text, const QString& title = {});
void Warn(const QString& text, const QString& title = {});
void ShowError(const QString& text, const QString& title = {});
/// A question with 예 and 아니오.
[[nodiscard]] bool Confirm(const QString& text, const QString& title = {});

/// The one seam that every box passes: `presenter` answers in place of the operator. An empty one ends that.
void SetBoxPresenter(std::function<bool(const Box&)> presenter);

/// The title of the main window and of every box that has none of its own.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

/// Shows the busy cursor for as long as it lives.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    Q_DISABLE_COPY_MOVE(WaitCursor)
};
