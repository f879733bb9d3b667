#pragma once

#include "controls/lists/LookupPopup.h"
#include "kit/PropertyGrid.h"

#include <functional>
#include <memory>

/// The postal-code lookup that a neighbourhood line opens under itself. The line owns it while it is selected, and
/// hands it the keys of its edit: the arrows move the selection, Enter picks and Esc closes it.
class PostLookupPopup : public LookupPopup
{
    Q_OBJECT
public:
    using LookupPopup::LookupPopup;

    /// Gives the number of rows; the first is selected.
    virtual int SearchPostCode(const QString& typed) = 0;
};

using MakePostLookup = std::function<std::unique_ptr<PostLookupPopup>()>;

/// A neighbourhood line (동명) with a drop-down button. The button opens the lookup 200 pixels left of the line and
/// just under it, 410 × 200, searching what is typed so far; leaving the line closes it. The line keeps the typed
/// text: a pick reaches the postal-code and address lines through the lookup's owner.
PropertyItem CCustomItemPost(int id, const QString& caption, const QString& value, MakePostLookup makeLookup);
