/*
 * Tests the SEFAZ query against a real test database and a fake SEFAZ server, covering
 * configuration faults, refused keys, caching, protocol confirmation, event storage and the
 * server's certificate. The database and the server are shared by the suite, while connection, run
 * state, log folder and query object are new for each test. Because the server outlives a test,
 * requests are counted from a mark taken in SetUp, and the tests that reach it use different key
 * numbers. Results are checked in the returned answer, the run's state, the screen double and the
 * log file.
 */
#include "tools/xmlexport/road/store/consulta_sefaz.h"

#include "dfe/config/core/ini_segredo.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/base/core/pasta_dados.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/testing/sefaz_fake.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {

using namespace tools::xmlexport;
namespace t = tools::xmlexport::teste;

// Screen double that keeps what the tests compare: the log lines, the key text and the status of
// panel 1. Text for other panels and the remaining calls are dropped.
struct Tela : ITelaRoteiro {
    QStringList memo;
    QString chave, status1;
    void LimparLog() override { memo.clear(); }
    void AcrescentarLog(const QString& l) override { memo << l; }
    void ExibirStatus(int p, const QString& s) override {
        if (p == 1) {
            status1 = s;
        }
    }
    void ExibirBarraProgresso(int, int) override {}
    void ExibirChave(const QString& s) override { chave = s; }
    void ExibirArquivo(const QString&) override {}
    void HabilitarProcessar(bool) override {}
    void OcultarDivergencias() override {}
    void Repintar() override {}
};

// One row for TB_NFELETRONICA_CFG, written as given, so a case can store blanks, lower case or an
// unknown state.
struct LinhaConfiguracao {
    const char* certificado;  // nullptr: the test PKI's serial number
    const char* ambiente;
    const char* uf;
};

// SetUp leaves one homologation row for SP, which suits the keys starting with 35 and the replies
// built with tpAmb 2. A test that needs other settings calls Configurar and builds its own state
// and query object.
class ConsultaSefaz : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        fake_ = new t::SefazFake();
    }
    static void TearDownTestSuite() {
        delete fake_;
        delete banco_;
    }
    void SetUp() override {
        // Both folders are pointed at the test's temporary directory before NovaExecucaoLog starts
        // the log, so that log and stored events stay inside it.
        qputenv("MRL_EXPORTADOR_LOG", pasta_.filePath(QStringLiteral("log")).toUtf8());
        qputenv("MRL_EXPORTADOR_DADOS", pasta_.filePath(QStringLiteral("dados")).toUtf8());
        NovaExecucaoLog(QStringLiteral("teste"));
        conexao_ = std::make_unique<platform::db::Connection>(banco_->Params());
        conexao_->Open();
        Configurar({{nullptr, "H", "SP"}});
        estado_.CNPJ = t::kCNPJ;
        consulta_ = std::make_unique<TConsultaSEFAZ>(*conexao_, estado_, log_, fake_->Acesso());
        // The server's list grows over the whole suite; this mark lets Pedidos() count only the
        // current test's requests.
        pedidosAntes_ = int(fake_->Consultadas().size());
    }
    void TearDown() override {
        // The query object holds a reference to the connection, so it goes first. The log is
        // closed while the variables still name its folder.
        consulta_.reset();
        conexao_.reset();
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
        qunsetenv("MRL_EXPORTADOR_DADOS");
    }
    // Replaces all the rows, so the number of elements is the number of rows the query finds: an
    // empty vector gives the missing configuration and two elements the ambiguous one.
    void Configurar(const std::vector<LinhaConfiguracao>& linhas) {
        conexao_->ExecSQL(QStringLiteral("delete from TB_NFELETRONICA_CFG"));
        int id = 1;
        for (const LinhaConfiguracao& l : linhas) {
            conexao_->ExecSQL(
                QStringLiteral("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, "
                               "CERTIFICADO_NUMERO, CERTIFICADO_SENHA, WS_TIPO_AMBIENTE, "
                               "WS_UF_DESTINO) values (?, ?, ?, ?, ?)"),
                {id++,
                 l.certificado ? QString::fromLatin1(l.certificado) : t::SefazFake::NumeroSerie(),
                 dfe::CifrarSegredoINI(t::kSenhaCertificadoTeste, t::kChaveSenhasTeste),
                 QString::fromLatin1(l.ambiente), QString::fromLatin1(l.uf)});
        }
    }
    // With 4 requests in the list at SetUp and 6 now, the result is 2.
    int Pedidos() const { return int(fake_->Consultadas().size()) - pedidosAntes_; }
    // The log is closed before reading so that its lines are in the file. Tests may go on logging
    // afterwards; the protocol test does so in a loop. A file that cannot be opened gives an empty
    // text, which makes a positive check fail.
    QString Log() const {
        FecharLog();
        QFile f(ArquivoLog());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Turns the outcome into text. Only an EExportadorXML gives its bare message; another
    // exception gets the prefix "outra: ", so comparing with the exact message also checks the
    // type.
    static QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const EExportadorXML& e) {
            return e.Mensagem();
        } catch (const std::exception& e) {
            return QStringLiteral("outra: ") + MensagemDe(e);
        }
        return QStringLiteral("(sem erro)");
    }

    static testsupport::BancoTeste* banco_;
    static t::SefazFake* fake_;
    QTemporaryDir pasta_;
    std::unique_ptr<platform::db::Connection> conexao_;
    Tela tela_;
    // Built on tela_, which therefore has to be declared before it.
    TLogTela log_{tela_};
    TEstadoExecucao estado_;
    std::unique_ptr<TConsultaSEFAZ> consulta_;
    int pedidosAntes_ = 0;
};
testsupport::BancoTeste* ConsultaSefaz::banco_ = nullptr;
t::SefazFake* ConsultaSefaz::fake_ = nullptr;

