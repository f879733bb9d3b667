/*
 * Answers connections with a reply set by the test and records the bytes they sent. One mutex
 * guards the reply, its delay, the requests and the count of connections being served; Serve
 * copies the reply under it, then sleeps, reads and writes without it, so a slow client does not
 * block the test's calls.
 */
#include "support/InsurerRelay.h"

#include "platform/CodePage.h"
#include "platform/Profile.h"

#include <thread>

// m_server is declared last, so the mutex and the reply exist before a connection can reach Serve,
// and outlive the server.
StandInInsurerRelay::StandInInsurerRelay() : m_server([this](PeerConnection& client) { Serve(client); }) {}

void StandInInsurerRelay::Aim() const
{
    Profile::Write("InsuranceRelay", "Host", "127.0.0.1");
    Profile::Write("InsuranceRelay", "Port", m_server.Port());
}

void StandInInsurerRelay::Answer(const QByteArray& bytes, std::chrono::milliseconds delay, bool inTwoPieces)
{
    const std::lock_guard lock(m_mutex);
    m_answer = bytes;
    m_delay = delay;
    m_inTwoPieces = inTwoPieces;
}

void StandInInsurerRelay::AnswerText(const QString& text, std::chrono::milliseconds delay, bool inTwoPieces)
{
    Answer(WideToAnsi(text), delay, inTwoPieces);
}

std::vector<QByteArray> StandInInsurerRelay::TakeRequests()
{
    std::unique_lock lock(m_mutex);
    // After 5 seconds it stops waiting and returns what is there; a connection still open then
    // shows up in a later call.
    m_served.wait_for(lock, std::chrono::seconds(5), [this] { return m_serving == 0; });
    return std::exchange(m_requests, {});
}

void StandInInsurerRelay::Serve(PeerConnection& client)
{
    QByteArray answer;
    std::chrono::milliseconds delay;
    bool inTwoPieces = false;
    {
        const std::lock_guard lock(m_mutex);
        ++m_serving;
        answer = m_answer;
        delay = m_delay;
        inTwoPieces = m_inTwoPieces;
    }
    QByteArray request = client.Read(12);
    if (!answer.isEmpty()) {
        std::this_thread::sleep_for(delay);
        if (inTwoPieces) {
            // An odd length puts the extra byte in the second piece: 7 bytes go out as 3 and 4.
            client.Write(answer.first(answer.size() / 2));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            client.Write(answer.sliced(answer.size() / 2));
        } else {
            client.Write(answer);
        }
    }
    // Whatever else the client sends before it leaves belongs to its request; with no answer set, it waits so.
    request += client.Read(4096);
    const std::lock_guard lock(m_mutex);
    m_requests.push_back(request);
    // The count drops under the same lock that stored the request, so a waiter that sees zero also
    // finds the request.
    --m_serving;
    m_served.notify_all();
}
