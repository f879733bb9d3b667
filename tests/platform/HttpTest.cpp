#include "platform/net/Http.h"

#include "support/HttpsStandIn.h"

#include <gtest/gtest.h>

#include <QUrl>

// An office's own authority is trusted on top of the system's, and only for what it signed: the certificate is still
// checked for its issuer and for the name that was dialled.
TEST(Http, TrustsTheExtraAuthorityOnlyForTheServerItSigned)
{
    StandInHttpsServer server([](const WebRequest& request) { return WebAnswer{"took " + request.body, 200}; });
    const StandInHttpsServer stranger([](const WebRequest&) { return WebAnswer{}; });
    const QString byName = QString("https://localhost:%1/").arg(QUrl(server.Address()).port());
    const struct
    {
        const char* what;
        QString address, authorities;
        bool reaches;
    } cases[] = {
        {"its own authority", server.Address() + "/fcm/send", server.Authority(), true},
        {"the system's authorities alone", server.Address() + "/fcm/send", "", false},
        {"another server's authority", server.Address() + "/fcm/send", stranger.Authority(), false},
        {"a name the certificate does not hold", byName, server.Authority(), false},
        {"an authority file that is not there", server.Address() + "/fcm/send", "/nonexistent/authority.pem", false},
    };
    for (const auto& c : cases) {
        kExtraAuthorities.Set(c.authorities);
        HttpRequest request{.address = c.address, .body = "a=1"};
        const HttpReply reply = Fetch(request);
        const auto received = server.TakeRequests();
        if (c.reaches) {
            EXPECT_TRUE(reply.Succeeded()) << c.what << ": " << reply.error.toStdString();
            EXPECT_EQ(reply.body, "took a=1") << c.what;
            ASSERT_EQ(received.size(), 1u) << c.what;
            EXPECT_EQ(received[0].target, "/fcm/send");
        } else {
            EXPECT_FALSE(reply.error.isEmpty()) << c.what;
            EXPECT_EQ(reply.status, 0) << c.what;
            EXPECT_TRUE(received.empty()) << c.what << ": the request never left the desk";
        }
    }
    kExtraAuthorities.Set("/nonexistent/authority.pem");
    EXPECT_TRUE(Fetch({.address = server.Address()}).error.contains("/nonexistent/authority.pem"))
        << "says which file it could not read";
    kExtraAuthorities.Set({});
}
