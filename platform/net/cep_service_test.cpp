/*
 * Runs CepService against a local fake HTTP server, so URL building, HTTP handling and JSON
 * parsing are tested together. The fixture's handler logs the target of each request and looks up
 * its answer in a map that the tests fill through Serve before they search. A target without an
 * entry gets 404, and status 0 makes the handler stall. The tests then compare the count, the
 * addresses, the error kind or the logged targets. The handler runs on the server's side while the
 * test thread works, so the map and the log are accessed under one mutex.
 */
#include "platform/net/cep_service.h"

#include "platform/net/testing/http_fake.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>

namespace platform::net {
namespace {

using testing::HttpFake;

// Answers recorded from the public service's documented examples.
constexpr const char* kSe = R"({
  "cep": "01001-000",
  "logradouro": "Praça da Sé",
  "complemento": "lado ímpar",
  "unidade": "",
  "bairro": "Sé",
  "localidade": "São Paulo",
  "uf": "SP",
  "estado": "São Paulo",
  "regiao": "Sudeste",
  "ibge": "3550308",
  "gia": "1004",
  "ddd": "11",
  "siafi": "7107"
})";

// Three streets in three districts, one of them "São Sebastião", so the same answer gives 3
// without a district and 1 with it.
constexpr const char* kDomingos = R"([
  {"cep": "91420-270", "logradouro": "Rua São Domingos", "complemento": "",
   "bairro": "Bom Jesus", "localidade": "Porto Alegre", "uf": "RS", "ibge": "4314902"},
  {"cep": "91040-000", "logradouro": "Rua Domingos Rubbo", "complemento": "",
   "bairro": "Cristo Redentor", "localidade": "Porto Alegre", "uf": "RS", "ibge": "4314902"},
  {"cep": "91040-320", "logradouro": "Rua Domingos de Almeida", "complemento": "",
   "bairro": "São Sebastião", "localidade": "Porto Alegre", "uf": "RS", "ibge": "4314902"}
])";

// Status 0 is not an HTTP status here: it tells the handler to stall instead of answering.
struct Answer {
    int status;
    std::string body;
};

// A fake postal-code service: one recorded answer per request target, and a log of targets.
class CepServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake_.server().Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            // The default makes a wrongly built URL show up as "not found" in a test that expects
            // addresses.
            Answer answer{404, ""};
            {
                // The lock ends with this block, before the possible wait on the gate; holding it
                // while stalled would block Serve and Targets in the test thread.
                std::lock_guard lock(mutex_);
                targets_.push_back(req.target);
                if (const auto it = answers_.find(req.target); it != answers_.end()) {
                    answer = it->second;
                }
            }
            if (answer.status == 0) {
                fake_.gate().Wait();  // stalls until the test ends
                return;
            }
            res.status = answer.status;
            res.set_content(answer.body, "application/json; charset=utf-8");
        });
        fake_.Start();
        CepSettings settings;
        // The trailing slash is deliberate input: unless the service strips it, the target would
        // hold "//" and match no served answer.
        settings.baseUrl = fake_.Url("/ws/");
        // Short enough that the stalled case ends quickly, since that test waits for the whole
        // time-out.
        settings.http.timeoutMs = 1000;
        service_ = CepService(settings);
    }

    // `target` must be in the escaped form sent on the wire, such as "Porto%20Alegre". Serving a
    // target again replaces its answer.
    void Serve(const std::string& target, int status, const std::string& body) {
        std::lock_guard lock(mutex_);
        answers_[target] = {status, body};
    }
    // Returns a copy made under the lock, so the caller can read it while the handler goes on
    // logging.
    std::vector<std::string> Targets() {
        std::lock_guard lock(mutex_);
        return targets_;
    }

    // Runs `call` and gives the kind of its CepError. Other exceptions pass through to the test
    // framework. When nothing is thrown the test is already marked as failed, and the value
    // returned then just completes the function.
    CepError::Kind FailureOf(const std::function<void()>& call, QString* message = nullptr) {
        try {
            call();
        } catch (const CepError& e) {
            if (message != nullptr) {
                *message = e.Mensagem();
            }
            return e.kind();
        }
        ADD_FAILURE() << "no CepError";
        return CepError::Kind::InvalidInput;
    }

    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> targets_;
    CepService service_;
    HttpFake fake_;  // last: stopped before the members its handler uses are destroyed
};

