/*
 * Drives the TFxNFSeX component against a recording provider and judges each call by the operation
 * names that reach it and by the data left in the WebService response objects. The fixture selects
 * a provider, which the registry exposes as Ultimo, and p points at it. A test scripts the
 * service's reply through p->AoChamar, which is given the operation name and can write a protocol,
 * situation or error for the component to act on next. Waits requested by the component are
 * recorded in esperas. Responses, notes and configuration stay in the component between calls, so
 * tests with several steps clear the recorded calls and waits before repeating one.
 */
#include "nfse/library/component/core/fx_nfsex.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "dfe/base/core/dfe_exception.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/component/core/testing/provedor_gravador.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "platform/net/smtp_mailer.h"
#include "platform/net/testing/smtp_sink.h"

namespace nfse::library {
namespace {

using teste::ProvedorGravador;
using teste::RegistroGravador;

// Gives each test a component with a provider already selected. googletest builds a new fixture
// object per test, so configuration and notes changed in one test do not reach another.
class ComponenteNFSe : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the component does any work, so that date handling does not depend on the
        // time zone of the machine running the tests.
        qputenv("TZ", "America/Sao_Paulo");
        // Records the length of each wait in milliseconds, which lets the tests assert both the
        // number of waits and their order.
        c.OnAguardar = [this](unsigned ms) { esperas.push_back(ms); };
        c.SetProvedor(TnfseProvedor::proPadraoNacional, TVersaoNFSe::ve101, false);
        // Fatal on purpose: when this fails in SetUp, googletest skips the test body, which would
        // otherwise dereference a null p.
        ASSERT_NE(registro.Ultimo, nullptr);
        p = registro.Ultimo;
    }
    TWebServices& ws() { return c.WebService(); }

    // Declared before c, so it is constructed first and destroyed after the component that takes
    // its provider from it.
    RegistroGravador registro;
    TFxNFSeX c;
    // Not owned. It names the provider selected last when it was assigned, so a test that selects
    // again must reload it from registro.Ultimo before using it.
    ProvedorGravador* p = nullptr;
    std::vector<unsigned> esperas;
};

// One row of the operation table: chamar makes the call, operacao is the name the provider must
// record, and conferir inspects the response afterwards. conferir may be empty for operations that
// take no arguments, and the loop tests it before calling because invoking an empty std::function
// throws.
struct CasoOperacao {
    const char* nome;
    std::function<void(TFxNFSeX&)> chamar;
    const char* operacao;
    std::function<void(TWebServices&)> conferir;
};

