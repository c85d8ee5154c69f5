// The ANTT and e-Frete channels end to end: through the CIOT document library over HTTPS to
// the local operator fakes on 127.0.0.1, and through the sending flow on a real database.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <regex>

#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"
#include "transport/ciot/canais/core/canal_antt.h"
#include "transport/ciot/canais/core/canal_efrete.h"
#include "transport/ciot/canais/core/canal_pamcard.h"
#include "transport/ciot/canais/core/testing/canais_exemplo.h"
#include "transport/ciot/envio/core/declaracao_ciot.h"
#include "transport/ciot/envio/core/evidencia_ciot.h"
#include "transport/ciot/envio/store/repositorio_envio_ciot.h"
#include "transport/ciot/library/core/fx_ciot.h"
#include "transport/ciot/operacao/store/repositorio_ciot.h"
#include "transport/ciot/operacao/store/testing/banco_ciot_teste.h"

namespace transport {
namespace {

using namespace teste_canais;
using namespace transport::ciot::testing;

// The services file of the workstation, pointing at the fakes.
QString ArquivoServicos(const QTemporaryDir& pasta, const QString& baseEFrete,
                        const QString& baseANTT) {
    // An empty base leaves an entry without a host, which is enough for the operator a test does
    // not call.
    const QString nome = pasta.path() + "/servicos-ciot.ini";
    QFile f(nome);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("[CIOT_XX_H]\n"
                           "eFreteLogon_5.00=%1/Services/LogonService.asmx\n"
                           "eFreteOperacaoTransporte_5.00=%1/Services/PefServiceV2.asmx\n"
                           "ANTT_5.00=%2/pefServices/api\n")
                .arg(baseEFrete, baseANTT)
                .toUtf8());
    // The file is closed, and its content written out, when f goes out of scope here, before the
    // caller can open it.
    return nome;
}

// Every test gets a database with one company and two configurations, 1 for the ANTT and 2 for
// e-Frete; the Pamcard test adds its own third. The helpers read the tables directly, so a test
// compares what the flow returned with what it really stored.
class CanaisEnvioTest : public teste_operacao::TBancoCIOTTeste {
public:
    CanaisEnvioTest() : TBancoCIOTTeste(QStringLiteral("CIOTCanaisEnvio")) {}
    void SetUp() override {
        TBancoCIOTTeste::SetUp();
        InserirEmpresa("Empresa Teste", "11222333000181");
        // The fourth value is the reference to the credential: the ANTT account names a
        // certificate by its serial number, while e-Frete's "login-1" is the text later handed to
        // the callback that supplies user and password.
        InserirConfiguracao({1, kCanalANTT, "Conta ANTT", PkiTesteCIOT().valido.numeroSerie});
        InserirConfiguracao(
            {2, kCanalEFrete, "Conta eFrete", "login-1", "S", "11222333000181", "INTEGRADOR"});
    }
    // The evidence store is shared with the fixture, so a test can read back what the flow kept.
    // The same set of services has to serve the declaration and the later query or cancellation.
    TDependenciasEnvioCIOT Servicos(std::shared_ptr<ICanalCIOT> canal) {
        return TDependenciasEnvioCIOT::Criar(std::make_shared<TRepositorioEnvioCIOT>(kDefinicao),
                                             std::move(canal), evidencia);
    }
    // A draft the ANTT accepts, of that configuration.
    static TRascunhoCIOT Rascunho(qint64 config) {
        // The sample operation is reused for all three channels. Id and revision go back to zero
        // so that it is saved as a new operation, and the configuration number decides which
        // account it belongs to.
        TRascunhoCIOT r = Tentativa(kCanalANTT).Operacao;
        r.Id = 0;
        r.Revisao = 0;
        r.Configuracao = config;
        r.Documentos = {{"NFE", "35270111222333000181550010000001231123456789", {}, {}}};
        return r;
    }
    QString Situacao(qint64 id) {
        return conexao
            ->ExecScalar("select SITUACAO from TBCIOT_OPERACAO where ID_OPERACAO = ?", {id})
            .toString();
    }
    // Read again just before a cancellation, because declaring may have moved the revision on from
    // the draft's zero.
    int Revisao(qint64 id) {
        return conexao
            ->ExecScalar("select REVISAO from TBCIOT_OPERACAO where ID_OPERACAO = ?", {id})
            .toInt();
    }