// Each case gets a new state and query object, because an already prepared pair would return at
// once without reading the changed table.
TEST_F(ConsultaSefaz, ConfigurationFaultsStopBeforeAnyRequest) {
    struct Caso {
        const char* nome;
        std::vector<LinhaConfiguracao> linhas;
        const char* erro;  // nullptr: prepared
        int ambiente;
        const char* uf;
    };
    // The expected environment is the state's number, 1 for "H" and 0 for "P". In the failing
    // cases the last two values are not compared. A lower-case UF is accepted and normalised, a
    // lower-case environment is not.
    const Caso casos[] = {
        {"homologacao", {{nullptr, "H", "SP"}}, nullptr, 1, "SP"},
        {"producao", {{nullptr, "P", "MG"}}, nullptr, 0, "MG"},
        {"uf_minuscula", {{nullptr, "H", "sp"}}, nullptr, 1, "SP"},
        {"ambiente_minusculo",
         {{nullptr, "h", "SP"}},
         "Ambiente do retaguarda invalido; consulta e exclusoes bloqueadas.",
         0,
         ""},
        {"ambiente_vazio",
         {{nullptr, "", "SP"}},
         "Ambiente do retaguarda invalido; consulta e exclusoes bloqueadas.",
         0,
         ""},
        {"duas_linhas",
         {{nullptr, "H", "SP"}, {nullptr, "H", "SP"}},
         "Configuracao de NF-e ausente ou ambigua em TB_NFELETRONICA_CFG.",
         0,
         ""},
        {"nenhuma_linha",
         {},
         "Configuracao de NF-e ausente ou ambigua em TB_NFELETRONICA_CFG.",
         0,
         ""},
        {"certificado_em_branco",
         {{"   ", "H", "SP"}},
         "Certificado digital nao configurado no retaguarda.",
         0,
         ""},
        {"uf_invalida", {{nullptr, "H", "XX"}}, "UF do retaguarda invalida.", 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Configurar(c.linhas);
        TEstadoExecucao estado;
        estado.CNPJ = t::kCNPJ;
        TConsultaSEFAZ consulta(*conexao_, estado, log_, fake_->Acesso());
        const QString erro = Erro([&] { consulta.PrepararConsultaSEFAZ(); });
        if (c.erro) {
            EXPECT_EQ(erro, QString::fromUtf8(c.erro));
            EXPECT_FALSE(estado.ConsultaPreparada);
            // Every later query of the run meets the same fault.
            EXPECT_EQ(Erro([&] { consulta.ConsultarSEFAZ(t::ChaveNFCe(1)); }),
                      QString::fromUtf8(c.erro));
        } else {
            EXPECT_EQ(erro, QStringLiteral("(sem erro)"));
            EXPECT_TRUE(estado.ConsultaPreparada);
            EXPECT_EQ(estado.AmbienteConsulta, c.ambiente);
            EXPECT_EQ(estado.UFConsulta, QString::fromLatin1(c.uf));
        }
    }
    // Preparing only configures the component, and the failing cases stop inside the preparation
    // that ConsultarSEFAZ runs first, so the server sees nothing from either kind.
    EXPECT_EQ(Pedidos(), 0);
    const QString log = Log();
    // The log holds the lines of all the cases; this one comes from a homologation case for SP,
    // where state 1 is written as ambiente=2. The text stops at timeout_ms= so that the test does
    // not fix the timeout.
    EXPECT_TRUE(log.contains(
        QStringLiteral("[SEFAZ_CONFIGURACAO] Modelo=65; versao=4.00; emissao=normal; SSL=WinCrypt; "
                       "assinatura=LibXml2; TLS=1.2; ambiente=2; UF=SP; timeout_ms=")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("pasta_schemas_existe=True; validar_digest=False")));
}

// The first four keys each break one condition: model 55 instead of 65, another CNPJ, state 31
// (MG) instead of 35 (SP), and a wrong check digit. The text "35" has a valid state prefix but is
// no complete key.
TEST_F(ConsultaSefaz, KeysOfAnotherIssuerModelOrStateAreRefusedWithoutARequest) {
    const QString chave = t::ChaveNFCe(7);
    QString modelo55 =
        dfe::util::GerarChaveAcesso(35, t::kCNPJ, 1, -1, 55, 12345678, 1, 7, QDate(2025, 1, 15));
    const QString outroCNPJ = dfe::util::GerarChaveAcesso(
        35, QStringLiteral("99888777000166"), 1, -1, 65, 12345678, 1, 7, QDate(2025, 1, 15));
    const QString outraUF =
        dfe::util::GerarChaveAcesso(31, t::kCNPJ, 1, -1, 65, 12345678, 1, 7, QDate(2025, 1, 15));
    QString digitoErrado = chave;
    // Position 43 is the last of the 44 digits, the check digit. A 0 becomes 1 and anything else
    // becomes 0, so the digit is certain to change.
    digitoErrado[43] = QLatin1Char(chave[43] == QLatin1Char('0') ? '1' : '0');
    for (const QString& k : {modelo55, outroCNPJ, outraUF, digitoErrado, QStringLiteral("35")}) {
        EXPECT_EQ(
            Erro([&] { consulta_->ConsultarSEFAZ(k); }),
            QStringLiteral("Chave incompativel com emitente, modelo ou UF do retaguarda: ") + k);
    }
    EXPECT_EQ(Pedidos(), 0);
}

TEST_F(ConsultaSefaz, AKeyIsAskedOncePerRunAndTheRequestFollowsTheLayout) {
    const QString chave = t::ChaveNFCe(11);
    const QString resposta = t::RetConsSit(
        100, chave, t::ProtNFe(chave, 100, 2, QStringLiteral("135250000000111")), {}, 2);
    // Checks the prepared reply itself against the schema first, so that a malformed fixture is
    // not mistaken for a fault in the query.
    ASSERT_EQ(t::ErroSchema(resposta, "NFe-PL010b/retConsSitNFe_v4.00.xsd"), QString());
    fake_->Responder(chave, resposta);
    const TConfirmacaoFiscal& primeira = consulta_->ConsultarSEFAZ(chave);
    EXPECT_EQ(primeira.Status, 100);
    EXPECT_EQ(primeira.Protocolo, QStringLiteral("135250000000111"));
    // The reply carries tpAmb 2, while the answer holds the state's numbering, where homologation
    // is 1.
    EXPECT_EQ(primeira.Ambiente, 1);
    const TConfirmacaoFiscal& segunda = consulta_->ConsultarSEFAZ(chave);
    // Comparing addresses shows that the second call returns the cached object itself and not an
    // equal copy.
    EXPECT_EQ(&primeira, &segunda);
    EXPECT_EQ(Pedidos(), 1);
    EXPECT_EQ(fake_->Consultadas().last(), chave);
    EXPECT_TRUE(fake_->Falhas().isEmpty()) << fake_->Falhas().join('\n').toStdString();
    // One InformarProgresso call is expected to fill both the key field and status panel 1.
    EXPECT_EQ(tela_.chave,
              QStringLiteral("Consultando pendencias na SEFAZ; aguardando retorno..."));
    EXPECT_EQ(tela_.status1, tela_.chave);
    EXPECT_TRUE(tela_.memo.contains(
        QStringLiteral("Consulta %1 (ambiente 2): 100 - Situacao 100").arg(chave)));
    const QString log = Log();
    EXPECT_TRUE(
        log.contains(QStringLiteral("[SEFAZ_CONSULTA] Chave %1; ambiente 2; UF SP").arg(chave)));
    EXPECT_TRUE(log.contains(QStringLiteral("[SEFAZ_SERVICO] URL=https://127.0.0.1:")));
    EXPECT_TRUE(log.contains(QStringLiteral("/cons; versao_servico=4.00; servico=")));
    EXPECT_TRUE(log.contains(QStringLiteral("[SEFAZ_RETORNO]")));
    EXPECT_FALSE(log.contains(QString::fromLatin1(t::kSenhaCertificadoTeste)));
    // A new run asks again.
    estado_.Confirmacoes.clear();
    // Emptying the answers is what causes the second request; resetting the flag also has the
    // component rebuilt, as ConsistirNFCe does for each run. The references primeira and segunda
    // are dangling from the clearing on and must not be used below it.
    estado_.ConsultaPreparada = false;
    consulta_->ConsultarSEFAZ(chave);
    EXPECT_EQ(Pedidos(), 2);
}

// Status 100 and 150 both confirm when the numbers agree; case 22 is authorised but under another
// number, so the status alone is not enough.
TEST_F(ConsultaSefaz, AProtocolIsConfirmedOnlyWhenAuthorisedUnderTheSameNumber) {
    struct Caso {
        int numero;
        int cStat;
        const char* protocoloSefaz;
        const char* protocoloXml;
        bool confirmado;
    };
    const Caso casos[] = {{21, 150, "135250000000150", "135250000000150", true},
                          {22, 100, "135250000000100", "135250000000999", false},
                          {23, 100, "135250000000123", "135250000000123", true}};
    for (const Caso& c : casos) {
        const QString chave = t::ChaveNFCe(c.numero);
        fake_->Responder(chave, t::RetConsSit(c.cStat, chave,
                                              t::ProtNFe(chave, c.cStat, 2,
                                                         QString::fromLatin1(c.protocoloSefaz)),
                                              {}, 2));
        EXPECT_EQ(consulta_->ConfirmarProtocoloSEFAZ(chave, QString::fromLatin1(c.protocoloXml)),
                  c.confirmado)
            << c.numero;
        // The log line is checked for the refusal as well, since both protocols are recorded
        // whatever the result.
        EXPECT_TRUE(Log().contains(
            QStringLiteral("[PDV_CONFIRMACAO_SEFAZ] Chave %1; protocolo XML "
                           "%2; protocolo SEFAZ %3; confirmado=%4")
                .arg(chave, QString::fromLatin1(c.protocoloXml),
                     QString::fromLatin1(c.protocoloSefaz),
                     c.confirmado ? QStringLiteral("True") : QStringLiteral("False"))));
    }
    EXPECT_EQ(Pedidos(), 3);
}

// The run is in homologation, but the reply is built with tpAmb 1, production. Validation throws
// before the answer is stored, so the second call sends a second request instead of finding a
// cached one.
TEST_F(ConsultaSefaz, AReplyOfTheOtherEnvironmentIsRefusedAndNotCached) {
    const QString chave = t::ChaveNFCe(31);
    fake_->Responder(chave, t::RetConsSit(100, chave, t::ProtNFe(chave, 100, 1), {}, 1));
    EXPECT_EQ(Erro([&] { consulta_->ConsultarSEFAZ(chave); }),
              QStringLiteral("Ambiente retornado pela SEFAZ divergente."));
    EXPECT_TRUE(estado_.Confirmacoes.empty());
    EXPECT_EQ(Erro([&] { consulta_->ConsultarSEFAZ(chave); }),
              QStringLiteral("Ambiente retornado pela SEFAZ divergente."));
    EXPECT_EQ(Pedidos(), 2);
    EXPECT_FALSE(Log().contains(QString::fromLatin1(t::kSenhaCertificadoTeste)));
}

// No reply is registered for this key, and the server answers 217. That is a valid answer returned
// to the caller, not an exception.
TEST_F(ConsultaSefaz, AnUnknownKeyIs217AndEventsAreStoredUnderTheEnvironment) {
    const QString chave = t::ChaveNFCe(41);
    EXPECT_EQ(consulta_->ConsultarSEFAZ(chave).Status, 217);
    // The empty event must store nothing, which the read on the next line confirms before a real
    // one is written. The last read, under environment 0, shows that the two environments are kept
    // apart.
    consulta_->GuardarEventos(chave, QString());
    EXPECT_EQ(LerEventoXML(chave, 1), QString());
    consulta_->GuardarEventos(chave, QStringLiteral("<procEventoNFe/>"));
    EXPECT_EQ(LerEventoXML(chave, 1), QStringLiteral("<procEventoNFe/>"));
    EXPECT_EQ(LerEventoXML(chave, 0), QString());
}

TEST_F(ConsultaSefaz, AServerOutsideTheConfiguredCAIsRefused) {
    const QString chave = t::ChaveNFCe(51);
    fake_->Responder(chave, t::RetConsSit(100, chave, t::ProtNFe(chave, 100, 2), {}, 2));
    TAcessoSEFAZ acesso = fake_->Acesso();
    // The clients' CA did not sign the server's certificate.
    acesso.ArquivoCA = dfe::nfe::testing::Pki().clientes.CaFile();
    // A separate state and object are needed because the fixture's query was built with the access
    // that has the right CA.
    TEstadoExecucao estado;
    estado.CNPJ = t::kCNPJ;
    TConsultaSEFAZ consulta(*conexao_, estado, log_, acesso);
    // Only the presence of an error is checked, since its text comes from the TLS layer. The
    // connection is refused before the request is delivered, so the server counts none, yet the
    // failure is logged with the key.
    EXPECT_NE(Erro([&] { consulta.ConsultarSEFAZ(chave); }), QStringLiteral("(sem erro)"));
    EXPECT_TRUE(estado.Confirmacoes.empty());
    EXPECT_EQ(Pedidos(), 0);
    EXPECT_TRUE(Log().contains(QStringLiteral("[SEFAZ_ERRO] Chave ") + chave));
}

}  // namespace