TEST_F(ComponenteNFSe, EveryOperationFillsItsResponseAndReachesItsProvider) {
    // Two different values, so a call that swapped the start and end of the period would fail the
    // comparison.
    const TDateTime d1 = 45000, d2 = 45010;
    const std::vector<CasoOperacao> casos = {
        {"GerarLote", [](TFxNFSeX& c) { c.GerarLote("L1", 5, TmodoEnvio::meLoteSincrono); },
         "GeraLote",
         [](TWebServices& w) {
             EXPECT_EQ(w.Gerar().NumeroLote, "L1");
             EXPECT_EQ(w.Gerar().MaxRps, 5);
             EXPECT_EQ(w.Gerar().ModoEnvio, TmodoEnvio::meLoteSincrono);
         }},
        {"ConsultarSituacao", [](TFxNFSeX& c) { c.ConsultarSituacao("P", "L"); },
         "ConsultaSituacao",
         [](TWebServices& w) {
             EXPECT_EQ(w.ConsultaSituacao().Protocolo, "P");
             EXPECT_EQ(w.ConsultaSituacao().NumeroLote, "L");
         }},
        {"ConsultarLoteRps", [](TFxNFSeX& c) { c.ConsultarLoteRps("P", "L"); }, "ConsultaLoteRps",
         [](TWebServices& w) { EXPECT_EQ(w.ConsultaLoteRps().Protocolo, "P"); }},
        {"ConsultarDPSPorChave", [](TFxNFSeX& c) { c.ConsultarDPSPorChave("DPS123"); },
         "ConsultaNFSeporRps",
         [](TWebServices& w) {
             EXPECT_EQ(w.ConsultaNFSeporRps().NumeroRps, "DPS123");
             // A query by key puts the same text in both the number and the id, so a provider can
             // read it from either field.
             EXPECT_EQ(w.ConsultaNFSeporRps().idRps, "DPS123");
         }},
        {"ConsultarDPSPorNumero", [](TFxNFSeX& c) { c.ConsultarDPSPorNumero("9", "A"); },
         "ConsultaNFSeporRps",
         [](TWebServices& w) {
             EXPECT_EQ(w.ConsultaNFSeporRps().NumeroRps, "9");
             EXPECT_EQ(w.ConsultaNFSeporRps().SerieRps, "A");
         }},
        {"ConsultarNFSePorRps",
         [](TFxNFSeX& c) { c.ConsultarNFSePorRps("9", "A", "1", "CV", "123", "L"); },
         "ConsultaNFSeporRps",
         [](TWebServices& w) {
             // Number and series are covered by the previous row; this one checks the four further
             // arguments of the longer call.
             const auto& r = w.ConsultaNFSeporRps();
             EXPECT_EQ(r.TipoRps, "1");
             EXPECT_EQ(r.CodigoVerificacao, "CV");
             EXPECT_EQ(r.CNPJCPFTomador, "123");
             EXPECT_EQ(r.NumeroLote, "L");
         }},
        {"ConsultarLinkNFSe",
         [](TFxNFSeX& c) {
             TInfConsultaLinkNFSe inf;
             inf.NumeroNFSe = "5";
             inf.Pagina = 3;
             inf.CnpjCpfToma = "1";
             c.ConsultarLinkNFSe(inf);
         },
         "ConsultaLinkNFSe",
         [](TWebServices& w) {
             EXPECT_EQ(w.ConsultaLinkNFSe().InfConsultaLinkNFSe().NumeroNFSe, "5");
             EXPECT_EQ(w.ConsultaLinkNFSe().InfConsultaLinkNFSe().Pagina, 3);
         }},
        {"ConsultarNFSeGenerico",
         [](TFxNFSeX& c) {
             TInfConsultaNFSe inf;
             inf.tpConsulta = TtpConsulta::tcPorCodigoVerificacao;
             inf.CodVerificacao = "X";
             inf.tpRetorno = TtpRetorno::trPDF;
             c.ConsultarNFSeGenerico(inf);
         },
         "ConsultaNFSe",
         [](TWebServices& w) {
             EXPECT_EQ(w.ConsultaNFSe().InfConsultaNFSe().tpConsulta,
                       TtpConsulta::tcPorCodigoVerificacao);
             // The return type chosen by the caller has to survive the copy into the response
             // object.
             EXPECT_EQ(w.ConsultaNFSe().InfConsultaNFSe().tpRetorno, TtpRetorno::trPDF);
         }},
        {"ConsultarNFSePorChave", [](TFxNFSeX& c) { c.ConsultarNFSePorChave("K"); }, "ConsultaNFSe",
         [](TWebServices& w) {
             EXPECT_EQ(w.ConsultaNFSe().InfConsultaNFSe().tpConsulta, TtpConsulta::tcPorChave);
             EXPECT_EQ(w.ConsultaNFSe().InfConsultaNFSe().ChaveNFSe, "K");
         }},
        {"ConsultarNFSePorNumero", [](TFxNFSeX& c) { c.ConsultarNFSePorNumero("8", 2); },
         "ConsultaNFSe",
         [](TWebServices& w) {
             // A single number is sent as a range that starts and ends on it: "8" gives an initial
             // and a final number of "8".
             const auto& i = w.ConsultaNFSe().InfConsultaNFSe();
             EXPECT_EQ(i.tpConsulta, TtpConsulta::tcPorNumero);
             EXPECT_EQ(i.NumeroIniNFSe, "8");
             EXPECT_EQ(i.NumeroFinNFSe, "8");
             EXPECT_EQ(i.Pagina, 2);
         }},
        {"ConsultarNFSePorFaixa", [](TFxNFSeX& c) { c.ConsultarNFSePorFaixa("1", "9", 4); },
         "ConsultaNFSe",
         [](TWebServices& w) {
             // Differs from the query by number in its query type and in having its own final
             // number, here "9".
             const auto& i = w.ConsultaNFSe().InfConsultaNFSe();
             EXPECT_EQ(i.tpConsulta, TtpConsulta::tcPorFaixa);
             EXPECT_EQ(i.NumeroFinNFSe, "9");
         }},
        {"ConsultarNFSePorPeriodo",
         [=](TFxNFSeX& c) { c.ConsultarNFSePorPeriodo(d1, d2, 3, "L", TtpPeriodo::tpCompetencia); },
         "ConsultaNFSe",
         [=](TWebServices& w) {
             // The dates, the period type and the batch number travel together; tpCompetencia is
             // used here while the service queries below use tpEmissao.
             const auto& i = w.ConsultaNFSe().InfConsultaNFSe();
             EXPECT_EQ(i.tpConsulta, TtpConsulta::tcPorPeriodo);
             EXPECT_EQ(i.DataInicial, d1);
             EXPECT_EQ(i.DataFinal, d2);
             EXPECT_EQ(i.tpPeriodo, TtpPeriodo::tpCompetencia);
             EXPECT_EQ(i.NumeroLote, "L");
         }},
        {"ServicoPrestadoPorTomador",
         [=](TFxNFSeX& c) {
             c.ConsultarNFSeServicoPrestadoPorTomador("T", "IM", 2, d1, d2, TtpPeriodo::tpEmissao);
         },
         "ConsultaNFSe",
         [](TWebServices& w) {
             // Queries for services provided identify the other party as taker or intermediary,
             // and each party has its own field.
             const auto& i = w.ConsultaNFSe().InfConsultaNFSe();
             EXPECT_EQ(i.tpConsulta, TtpConsulta::tcServicoPrestado);
             EXPECT_EQ(i.CNPJTomador, "T");
             EXPECT_EQ(i.IMTomador, "IM");
         }},
        {"ServicoPrestadoPorIntermediario",
         [=](TFxNFSeX& c) {
             c.ConsultarNFSeServicoPrestadoPorIntermediario("I", "IMI", 2, d1, d2,
                                                            TtpPeriodo::tpEmissao);
         },
         "ConsultaNFSe",
         [](TWebServices& w) { EXPECT_EQ(w.ConsultaNFSe().InfConsultaNFSe().CNPJInter, "I"); }},
        {"ServicoTomadoPorPrestador",
         [=](TFxNFSeX& c) {
             c.ConsultarNFSeServicoTomadoPorPrestador("P", "IMP", 1, d1, d2, TtpPeriodo::tpEmissao);
         },
         "ConsultaNFSe",
         [](TWebServices& w) {
             // Queries for services taken use tcServicoTomado whether they select by provider, as
             // here, or by number, as in the next row.
             const auto& i = w.ConsultaNFSe().InfConsultaNFSe();
             EXPECT_EQ(i.tpConsulta, TtpConsulta::tcServicoTomado);
             EXPECT_EQ(i.CNPJPrestador, "P");
             EXPECT_EQ(i.IMPrestador, "IMP");
         }},
        {"ServicoTomadoPorNumero",
         [=](TFxNFSeX& c) {
             c.ConsultarNFSeServicoTomadoPorNumero("3", 1, d1, d2, TtpPeriodo::tpEmissao);
         },
         "ConsultaNFSe",
         [](TWebServices& w) {
             EXPECT_EQ(w.ConsultaNFSe().InfConsultaNFSe().tpConsulta, TtpConsulta::tcServicoTomado);
             EXPECT_EQ(w.ConsultaNFSe().InfConsultaNFSe().NumeroIniNFSe, "3");
         }},
        {"GerarToken", [](TFxNFSeX& c) { c.GerarToken(); }, "GerarToken", {}},
        {"EnviarEvento",
         [](TFxNFSeX& c) {
             TInfEvento e;
             // Filled in so that the check below can prove the event's ID is left out when the
             // other fields are copied.
             e.pedRegEvento().ID = "nao copiado";
             e.pedRegEvento().chNFSe = "CH";
             e.pedRegEvento().tpEvento = TtpEvento::teCancelamentoSubstituicao;
             // Holds both kinds of line break and accented letters. CRLF counts as one break, so
             // the text arrives as "Linha 1;Linha 2;Correcao".
             e.pedRegEvento().xMotivo = "Linha 1\r\nLinha 2\nCorreção";
             e.pedRegEvento().chSubstituta = "SUB";
             c.EnviarEvento(e);
         },
         "EnviarEvento",
         [](TWebServices& w) {
             const auto& e = w.EnviarEvento().InfEvento().pedRegEvento();
             EXPECT_TRUE(e.ID.isEmpty());
             EXPECT_EQ(e.chNFSe, "CH");
             EXPECT_EQ(e.tpEvento, TtpEvento::teCancelamentoSubstituicao);
             EXPECT_EQ(e.xMotivo, "Linha 1;Linha 2;Correcao");
             EXPECT_EQ(e.chSubstituta, "SUB");
         }},
        {"ConsultarEvento1", [](TFxNFSeX& c) { c.ConsultarEvento("K"); }, "ConsultarEvento",
         [](TWebServices& w) {
             // With the key alone the event type stays teNenhum and the sequence 0, meaning
             // neither was given. Adding the type still leaves the sequence at 0. Once a sequence
             // is passed explicitly, values below 1 are raised to 1: 0 and -5 both become 1, while
             // 2 is kept.
             EXPECT_EQ(w.ConsultarEvento().ChaveNFSe, "K");
             EXPECT_EQ(w.ConsultarEvento().tpEvento, TtpEvento::teNenhum);
             EXPECT_EQ(w.ConsultarEvento().nSeqEvento, 0);
         }},
        {"ConsultarEvento2", [](TFxNFSeX& c) { c.ConsultarEvento("K", TtpEvento::teCancelamento); },
         "ConsultarEvento",
         [](TWebServices& w) {
             EXPECT_EQ(w.ConsultarEvento().tpEvento, TtpEvento::teCancelamento);
             EXPECT_EQ(w.ConsultarEvento().nSeqEvento, 0);
         }},
        {"ConsultarEvento3-zero",
         [](TFxNFSeX& c) { c.ConsultarEvento("K", TtpEvento::teCancelamento, 0); },
         "ConsultarEvento", [](TWebServices& w) { EXPECT_EQ(w.ConsultarEvento().nSeqEvento, 1); }},
        {"ConsultarEvento3-negative",
         [](TFxNFSeX& c) { c.ConsultarEvento("K", TtpEvento::teCancelamento, -5); },
         "ConsultarEvento", [](TWebServices& w) { EXPECT_EQ(w.ConsultarEvento().nSeqEvento, 1); }},
        {"ConsultarEvento3-two",
         [](TFxNFSeX& c) { c.ConsultarEvento("K", TtpEvento::teCancelamento, 2); },
         "ConsultarEvento", [](TWebServices& w) { EXPECT_EQ(w.ConsultarEvento().nSeqEvento, 2); }},
        {"ConsultarDFe-cnpj", [](TFxNFSeX& c) { c.ConsultarDFe(QString(), 10); }, "ConsultarDFe",
         [](TWebServices& w) {
             // A null QString selects the overload with a Cnpj and passes its length check, so an
             // empty Cnpj is accepted and stays empty.
             EXPECT_EQ(w.ConsultarDFe().NSU, 10);
             EXPECT_TRUE(w.ConsultarDFe().Cnpj.isEmpty());
         }},
        {"ConsultarDFe-nsu", [](TFxNFSeX& c) { c.ConsultarDFe(7); }, "ConsultarDFe",
         [](TWebServices& w) { EXPECT_EQ(w.ConsultarDFe().NSU, 7); }},
        {"ConsultarDFe-chave", [](TFxNFSeX& c) { c.ConsultarDFe(QString("CHAVE")); },
         "ConsultarDFe",
         [](TWebServices& w) {
             // A query by key sets NSU to -1, which keeps it distinct from a query by number; the
             // same response object held 7 after the previous row.
             EXPECT_EQ(w.ConsultarDFe().NSU, -1);
             EXPECT_EQ(w.ConsultarDFe().ChaveNFSe, "CHAVE");
         }},
        {"ConsultarParametros",
         [=](TFxNFSeX& c) {
             c.ConsultarParametros(TParamMunic::pmAliquota, "01.01", d1, "B", 4106902);
         },
         "ConsultarParam",
         [=](TWebServices& w) {
             // Each argument has a distinct value, so two of them exchanged on the way to the
             // response would be noticed.
             const auto& r = w.ConsultarParam();
             EXPECT_EQ(r.tpParamMunic, TParamMunic::pmAliquota);
             EXPECT_EQ(r.CodigoMunicipio, 4106902);
             EXPECT_EQ(r.CodigoServico, "01.01");
             EXPECT_EQ(r.Competencia, d1);
             EXPECT_EQ(r.NumeroBeneficio, "B");
         }},
        {"ConsultarSeqRps", [](TFxNFSeX& c) { c.ConsultarSeqRps(); }, "ConsultarSeqRps", {}},
        {"ObterDANFSE", [](TFxNFSeX& c) { c.ObterDANFSE("K"); }, "ObterDANFSE",
         [](TWebServices& w) { EXPECT_EQ(w.ObterDANFSE().ChaveNFSe, "K"); }},
    };
    // The rows run in order on one component, so a response shared by several rows, such as
    // ConsultaNFSe, still holds the previous row's data when the next call begins. This makes the
    // rows also check that old values are overwritten.
    for (const CasoOperacao& caso : casos) {
        SCOPED_TRACE(caso.nome);
        p->Chamadas.clear();
        caso.chamar(c);
        // Compares the whole list, so a second operation or a repeated one fails as well as a
        // missing one.
        EXPECT_EQ(p->Chamadas, QStringList{caso.operacao});
        if (caso.conferir)
            caso.conferir(ws());
    }
    // An operation clears the errors of the earlier call; ConsultarNFSe alone clears nothing.
    ws().ConsultarEvento().Erros().New().Codigo = "velho";
    c.ConsultarEvento("K");
    EXPECT_EQ(ws().ConsultarEvento().Erros().Count(), 0);
    // Starts from a known count, since the rows above used the same response; the later count of 1
    // can then come only from the error added here.
    ws().ConsultaNFSe().Erros().Clear();
    ws().ConsultaNFSe().Erros().New().Codigo = "mantido";
    c.ConsultarNFSe();
    EXPECT_EQ(ws().ConsultaNFSe().Erros().Count(), 1);
}

