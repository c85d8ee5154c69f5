// The Pamcard channel: the query key, the contract built from a draft, outcomes proved only by
// the trip query, events only for the declared contract still open, and the whole road against
// the local Pamcard fake.
#include "transport/ciot/canais/core/canal_pamcard.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/erro.h"
#include "transport/ciot/canais/core/testing/canais_exemplo.h"
#include "transport/ciot/library/core/contratos.h"
#include "transport/ciot/library/core/fx_ciot.h"
#include "transport/ciot/library/model/core/ciot.h"

namespace transport {
namespace {

using namespace teste_canais;
using namespace transport::ciot::testing;
using ciot::TFxCIOT;
using TPares = std::vector<std::pair<std::string, std::string>>;

// A Pamcard answer with these pairs, as the operator writes it.
QString Resposta(const TPares& pares) {
    // Pairs go in as given, in order and without XML escaping, so test values must hold no markup
    // characters.
    std::string corpo;
    for (const auto& [k, v] : pares)
        corpo += "<fields><key>" + k + "</key><value>" + v + "</value></fields>";
    return QString::fromStdString(
        "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Header/>"
        "<env:Body><ns2:executeResponse xmlns:ns2=\"http://webservice.pamcard.jee.pamcary.com.br\">"
        "<return>" +
        corpo + "</return></ns2:executeResponse></env:Body></env:Envelope>");
}

// The defaults describe an open contract that agrees with the receipt in EventoPamcard: reference
// 123, trip 987, protocol PROT-D. Changing one argument gives a trip that differs in that point
// alone. Tests push the cancellation or closing pairs onto the result to end the contract.
TPares Viagem(const std::string& referencia = "123", const std::string& id = "987",
              const std::string& protocolo = "PROT-D") {
    return {{"mensagem.codigo", "0"},
            {"mensagem.descricao", "Sucesso"},
            {"viagem.id", id},
            {"viagem.digito", "5"},
            {"viagem.id.cliente", referencia},
            {"viagem.antt.ciot.numero", "123456789012"},
            {"viagem.antt.protocolo", protocolo}};
}

// Builds a complete declaration attempt that tests then spoil one field at a time. The head office
// and the reference are set both on the attempt and in its Pamcard complements, and the two copies
// must agree when a test changes them.
TTentativaCIOT TentativaPamcard() {
    TTentativaCIOT t = Tentativa(kCanalPamcard);
    t.Certificado = PkiTesteCIOT().valido.numeroSerie;
    t.Matriz = "11444777000161";
    t.Referencia = "123";
    TComplementosPamcardCIOT& c = t.ComplementosPamcard;
    c.Matriz = "11444777000161";
    c.Referencia = "123";
    PreencherComplementosPamcard(c);
    // The documents differ on purpose: the first has no parties, the second has a complete sender
    // and a recipient without an address. Their 44-digit access keys also carry the series and
    // number that the contract test expects, so editing a key changes those assertions.
    t.Operacao.Documentos = {
        {"NFE", "35270111222333000181550010000001231123456789", {}, {}},
        {"CTE",
         "35270111222333000181570020000007891123456781",
         {"11444777000161", "Remetente SA", "Rua B", "20", "", "Centro", "01310100", 3550308},
         {"52998224725", "Destinatário", "", "", "", "", "", 0}}};
    return t;
}

// A confirmed Pamcard operation about to be cancelled or closed.
TTentativaCIOT EventoPamcard(TAcaoEnvioCIOT acao) {
    // For an event the attempt's Referencia is the CIOT, while the client reference of the trip,
    // 123, moves to ReferenciaDeclaracao. Trip id and protocol repeat the defaults of Viagem, so a
    // default answer is recognised as the declared contract. The attempt time, 1 January 2027 at
    // 09:00, is what event dates are judged against.
    TTentativaCIOT t = TentativaPamcard();
    t.Acao = acao;
    t.CIOT = "123456789012";
    t.Referencia = t.CIOT;
    t.ReferenciaDeclaracao = "123";
    t.IdViagemPamcard = "987";
    t.ProtocoloDeclaracao = "PROT-D";
    t.Motivo = "Desistência";
    t.PesoFinal = Valor("1000");
    t.TentadoEm = platform::base::DateTimeToTDateTime(QDateTime(QDate(2027, 1, 1), QTime(9, 0)));
    return t;
}

// Replaces the network with a script: a test fills respostas, the sender from Enviar consumes it
// from the front, and pedidos keeps the operation of each request. The order of pedidos thus shows
// whether an event was sent or only a query.
class CanalPamcardTest : public ::testing::Test {
public:
    // A sender answering each request with the next scripted reply.
    TEnvioPedidoPamcard Enviar() {
        // The lambda captures the fixture, so a channel holding it must not be used after the test
        // ends.
        return [this](TFxCIOT& fx) {
            // Recorded before the script is looked at, so a request that gets no reply still
            // counts. Items(0) needs the contract to have been built in fx before sending.
            pedidos.push_back(fx.Contratos().Items(0).CIOT().Integradora().Operacao);
            if (respostas.empty())
                return QString();
            // Copied before the erase, which would otherwise leave a reference to a removed
            // element.
            const QString r = respostas.front();
            respostas.erase(respostas.begin());
            return r;
        };
    }
    // The services file is written in the fixture's temporary folder and disappears with it. The
    // scripted sender opens no connection, so the local address is never contacted through Enviar.
    TAcessoCanalCIOT AcessoComEndereco() {
        return Acesso(
            ArquivoServicosPamcard(pasta.path() + "/servicos.ini", "https://127.0.0.1:9"));
    }
    QTemporaryDir pasta;
    std::vector<QString> respostas;
    std::vector<ciot::TpOperacao> pedidos;
};

// The reference must be written in canonical decimal and fit a signed 32-bit integer: 2147483647
// passes, 2147483648 does not, and 0123 fails for its leading zero. An empty unit is allowed, but
// a given one must be whole, so 13 digits fail. Letters are accepted in the CNPJ in upper case
// only, and punctuation is refused.
TEST(ChaveConsultaPamcard, Casos) {
    struct {
        const char* matriz;
        const char* unidade;
        const char* referencia;
        bool valida;
    } casos[] = {
        {"11444777000161", "", "123", true},
        {"11444777000161", "", "0123", false},
        {"11444777000161", "", "2147483647", true},
        {"11444777000161", "", "2147483648", false},
        {"11444777000161", "", "9999999999", false},
        {"11444777000161", "", "", false},
        {"11444777000161", "", "12a", false},
        {"12ABC34501DE35", "11222333000181", "1", true},
        {"11444777000161", "1122233300018", "1", false},
        {"11.444.777/0001-61", "", "1", false},
        {"12abc34501de35", "", "1", false},
    };
    for (const auto& c : casos) {
        // Names the failing row, since the expectation below is the same line for the whole table.
        SCOPED_TRACE(std::string(c.matriz) + "|" + c.unidade + "|" + c.referencia);
        EXPECT_EQ(ChaveConsultaPamcardValida(c.matriz, c.unidade, c.referencia), c.valida);
    }
}

// Checks the contract field by field for a fractional load, then the differences for a single
// contractor, and last a refused cargo type.
TEST_F(CanalPamcardTest, ContratoDaDeclaracao) {
    TTentativaCIOT t = TentativaPamcard();
    // The fractional modality is what brings the additional contractors and the collection and
    // delivery entry; the second contract below, without it, has no such entry.
    t.Operacao.Modalidade = kModalidadeFracionadaCIOT;
    t.Operacao.ContratantesAdicionais = {"52998224725"};
    t.ComplementosPamcard.Unidade = "11222333000181";
    TFxCIOT fx;
    MontarDeclaracaoPamcard(fx, t.Operacao, t.ComplementosPamcard);
    ciot::TCIOT& c = fx.Contratos().Items(0).CIOT();
    EXPECT_EQ(c.Integradora().Integradora, ciot::TCIOTIntegradora::iPamcard);
    EXPECT_EQ(c.Integradora().Operacao, ciot::TpOperacao::opAdicionar);
    ciot::TAdicionarOperacao& a = c.AdicionarOperacao();
    EXPECT_EQ(a.TipoOperacao, ciot::tpTipoOperacaoPamcard::topFracionada);
    ASSERT_EQ(a.ContratantesCargaFracionada().Count(), 1);
    ASSERT_EQ(a.ColetaEntrega().Count(), 1);
    EXPECT_EQ(a.ColetaEntrega().Items(0).OrigemIBGE, 3550308);
    EXPECT_EQ(a.ColetaEntrega().Items(0).DestinoCEP, "20040002");
    EXPECT_EQ(a.ColetaEntrega().Items(0).Distancia, 120);
    EXPECT_EQ(a.MatrizCNPJ, "11444777000161");
    // The branch comes from the optional unit of the complements, while the head office stays in
    // its own field.
    EXPECT_EQ(a.FilialCNPJ, "11222333000181");
    EXPECT_EQ(a.IdOperacaoCliente, "123");
    EXPECT_EQ(a.CodigoTipoCarga, ciot::tpTipoCarga::tpCargaGeral);
    EXPECT_EQ(a.VeiculoCategoria, "07");
    EXPECT_TRUE(a.ComposicaoVeicular);
    const ciot::TPessoa& k = a.Contratado();
    EXPECT_EQ(k.CpfOuCnpj, kDeclarante);
    EXPECT_EQ(k.RNTRC, "12345678");
    EXPECT_EQ(k.NomeOuRazaoSocial, "Transportes");
    EXPECT_EQ(k.Endereco().Rua, "Rua A");
    EXPECT_EQ(k.Endereco().CodigoMunicipio, 3550308);
    // The telephone reaches the contract split into area code and number, 11 and 33334444, both as
    // integers.
    EXPECT_EQ(k.Telefones().Fixo().DDD, 11);
    EXPECT_EQ(k.Telefones().Fixo().Numero, 33334444);
    EXPECT_EQ(k.MeioPagamentoId, 1);
    EXPECT_EQ(k.InformacoesBancarias().Conta, "12345");
    EXPECT_EQ(k.InformacoesBancarias().TipoConta, ciot::tpTipoConta::tcContaCorrente);
    // Traction vehicle first, then the draft's one implement, which is why item 1 carries the
    // other RNTRC and ComposicaoVeicular is true.
    ASSERT_EQ(a.Veiculos().Count(), 2);
    EXPECT_EQ(a.Veiculos().Items(1).RNTRC, "87654321");
    EXPECT_EQ(a.Rota().OrigemCidadeIbge, 3550308);
    EXPECT_EQ(a.Rota().DestinoCidadeCep, "20040002");
    ASSERT_EQ(a.Viagens().Count(), 1);
    const auto& notas = a.Viagens().Items(0).NotasFiscais();
    ASSERT_EQ(notas.Count(), 2);
    EXPECT_EQ(notas.Items(0).TipoDocumentoPamcard, ciot::tpTipoDocumentoPamcard::tdpNotaFiscal);
    // Series and number are cut from the access key with their zeros kept: after the first 22
    // digits come 001 and then 000000123. They are compared as text, so converting them to
    // integers would break this.
    EXPECT_EQ(notas.Items(0).Serie, "001");
    EXPECT_EQ(notas.Items(0).Numero, "000000123");
    EXPECT_EQ(notas.Items(1).TipoDocumentoPamcard, ciot::tpTipoDocumentoPamcard::tdpConhecimento);
    EXPECT_EQ(notas.Items(1).Serie, "002");
    EXPECT_EQ(notas.Items(1).Numero, "000000789");
    // Parties only when complete.
    EXPECT_EQ(notas.Items(0).Remetente().CpfOuCnpj, "");
    EXPECT_EQ(notas.Items(1).Remetente().CpfOuCnpj, "11444777000161");
    EXPECT_EQ(notas.Items(1).Remetente().Endereco().Numero, "20");
    // The recipient has a document and a name but no address, so the whole party is left out, its
    // document included.
    EXPECT_EQ(notas.Items(1).Destinatario().CpfOuCnpj, "");
    EXPECT_EQ(a.Frete().ValorBruto, 1500.0);
    EXPECT_EQ(a.Frete().IndicadorPagamento, ciot::tpIndicadorPagamentoPamcard::ipVista);
    // The freight goes out as a single item, which must equal the gross value of 1500.
    ASSERT_EQ(a.Frete().Itens().Count(), 1);
    EXPECT_EQ(a.Frete().Itens().Items(0).Tipo, 1);
    EXPECT_EQ(a.Frete().Itens().Items(0).Valor, 1500.0);

    // A load of one contractor; a cargo type outside the list.
    t = TentativaPamcard();
    // Each build gets its own TFxCIOT, so that Items(0) is the contract just built and not one
    // left from an earlier build.
    TFxCIOT fx2;
    MontarDeclaracaoPamcard(fx2, t.Operacao, t.ComplementosPamcard);
    EXPECT_EQ(fx2.Contratos().Items(0).CIOT().AdicionarOperacao().TipoOperacao,
              ciot::tpTipoOperacaoPamcard::topLotacao);
    EXPECT_EQ(fx2.Contratos().Items(0).CIOT().AdicionarOperacao().ColetaEntrega().Count(), 0);
    // One past 12, the highest type that TipoCargaCanalCIOT accepts.
    t.ComplementosPamcard.TipoCarga = "13";
    TFxCIOT fx3;
    EXPECT_EQ(Erro([&] { MontarDeclaracaoPamcard(fx3, t.Operacao, t.ComplementosPamcard); }),
              "Informe o tipo de carga Pamcard.");
}

// The first row is the only proof accepted: right reference, a CIOT, a protocol and no final
// event. Each other row breaks one of these conditions or carries an error code, and must stay
// unconfirmed instead of being reported as a refusal.
TEST_F(CanalPamcardTest, DeclaracaoConfirmadaSoPelaConsultaDaViagem) {
    struct {
        const char* nome;
        TPares pares;
        bool confirmada;
    } casos[] = {
        {"viagem com CIOT", Viagem(), true},
        {"cancelada",
         [] {
             TPares p = Viagem();
             p.push_back({"viagem.antt.ciot.cancelamento.protocolo", "PC"});
             return p;
         }(),
         false},
        {"encerrada",
         [] {
             TPares p = Viagem();
             p.push_back({"viagem.antt.ciot.encerramento.protocolo", "PE"});
             return p;
         }(),
         false},
        {"outra referência", Viagem("124"), false},
        {"sem protocolo", Viagem("123", "987", ""), false},
        {"código de erro", {{"mensagem.codigo", "9"}, {"mensagem.descricao", "Falha"}}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Exactly one reply per row, because confirming a declaration takes one query.
        respostas = {Resposta(c.pares)};
        const TRetornoCIOT r = ConsultarDeclaracaoPamcard(TentativaPamcard(), Enviar(), Acesso());
        EXPECT_EQ(r.Estado == TEstadoRetornoCIOT::rcConfirmado, c.confirmada);
        if (c.confirmada) {
            EXPECT_EQ(r.ReferenciaOperacao, "123");
            EXPECT_EQ(r.CIOT, "123456789012");
            EXPECT_EQ(r.Protocolo, "PROT-D");
            EXPECT_TRUE(r.Verificador.isEmpty());
            EXPECT_EQ(r.Mensagem, "A consulta Pamcard confirmou a declaração da operação.");
            // Compared as text, so the order of the JSON keys is part of the expectation.
            EXPECT_EQ(r.Evidencia, R"({"referencia":"123","idViagem":"987","digitoViagem":"5",)"
                                   R"("ciot":"123456789012","protocolo":"PROT-D"})");
            // What the event later reads back of this evidence.
            TRetornoCIOT conferido = r;
            TTentativaCIOT t = TentativaPamcard();
            // A confirmed return must also pass the check common to the channels, which can change
            // the state of the return it receives; hence the copy.
            ConferirRetornoCIOT(t, conferido, true);
            EXPECT_EQ(conferido.Estado, TEstadoRetornoCIOT::rcConfirmado);
        } else {
            EXPECT_EQ(r.Mensagem,
                      "A consulta Pamcard ainda não comprovou a declaração da operação.");
        }
    }
    // The list is not cleared between rows, so six rows must leave six requests. The first being a
    // query shows that consulting does not send the declaration again.
    EXPECT_EQ(pedidos.size(), std::size(casos));
    EXPECT_EQ(pedidos.front(), ciot::TpOperacao::opObterCodigoIOT);
}

// Preparar queries the trip before it builds an event and throws when the contract is not the
// declared one or is already finished. The rows cover both refusals, and the later cases cover the
// event's own data.
TEST_F(CanalPamcardTest, EventoSoParaOContratoDeclaradoEAberto) {
    TCanalCIOTPamcard canal(Enviar(), AcessoComEndereco());
    struct {
        const char* nome;
        TPares atual;
        const char* erro;
    } casos[] = {
        {"outra viagem", Viagem("123", "988"),
         "A consulta atual não confirmou o contrato Pamcard original."},
        {"outro protocolo", Viagem("123", "987", "PROT-X"),
         "A consulta atual não confirmou o contrato Pamcard original."},
        {"já cancelado",
         [] {
             TPares p = Viagem();
             p.push_back({"viagem.antt.ciot.cancelamento.protocolo", "PC"});
             return p;
         }(),
         "A consulta indica um evento final para este contrato Pamcard."},
        {"contrato incompleto",
         {{"mensagem.codigo", "0"}, {"viagem.id.cliente", "123"}},
         "A consulta atual não confirmou o contrato Pamcard original."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleared for each row so that the list can be compared whole: one query and no
        // cancellation after it.
        pedidos.clear();
        respostas = {Resposta(c.atual)};
        EXPECT_EQ(Erro([&] { canal.Preparar(EventoPamcard(TAcaoEnvioCIOT::aeCancelar)); }), c.erro);
        EXPECT_EQ(pedidos, std::vector<ciot::TpOperacao>({ciot::TpOperacao::opObterCodigoIOT}));
    }
    // Reason and weight.
    respostas = {Resposta(Viagem())};
    TTentativaCIOT t = EventoPamcard(TAcaoEnvioCIOT::aeCancelar);
    // One character over the limit of 500.
    t.Motivo = QString(501, u'm');
    EXPECT_EQ(Erro([&] { canal.Preparar(t); }),
              "Informe o motivo do cancelamento com até 500 caracteres.");
    respostas = {Resposta(Viagem())};
    t = EventoPamcard(TAcaoEnvioCIOT::aeEncerrar);
    // Three decimal places, one more than the weight may have.
    t.PesoFinal = Valor("10,005");
    EXPECT_EQ(Erro([&] { canal.Preparar(t); }),
              "Informe o peso final positivo, com até duas casas decimais.");
    EXPECT_EQ(Erro([&] {
                  TTentativaCIOT outro = t;
                  // The attempt still carries the bad weight, so getting the channel's message
                  // shows that the channel is checked before the weight.
                  outro.Canal = kCanalANTT;
                  canal.Preparar(outro);
              }),
              "A configuração não pertence à Pamcard.");

    // The cancellation built from the queried contract.
    respostas = {Resposta(Viagem())};
    t = EventoPamcard(TAcaoEnvioCIOT::aeCancelar);
    t.ComplementosPamcard.Unidade = "11222333000181";
    const auto transmissao = canal.Preparar(t);
    // The data to be sent is already available after Preparar, before Transmitir is called.
    EXPECT_FALSE(transmissao->DadosEnviados().isEmpty());
}

// An event counts as proved only when the same trip shows the matching protocol, a date not before
// the day of the attempt, and no other final event. Anything less stays uncertain, never refused.
TEST_F(CanalPamcardTest, EventoComprovadoPelaConsultaPosterior) {
    const auto cancelada = [](const std::string& data, const std::string& encerramento = "") {
        TPares p = Viagem();
        p.push_back({"viagem.antt.ciot.cancelamento.protocolo", "PC-1"});
        p.push_back({"viagem.antt.ciot.cancelamento.data", data});
        // Without a closing protocol the pair is left out entirely, so the trip reads as cancelled
        // only.
        if (!encerramento.empty())
            p.push_back({"viagem.antt.ciot.encerramento.protocolo", encerramento});
        return p;
    };
    // Pamcard gives a day without a time, so the comparison has to be by day: 01/01/2027 reads as
    // midnight, earlier than the attempt at 09:00, and is still accepted. 31/12/2026 is the day
    // before and proves nothing about this attempt.
    struct {
        const char* nome;
        TPares pares;
        TEstadoRetornoCIOT estado;
    } casos[] = {
        {"cancelada no dia", cancelada("01/01/2027"), TEstadoRetornoCIOT::rcConfirmado},
        {"cancelada na véspera", cancelada("31/12/2026"), TEstadoRetornoCIOT::rcIncerto},
        {"sem data", cancelada(""), TEstadoRetornoCIOT::rcIncerto},
        {"também encerrada", cancelada("01/01/2027", "PE"), TEstadoRetornoCIOT::rcIncerto},
        {"ainda aberta", Viagem(), TEstadoRetornoCIOT::rcIncerto},
        {"outra viagem",
         [] {
             // The cancellation itself is complete and on the right day; only the trip id, 988 in
             // place of 987, keeps it from being accepted.
             TPares p = Viagem("123", "988");
             p.push_back({"viagem.antt.ciot.cancelamento.protocolo", "PC-1"});
             p.push_back({"viagem.antt.ciot.cancelamento.data", "01/01/2027"});
             return p;
         }(),
         TEstadoRetornoCIOT::rcIncerto},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        respostas = {Resposta(c.pares)};
        const TTentativaCIOT t = EventoPamcard(TAcaoEnvioCIOT::aeCancelar);
        TRetornoCIOT r = ConsultarEventoPamcard(t, Enviar(), Acesso());
        EXPECT_EQ(r.Estado, c.estado);
        if (c.estado == TEstadoRetornoCIOT::rcConfirmado) {
            EXPECT_EQ(r.Protocolo, "PC-1");
            // The event date is the start of the day, since the answer holds no hour.
            EXPECT_EQ(r.DataEvento,
                      platform::base::DateTimeToTDateTime(QDate(2027, 1, 1).startOfDay()));
            EXPECT_EQ(r.Mensagem, "A consulta Pamcard confirmou o evento.");
            EXPECT_EQ(r.Evidencia, R"({"acao":"CANCELAR","referencia":"123","idViagem":"987",)"
                                   R"("ciot":"123456789012","protocolo":"PC-1",)"
                                   R"("data":"2027-01-01T00:00:00.000Z"})");
            ConferirRetornoCIOT(t, r, true);
            EXPECT_EQ(r.Estado, TEstadoRetornoCIOT::rcConfirmado);
        } else {
            EXPECT_EQ(r.Mensagem, "A consulta Pamcard ainda não comprovou o evento.");
        }
    }
}

// A blank answer to an event leaves its outcome unknown, because the operator may have carried it
// out. The state must be uncertain so that the user consults instead of sending again.
TEST_F(CanalPamcardTest, RespostaVaziaFicaAConferir) {
    TCanalCIOTPamcard canal(Enviar(), AcessoComEndereco());
    // The first reply serves the query made by Preparar, the second the closing. Two spaces show
    // that a blank text counts as no answer, not just an empty one.
    respostas = {Resposta(Viagem()), QStringLiteral("  ")};
    const auto transmissao = canal.Preparar(EventoPamcard(TAcaoEnvioCIOT::aeEncerrar));
    const TRetornoCIOT r = transmissao->Transmitir();
    EXPECT_EQ(r.Estado, TEstadoRetornoCIOT::rcIncerto);
    EXPECT_EQ(r.Mensagem, "A Pamcard não respondeu ao evento. Use Consultar retorno.");
    // Nothing follows the closing: after a blank answer Transmitir returns without querying the
    // trip.
    EXPECT_EQ(pedidos, std::vector<ciot::TpOperacao>(
                           {ciot::TpOperacao::opObterCodigoIOT, ciot::TpOperacao::opEncerrar}));
    // An empty std::function is refused on construction, before any attempt could call it.
    EXPECT_EQ(Erro([] { TCanalCIOTPamcard({}, Acesso()); }),
              "O canal Pamcard exige um transporte.");
}

// The Pamcard fake answering as the operator: a trip, cancelled once a cancellation came.
class PamcardOperador {
public:
    // The handler captures this object, so it must stay alive while the fake receives requests.
    explicit PamcardOperador(PamcardFake& fake) {
        fake.Tratar([this](const PedidoCIOT& p) {
            const auto pares = PamcardFake::Pares(p.body);
            // The map keeps the first value of a repeated key. Reading a missing key with brackets
            // adds an empty entry, so the test for an empty request uses the list of pairs and not
            // the map.
            std::map<std::string, std::string> m(pares.begin(), pares.end());
            operacoes.push_back(m["viagem.contexto"].empty() ? "?" : m["viagem.contexto"]);
            if (pares.empty())
                return RespostaCIOT{500, "text/xml", "<fault/>"};
            // The flag never goes back, so the answer to the cancellation and each later query
            // show the trip as cancelled.
            if (m.count("viagem.antt.cancelamento.motivo"))
                cancelada = true;
            TPares r = Viagem();
            if (cancelada) {
                r.push_back({"viagem.antt.ciot.cancelamento.protocolo", "PC-9"});
                // Today's date, in the operator's day/month/year form, to agree with an attempt
                // made during the test.
                r.push_back({"viagem.antt.ciot.cancelamento.data",
                             QDate::currentDate().toString("dd/MM/yyyy").toStdString()});
            }
            return RespostaCIOT{200, "text/xml;charset=utf-8", Resposta(r).toStdString()};
        });
    }
    std::vector<std::string> operacoes;
    bool cancelada = false;
};

// Runs the real sender over a TLS connection to the local fake, with one channel for both steps.
// The request counts fix the protocol: two for the declaration, one to prepare the cancellation
// and two to send and prove it.
TEST_F(CanalPamcardTest, DeclaraECancelaContraOFake) {
    PamcardFake fake(CertServidor(), ChaveServidor(), CaClientes());
    PamcardOperador operador(fake);
    TCanalCIOTPamcard canal(
        &EnviarPedidoPamcard,
        Acesso(ArquivoServicosPamcard(pasta.path() + "/servicos-pamcard.ini", fake.Base())));

    TTentativaCIOT d = TentativaPamcard();
    const auto declaracao = canal.Preparar(d);
    TRetornoCIOT r = declaracao->Transmitir();
    ASSERT_EQ(r.Estado, TEstadoRetornoCIOT::rcConfirmado) << r.Mensagem.toStdString();
    ASSERT_EQ(fake.Pedidos().size(), 2u);  // the declaration, then its trip query
    // The sender must present a client certificate, the one whose serial number TentativaPamcard
    // puts in the attempt.
    EXPECT_TRUE(fake.Pedidos().at(0).certificadoCliente);
    EXPECT_FALSE(PamcardFake::Pares(fake.Pedidos().at(0).body).empty());
    EXPECT_FALSE(PamcardFake::Pares(fake.Pedidos().at(1).body).empty());
    EXPECT_NE(fake.Pedidos().at(1).body.find("<key>viagem.id.cliente</key><value>123</value>"),
              std::string::npos);

    TTentativaCIOT c = EventoPamcard(TAcaoEnvioCIOT::aeCancelar);
    // The fake dates the cancellation today, so the attempt must be of today too and not the fixed
    // day in 2027.
    c.TentadoEm = platform::base::DateTimeToTDateTime(QDateTime::currentDateTime());
    const auto cancelamento = canal.Preparar(c);  // the query before
    EXPECT_EQ(fake.Pedidos().size(), 3u);
    r = cancelamento->Transmitir();  // the cancellation and the query after
    EXPECT_EQ(fake.Pedidos().size(), 5u);
    EXPECT_EQ(r.Estado, TEstadoRetornoCIOT::rcConfirmado) << r.Mensagem.toStdString();
    EXPECT_EQ(r.Protocolo, "PC-9");
    // Index 3 is the cancellation itself: 0 and 1 belong to the declaration, 2 to the query before
    // the event, and 4 to the query after it.
    EXPECT_NE(fake.Pedidos().at(3).body.find("viagem.antt.cancelamento.motivo"), std::string::npos);
}

}  // namespace
}  // namespace transport
