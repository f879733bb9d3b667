#pragma once

#include "kit/forms/Dialog.h"

/// A new score, with a memo, for one rider. It stays open when the save fails.
class CDlgRiderScore : public Dialog
{
    Q_OBJECT
public:
    CDlgRiderScore(int riderId, int riderNumber, const QString& riderName, QWidget* parent = nullptr);

private:
    bool OnOK() override;

    TextField m_number{{.readOnly = true}};
    TextField m_name{{.readOnly = true}};
    IntField m_score{0};
    MemoField m_memo{4, 1000};
    int m_nRiderID;
};

/// Asks for the rider's score and saves it; true once it is saved, so the caller searches its riders again.
bool AskRiderScore(int riderId, int riderNumber, const QString& riderName, QWidget* parent = nullptr);