// Uses a component of its own because the fixture's already has a provider. The sample mixes
// emission, queries, events, link building and XML generation reached through the note list, which
// must all fail with the same message.
TEST_F(ComponenteNFSe, WithoutProviderEveryOperationRaises) {
    TFxNFSeX semProvedor;
    const std::vector<std::function<void(TFxNFSeX&)>> chamadas = {
        [](TFxNFSeX& x) { x.Emitir("", TmodoEnvio::meUnitario, false); },
        [](TFxNFSeX& x) { x.ConsultarDPSPorChave("k"); },
        [](TFxNFSeX& x) { x.ConsultarNFSePorChave("k"); },
        [](TFxNFSeX& x) { x.EnviarEvento(TInfEvento()); },
        [](TFxNFSeX& x) { x.ConsultarDFe(1); },
        [](TFxNFSeX& x) { x.LinkNFSe("", "", "", "", ""); },
        [](TFxNFSeX& x) { x.NotasFiscais().New().GerarXML(); },
    };
    for (const auto& chamar : chamadas) {
        try {
            chamar(semProvedor);
            // Records the failure without leaving the test, so the remaining calls are still
            // tried.
            ADD_FAILURE();
        } catch (const EFxNFSeException& e) {
            EXPECT_EQ(e.Mensagem(), "Nenhum provedor selecionado");
        }
    }
}

