#pragma once

#include "kit/Boxes.h"
#include "kit/forms/Fields.h"
#include "kit/forms/Layout.h"

#include <QDialog>
#include <QPointer>

#include <optional>

/// The base of every dialog, modal (`Run`) or modeless (`Present`). Closing hides it, so a modeless one can be
/// kept and shown again.
class Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog(const QString& title, QWidget* parent = nullptr);

    /// Modal; true when it ended with OK. Without a parent it opens over the active window.
    bool Run();
    /// Modeless: shows it, raises it and gives it the keyboard.
    void Present();
    /// Modeless, as a side window: stays at `offset` from the parent window's top-left corner when that moves,
    /// within the screen, and hides with it. Without `takesKeys` the keyboard stays where it is.
    void PresentBeside(QPoint offset, bool takesKeys = true);

    /// Checks the fields, then asks `OnOK`.
    void accept() override;
    /// Asks `OnCancel`; also for Esc and the close box.
    void reject() override;

    /// What the fields of this window hold, its own windows left out. Two readings differ once anything was typed,
    /// picked or ticked in between.
    QStringList FieldValues() const;

signals:
    void Hidden();

protected:
    void SetBody(const LayoutItem& body);
    void SetBackground(const QColor& colour);
    /// Enter moves to the next field in place of pressing the default button.
    void SetEnterMovesFocus();
    /// With Enter moving the focus, the buttons that Enter still presses: the accept and reject buttons and these.
    /// On any other button Enter moves on as well. Without this call Enter presses every button.
    void SetEnterPresses(std::initializer_list<QPushButton*> buttons);
    /// A key that works wherever the focus is in this window.
    void OnKey(const QKeySequence& key, std::function<void()> handler);

    /// The default button.
    QPushButton* AcceptButton(const QString& text = "확인");
    QPushButton* RejectButton(const QString& text = "취소");

    /// False keeps the dialog open, with all that was typed.
    virtual bool OnOK() { return true; }
    virtual bool OnCancel() { return true; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OpenOver(QWidget& window);
    /// As tall as the layout asks for and the minimum allows.
    void FitHeight();
    void FocusFirstField();
    void FollowOwner();

    QPointer<QPushButton> m_acceptButton;
    QPointer<QPushButton> m_rejectButton;
    QPointer<QWidget> m_followed;
    QPoint m_offset;
    bool m_enterMovesFocus = false;
    std::optional<QList<QPointer<QPushButton>>> m_pressedOnEnter;
};

/// Tells the operator what is wrong with `field` and puts him there. Always false: `return Refuse(m_name, "…");`
bool Refuse(QWidget& field, const QString& text, const QString& title = {}, Box::Icon icon = Box::Icon::None);

/// Moves a top-level window to `topLeft`, or as near as keeps it on the screen.
void MoveWithinScreen(QWidget& window, QPoint topLeft);
