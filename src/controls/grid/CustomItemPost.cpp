#include "controls/grid/CustomItemPost.h"

namespace {

constexpr int kLeftOfLine = 200;
constexpr QSize kLookupSize(410, 200);

} // namespace

PropertyItem CCustomItemPost(int id, const QString& caption, const QString& value, MakePostLookup makeLookup)
{
    // Shared by the copies of the line that the grid keeps.
    auto lookup = std::make_shared<std::unique_ptr<PostLookupPopup>>();
    const auto open = [lookup, makeLookup = std::move(makeLookup)](const QString& typed, QRect line, QWidget& edit) {
        if (!*lookup)
            *lookup = makeLookup();
        // The edit is made afresh whenever the line's value is set from outside.
        (*lookup)->ServeKeysOf(edit);
        (*lookup)->ShowAt({QPoint(line.left() - kLeftOfLine, line.bottom() + 1), kLookupSize});
        (*lookup)->SearchPostCode(typed);
    };
    return PropertyItem::Lookup(id, caption, value, open, [lookup] { lookup->reset(); });
}
