/*
 * Keeps one small framed window that is filled anew for each notice. Show sets the texts, measures
 * the height they need, finds the resting place from the screen and the owner's window, and slides
 * the window up only if it was hidden. Successive notices share one animation and one single-shot
 * timer. A click and the timer both just hide the window, which leaves it ready for the next Show.
 */
#include "kit/frame/NoticePopup.h"

#include "kit/Theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QScreen>

namespace {

constexpr int kWidth = 329;
constexpr int kIconSide = 32;
constexpr int kCornerGap = 8;
constexpr int kSlideMilliseconds = 500;

} // namespace

NoticePopup::NoticePopup(QWidget* owner)
    : QFrame(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_title(new QLabel),
      m_sender(new QLabel),
      m_message(new QLabel),
      m_slide(this, "pos")
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setCursor(Qt::PointingHandCursor);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xE4EEFC));
    colours.setColor(QPalette::WindowText, QColor(0x1B3560));
    setPalette(colours);

    for (QLabel* label : {m_title, m_sender, m_message})
        label->setTextFormat(Qt::PlainText);
    QFont bold = font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignTop);
    auto* icon = new QLabel;
    icon->setPixmap(Theme::Icon("dialog-information").pixmap(kIconSide));

    auto* grid = new QGridLayout(this);
    // Otherwise the layout would force its own minimum size on the window, and Show could not cut
    // a long notice to the screen's height.
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setContentsMargins(14, 12, 14, 14);
    grid->setHorizontalSpacing(8);
    grid->addWidget(icon, 0, 0, 2, 1);
    grid->addWidget(m_title, 0, 1);
    grid->addWidget(m_sender, 1, 1);
    grid->setRowMinimumHeight(2, 4);
    grid->addWidget(m_message, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    m_slide.setDuration(kSlideMilliseconds);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &QWidget::hide);
}

void NoticePopup::Show(const QString& title, const QString& sender, const QString& message,
                       std::chrono::milliseconds duration)
{
    m_title->setText(title);
    m_sender->setText(sender);
    m_message->setText(message);

    const QWidget* owner = parentWidget() ? parentWidget()->window() : this;
    const QRect desk = owner->screen()->availableGeometry();
    const bool ownerInSight =
        owner != this && owner->isVisible() && !owner->isMinimized() && desk.intersects(owner->geometry());
    const QRect area = ownerInSight ? desk & owner->geometry() : desk;
    QRect place(0, 0, kWidth, std::min(layout()->totalHeightForWidth(kWidth), desk.height() - 2 * kCornerGap));
    place.moveBottomRight(area.bottomRight() - QPoint(kCornerGap, kCornerGap));
    // An owner narrower than the notice would push it off the desk: with the area's right edge at
    // 199, left comes to 191 - 328 = -137 and is raised to the desk's left.
    place.moveTopLeft({std::max(place.left(), desk.left()), std::max(place.top(), desk.top())});

    // A slide still running would go on setting the position and undo the new geometry.
    m_slide.stop();
    setGeometry(place);
    if (!isVisible()) {
        m_slide.setStartValue(QPoint(place.left(), area.bottom()));
        m_slide.setEndValue(place.topLeft());
        m_slide.start();
        show();
    }
    // Starting a running timer restarts it, so a replacing notice gets its full time.
    m_expiry.start(duration);
}

void NoticePopup::mousePressEvent(QMouseEvent*)
{
    hide();
}