    // Members are initialised in the order they are declared, and the evidence store takes its
    // paths from this folder, so the folder has to come first.
    QTemporaryDir pasta;
    std::shared_ptr<TEvidenciaCIOTWindows> evidencia = std::make_shared<TEvidenciaCIOTWindows>(
        pasta.path() + "/evidencias", pasta.path() + "/chave");
    TRepositorioCIOT repositorio{kDefinicao};
    TPermissaoDeclaracaoCIOT permissao{1, true, true};
};

TEST_F(CanaisEnvioTest, ANTTDeclaraECancelaComCertificado) {
    // The fake is given a CA for client certificates, which is what lets the test see below
    // whether the channel presented its own.
    AnttFake fake(CertServidor(), ChaveServidor(), CaClientes());
    const auto servicos = Servicos(
        std::make_shared<TCanalCIOTANTT>(Acesso(ArquivoServicos(pasta, QString(), fake.Base()))));
    TDadosDeclaracaoCIOT dados;
    dados.CanalExibido = "ANTT";
    dados.ANTT = Tentativa(kCanalANTT).Complementos;
    // The answer is set before the flow starts, since the declaration is sent and answered inside
    // the one call below.
    fake.Resposta({200, "application/json; charset=utf-8",
                   R"({"Codigo":["110"],"Mensagem":["Operacao realizada com sucesso"],)"
                   R"("Protocolo":"ANTT-1","CodigoIdentificacaoOperacao":"123456789012",)"
                   R"("CodigoVerificador":"4321","AvisoTransportador":"Leve o CIOT."})"});
    TRascunhoCIOTGravado g;
    // The callback agrees only to the text "a ANTT", so the test also covers how the flow names
    // the channel to the user.
    const TRetornoCIOT r = GravarEDeclararCIOT(
        repositorio, servicos, Rascunho(1), permissao, dados,
        [](const QString& canal) { return canal == "a ANTT"; }, g);
    // Stops the test here on failure, as the cancellation below needs a confirmed operation; the
    // operator's message is printed to explain it.
    ASSERT_EQ(r.Estado, TEstadoRetornoCIOT::rcConfirmado) << r.Mensagem.toStdString();
    EXPECT_EQ(r.AvisoTransportador, "Leve o CIOT.");
    ASSERT_EQ(fake.Pedidos().size(), 1u);
    const PedidoCIOT p = fake.Pedidos().back();
    EXPECT_EQ(p.path, "/pefServices/api/DeclaracaoOperacaoTransporte");
    EXPECT_TRUE(p.certificadoCliente);
    // The quotes are part of the search, so the digits must be a whole JSON string and not a piece
    // of a longer number.
    EXPECT_NE(p.body.find("\"123456789012\""), std::string::npos);
    EXPECT_EQ(Situacao(g.Id), "CONFIRMADO");
    // Code and verifier are stored in separate columns: 123456789012 and 4321 join into the 16
    // digits that the cancellation has to send.
    EXPECT_EQ(conexao->ExecScalar("select CIOT || VERIFICADOR from TBCIOT_OPERACAO").toString(),
              "1234567890124321");

    // Codigo is a plain string here and was a list in the declaration's reply; both forms must be
    // read as success. The operation is named by the joined 16 digits.
    fake.Resposta({200, "application/json",
                   R"({"Codigo":"110","Protocolo":"ANTT-2","CodigoIdentificacaoOperacao":)"
                   R"("1234567890124321","DataCancelamento":"2027-01-01T11:00:00"})"});
    const TRetornoCIOT c = EnviarEventoCIOT(servicos, Revisao(g.Id), {1, true}, g.Id,
                                            TAcaoEnvioCIOT::aeCancelar, "Desistência", Currency());
    EXPECT_EQ(c.Estado, TEstadoRetornoCIOT::rcConfirmado) << c.Mensagem.toStdString();
    EXPECT_EQ(fake.Pedidos().back().path, "/pefServices/api/CancelamentoOperacaoTransporte");
    EXPECT_NE(fake.Pedidos().back().body.find("1234567890124321"), std::string::npos);
    EXPECT_EQ(Situacao(g.Id), "CANCELADO");
}

TEST_F(CanaisEnvioTest, SemArquivoDeServicosNadaEReservado) {
    // Acesso() without an argument names no services file, so the address lookup has nothing to
    // read and the channel fails before it sends anything.
    const auto servicos = Servicos(std::make_shared<TCanalCIOTEFrete>(
        [](const QString&) {
            return TCredencialEFreteCIOT{"u", "s"};
        },
        &EnviarPedidoEFrete, Acesso()));
    TDadosDeclaracaoCIOT dados;
    dados.CanalExibido = "EFRETE";
    dados.EFrete = Tentativa(kCanalEFrete).ComplementosEFrete;
    dados.PagamentoEFreteConferido = true;
    TRascunhoCIOTGravado g;
    // Caught by hand rather than with EXPECT_THROW so that the text itself can be compared: the
    // user must get the lookup's own message.
    try {
        GravarEDeclararCIOT(
            repositorio, servicos, Rascunho(2), permissao, dados,
            [](const QString&) { return true; }, g);
        ADD_FAILURE() << "declarou";
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(),
                  "Sessão \"CIOT_XX_H\", não encontrada no arquivo \"FxCIOTServicos\"");
    }
    // The draft is saved before the lookup fails, and g is filled through its reference, so the Id
    // survives the exception. With no reservation and no event left behind, nothing suggests that
    // a declaration was sent.
    EXPECT_GT(g.Id, 0);
    EXPECT_EQ(conexao->ExecScalar("select count(*) from TBCIOT_RESERVA").toInt(), 0);
    EXPECT_EQ(conexao->ExecScalar("select count(*) from TBCIOT_EVENTO").toInt(), 0);
}

