#pragma once

#include "support/Peers.h"

#include <chrono>
#include <mutex>
#include <vector>

/// A stand-in for the insurer's relay: takes one 12-byte request a connection, keeps it, and answers with the reply
/// set for it, in the Korean code page, after the delay set, perhaps in two pieces. Point the profile at it with
/// `Aim()`.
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
    /// The requests since the last call.
    std::vector<QByteArray> TakeRequests();

private:
    void Serve(PeerConnection& client);

    std::mutex m_mutex;
    QByteArray m_answer;
    std::chrono::milliseconds m_delay{};
    bool m_inTwoPieces = false;
    std::vector<QByteArray> m_requests;
    StandInServer m_server;
};
