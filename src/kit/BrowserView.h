#pragma once

#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <optional>

class QWebEngineView;

/// An embedded web page. The browser engine starts only when a page is first shown.
class BrowserView : public QWidget
{
    Q_OBJECT
public:
    BrowserView();
    ~BrowserView() override;

    /// Prepares the engine's environment; call it before the QApplication is made.
    static void PrepareEngine();

    /// A hidden view loads the page when it is next shown.
    void Load(const QUrl& address);
    QUrl Address() const;
    bool IsLoaded() const;

    /// Calls a function of the page. Arguments travel as JSON, so a text is never read as script.
    /// Does nothing until the page has loaded.
    void CallScript(const QString& function, const QVariantList& arguments = {});
    /// Runs a script of our own and waits briefly for its value; nothing when the page does not answer.
    /// Call it, and `ElementText`, from a command, a timer or `LoadFinished`: a queued call may get no answer.
    std::optional<QVariant> Evaluate(const QString& script);
    /// The text, or the value of an input, of the element with that id; nothing when there is none.
    std::optional<QString> ElementText(const QString& id);

    QSize sizeHint() const override;

signals:
    void LoadFinished(bool succeeded);

protected:
    void showEvent(QShowEvent*) override;

private:
    void StartEngine();
    void LoadPending();

    QWebEngineView* m_engine = nullptr;
    QUrl m_address;
    bool m_pending = false;
    bool m_loaded = false;
};