// The e-Frete fake answering each method as the operator does.
RespostaCIOT RespostaEFrete(const PedidoCIOT& p, const std::string& resultado) {
    // The reply's element names are built from the request: a Login sent to LogonService.asmx gets
    // LoginResponse around LoginResult in the logon namespace, and any path without "Logon" gets
    // the pefV2 one.
    const std::string metodo = PrimeiroElementoDoCorpo(p.body);
    const std::string ns = p.path.find("Logon") != std::string::npos
                               ? "http://schemas.ipc.adm.br/efrete/logon"
                               : "http://schemas.ipc.adm.br/efrete/pefV2";
    return {200, "text/xml; charset=utf-8",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"" +
                kNsSoap11Fake + "\"><soap:Body><" + metodo + "Response xmlns=\"" + ns + "\"><" +
                metodo + "Result>" + resultado + "</" + metodo + "Result></" + metodo +
                "Response></soap:Body></soap:Envelope>"};
}

TEST_F(CanaisEnvioTest, EFreteEntraACadaPedidoEGuardaSoOResumo) {
    EFreteFake fake(CertServidor(), ChaveServidor(), CaClientes(), false);
    // Numbers the tokens, TOKEN-1 for the first login and TOKEN-2 for the second, so the checks
    // can tell which login a request relied on.
    int logins = 0;
    const QString senha = QStringLiteral("SenhaSecreta#1");
    const auto servicos = Servicos(std::make_shared<TCanalCIOTEFrete>(
        [&](const QString& referencia) {
            // The channel must ask for the credential by the reference stored in configuration 2,
            // not by the account's name.
            EXPECT_EQ(referencia, "login-1");
            return TCredencialEFreteCIOT{"usuario.teste", senha};
        },
        &EnviarPedidoEFrete, Acesso(ArquivoServicos(pasta, fake.Base(), QString()))));
    TDadosDeclaracaoCIOT dados;
    dados.CanalExibido = "EFRETE";
    dados.EFrete = Tentativa(kCanalEFrete).ComplementosEFrete;
    dados.PagamentoEFreteConferido = true;
    TRascunhoCIOTGravado g;
    // Uncertain at first: the operator answers the declaration without a verifiable code.
    fake.Tratar([&](const PedidoCIOT& p) {
        if (PrimeiroElementoDoCorpo(p.body) == "Login") {
            ++logins;
            return RespostaEFrete(p, "<Versao>1</Versao><Sucesso>true</Sucesso><Token>TOKEN-" +
                                         std::to_string(logins) + "</Token>");
        }
        // A bare failure with no code and no reason does not tell whether the operation was
        // registered, so the flow has to report it as uncertain rather than refused.
        if (PrimeiroElementoDoCorpo(p.body) == "AdicionarOperacaoTransporte")
            return RespostaEFrete(p, "<Versao>1</Versao><Sucesso>false</Sucesso>");
        // Whatever is neither a login nor a declaration is taken as the query; its answer carries
        // code and verifier in one field, split by a slash.
        return RespostaEFrete(p,
                              "<Versao>1</Versao><Sucesso>true</Sucesso><ProtocoloServico>PS-1"
                              "</ProtocoloServico><CodigoIdentificacaoOperacao>123456789012/1234"
                              "</CodigoIdentificacaoOperacao>");
    });
    const TRetornoCIOT r = GravarEDeclararCIOT(
        repositorio, servicos, Rascunho(2), permissao, dados, [](const QString&) { return true; },
        g);
    EXPECT_EQ(r.Estado, TEstadoRetornoCIOT::rcIncerto);
    std::vector<PedidoCIOT> pedidos = fake.Pedidos();
    // One login and one declaration: an uncertain answer must not make the flow send the
    // declaration again.
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].path, "/Services/LogonService.asmx");
    // The password travels only in the login and the token only in the request after it; each body
    // is searched for both.
    EXPECT_NE(pedidos[0].body.find(senha.toStdString()), std::string::npos);
    EXPECT_EQ(pedidos[0].body.find("TOKEN"), std::string::npos);
    EXPECT_EQ(pedidos[1].path, "/Services/PefServiceV2.asmx");
    EXPECT_NE(pedidos[1].body.find("TOKEN-1"), std::string::npos);
    EXPECT_EQ(pedidos[1].body.find(senha.toStdString()), std::string::npos);
    EXPECT_FALSE(pedidos[1].certificadoCliente);

    // The result query logs in again and finds the operation by the client reference.
    const TRetornoCIOT q = ConsultarRetornoCIOT(servicos, g.Id, 1, true);
    EXPECT_EQ(q.Estado, TEstadoRetornoCIOT::rcConfirmado) << q.Mensagem.toStdString();
    pedidos = fake.Pedidos();
    // The fake keeps every request since the start, so the query's own two are at positions 2 and
    // 3.
    ASSERT_EQ(pedidos.size(), 4u);
    EXPECT_EQ(PrimeiroElementoDoCorpo(pedidos[2].body), "Login");
    EXPECT_EQ(PrimeiroElementoDoCorpo(pedidos[3].body),
              "ObterCodigoIdentificacaoOperacaoTransportePorIdOperacaoCliente");
    // TOKEN-2 proves that the token of the first login was not kept and used again.
    EXPECT_NE(pedidos[3].body.find("TOKEN-2"), std::string::npos);
    EXPECT_EQ(Situacao(g.Id), "CONFIRMADO");

    // Neither the password nor a token is kept: not in the envelope, not in the evidence.
    const QString refDados =
        conexao->ExecScalar("select REF_REVISAO_ENVIADA from TBCIOT_EVENTO where ACAO = 'DECLARAR'")
            .toString();
    // The first entry is what was kept of the declaration sent; the texts kept from the operator's
    // replies are added after it.
    QStringList guardados = {evidencia->Ler(refDados)};
    // The query joins the references of all events into one text separated by "|", leaving out
    // null and empty ones, so the outer loop runs once and the inner one reads each reference.
    for (const QVariant& v :
         {conexao->ExecScalar("select list(REF_EVIDENCIA_RETORNO, '|') from "
                              "TBCIOT_EVENTO where REF_EVIDENCIA_RETORNO > ''")}) {
        for (const QString& ref : v.toString().split('|', Qt::SkipEmptyParts))
            guardados.append(evidencia->Ler(ref));
    }
    // At least the declaration and one reply must have been found, or the checks below would pass
    // with almost nothing to look at.
    ASSERT_GE(guardados.size(), 2);
    for (const QString& texto : guardados) {
        EXPECT_FALSE(texto.contains(senha));
        // The common prefix catches the tokens of both logins.
        EXPECT_FALSE(texto.contains("TOKEN"));
        EXPECT_FALSE(texto.contains("soap:Envelope"));  // no raw reply
    }
    // Shows that the evidence came back as readable content, so the absences checked above were
    // not found in empty text.
    EXPECT_TRUE(guardados.at(0).contains("AdicionarOperacaoTransporte"));
}

