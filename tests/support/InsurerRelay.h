#pragma once

#include "support/Peers.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

/// A stand-in for the insurer's relay: takes a 12-byte request a connection and answers with the reply set for it, in
/// the Korean code page, after the delay set, perhaps in two pieces. It keeps every byte that the client sent until it
/// left, so that a request longer than 12 bytes shows. Point the profile at it with `Aim()`.
class StandInInsurerRelay
{
public:
    StandInInsurerRelay();

    /// Writes the relay's host and port into the profile.
    void Aim() const;
    int Port() const { return m_server.Port(); }

    /// The text of every later answer; empty bytes answer nothing and keep the connection open until the client
    /// leaves.
    void Answer(const QByteArray& bytes, std::chrono::milliseconds delay = {}, bool inTwoPieces = false);
    /// The same for a Korean text.
    void AnswerText(const QString& text, std::chrono::milliseconds delay = {}, bool inTwoPieces = false);
    /// The requests since the last call, each as the client sent it, once the connections being served have ended.
    std::vector<QByteArray> TakeRequests();

private:
    void Serve(PeerConnection& client);

    std::mutex m_mutex;
    std::condition_variable m_served;
    int m_serving = 0;
    QByteArray m_answer;
    std::chrono::milliseconds m_delay{};
    bool m_inTwoPieces = false;
    std::vector<QByteArray> m_requests;
    StandInServer m_server;
};