// The length is checked before the response is cleared and before the provider is called, so a
// refused call leaves the earlier state intact. The first text has 13 digits and is refused; the
// second has 14 and is accepted.
TEST_F(ComponenteNFSe, ConsultarDFeRefusesACnpjOfAnotherLength) {
    ws().ConsultarDFe().Cnpj = "anterior";
    try {
        c.ConsultarDFe(QString("1234567890123"), 1);
        FAIL();
    } catch (const EFxNFSeException& e) {
        EXPECT_EQ(e.Mensagem(), "Cnpj inválido");
    }
    EXPECT_EQ(ws().ConsultarDFe().Cnpj, "anterior");  // not cleared
    EXPECT_TRUE(p->Chamadas.isEmpty());
    c.ConsultarDFe(QString("12345678000195"), 1);
    EXPECT_EQ(ws().ConsultarDFe().Cnpj, "12345678000195");
}

TEST_F(ComponenteNFSe, EmitirStopsAtErrorsAndRunsTheFollowUpQueries) {
    // Errors: no query, no printing, status unchanged.
    teste::ImpressoraGravadora impressora;
    // Links a printer that records what it is asked to print. It is a local object and dies before
    // the component, so it is unlinked at the end of the test.
    c.SetDANFSE(&impressora);
    std::vector<TStatusFxNFSe> status;
    c.OnStatusChange = [&](TFxNFSeX& x) { status.push_back(x.Status()); };
    // Both follow-up queries are switched on first, so their absence below can be explained only
    // by the error in the reply.
    p->ConfigGeral().ConsultaSitLote = true;
    p->ConfigGeral().ConsultaLote = true;
    p->AoChamar = [&](const QString& op) {
        if (op == "Emite") {
            // The reply carries a protocol as well as an error, which shows that the error stops
            // the flow even when there is something to query.
            ws().Emite().Protocolo = "PROT";
            ws().Emite().Erros().New().Codigo = "E160";
        }
    };
    c.Emitir("1", TmodoEnvio::meLoteAssincrono, true);
    EXPECT_EQ(p->Chamadas, QStringList{"Emite"});
    EXPECT_TRUE(status.empty());
    EXPECT_TRUE(impressora.Impressos.isEmpty());

    // Unitary mode without own interface: no query; with a DANFSe linked the print status
    // passes even without printing.
    p->Chamadas.clear();
    // This script adds no error, so reaching the print status also depends on Emitir having
    // cleared the E160 left by the call before.
    p->AoChamar = [&](const QString& op) {
        if (op == "Emite")
            ws().Emite().Protocolo = "PROT";
    };
    c.Emitir("", TmodoEnvio::meUnitario, false);
    EXPECT_EQ(p->Chamadas, QStringList{"Emite"});
    EXPECT_TRUE(esperas.empty());
    EXPECT_EQ(status, (std::vector{TStatusFxNFSe::stNFSeImprimir, TStatusFxNFSe::stNFSeIdle}));
    EXPECT_TRUE(impressora.Impressos.isEmpty());

    // Asynchronous: situation loop, then the batch query; only confirmed notes print.
    c.Configuracoes().WebServices().AguardarConsultaRet = 500;
    // The numbers differ so that the two waits can be told apart: 500 before the first query, 2000
    // between situation queries, and at most 4 attempts.
    c.Configuracoes().WebServices().SetIntervaloTentativas(2000);
    c.Configuracoes().WebServices().SetTentativas(4);
    // With this off, the batch query must go by protocol alone, which is why the callback expects
    // an empty batch number.
    p->ConfigMsgDados().UsarNumLoteConsLote = false;
    c.NotasFiscais().New().NFSe().IdentificacaoRps.Numero = "1";
    c.NotasFiscais().New().NFSe().IdentificacaoRps.Numero = "2";
    // Items counts from zero, so the confirmed note is the one numbered "2", and "rps2" is the
    // single entry expected from the printer.
    c.NotasFiscais().Items(1).Confirmada = true;
    // situacoes lists the replies in order and consultas the queries expected. "3" and "4" end the
    // loop, while "1", "2" and "x" make it go on. The first row stops at its third reply and never
    // reads the fourth; the second never gets a final reply and stops at the limit of 4.
    const struct {
        QStringList situacoes;
        int consultas;
    } casos[] = {{{"1", "2", "3", "1"}, 3}, {{"x", "x", "x", "x", "x"}, 4}, {{"4"}, 1}};
    for (const auto& caso : casos) {
        p->Chamadas.clear();
        esperas.clear();
        impressora.Impressos.clear();
        int n = 0;
        p->AoChamar = [&](const QString& op) {
            if (op == "Emite")
                ws().Emite().Protocolo = "PROT";
            if (op == "ConsultaSituacao") {
                EXPECT_EQ(ws().ConsultaSituacao().Protocolo, "PROT");
                // value() returns an empty string past the end of the list, so a loop that ran too
                // long would fail on the call count instead of reading out of range.
                ws().ConsultaSituacao().Situacao = caso.situacoes.value(n++);
            }
            if (op == "ConsultaLoteRps") {
                EXPECT_EQ(ws().ConsultaLoteRps().Protocolo, "PROT");
                EXPECT_TRUE(ws().ConsultaLoteRps().NumeroLote.isEmpty());
            }
        };
        c.Emitir("7", TmodoEnvio::meLoteAssincrono, true);
        QStringList esperado{"Emite"};
        for (int i = 0; i < caso.consultas; ++i)
            esperado << "ConsultaSituacao";
        // Follows in every row, including the one that used up its attempts without a final
        // situation.
        esperado << "ConsultaLoteRps";
        EXPECT_EQ(p->Chamadas, esperado);
        // The first wait comes before the first query and the others come between queries: 3
        // queries give 500, 2000, 2000, and 1 query gives just 500. The batch query adds no wait
        // after the loop.
        std::vector<unsigned> esperasEsperadas{500};
        for (int i = 1; i < caso.consultas; ++i)
            esperasEsperadas.push_back(2000);
        EXPECT_EQ(esperas, esperasEsperadas);
        EXPECT_EQ(impressora.Impressos, QStringList{"rps2"});
    }

    // Batch query alone waits once and carries the batch number when the provider asks.
    p->ConfigGeral().ConsultaSitLote = false;
    p->ConfigMsgDados().UsarNumLoteConsLote = true;
    p->Chamadas.clear();
    esperas.clear();
    // Captured while the query runs, so the assertion is about what the provider could read at
    // that moment.
    QString loteConsultado;
    p->AoChamar = [&](const QString& op) {
        if (op == "ConsultaLoteRps")
            loteConsultado = ws().ConsultaLoteRps().NumeroLote;
    };
    c.Emitir("7", TmodoEnvio::meLoteAssincrono, false);
    EXPECT_EQ(p->Chamadas, (QStringList{"Emite", "ConsultaLoteRps"}));
    EXPECT_EQ(esperas, std::vector<unsigned>{500});
    EXPECT_EQ(loteConsultado, "7");
    c.SetDANFSE(nullptr);
    // Unlinking must also clear the printer's own reference to the component.
    EXPECT_EQ(impressora.FxNFSe(), nullptr);
}