// Pamcard through the whole flow: the declaration proved by the trip query, then its
// cancellation checked against the declared contract read back from the evidence.
TEST_F(CanaisEnvioTest, PamcardDeclaraECancelaPeloFluxo) {
    // Configuration 3 exists only in this test. Its credential is a certificate's serial number,
    // as for the ANTT, and Rascunho(3) below refers to it.
    conexao->ExecSQL(
        "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ESCOPO_CONTA, "
        "REF_CREDENCIAL, ATIVA, MATRIZ_UNIDADE) values (3, 1, 'PAMCARD', 'H', 'Conta Pamcard', "
        "?, 'S', '11222333000181')",
        {PkiTesteCIOT().valido.numeroSerie});
    PamcardFake fake(CertServidor(), ChaveServidor(), CaClientes());
    // The operator's memory: it turns true with the first request that carries a cancellation
    // reason and stays so, which means that request and the query after it both report the trip as
    // cancelled.
    bool cancelada = false;
    fake.Tratar([&](const PedidoCIOT& p) {
        const auto pares = PamcardFake::Pares(p.body);
        // A body without key and value pairs gets a server error, so a badly built request cannot
        // be confirmed by accident.
        if (pares.empty())
            return RespostaCIOT{500, "text/xml", "<fault/>"};
        for (const auto& [k, v] : pares)
            if (k == "viagem.antt.cancelamento.motivo")
                cancelada = true;
        // The same fields answer the declaration and the queries. The client's trip number 123 is
        // the reference set below, and the CIOT number is what the flow takes as proof.
        std::string corpo =
            "<fields><key>mensagem.codigo</key><value>0</value></fields>"
            "<fields><key>viagem.id</key><value>987</value></fields>"
            "<fields><key>viagem.id.cliente</key><value>123</value></fields>"
            "<fields><key>viagem.antt.ciot.numero</key><value>123456789012</value></fields>"
            "<fields><key>viagem.antt.protocolo</key><value>PROT-D</value></fields>";
        // Added to the trip's usual fields rather than replacing them, so the contract can still
        // be compared after the cancellation.
        if (cancelada)
            corpo +=
                "<fields><key>viagem.antt.ciot.cancelamento.protocolo</key><value>PC-9"
                "</value></fields><fields><key>viagem.antt.ciot.cancelamento.data</key>"
                "<value>" +
                QDate::currentDate().toString("dd/MM/yyyy").toStdString() + "</value></fields>";
        return RespostaCIOT{200, "text/xml;charset=utf-8",
                            "<env:Envelope xmlns:env=\"" + kNsSoap11Fake +
                                "\"><env:Body><ns2:executeResponse xmlns:ns2=\"x\"><return>" +
                                corpo +
                                "</return></ns2:executeResponse></env:Body></env:Envelope>"};
    });
    const QString arquivo =
        ArquivoServicosPamcard(pasta.path() + "/servicos-pamcard.ini", fake.Base());
    const auto servicos =
        Servicos(std::make_shared<TCanalCIOTPamcard>(&EnviarPedidoPamcard, Acesso(arquivo)));
    TDadosDeclaracaoCIOT dados;
    dados.CanalExibido = "PAMCARD";
    dados.PagamentoPamcardConferido = true;
    TComplementosPamcardCIOT& c = dados.Pamcard;
    // The spaces are deliberate: the fake answers with a plain 123, and the declaration must still
    // be confirmed.
    c.Referencia = " 123 ";
    c.Unidade = "11444777000161";
    PreencherComplementosPamcard(c);
    TRascunhoCIOTGravado g;
    const TRetornoCIOT r = GravarEDeclararCIOT(
        repositorio, servicos, Rascunho(3), permissao, dados, [](const QString&) { return true; },
        g);
    ASSERT_EQ(r.Estado, TEstadoRetornoCIOT::rcConfirmado) << r.Mensagem.toStdString();
    EXPECT_EQ(Situacao(g.Id), "CONFIRMADO");
    // Two requests: the declaration and the trip query that proves it.
    EXPECT_EQ(fake.Pedidos().size(), 2u);

    // Uses the same services as the declaration, because the declared contract is read back from
    // their evidence store before anything is cancelled.
    const TRetornoCIOT e = EnviarEventoCIOT(servicos, Revisao(g.Id), {1, true}, g.Id,
                                            TAcaoEnvioCIOT::aeCancelar, "Desistência", Currency());
    EXPECT_EQ(e.Estado, TEstadoRetornoCIOT::rcConfirmado) << e.Mensagem.toStdString();
    // Counted from the start of the test: two for the declaration and three for the cancellation.
    EXPECT_EQ(fake.Pedidos().size(), 5u);  // the query before, the cancellation, the query after
    EXPECT_EQ(Situacao(g.Id), "CANCELADO");
}

}  // namespace
}  // namespace transport
