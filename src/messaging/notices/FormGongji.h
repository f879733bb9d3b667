#pragma once

#include "messaging/notices/NoticeScreen.h"

/// The notices as the menu's "PDA 공지사항" opens them: the period and its searches on the form itself.
class CFormGongji : public NoticeScreen
{
    Q_OBJECT
public:
    explicit CFormGongji(QWidget* parent = nullptr);

    DateField& StartField() { return m_from; }
    DateField& EndField() { return m_to; }

protected:
    QDate FirstDay() const override { return m_from.Value(); }
    QDate LastDay() const override { return m_to.Value(); }

private:
    DateField m_from;
    DateField m_to;
    Button m_queryPeriod{"기간 조회"};
    Button m_queryValid{"유효메세지 조회"};
};
