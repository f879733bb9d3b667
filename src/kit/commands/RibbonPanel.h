#pragma once

#include "kit/commands/RibbonItem.h"

#include <QPointer>

#include <span>

class RibbonButton;

/// One captioned group of a ribbon tab. Its visible controls close ranks, in stacks of three. A narrow ribbon
/// reduces its groups: first their large buttons become small ones, then a group folds into one button that opens
/// its controls below it.
class RibbonPanel : public QWidget
{
public:
    enum class Reduction { None, SmallButtons, Folded };

    RibbonPanel(const RibbonGroup& group, CommandRouter& router, QWidget* parent);

    CommandId Id() const { return m_id; }
    std::span<RibbonItem> Items() { return m_items; }

    /// Places the controls and takes the width they need.
    void Arrange();
    /// False when no control of the group has that id.
    bool SetControlShown(CommandId id, bool shown);
    void SetShown(bool shown) { m_shown = shown; }
    /// Whether the screen's mode uses the group; the tab leaves out the others.
    bool IsShown() const { return m_shown; }
    void Follow(const CommandRouter& router);
    /// Arranges the group again when that changes its reduction.
    void SetReduction(Reduction reduction);
    Reduction CurrentReduction() const { return m_reduction; }
    /// The button that a folded group shows.
    QAbstractButton& FoldedButton() const;
    /// The small button of the caption bar; null when the group has none.
    QAbstractButton* OptionButton() const { return m_optionButton; }
    /// While the controls of a folded group are open below it.
    bool IsUnfolded() const { return m_unfolded != nullptr; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    /// Gives the stack's width.
    int PlaceStack(const std::vector<RibbonItem*>& stack, int left, bool large) const;
    /// Places the controls from the left edge of the widget that holds them; gives the width.
    int PlaceControls(bool largeButtons);
    void Unfold();
    void Refold();

    CommandId m_id;
    QString m_caption;
    bool m_centred;
    std::vector<RibbonItem> m_items;
    QAbstractButton* m_optionButton = nullptr;
    RibbonButton* m_folded = nullptr;
    std::vector<int> m_separators;
    Reduction m_reduction = Reduction::None;
    bool m_shown = true;
    QPointer<QWidget> m_unfolded;
};

/// Draws a group: its plate, separators and caption bar.
void PaintRibbonGroup(QPainter& painter, const QRect& area, const QString& caption, const std::vector<int>& separators,
                      int captionInset);