// Covers the fields that CancelarNFSe fills in when the caller leaves them out, and the query that
// may follow a cancellation.
TEST_F(ComponenteNFSe, CancellationDefaultsAndTheQueryAfterIt) {
    c.Configuracoes().Geral().LayoutNFSe = TLayoutNFSe::lnfsPadraoNacionalv101;
    c.Configuracoes().Geral().SetCodigoMunicipio(3550308);
    // Reloaded after the municipality changes, so that the flags below are set on the provider
    // created most recently.
    p = registro.Ultimo;
    // The first flag allows the query after a cancellation; the second makes it a query by range,
    // checked below as tcPorFaixa.
    p->ConfigGeral().ConsultaNFSe = true;
    p->ConfigGeral().ConsultaPorFaixa = true;
    TInfCancelamento inf;
    // NumeroNFSe is left empty, so the number has to come from this key: nine characters starting
    // at zero-based position 21.
    inf.ChaveNFSe = "355030821234567800019500000000000012325011234567890";
    inf.MotCancelamento = "Erro de digitação\r\nno valor";
    inf.NumeroLote = "L9";
    // Taken inside the callback, so it is compared as the provider saw it and not as it stands
    // when CancelarNFSe returns.
    QString numeroNaConsulta;
    p->AoChamar = [&](const QString& op) {
        if (op == "ConsultaNFSe")
            numeroNaConsulta = ws().ConsultaNFSe().InfConsultaNFSe().NumeroIniNFSe;
    };
    c.CancelarNFSe(inf);
    EXPECT_EQ(inf.CodMunicipio, 3550308);  // the caller's record too
    const TInfCancelamento& enviado = ws().CancelaNFSe().InfCancelamento();
    EXPECT_EQ(enviado.CodMunicipio, 3550308);
    EXPECT_EQ(enviado.NumeroNFSe, inf.ChaveNFSe.mid(21, 9));
    EXPECT_EQ(enviado.MotCancelamento, "Erro de digitacao;no valor");
    EXPECT_EQ(p->Chamadas, (QStringList{"CancelaNFSe", "ConsultaNFSe"}));
    const TInfConsultaNFSe& q = ws().ConsultaNFSe().InfConsultaNFSe();
    EXPECT_EQ(q.tpConsulta, TtpConsulta::tcPorFaixa);
    EXPECT_EQ(numeroNaConsulta, enviado.NumeroNFSe);
    // The batch number of the cancellation is carried into the query, which asks for the first
    // page.
    EXPECT_EQ(q.NumeroLote, "L9");
    EXPECT_EQ(q.Pagina, 1);

    // Query off in the configuration: the cancellation alone.
    p->Chamadas.clear();
    // The provider's flags stay on, which shows that the component's own setting is enough to
    // suppress the query.
    c.Configuracoes().Geral().ConsultaAposCancelar = false;
    c.CancelarNFSe(inf);
    EXPECT_EQ(p->Chamadas, QStringList{"CancelaNFSe"});
}

