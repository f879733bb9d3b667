#pragma once

#include "kit/forms/Dialog.h"

/// "정보 수정": the destination and fare of an order, corrected without opening the reception. The board hears of
/// the change through the change log like every other desk.
class CDlgInfoEditByTr : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgInfoEditByTr(QWidget* parent = nullptr);

    /// Set before the dialog is run.
    int m_nOrderID = 0;

    /// Reads the two values; the dialog does it itself when it first shows.
    void LoadInfo();

protected:
    void showEvent(QShowEvent* event) override;
    bool OnOK() override;

private:
    TextField m_destination{{.maxLength = 150}};
    IntField m_fare;
    QPushButton* m_okButton;
    bool m_bLoaded = false;
};