TEST_F(CepServiceTest, FoundAddressHasAllFieldsAndMasksAreAccepted) {
    Serve("/ws/01001000/json/", 200, kSe);
    // All three spellings reduce to the same eight digits and so to the one served target.
    for (const char* typed : {"01001000", "01.001-000", " 01001-000 "}) {
        ASSERT_EQ(service_.BuscarPorCEP(typed), 1) << typed;
        const CepEndereco& e = service_.Enderecos().first();
        EXPECT_EQ(e.cep, "01001-000");
        EXPECT_EQ(e.logradouro, "Praça da Sé");
        EXPECT_EQ(e.tipoLogradouro, "");
        EXPECT_EQ(e.complemento, "lado ímpar");
        EXPECT_EQ(e.bairro, "Sé");
        EXPECT_EQ(e.municipio, "São Paulo");
        EXPECT_EQ(e.uf, "SP");
        EXPECT_EQ(e.ibge, "3550308");
    }
    // One logged request per search shows that a repeated code is asked for again.
    EXPECT_EQ(Targets().size(), 3u);
}

// `name` becomes the suffix of the generated test's name, so it has to be a valid identifier part
// and unique within the suite.
struct NotFoundCase {
    const char* name;
    int status;
    const char* body;
};

class CepNotFoundTest : public CepServiceTest,
                        public ::testing::WithParamInterface<NotFoundCase> {};

TEST_P(CepNotFoundTest, UnknownCodeGivesZeroAndClearsOldResults) {
    Serve("/ws/01001000/json/", 200, kSe);
    // Fills the list first; without an old result the final emptiness check would prove nothing.
    ASSERT_EQ(service_.BuscarPorCEP("01001000"), 1);
    Serve("/ws/99999999/json/", GetParam().status, GetParam().body);
    EXPECT_EQ(service_.BuscarPorCEP("99999-999"), 0);
    EXPECT_TRUE(service_.Enderecos().isEmpty());
}

// The first two rows are recognised by the "erro" marker in the JSON, the third by the HTTP status
// before anything is parsed.
INSTANTIATE_TEST_SUITE_P(Answers, CepNotFoundTest,
                         ::testing::Values(NotFoundCase{"ErroTrue", 200, R"({"erro": true})"},
                                           NotFoundCase{"ErroText", 200, R"({"erro": "true"})"},
                                           NotFoundCase{"Http404", 404, ""}),
                         [](const ::testing::TestParamInfo<NotFoundCase>& info) {
                             return std::string(info.param.name);
                         });

struct FailureCase {
    const char* name;
    int status;
    const char* body;
    CepError::Kind kind;
};

class CepFailureTest : public CepServiceTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CepFailureTest, BadAnswersRaiseTheirOwnKind) {
    Serve("/ws/01001000/json/", GetParam().status, GetParam().body);
    QString message;
    EXPECT_EQ(FailureOf([&] { service_.BuscarPorCEP("01001000"); }, &message), GetParam().kind);
    EXPECT_FALSE(message.isEmpty());
}