TEST_F(ComponenteNFSe, ReasonNormalisation) {
    // Any of CRLF, CR or LF becomes one semicolon, so "a\r\nb" gives "a;b" and not "a;;b".
    // Accented letters lose their accent, and a tab or a character with no plain equivalent, such
    // as the euro sign, becomes a space.
    const struct {
        QString entrada, saida;
    } casos[] = {
        {"a\r\nb\rc\nd", "a;b;c;d"},
        {"São João", "Sao Joao"},
        {"tab\there", "tab here"},
        {"\r\n", "\r\n"},  // blank: the line breaks stay
        {"ç€", "c "},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TFxNFSeX::NormalizarMotivo(caso.entrada), caso.saida);
}

// Runs every failed check twice: without a log handler it raises, and with a handler that marks
// the line as handled the substitution goes on to the provider.
TEST_F(ComponenteNFSe, SubstitutionChecksRaiseOrGoOnWhenHandled) {
    const struct {
        QString numero, codigo;
        bool nota;
        QString mensagem;
    } casos[] = {
        {"", "1", true, "ERRO: Numero da NFS-e não informada"},
        {"5", "", true, "ERRO: Código de Cancelamento não informado"},
        {"5", "1", false, "ERRO: Nenhum RPS adicionado ao Lote"},
    };
    for (const auto& caso : casos) {
        // Cleared in each round because the last case needs an empty list, while the others need a
        // note so that the check on their own field is the one that fails.
        c.NotasFiscais().Clear();
        if (caso.nota)
            c.NotasFiscais().New();
        // Removes the handler installed by the previous round; with it in place the call below
        // would not raise.
        c.OnGerarLog = {};
        p->Chamadas.clear();
        try {
            c.SubstituirNFSe(caso.numero, "", caso.codigo, "m", "", "", "6");
            ADD_FAILURE();
        } catch (const dfe::EFxDFeException& e) {
            EXPECT_EQ(e.Mensagem(), caso.mensagem);
        }
        // The checks run before the provider is reached, so a raised error means nothing was sent.
        EXPECT_TRUE(p->Chamadas.isEmpty());

        QStringList log;
        c.OnGerarLog = [&](const QString& linha, bool& tratado) {
            log << linha;
            // This output flag decides the outcome: set to true, it tells the component to
            // continue instead of raising.
            tratado = true;
        };
        TInfCancelamento inf;
        inf.NumeroNFSe = caso.numero;
        inf.CodCancelamento = caso.codigo;
        inf.MotCancelamento = "Motivo\ncom quebra";
        c.SubstituirNFSe(inf);
        // The handler receives the exception's message with one more "ERRO: " in front, so the
        // prefix appears twice in the line.
        EXPECT_EQ(log, QStringList{"ERRO: " + caso.mensagem});
        EXPECT_EQ(p->Chamadas, QStringList{"SubstituiNFSe"});
        EXPECT_EQ(ws().SubstituiNFSe().InfCancelamento().MotCancelamento, "Motivo;com quebra");
    }
    c.OnGerarLog = {};
    // The last round left the list empty, and without a note the call below would raise.
    c.NotasFiscais().New();
    // The overload with separate arguments fills the same record as the one above. Distinct values
    // show where each lands: series "1" and code "2" are easy to exchange, as are batch "L" and
    // verification code "CV".
    c.SubstituirNFSe("5", "1", "2", "m", "L", "CV", "6");
    const TInfCancelamento& inf = ws().SubstituiNFSe().InfCancelamento();
    EXPECT_EQ(inf.NumeroNFSe, "5");
    EXPECT_EQ(inf.SerieNFSe, "1");
    EXPECT_EQ(inf.CodCancelamento, "2");
    EXPECT_EQ(inf.NumeroLote, "L");
    EXPECT_EQ(inf.CodVerificacao, "CV");
    EXPECT_EQ(inf.NumeroNFSeSubst, "6");
}

