/*
 * Takes one BrowserView through its life against a page on disk: construction, a failed load, a
 * good load, reads, a script call, and destruction during a running script. The steps share one
 * view and the outcome variable that the LoadFinished handler sets, so their order matters.
 */
#include "kit/BrowserView.h"

#include "support/Operator.h"

#include <QTemporaryFile>
#include <QTimer>

TEST(BrowserView, LoadsWhenShownAndTalksToARealPage)
{
    QTemporaryFile page(QDir::temp().filePath("XXXXXX.html"));
    ASSERT_TRUE(page.open());
    page.write("<meta charset=utf-8><p id=place>서울역</p><input id=word>"
               "<script>function put(text, n) { word.value = text + (n + 1); }</script>");
    page.flush();

    // What the engine says of itself as it starts is for its developers, not for the operator's console.
    static std::vector<QString> engineStart;
    // The handler is a plain function pointer and cannot capture, which is why the list it fills
    // is static.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            if (context.category && QByteArrayView(context.category) == "qt.webenginecontext")
                engineStart.push_back(text);
        });
    auto view = std::make_unique<BrowserView>();
    std::optional<QString> readOnLoad;
    std::optional<bool> outcome;
    QObject::connect(view.get(), &BrowserView::LoadFinished, [&](bool succeeded) {
        readOnLoad = view->ElementText("place");
        outcome = succeeded;
    });
    view->Load(QUrl::fromLocalFile(page.fileName() + ".missing"));
    EXPECT_THAT(view->findChildren<QWidget*>(), IsEmpty()) << "no engine yet";
    view->show();
    ASSERT_TRUE(WaitUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
    qInstallMessageHandler(previous);
    EXPECT_THAT(engineStart, IsEmpty());

    view->Load(QUrl::fromLocalFile(page.fileName()));
    // The failed load left a value of false here, so the dereference is valid and the wait ends at
    // the second outcome.
    ASSERT_TRUE(WaitUntil([&] { return *outcome; }));
    EXPECT_EQ(readOnLoad, "서울역");
    EXPECT_EQ(view->ElementText("word"), "");
    EXPECT_EQ(view->ElementText("absent"), std::nullopt);
    view->CallScript("put", {"\"');alert(1)//\\", 41});
    EXPECT_EQ(view->ElementText("word"), "\"');alert(1)//\\42");

    QTimer::singleShot(0, [&] { view.reset(); });
    // The loop never ends by itself; the queued timer destroys the view during the call, which
    // must then return without a value.
    EXPECT_EQ(view->Evaluate("for (;;);"), std::nullopt);
}
