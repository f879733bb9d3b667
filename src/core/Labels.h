#pragma once

#include <QStringList>

/// The labels of a stored code, which is their position.
class LabelTable
{
public:
    LabelTable(std::initializer_list<QString> labels) : m_labels(labels) {}

    /// Empty for a code that the table lacks. Takes a number or an enum.
    template <class Code>
    QString operator[](Code code) const
    {
        return m_labels.value(static_cast<int>(code));
    }
    const QStringList& All() const { return m_labels; }

private:
    QStringList m_labels;
};

inline constexpr char g_strSettingSection[] = "SETTING";

extern const LabelTable g_strPayKind;
extern const LabelTable g_strGrade;
extern const LabelTable g_strTimeSpan;
extern const LabelTable g_strPayScheme;
extern const LabelTable g_strGender;
extern const LabelTable g_strYesNo;
extern const LabelTable g_strFontFace;
/// From 0, whereas `OrgLevel` counts from 1.
extern const LabelTable g_strOrgKind;
extern const LabelTable g_strAmountUnit;
extern const LabelTable g_strOrderState;
extern const LabelTable g_strShareScope;
extern const LabelTable g_strPlaceKind;
extern const LabelTable g_strCustomerKind;

QString GetDressLabel(int dress);
QString GetCustomerKindLabel(int kind);
QString GetPayKindLabel(int paidWeekly);