// Walks through the sources of the identifier from strongest to weakest by clearing one at a time:
// the note's own ID, the ID of its DPS, then number plus series. The steps share n, so their order
// matters.
TEST_F(ComponenteNFSe, GetNumID) {
    TNFSe n;
    try {
        c.GetNumID(nullptr);
        FAIL();
    } catch (const EFxNFSeException& e) {
        EXPECT_EQ(e.Mensagem(), "Não foi informado o objeto TNFSe para gerar a chave!");
    }
    // Seven digits repeated seven times plus one make 50. The "NFS" prefix is dropped and the
    // digits come back unchanged.
    const QString digitos50 = QString("3550308").repeated(7) + "1";
    n.infNFSe.ID = "NFS" + digitos50;
    EXPECT_EQ(c.GetNumID(&n), digitos50);

    // Not yet authorised: the digits of its DPS Id, not number + series (42/1 and 4/21).
    n.infNFSe.ID.clear();
    n.InfID.ID = "DPS355030821234567800019500001000000000000042";
    n.IdentificacaoRps.Numero = "42";
    n.IdentificacaoRps.Serie = "1";
    EXPECT_EQ(c.GetNumID(&n), "355030821234567800019500001000000000000042");
    n.InfID.ID.clear();
    // With both IDs empty, number and series are joined without a separator: "42" and "1" give
    // "421".
    EXPECT_EQ(c.GetNumID(&n), "421");
    n.Numero = "77";
    n.SeriePrestacao = "9";
    // Once the note has its own number, it and SeriePrestacao replace the RPS pair: "77" and "9"
    // give "779".
    EXPECT_EQ(c.GetNumID(&n), "779");

    c.Configuracoes().Arquivos().NomeLongoNFSe = true;
    // A tax id with letters and punctuation: the name must contain it without the punctuation and
    // in capitals, as "12ABC345000195".
    n.Prestador.IdentificacaoPrestador.CpfCnpj = "12.abc.345/0001-95";
    n.DataEmissao = platform::base::DateToTDateTime(QDate(2025, 3, 10));
    const QString longo = c.GetNumID(&n);
    EXPECT_EQ(longo, GerarNomeNFSe(c.Configuracoes().WebServices().UFCodigo(), n.DataEmissao,
                                   "12ABC345000195", 56, 77));

    c.Configuracoes().Arquivos().NomeLongoNFSe = false;
    // The identifier is used to name the saved XML, so one with path characters is refused with an
    // exception instead of being cut down to its digits.
    n.infNFSe.ID = "NFS12/../x";
    try {
        c.GetNumID(&n);
        FAIL();
    } catch (const EFxNFSeException& e) {
        EXPECT_EQ(e.Mensagem(), "ID Inválido. Impossível Salvar XML");
    }
}

// The hash covers the XML without the spacing between its tags, followed by the issuer's access
// key, so reindenting a document does not change the result.
TEST_F(ComponenteNFSe, GerarIntegridadeIgnoresSpacing) {
    // The crypto library is chosen before the first hash is requested from the component.
    c.SSL().SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    c.Configuracoes().Geral().Emitente.WSChaveAcesso = "chave";
    const QString a = c.GerarIntegridade("<a>\r\n  <b>1</b>\t</a>");
    const QString b = c.GerarIntegridade("<a><b>1</b></a>");
    EXPECT_EQ(a, b);
    // Recomputed with Qt from the compact text, which fixes the algorithm, the position of the key
    // after the XML and the lowercase hexadecimal form.
    EXPECT_EQ(
        a,
        QString::fromLatin1(
            QCryptographicHash::hash("<a><b>1</b></a>chave", QCryptographicHash::Sha512).toHex()));
    EXPECT_NE(a, c.GerarIntegridade("<a><b>2</b></a>"));
}

