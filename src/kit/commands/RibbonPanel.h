#pragma once

#include "kit/commands/RibbonItem.h"

#include <span>

/// One captioned group of a ribbon tab. Its visible controls close ranks, in stacks of three.
class RibbonPanel : public QWidget
{
public:
    RibbonPanel(const RibbonGroup& group, CommandRouter& router, QWidget* parent);

    CommandId Id() const { return m_id; }
    std::span<RibbonItem> Items() { return m_items; }

    /// Places the controls and takes the width they need.
    void Arrange();
    void Follow(const CommandRouter& router);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    /// Gives the stack's width.
    int PlaceStack(const std::vector<RibbonItem*>& stack, int left) const;

    CommandId m_id;
    QString m_caption;
    bool m_centred;
    std::vector<RibbonItem> m_items;
    QAbstractButton* m_optionButton = nullptr;
    std::vector<int> m_separators;
};