// The rows stop at different stages: the HTML page and the truncated text fail to parse, the array
// fails the object check, and the missing code fails while the address is read. The empty body is
// malformed rather than not found. The remaining rows are decided by the HTTP status or the
// time-out.
INSTANTIATE_TEST_SUITE_P(
    Answers, CepFailureTest,
    ::testing::Values(
        FailureCase{"HtmlPage", 200, "<html>manutenção</html>", CepError::Kind::MalformedAnswer},
        FailureCase{"Truncated", 200, R"({"cep": "01001-000", "uf": )",
                    CepError::Kind::MalformedAnswer},
        FailureCase{"ArrayInsteadOfObject", 200, "[]", CepError::Kind::MalformedAnswer},
        FailureCase{"MissingCode", 200, R"({"logradouro": "Praça da Sé"})",
                    CepError::Kind::MalformedAnswer},
        FailureCase{"EmptyBody", 200, "", CepError::Kind::MalformedAnswer},
        FailureCase{"ServerError", 503, "", CepError::Kind::Unavailable},
        FailureCase{"BadRequest", 400, "", CepError::Kind::Unavailable},
        FailureCase{"Stalled", 0, "", CepError::Kind::Timeout}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(CepServiceTest, MalformedCodesAreRefusedBeforeAnyRequest) {
    // Seven digits, nine digits, a letter in the last place, nothing, and inner spaces: only the
    // outer spaces, "-" and "." are removed, so "01 001 000" keeps ten characters.
    for (const char* typed : {"0100100", "010010000", "01001-00a", "", "01 001 000"}) {
        EXPECT_EQ(FailureOf([&] { service_.BuscarPorCEP(typed); }), CepError::Kind::InvalidInput)
            << typed;
    }
    EXPECT_TRUE(Targets().empty());
}

TEST_F(CepServiceTest, UnreachableServiceIsUnavailable) {
    CepSettings settings = service_.settings();
    settings.baseUrl = QStringLiteral("http://127.0.0.1:%1/ws").arg(testing::ClosedPort());
    service_.setSettings(settings);
    EXPECT_EQ(FailureOf([&] { service_.BuscarPorCEP("01001000"); }), CepError::Kind::Unavailable);
}

TEST_F(CepServiceTest, StreetSearchEscapesThePathAndFiltersByDistrict) {
    Serve("/ws/RS/Porto%20Alegre/Rua%20Domingos/json/", 200, kDomingos);
    // Lower-case "rs" must reach the server as "RS", because the served target is matched exactly.
    EXPECT_EQ(service_.BuscarPorLogradouro("Porto Alegre", "Rua", "Domingos", "rs"), 3);
    EXPECT_EQ(service_.Enderecos()[1].cep, "91040-000");
    EXPECT_EQ(service_.Enderecos()[2].bairro, "São Sebastião");

    // With the type typed inside the street the target is the same as before, so the earlier
    // answer serves again and the district alone reduces 3 to 1.
    ASSERT_EQ(
        service_.BuscarPorLogradouro("Porto Alegre", "", "Rua Domingos", "RS", "sao sebastiao"), 1);
    EXPECT_EQ(service_.Enderecos()[0].logradouro, "Rua Domingos de Almeida");

    // Unescaped, the "/" would add a path segment and the "?" would start a query.
    Serve("/ws/SP/S%C3%A3o%20Paulo/Rua%20A%2FB%3F/json/", 200, "[]");
    EXPECT_EQ(service_.BuscarPorLogradouro("São Paulo", "", "Rua A/B?", "SP"), 0);
    // A count of 0 would also come from the default 404, so the logged target is what proves the
    // escaping.
    EXPECT_EQ(Targets().back(), "/ws/SP/S%C3%A3o%20Paulo/Rua%20A%2FB%3F/json/");

    // An object without the "erro" marker is neither a not-found answer nor the expected array.
    Serve("/ws/SP/Santos/Rua%20X/json/", 200, R"({"cep": "11000-000"})");
    EXPECT_EQ(FailureOf([&] { service_.BuscarPorLogradouro("Santos", "", "Rua X", "SP"); }),
              CepError::Kind::MalformedAnswer);
}

TEST_F(CepServiceTest, StreetSearchNeedsStateCityAndStreet) {
    EXPECT_EQ(FailureOf([&] { service_.BuscarPorLogradouro("", "", "Rua X", "SP"); }),
              CepError::Kind::InvalidInput);
    EXPECT_EQ(FailureOf([&] { service_.BuscarPorLogradouro("Santos", "", " ", "SP"); }),
              CepError::Kind::InvalidInput);
    // "S/" has the right length but is refused for its second character, which would otherwise
    // change the path.
    EXPECT_EQ(FailureOf([&] { service_.BuscarPorLogradouro("Santos", "", "Rua X", "S/"); }),
              CepError::Kind::InvalidInput);
    EXPECT_TRUE(Targets().empty());
}

}  // namespace
}  // namespace platform::net
