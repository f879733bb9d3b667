#pragma once

#include "controls/edits/ACListWnd.h"
#include "kit/forms/Fields.h"

#include <QPointer>

/// An edit that suggests entries while the operator types, even in the middle of a syllable.
class CACEdit : public TextField
{
    Q_OBJECT
public:
    CACEdit();

    /// Bold above 14 points. The background is a little lighter while the edit has the focus.
    void Init(int fontPoints, const QColor& background);
    /// A new edit of `combo`, which it makes editable and which owns it. Opening the combo's own list closes the
    /// suggestions.
    static CACEdit& InCombo(QComboBox& combo);
    /// Grey italics while the edit is empty and has not the focus; never part of the text.
    void SetCueText(const QString& cue);
    void SetSuggestions(std::vector<CAData> suggestions);

    /// Shows a text without opening the list; the suggestion of that very text becomes the selected one.
    void SetText(const QString& text);
    /// Trimmed.
    QString GetText() const;
    /// The value of the accepted or highlighted suggestion; -1 when there is none. `OnChange` handlers see it
    /// already brought up to date with what was typed.
    int SelectedData() const { return m_selectedData; }
    void HideList() { m_list.hide(); }

signals:
    /// An arrow, page, Home or End key wrote that suggestion into the edit.
    void Highlighted(int data);
    /// Enter, Tab or a click. Afterwards the focus moves on, unless a receiver has put it elsewhere.
    void Accepted(int data);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleKey(const QKeyEvent& key);
    void OnTextChange();
    void TakeSelection();
    void Accept();
    void ShowBackground(bool focused);
    void ShowCue();

    std::vector<CAData> m_suggestions;
    CACListWnd m_list{*this};
    QColor m_background;
    QString m_cue;
    QPointer<QWidget> m_comboList;
    int m_selectedData = -1;
};