TEST_F(ComponenteNFSe, LinkNFSeWithAnEmptyList) {
    // Names between percent signs are placeholders. The two environments have different templates,
    // so the result shows which one was used.
    p->ConfigWebServices().Producao().LinkURL = "https://pro/%ChaveAcesso%?v=%ValorServico%";
    p->ConfigWebServices().Homologacao().LinkURL = "https://hom/%ChaveAcesso%/%Cnpj%";
    c.Configuracoes().Geral().Emitente.CNPJ = "12345678000195";
    c.Configuracoes().WebServices().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
    // There are no notes yet, so %Cnpj% is filled from the issuer in the configuration.
    EXPECT_EQ(c.LinkNFSe("1", "CV", "CHAVE", "10.00", ""), "https://hom/CHAVE/12345678000195");
    c.Configuracoes().WebServices().Ambiente = dfe::TFxTipoAmbiente::taProducao;
    EXPECT_EQ(c.LinkNFSe("1", "CV", "CHAVE", "10.00", ""), "https://pro/CHAVE?v=10.00");
    c.NotasFiscais().New().NFSe().ChaveAcesso = "DA NOTA";
    // With an empty key argument the link takes the key of the note in the list; a key that is
    // passed is used directly, as in the calls above.
    EXPECT_EQ(c.LinkNFSe("1", "CV", "", "1", ""), "https://pro/DA NOTA?v=1");
}

TEST_F(ComponenteNFSe, SetProviderCopiesTheFlagsAndTheServiceTableSwitch) {
    c.Configuracoes().Arquivos().SetTabServicosExt(true);
    c.SetProvider();
    // SetProvider creates another provider, so the switch has to be read from the new one.
    p = registro.Ultimo;
    EXPECT_TRUE(p->ConfigGeral().TabServicosExt);
    const TGeralConfNFSe& g = c.Configuracoes().Geral();
    // Selection also copies the provider's capabilities into the component's configuration. Flags
    // expected to be true and false are mixed, so a copy that set them all alike would fail.
    EXPECT_TRUE(g.Autenticacao.RequerCertificado);
    EXPECT_FALSE(g.Autenticacao.RequerLogin);
    EXPECT_TRUE(g.ServicosDisponibilizados.EnviarUnitario);
    EXPECT_FALSE(g.ServicosDisponibilizados.ConsultarDFe);
    EXPECT_TRUE(g.Particularidades.AtendeReformaTributaria);
}

TEST_F(ComponenteNFSe, Factory) {
    const auto a = TFxNFSeXProviderManager::GetProvider(c);
    const auto b = TFxNFSeXProviderManager::GetProvider(c);
    ASSERT_TRUE(a && b);
    // Each request builds a separate object; nothing is cached between calls.
    EXPECT_NE(a.get(), b.get());
    // The lookup goes by provider alone, so changing the version or the own-API flag still finds
    // the same creator.
    for (const TVersaoNFSe v : {TVersaoNFSe::ve100, TVersaoNFSe::ve101, TVersaoNFSe::ve204}) {
        c.Configuracoes().Geral().Provedor = TnfseProvedor::proPadraoNacional;
        c.Configuracoes().Geral().SetVersao(v);
        c.Configuracoes().Geral().SetAPIPropria(v == TVersaoNFSe::ve204);
        EXPECT_NE(TFxNFSeXProviderManager::GetProvider(c), nullptr);
    }
    c.Configuracoes().Geral().Provedor = TnfseProvedor::proBetha;  // no creator
    EXPECT_EQ(TFxNFSeXProviderManager::GetProvider(c), nullptr);
    c.Configuracoes().Geral().Provedor = TnfseProvedor::proNenhum;
    EXPECT_EQ(TFxNFSeXProviderManager::GetProvider(c), nullptr);

    // A failed selection leaves no provider.
    c.SetProvedor(TnfseProvedor::proBetha, TVersaoNFSe::ve202, false);
    // The fixture had a working provider before this, so a null result shows that the old one is
    // dropped and not kept.
    EXPECT_EQ(c.Provider(), nullptr);
}

TEST_F(ComponenteNFSe, ConfigurationWriteReplacesTheObject) {
    auto nova = std::make_unique<TConfiguracoesNFSe>(&c);
    nova->Geral().Emitente.CNPJ = "nova";
    // Taken before the move, which empties nova. Comparing addresses then proves that the
    // component holds this very object and not a copy.
    TConfiguracoesNFSe* ptr = nova.get();
    c.SetConfiguracoes(std::move(nova));
    EXPECT_EQ(&c.Configuracoes(), ptr);
    EXPECT_EQ(c.Configuracoes().Geral().Emitente.CNPJ, "nova");
}

TEST_F(ComponenteNFSe, StatusNotifiesOnceAndMailReturnsToIdleAfterAFailure) {
    int avisos = 0;
    c.OnStatusChange = [&](TFxNFSeX&) { ++avisos; };
    c.SetStatus(TStatusFxNFSe::stNFSeRecepcao);
    // Setting the status it already has must not notify again, hence one notice for two calls.
    c.SetStatus(TStatusFxNFSe::stNFSeRecepcao);
    EXPECT_EQ(avisos, 1);
    // Back to idle before the recorder below is installed, so the recorded list holds just the
    // changes made by EnviarEmail.
    c.SetStatus(TStatusFxNFSe::stNFSeIdle);

    std::vector<TStatusFxNFSe> status;
    c.OnStatusChange = [&](TFxNFSeX& x) { status.push_back(x.Status()); };
    EXPECT_THROW(c.EnviarEmail("a@b.com", "x"), dfe::EFxDFeException);  // no mail component
    // The status changes to mail before the missing component is noticed, and returns to idle
    // although the call ends in an exception.
    EXPECT_EQ(status, (std::vector{TStatusFxNFSe::stNFSeEmail, TStatusFxNFSe::stNFSeIdle}));
    EXPECT_EQ(c.Status(), TStatusFxNFSe::stNFSeIdle);
}

}  // namespace
}  // namespace nfse::library
