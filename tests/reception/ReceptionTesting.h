#pragma once

#include "reception/order/DlgOrder.h"
#include "support/Peers.h"

#include <QFile>

#include <stdexcept>

/// A field of the reception by its object name.
template <class Widget = TextField>
Widget& Field(CDlgOrder& dialog, const char* name)
{
    auto* widget = dialog.findChild<Widget*>(name);
    if (!widget)
        throw std::runtime_error(name);
    return *widget;
}

/// A reply of the stand-in map service, from the recorded corpus.
inline QByteArray MapCorpus(const QString& name)
{
    QFile file("tests/reception/corpus/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

/// The stand-in map service's answer: the recorded address search, or the keyword search for anything else.
inline WebAnswer RecordedMapSearch(const WebRequest& request)
{
    return {MapCorpus(request.target.contains("/address.json") ? "address.json" : "keyword.json"), 200,
            "application/json; charset=utf-8"};
}
