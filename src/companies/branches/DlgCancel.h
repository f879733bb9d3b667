#pragma once

#include "kit/forms/Dialog.h"

#include <array>

/// 취소 사유 설정: the signed-in company's nine cancel reasons. Stored, they are loaded again on this desk at once and
/// on the others from the change log.
class CDlgCancel : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCancel(QWidget* parent = nullptr);

protected:
    bool OnOK() override;

private:
    std::array<TextField, 9> m_reasons;
};
