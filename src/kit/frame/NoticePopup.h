#pragma once

#include <QFrame>
#include <QPropertyAnimation>
#include <QTimer>

#include <chrono>

class QLabel;

/// A notice that slides in at the corner of its owner, takes no focus, and leaves on a click or by itself.
class NoticePopup : public QFrame
{
    Q_OBJECT
public:
    explicit NoticePopup(QWidget* owner);

    /// Replaces the notice on display, if there is one. All three are plain text.
    void Show(const QString& title, const QString& sender, const QString& message,
              std::chrono::milliseconds duration = std::chrono::seconds(15));

protected:
    void mousePressEvent(QMouseEvent*) override;

private:
    QLabel* m_title;
    QLabel* m_sender;
    QLabel* m_message;
    QPropertyAnimation m_slide;
    QTimer m_expiry;
};
