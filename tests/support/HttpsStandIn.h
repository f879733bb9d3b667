#pragma once

#include "support/Peers.h"

#include <QTemporaryDir>

#include <memory>

struct ssl_ctx_st;

/// A web server that speaks HTTPS on the loopback, with a certificate for 127.0.0.1 signed by an authority made for it
/// as it starts. Its keys live in a private folder that goes with it; the authority's key is thrown away once it has
/// signed, so the authority vouches for this one server only.
class StandInHttpsServer
{
public:
    explicit StandInHttpsServer(std::function<WebAnswer(const WebRequest&)> answer);
    ~StandInHttpsServer();
    StandInHttpsServer(const StandInHttpsServer&) = delete;
    StandInHttpsServer& operator=(const StandInHttpsServer&) = delete;

    /// "https://127.0.0.1:<port>"
    QString Address() const;
    /// The PEM file of the authority that signed the server's certificate.
    QString Authority() const;
    /// The requests since the last call. A client that refused the certificate sent none.
    std::vector<WebRequest> TakeRequests();

private:
    void Serve(PeerConnection& client);

    std::function<WebAnswer(const WebRequest&)> m_answer;
    QTemporaryDir m_folder;
    ssl_ctx_st* m_context = nullptr;
    std::mutex m_mutex;
    std::vector<WebRequest> m_requests;
    std::unique_ptr<StandInServer> m_server;
};
