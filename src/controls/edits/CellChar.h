#pragma once

#include <QAbstractButton>

/// One cell of a special-character palette. Pressing it leaves the focus in the text being written.
class CCellChar : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CCellChar(QChar character);

    QSize sizeHint() const override;

signals:
    void Picked(QChar character);

protected:
    void paintEvent(QPaintEvent* event) override;
};
