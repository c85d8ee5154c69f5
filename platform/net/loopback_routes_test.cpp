/*
 * Checks that a route changes only where a transfer connects, not what it asks for. Each
 * parameterized case starts a local HTTPS fake, sets its routes once the port is known, and then
 * requests one URL, expecting either an answer or a given kind of error. The last test works on
 * the route list alone, without a server. Routes are shared by the whole process, so the tests
 * clear them before they end.
 */
#include "platform/net/loopback_routes.h"

#include "platform/net/http_client.h"
#include "platform/net/testing/http_fake.h"
#include "platform/net/testing/test_pki.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <tuple>

namespace platform::net {
namespace {

using testing::HttpFake;
using testing::TestPki;

// Names under .invalid never resolve: a transfer that is not routed cannot reach anything.
const QString kRouted = QStringLiteral("sefaz.exemplo.invalid");

struct RouteCase {
    const char* name;
    const char* url;          // the %1 is the fake's port, for the URLs that name it
    bool routeRouted;         // kRouted:443 routed to the fake
    const char* routed;       // another name routed to the fake (its certificate does not name it)
    // Read only when `reaches` is false; the Routed case fills it with a value that is not looked
    // at.
    HttpError::Kind failure;  // when the transfer fails
    bool reaches;
};

void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.name;
}

class LoopbackRoutesTest : public ::testing::TestWithParam<RouteCase> {
protected:
    // The certificate is made once for all the cases and names kRouted alone, which is what lets
    // one case fail on the name.
    static void SetUpTestSuite() {
        pki_ = new TestPki("Autoridade de Teste", "DNS:" + kRouted.toStdString());
    }
    static void TearDownTestSuite() { delete pki_; }
    // Runs after a failed case too, so that a route left in the process cannot make the next case
    // reach its fake.
    void TearDown() override { ClearLoopbackRoutes(); }
    static TestPki* pki_;
};

TestPki* LoopbackRoutesTest::pki_ = nullptr;

TEST_P(LoopbackRoutesTest, OnlyARoutedHostAndPortReachTheFakeUnderTheirOwnName) {
    const RouteCase& c = GetParam();
    HttpFake fake(pki_->ServerCertFile(), pki_->ServerKeyFile());
    QString host;
    // `host` stays empty unless a request gets as far as this handler; the check at the end of the
    // test relies on that.
    fake.server().Get("/status", [&host](const httplib::Request& req, httplib::Response& res) {
        host = QString::fromStdString(req.get_header_value("Host"));
        res.set_content("ok", "text/plain");
    });
    fake.Start();
    if (c.routeRouted)
        SetLoopbackRoute(kRouted, 443, fake.port());
    if (c.routed[0] != '\0')
        SetLoopbackRoute(QString::fromLatin1(c.routed), 443, fake.port());
    HttpOptions options;
    options.caBundle = pki_->CaFile();
    options.timeoutMs = 5000;
    QString url = QString::fromLatin1(c.url);
    // Only the OtherPort URL has the placeholder; calling arg() on a text without one would make
    // Qt print a warning.
    if (url.contains(QLatin1String("%1")))
        url = url.arg(fake.port());
    if (c.reaches) {
        const HttpResponse r = HttpGet(url, options);
        EXPECT_EQ(r.body, "ok");
        EXPECT_EQ(host, kRouted) << "the request names the host asked for";
        EXPECT_EQ(r.effectiveUrl, url);
        return;
    }
    try {
        HttpGet(url, options);
        // Records a failure without throwing, so the catch below is not entered and the check of
        // `host` still runs.
        ADD_FAILURE() << "reached " << url.toStdString();
    } catch (const HttpError& e) {
        EXPECT_EQ(e.kind(), c.failure) << e.Mensagem().toStdString();
    }
    EXPECT_TRUE(host.isEmpty()) << "the fake answered " << host.toStdString();
}

// OtherHost and OtherPort each differ from the route in one part, so a match on the host or the
// port alone would show up here. Unrouted names end in Resolve, while the certificate case gets
// past that point and ends in Tls, which shows that its route was used.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoopbackRoutesTest,
    ::testing::Values(RouteCase{"Routed", "https://sefaz.exemplo.invalid/status", true, "",
                                HttpError::Kind::Transport, true},
                      RouteCase{"NoRoute", "https://sefaz.exemplo.invalid/status", false, "",
                                HttpError::Kind::Resolve, false},
                      RouteCase{"OtherHost", "https://outro.exemplo.invalid/status", true, "",
                                HttpError::Kind::Resolve, false},
                      RouteCase{"OtherPort", "https://sefaz.exemplo.invalid:%1/status", true, "",
                                HttpError::Kind::Resolve, false},
                      // Routed, but the fake's certificate is for another name: refused.
                      RouteCase{"CertificateForAnotherName", "https://outro.exemplo.invalid/status",
                                false, "outro.exemplo.invalid", HttpError::Kind::Tls, false}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST(LoopbackRoutes, ARouteIsReplacedClearedAndRefusedWhenItIsNoHostOrPort) {
    SetLoopbackRoute(QStringLiteral("a.exemplo.invalid"), 443, 1000);
    SetLoopbackRoute(QStringLiteral("b.exemplo.invalid"), 443, 2000);
    // Same host as the first route but for case, so it replaces that entry in place: two routes
    // remain, and the first now has port 3000.
    SetLoopbackRoute(QStringLiteral("A.EXEMPLO.invalid"), 443, 3000);
    const QList<LoopbackRoute> routes = LoopbackRoutes();
    ASSERT_EQ(routes.size(), 2);
    EXPECT_EQ(routes[0].host, "a.exemplo.invalid");
    EXPECT_EQ(routes[0].loopbackPort, 3000);
    EXPECT_EQ(routes[1].loopbackPort, 2000);
    ClearLoopbackRoutes();
    EXPECT_TRUE(LoopbackRoutes().isEmpty());
    // In turn: no host, a host with colons that would add fields to the libcurl entry, a port
    // below the range and a loopback port above 65535.
    for (const auto& [host, port, loopbackPort] :
         {std::tuple{"", 443, 1000}, std::tuple{"a.invalid:443:10.0.0.1", 443, 1000},
          std::tuple{"a.invalid", 0, 1000}, std::tuple{"a.invalid", 443, 70000}}) {
        EXPECT_THROW(SetLoopbackRoute(QString::fromLatin1(host), port, loopbackPort),
                     std::invalid_argument)
            << host << " " << port << " " << loopbackPort;
    }
    // The input is checked before the list is touched, so a refused call leaves no entry behind.
    EXPECT_TRUE(LoopbackRoutes().isEmpty());
}

}  // namespace
}  // namespace platform::net
