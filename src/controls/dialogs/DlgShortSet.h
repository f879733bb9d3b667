#pragma once

#include "kit/forms/Dialog.h"

#include <array>

/// Edits the ten preset texts. Its caller stores them.
class CDlgShortSet : public Dialog
{
    Q_OBJECT
public:
    static constexpr int kCount = 10;

    explicit CDlgShortSet(const QStringList& texts = {}, QWidget* parent = nullptr);

    QStringList Texts() const;

private:
    std::array<TextField, kCount> m_texts;
};
