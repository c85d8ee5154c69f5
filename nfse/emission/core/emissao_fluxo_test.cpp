// The send of one RPS with a scripted transmitter and repository: what is reserved, sent,
// recorded or released in each outcome, and what reaches the caller.
#include "nfse/emission/core/emissao_fluxo.h"

#include "platform/base/excecoes.h"
#include "platform/base/recusa.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

namespace nfse {
namespace {

// What each side did, in order: "reservar 7", "transmitir 7", "gravar 7 123", "liberar 7".
struct Registro {
    // One list serves both doubles, so the order of calls across transmitter and repository can be
    // compared.
    QStringList chamadas;
};

// Answers with whatever the given function returns or throws, after logging the call.
class TransmissorRoteirizado : public ITransmissorNFSe {
public:
    TransmissorRoteirizado(std::shared_ptr<Registro> r, std::function<TResultadoEmissaoNFSe()> f)
        : registro_(std::move(r)), resposta_(std::move(f)) {}
    TResultadoEmissaoNFSe Transmitir(std::int32_t ARPS) override {
        // Logged before the answer runs, so a send that throws still shows in the list.
        registro_->chamadas << QStringLiteral("transmitir %1").arg(ARPS);
        return resposta_();
    }

private:
    std::shared_ptr<Registro> registro_;
    std::function<TResultadoEmissaoNFSe()> resposta_;
};

// Logs each call and then runs the matching failure hook, if the test set one. It also keeps the
// result it was asked to record.
class RepositorioRoteirizado : public IRepositorioAutorizacaoNFSe {
public:
    explicit RepositorioRoteirizado(std::shared_ptr<Registro> r) : registro_(std::move(r)) {}
    void ReservarEnvio(std::int32_t ARPS) override {
        registro_->chamadas << QStringLiteral("reservar %1").arg(ARPS);
        // An empty std::function tests false; calling it unset would throw std::bad_function_call.
        if (falhaReserva)
            falhaReserva();
    }
    void LiberarEnvioRejeitado(std::int32_t ARPS) override {
        registro_->chamadas << QStringLiteral("liberar %1").arg(ARPS);
        if (falhaLiberacao)
            falhaLiberacao();
    }
    void GravarAutorizacao(std::int32_t ARPS, const TResultadoEmissaoNFSe& AResultado) override {
        registro_->chamadas << QStringLiteral("gravar %1 %2").arg(ARPS).arg(AResultado.NumeroNFSe);
        // Stored before the failure hook, so the test can compare what was handed over even when
        // the recording fails.
        gravado = AResultado;
        if (falhaGravacao)
            falhaGravacao();
    }

    std::function<void()> falhaReserva;
    std::function<void()> falhaLiberacao;
    std::function<void()> falhaGravacao;
    TResultadoEmissaoNFSe gravado;

private:
    std::shared_ptr<Registro> registro_;
};

// A result that AutorizacaoConfirmada accepts. The default 123 is what the expected "gravar 7 123"
// entries show; 0 or -4 is still confirmed but then fails the number check of the flow.
TResultadoEmissaoNFSe Autorizada(int numero = 123) {
    TResultadoEmissaoNFSe r;
    r.Sucesso = true;
    r.DataAutorizacao = 46753.5;  // 2028-01-01 12:00
    r.NumeroNFSe = numero;
    r.VersaoAplicativo = QStringLiteral("SefinNac_1.4");
    r.Protocolo = QStringLiteral("PROT-1");
    r.XMLNFSe = QStringLiteral("<NFSe/>");
    return r;
}

// Sucesso stays false and the date 0, so this is never an authorisation; `definitiva` alone
// decides whether the flow releases the reservation.
TResultadoEmissaoNFSe ComErros(int quantidade, bool definitiva) {
    TResultadoEmissaoNFSe r;
    r.QuantidadeErros = quantidade;
    r.RejeicaoDefinitiva = definitiva;
    r.MensagensErros = QStringLiteral("Erro(s):\r\nE0451 - ...");
    return r;
}

// The step at which a double throws. The two NaoGravada values throw the same exception type the
// flow itself raises, to show that it passes from the transmitter but is wrapped when it comes
// from the recording.
enum class Falha {
    Nenhuma,
    Reserva,
    Transmissao,
    TransmissaoNaoGravada,
    Gravacao,
    GravacaoNaoGravada,
    Liberacao
};

// One row of the table: the scripted answer, where a failure is injected, and what must be seen
// afterwards.
struct Caso {
    const char* nome;
    // Called by the transmitter and again by the assertions, so it must give an equal result every
    // time.
    std::function<TResultadoEmissaoNFSe()> resposta;
    Falha falha;
    QStringList chamadas;  // what happened, in order
    QString erro;          // the message that reached the caller; empty when none
    bool naoGravada;       // the error is EAutorizacaoNFSeNaoGravada with the send's result
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

const QString kNumeroInvalido = QStringLiteral(
    "O autorizador informou sucesso, mas o numero da NFS-e retornado pelo Fx e invalido.");
const QString kNaoGravou =
    QStringLiteral("A NFS-e foi autorizada, mas nao foi possivel gravar o retorno: ");

class FluxoEmissao : public ::testing::TestWithParam<Caso> {};

// Scripts both doubles from the row, runs the flow for RPS 7, sorts what was thrown by type, and
// compares the calls, the message and the result with the row.
TEST_P(FluxoEmissao, ReservesSendsAndRecordsOrReleasesAsTheOutcomeSays) {
    const Caso& c = GetParam();
    auto registro = std::make_shared<Registro>();
    auto repositorio = std::make_shared<RepositorioRoteirizado>(registro);
    // The row is captured by reference, which holds because GoogleTest keeps the parameter alive
    // for the whole test.
    auto transmissor = std::make_shared<TransmissorRoteirizado>(registro, [&c] {
        if (c.falha == Falha::Transmissao)
            throw std::runtime_error("Falha de conexao com o servico");
        // Number 55 differs from the default 123, so finding it later proves that the
        // transmitter's own exception arrived and not one built by the flow.
        if (c.falha == Falha::TransmissaoNaoGravada)
            throw EAutorizacaoNFSeNaoGravada(Autorizada(55), QStringLiteral("do transmissor"));
        return c.resposta();
    });
    if (c.falha == Falha::Reserva)
        repositorio->falhaReserva = [] {
            throw platform::base::ERecusa(QStringLiteral(
                "RPS indisponivel para emissao. Consulte a autorizacao antes de reenviar."));
        };
    if (c.falha == Falha::Gravacao)
        repositorio->falhaGravacao = [] {
            // An EErro, so the flow must take the text from Mensagem() when it builds the combined
            // message.
            throw platform::base::EErro(QStringLiteral("lock conflict on no wait transaction"));
        };
    if (c.falha == Falha::GravacaoNaoGravada)
        repositorio->falhaGravacao = [] {
            // Thrown inside the flow's try block, so it is caught as std::exception and wrapped:
            // the caller sees the prefix followed by "interna".
            throw EAutorizacaoNFSeNaoGravada(Autorizada(), QStringLiteral("interna"));
        };
    // The release runs outside the flow's try block, so this reaches the caller without a prefix.
    if (c.falha == Falha::Liberacao)
        repositorio->falhaLiberacao = [] { throw std::runtime_error("liberacao falhou"); };

    QString erro;
    bool naoGravada = false;
    TResultadoEmissaoNFSe devolvido;
    TResultadoEmissaoNFSe levado;
    // The handlers go from most to least derived. EAutorizacaoNFSeNaoGravada is itself an EErro,
    // so a broader handler placed first would swallow it and lose the carried result.
    try {
        devolvido = ExecutarEmissaoNFSe(7, transmissor, repositorio);
    } catch (const EAutorizacaoNFSeNaoGravada& e) {
        erro = e.Mensagem();
        naoGravada = true;
        levado = e.Resultado();
    } catch (const platform::base::EErro& e) {
        erro = e.Mensagem();
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }

    // The whole list is compared, so an extra, missing or reordered call fails too.
    EXPECT_EQ(registro->chamadas, c.chamadas);
    EXPECT_EQ(erro, c.erro);
    EXPECT_EQ(naoGravada, c.naoGravada);
    if (c.falha == Falha::TransmissaoNaoGravada) {
        // The transmitter's own failure, unchanged.
        EXPECT_EQ(levado, Autorizada(55));
    } else if (c.naoGravada) {
        // The whole result of the send, so the caller can name the NFS-e that exists.
        EXPECT_EQ(levado, c.resposta());
    } else if (erro.isEmpty()) {
        // Without an error the flow hands back the transmitter's result unchanged, including
        // rejections and unconfirmed outcomes.
        EXPECT_EQ(devolvido, c.resposta());
    }
    // Also holds for the rows whose recording fails, since the double stores the result before
    // throwing.
    if (c.chamadas.contains(QStringLiteral("gravar 7 123"))) {
        EXPECT_EQ(repositorio->gravado, c.resposta());
    }
}

// A date of 0 means none, so the `> 0` test fails although Sucesso is true.
TResultadoEmissaoNFSe SemData() {
    TResultadoEmissaoNFSe r = Autorizada();
    r.DataAutorizacao = 0;
    return r;
}

// One error is enough to deny the authorisation; with RejeicaoDefinitiva false the flow does not
// release either.
TResultadoEmissaoNFSe SucessoComErro() {
    TResultadoEmissaoNFSe r = Autorizada();
    r.QuantidadeErros = 1;
    return r;
}

// Contradictory on purpose: both branches of the flow could claim it, and the recording must win.
TResultadoEmissaoNFSe AutorizadaEDefinitiva() {
    TResultadoEmissaoNFSe r = Autorizada();
    r.RejeicaoDefinitiva = true;
    return r;
}

// The calls common to every row whose reservation succeeds; a row appends its recording or
// release, if it expects one.
const QStringList kEnviado = {QStringLiteral("reservar 7"), QStringLiteral("transmitir 7")};

// The closing lambda turns each row's name into the test name, so names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, FluxoEmissao,
    ::testing::Values(
        Caso{"authorised_is_recorded",
             [] { return Autorizada(); },
             Falha::Nenhuma,
             kEnviado + QStringList{QStringLiteral("gravar 7 123")},
             {},
             false},
        Caso{"one_final_error_releases",
             [] { return ComErros(1, true); },
             Falha::Nenhuma,
             kEnviado + QStringList{QStringLiteral("liberar 7")},
             {},
             false},
        Caso{"two_errors_keep_the_reservation",
             [] { return ComErros(2, false); },
             Falha::Nenhuma,
             kEnviado,
             {},
             false},
        Caso{"success_without_date_is_no_authorisation",
             SemData,
             Falha::Nenhuma,
             kEnviado,
             {},
             false},
        Caso{"success_with_an_error_is_no_authorisation",
             SucessoComErro,
             Falha::Nenhuma,
             kEnviado,
             {},
             false},
        Caso{"authorisation_comes_before_a_final_flag",
             AutorizadaEDefinitiva,
             Falha::Nenhuma,
             kEnviado + QStringList{QStringLiteral("gravar 7 123")},
             {},
             false},
        Caso{"number_zero_is_not_recorded", [] { return Autorizada(0); }, Falha::Nenhuma, kEnviado,
             kNumeroInvalido, true},
        Caso{"negative_number_is_not_recorded", [] { return Autorizada(-4); }, Falha::Nenhuma,
             kEnviado, kNumeroInvalido, true},
        Caso{"failed_record_is_reported_with_the_result", [] { return Autorizada(); },
             Falha::Gravacao, kEnviado + QStringList{QStringLiteral("gravar 7 123")},
             kNaoGravou + QStringLiteral("lock conflict on no wait transaction"), true},
        Caso{"not_recorded_inside_the_record_is_wrapped", [] { return Autorizada(); },
             Falha::GravacaoNaoGravada, kEnviado + QStringList{QStringLiteral("gravar 7 123")},
             kNaoGravou + QStringLiteral("interna"), true},
        Caso{"refused_reservation_sends_nothing",
             [] { return Autorizada(); },
             Falha::Reserva,
             {QStringLiteral("reservar 7")},
             QStringLiteral(
                 "RPS indisponivel para emissao. Consulte a autorizacao antes de reenviar."),
             false},
        Caso{"transmitter_failure_passes_and_keeps_the_reservation", [] { return Autorizada(); },
             Falha::Transmissao, kEnviado, QStringLiteral("Falha de conexao com o servico"), false},
        Caso{"transmitter_not_recorded_passes_unchanged", [] { return Autorizada(); },
             Falha::TransmissaoNaoGravada, kEnviado, QStringLiteral("do transmissor"), true},
        Caso{"failed_release_passes", [] { return ComErros(1, true); }, Falha::Liberacao,
             kEnviado + QStringList{QStringLiteral("liberar 7")},
             QStringLiteral("liberacao falhou"), false}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// Both arguments are checked before the reservation, so a wrong call leaves no RPS reserved.
TEST(FluxoEmissaoArgumentos, AMissingTransmitterOrRepositoryIsRefusedBeforeAnything) {
    auto registro = std::make_shared<Registro>();
    auto repositorio = std::make_shared<RepositorioRoteirizado>(registro);
    auto transmissor =
        std::make_shared<TransmissorRoteirizado>(registro, [] { return Autorizada(); });
    // Returns the message of an EArgumentNilException; another exception type would escape and
    // fail the test.
    const auto mensagem = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const platform::base::EArgumentNilException& e) {
            return e.Mensagem();
        }
        // Matches none of the expected messages, so a call that raises nothing fails the
        // comparison.
        return QStringLiteral("nothing raised");
    };
    EXPECT_EQ(mensagem([&] { ExecutarEmissaoNFSe(7, nullptr, repositorio); }),
              QStringLiteral("O transmissor de NFS-e nao foi informado."));
    EXPECT_EQ(mensagem([&] { ExecutarEmissaoNFSe(7, transmissor, nullptr); }),
              QStringLiteral("O repositorio de autorizacao nao foi informado."));
    // With both missing, the transmitter is the one reported because it is checked first.
    EXPECT_EQ(mensagem([&] { ExecutarEmissaoNFSe(7, nullptr, nullptr); }),
              QStringLiteral("O transmissor de NFS-e nao foi informado."));
    EXPECT_TRUE(registro->chamadas.isEmpty());
}

// Each negative case starts from a confirmed result and spoils a single field, so a failure points
// at one condition.
TEST(FluxoEmissaoAutorizacao, AnAuthorisationNeedsSuccessADateAndNoError) {
    EXPECT_TRUE(AutorizacaoConfirmada(Autorizada()));
    // Neither the number nor the XML is part of the test.
    TResultadoEmissaoNFSe semNumeroNemXml = Autorizada(0);
    semNumeroNemXml.XMLNFSe.clear();
    EXPECT_TRUE(AutorizacaoConfirmada(semNumeroNemXml));
    TResultadoEmissaoNFSe semSucesso = Autorizada();
    semSucesso.Sucesso = false;
    EXPECT_FALSE(AutorizacaoConfirmada(semSucesso));
    EXPECT_FALSE(AutorizacaoConfirmada(SemData()));
    TResultadoEmissaoNFSe dataNegativa = Autorizada();
    // Shows that the date must be above 0 and not merely different from it.
    dataNegativa.DataAutorizacao = -1;
    EXPECT_FALSE(AutorizacaoConfirmada(dataNegativa));
    EXPECT_FALSE(AutorizacaoConfirmada(SucessoComErro()));
}

}  // namespace
}  // namespace nfse
