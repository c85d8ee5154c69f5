// The direct ANTT channel: its preconditions, the contract built from a draft, the events and
// the strict reading of the ANTT's replies.
#include "transport/ciot/canais/core/canal_antt.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/base/erro.h"
#include "transport/ciot/canais/core/testing/canais_exemplo.h"
#include "transport/ciot/library/core/contratos.h"
#include "transport/ciot/library/core/fx_ciot.h"
#include "transport/ciot/library/model/core/ciot.h"

namespace transport {
namespace {

using namespace teste_canais;
using ciot::TFxCIOT;

// One change to a valid attempt and the outcome expected. In the composition test, a null erro
// stands for the general composition message, "regra" for the messages of ValidarDeclaracaoANTT,
// and "<aceito>" for no refusal.
struct TCasoTentativa {
    const char* nome;
    std::function<void(TTentativaCIOT&)> mudar;
    const char* erro;
};

// Goes through Preparar to cover the checks as they are chained in the constructor. The access
// used here has no service address, as the next test shows, so each expected text also proves that
// its check comes before the address lookup.
TEST(CanalCIOTANTT, PreCondicoesAntesDeQualquerPedido) {
    // The three CNPJ cases stop at different points. "11222333000182" has 14 digits but fails
    // validation, "52998224725" fails on its length of 11, and "11444777000161" is valid, so it
    // gets as far as the comparison with the certificate.
    const std::vector<TCasoTentativa> casos = {
        {"outro canal", [](TTentativaCIOT& t) { t.Canal = "EFRETE"; },
         "A declaração está disponível para ANTT direta em homologação."},
        {"produção", [](TTentativaCIOT& t) { t.Ambiente = "P"; },
         "A declaração está disponível para ANTT direta em homologação."},
        {"identificador de 11", [](TTentativaCIOT& t) { t.Referencia = "12345678901"; },
         "Informe o identificador oficial de 12 dígitos fornecido pela ANTT."},
        {"identificador com letra", [](TTentativaCIOT& t) { t.Referencia = "12345678901A"; },
         "Informe o identificador oficial de 12 dígitos fornecido pela ANTT."},
        {"sem certificado", [](TTentativaCIOT& t) { t.Certificado.clear(); },
         "Configure o número de série do certificado da ETC na configuração CIOT."},
        {"CNPJ inválido", [](TTentativaCIOT& t) { t.Gerador = "11222333000182"; },
         "Confira o CNPJ da empresa responsável pela declaração."},
        {"CPF da empresa", [](TTentativaCIOT& t) { t.Gerador = "52998224725"; },
         "Confira o CNPJ da empresa responsável pela declaração."},
        {"certificado de outro CNPJ", [](TTentativaCIOT& t) { t.Gerador = "11444777000161"; },
         "O certificado selecionado deve pertencer ao CNPJ da empresa que declara a operação."},
        {"evento sem identificador de 12",
         [](TTentativaCIOT& t) {
             // A cancellation skips the 12-digit test of ConferirTentativaANTT, so the reference
             // "1" gets through to MontarEventoANTT and fails against the 16-digit pattern there.
             t.Acao = TAcaoEnvioCIOT::aeCancelar;
             t.Referencia = "1";
             t.Motivo = "x";
         },
         "Informe o CIOT com o verificador da ANTT."},
    };
    for (const TCasoTentativa& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new attempt for each case keeps one change from leaking into the next.
        TTentativaCIOT t = Tentativa(kCanalANTT);
        c.mudar(t);
        TCanalCIOTANTT canal(Acesso());
        EXPECT_EQ(Erro([&] { canal.Preparar(t); }), c.erro);
    }
}

// The unchanged example passes every earlier check and stops at the address. This confirms that
// the cases above fail because of their own change and not because the example is invalid.
TEST(CanalCIOTANTT, SemEnderecoDoServicoRecusaComOTextoDaBusca) {
    TCanalCIOTANTT canal(Acesso());
    EXPECT_EQ(Erro([&] { canal.Preparar(Tentativa(kCanalANTT)); }),
              "Sessão \"CIOT_XX_H\", não encontrada no arquivo \"FxCIOTServicos\"");
}

// Calls the validation directly, with no component or certificate, so only the draft, its
// complements and the stored counts decide the result.
TEST(CanalCIOTANTT, ComposicaoDaDeclaracao) {
    // The example has one implement, which makes two vehicles with the traction unit. Setting
    // Veiculos to 1 or Trechos to 2 breaks the match without touching the draft.
    const std::vector<TCasoTentativa> casos = {
        {"completa", [](TTentativaCIOT&) {}, "<aceito>"},
        {"sem tração armazenada", [](TTentativaCIOT& t) { t.Veiculos = 1; }, nullptr},
        {"dois trechos", [](TTentativaCIOT& t) { t.Trechos = 2; }, nullptr},
        {"parcelas e pagamentos",
         [](TTentativaCIOT& t) {
             // The draft now has two installments while the attempt still records a single
             // payment, so the counts 2 and 1 disagree.
             t.Operacao.PagamentoAPrazo = true;
             t.Operacao.Parcelas = {{46760, Valor("700")}, {46790, Valor("800")}};
         },
         nullptr},
        {"parcelas gravadas",
         [](TTentativaCIOT& t) {
             t.Operacao.PagamentoAPrazo = true;
             t.Operacao.Parcelas = {{46760, Valor("700")}, {46790, Valor("800")}};
             // Same draft as the case before, but the recorded count now matches its two
             // installments.
             t.Pagamentos = 2;
         },
         "<aceito>"},
        {"a prazo sem parcelas",
         [](TTentativaCIOT& t) {
             // Parcelas is empty and the recorded count is 0, so the two agree; what refuses this
             // case is the demand for at least one payment.
             t.Operacao.PagamentoAPrazo = true;
             t.Pagamentos = 0;
         },
         nullptr},
        {"contratantes adicionais",
         [](TTentativaCIOT& t) { t.Operacao.ContratantesAdicionais = {"52998224725"}; }, nullptr},
        {"TAC agregado",
         [](TTentativaCIOT& t) { t.Operacao.Modalidade = kModalidadeTACAgregadoCIOT; }, nullptr},
        {"regra da ANTT", [](TTentativaCIOT& t) { t.Complementos.Destinatario = "123"; }, "regra"},
    };
    for (const TCasoTentativa& c : casos) {
        SCOPED_TRACE(c.nome);
        TTentativaCIOT t = Tentativa(kCanalANTT);
        c.mudar(t);
        // The production validator is passed in, so document numbers in the example must have
        // valid check digits.
        const std::string erro =
            Erro([&] { ValidarComposicaoDeclaracaoANTT(t, DocumentoValidoCIOT); });
        if (!c.erro) {
            EXPECT_EQ(erro,
                      "A declaração exige uma tração, um trecho e pagamentos compatíveis. Confira "
                      "a modalidade e os contratantes.");
        } else if (std::string(c.erro) == "regra") {
            // Expected text comes from the rule function itself, joined by CR LF, so a change in
            // the wording of a rule does not break this test.
            EXPECT_EQ(erro, ValidarDeclaracaoANTT(t.Operacao, t.Complementos, t.Gerador)
                                .join("\r\n")
                                .toStdString());
            EXPECT_NE(erro, "<aceito>");
        } else {
            EXPECT_EQ(erro, c.erro);
        }
    }
}

// Builds the contract without validating it first, which is why additional contractors can be
// added here without updating the count in the attempt. The first part covers a fractional load
// with an implement and a cash payment, the second the opposite choices.
TEST(CanalCIOTANTT, ContratoDaDeclaracao) {
    TTentativaCIOT t = Tentativa(kCanalANTT);
    t.Operacao.Modalidade = kModalidadeFracionadaCIOT;
    t.Operacao.ContratantesAdicionais = {"52998224725", "11444777000161"};
    // The fraction is there to show that kilometres are cut and not rounded: 120,99 must give 120,
    // where rounding would give 121.
    t.Operacao.Distancia = Valor("120,99");
    // Only the origin gets coordinates. One point alone is not sent, so the latitude checked below
    // stays at 0 instead of -23.5.
    t.Operacao.CoordenadasOrigem = {{true, -23.5}, {true, -46.6}};
    t.Complementos.AltoDesempenho = true;
    TFxCIOT fx;
    MontarDeclaracaoANTT(fx, t);
    ASSERT_EQ(fx.Contratos().Count(), 1);
    ciot::TCIOT& c = fx.Contratos().Items(0).CIOT();
    EXPECT_EQ(c.Integradora().Operacao, ciot::TpOperacao::opAdicionar);
    ciot::TAdicionarOperacao& a = c.AdicionarOperacao();
    EXPECT_EQ(a.IdOperacaoCliente, "123456789012");
    EXPECT_EQ(a.TipoViagem, ciot::TpTipoViagem::Fracionado);
    // Both extra contractors must arrive, in the order of the draft. The main contractor is not
    // among them; it goes in Contratante.
    ASSERT_EQ(a.ContratantesCargaFracionada().Count(), 2);
    EXPECT_EQ(a.ContratantesCargaFracionada().Items(1).CpfOuCnpj, "11444777000161");
    EXPECT_EQ(a.Contratado().CpfOuCnpj, kDeclarante);
    EXPECT_EQ(a.Contratado().RNTRC, "12345678");
    EXPECT_EQ(a.Contratante().CpfOuCnpj, "11444777000161");
    EXPECT_EQ(a.Destinatario().CpfOuCnpj, "52998224725");
    EXPECT_EQ(a.ValorFrete, 1500.0);
    // Compared with the attempt's own time, which would fail if the declaration took the current
    // one.
    EXPECT_EQ(a.DataDeclaracao, t.TentadoEm);
    EXPECT_EQ(a.DataInicioViagem, t.Operacao.Inicio);
    EXPECT_EQ(a.DataFimViagem, t.Operacao.Fim);
    EXPECT_EQ(a.CodigoNCMNaturezaCarga, 1);
    EXPECT_EQ(a.CodigoTipoCarga, ciot::tpTipoCarga::tpCargaGeral);
    EXPECT_EQ(a.PesoCarga, 1000.0);
    EXPECT_TRUE(a.AltoDesempenho);
    EXPECT_FALSE(a.RetornoVazio);
    // True because the draft has an implement; the second part clears the list and expects false.
    EXPECT_TRUE(a.ComposicaoVeicular);
    // The traction unit comes first and the implement follows, each with its own RNTRC and number
    // of axles.
    ASSERT_EQ(a.Veiculos().Count(), 2);
    EXPECT_EQ(a.Veiculos().Items(0).Placa(), "ABC1D23");
    EXPECT_EQ(a.Veiculos().Items(0).RNTRC, "12345678");
    EXPECT_EQ(a.Veiculos().Items(0).NumeroEixos, 2);
    EXPECT_EQ(a.Veiculos().Items(1).Placa(), "DEF4G56");
    EXPECT_EQ(a.Veiculos().Items(1).RNTRC, "87654321");
    EXPECT_EQ(a.Veiculos().Items(1).NumeroEixos, 2);
    ASSERT_EQ(a.Viagens().Count(), 1);
    const ciot::TViagemCollectionItem& v = a.Viagens().Items(0);
    EXPECT_EQ(v.CodigoMunicipioOrigem, 3550308);
    EXPECT_EQ(v.CodigoMunicipioDestino, 3304557);
    EXPECT_EQ(v.CepOrigem, "01310100");
    EXPECT_EQ(v.DistanciaPercorrida, 120);  // truncated
    EXPECT_EQ(v.QtdViagens, 1);
    EXPECT_EQ(v.LatitudeOrigem, 0.0);  // the destination has no coordinates
    // A cash operation yields exactly one payment, for the full 1500, with indicator "0".
    ASSERT_EQ(a.Pagamentos().Count(), 1);
    const ciot::TPagamentoCollectionItem& p = a.Pagamentos().Items(0);
    EXPECT_EQ(p.IndicadorPagamento, "0");
    EXPECT_EQ(p.Valor, 1500.0);
    EXPECT_EQ(p.CpfCnpjCreditado, kDeclarante);
    EXPECT_EQ(p.CodigoPagamento, "PG1");
    EXPECT_EQ(p.TipoPagamento, ciot::TpTipoPagamento::TransferenciaBancaria);
    EXPECT_EQ(p.InformacoesBancarias().InstituicaoBancaria, "001");
    EXPECT_EQ(p.InformacoesBancarias().Agencia, "1234");
    EXPECT_EQ(p.InformacoesBancarias().Conta, "12345-6");
    // The example's means of payment maps to the first entry of the account table.
    EXPECT_EQ(p.InformacoesBancarias().TipoConta, ciot::tpTipoConta::tcContaCorrente);

    // Both points with coordinates; a load of one contractor; in installments.
    t = Tentativa(kCanalANTT);
    t.Operacao.CoordenadasOrigem = {{true, -23.5}, {true, -46.6}};
    t.Operacao.CoordenadasDestino = {{true, -22.9}, {true, -43.1}};
    t.Operacao.PagamentoAPrazo = true;
    // The amounts differ, so a swapped or repeated installment would show; together they make
    // 1500, the same as the cash payment above.
    t.Operacao.Parcelas = {{46760, Valor("700")}, {46790, Valor("800")}};
    // With no implement left there is a single vehicle, hence no vehicle composition.
    t.Operacao.Implementos.clear();
    // A second component is needed because contracts accumulate: in the first one, Items(0) would
    // still be the fractional declaration.
    TFxCIOT fx2;
    MontarDeclaracaoANTT(fx2, t);
    ciot::TAdicionarOperacao& b = fx2.Contratos().Items(0).CIOT().AdicionarOperacao();
    EXPECT_EQ(b.TipoViagem, ciot::TpTipoViagem::Padrao);
    // A full load lists no additional contractors.
    EXPECT_EQ(b.ContratantesCargaFracionada().Count(), 0);
    EXPECT_FALSE(b.ComposicaoVeicular);
    // With both points known the coordinates are now copied; one latitude and one longitude, from
    // opposite ends, also reveal a mix-up between them.
    EXPECT_EQ(b.Viagens().Items(0).LatitudeOrigem, -23.5);
    EXPECT_EQ(b.Viagens().Items(0).LongitudeDestino, -43.1);
    ASSERT_EQ(b.Pagamentos().Count(), 2);
    EXPECT_EQ(b.Pagamentos().Items(1).IndicadorPagamento, "1");
    // Index 1 carries number 2, since numbering starts at 1.
    EXPECT_EQ(b.Pagamentos().Items(1).NumeroParcela, 2);
    EXPECT_EQ(b.Pagamentos().Items(1).DataDeLiberacao, 46790);
    EXPECT_EQ(b.Pagamentos().Items(1).Valor, 800.0);
}

// Walks through the branches of PreencherPagamentoANTT, checking both what each fills and what it
// must leave blank. The current account is covered by the contract test.
TEST(CanalCIOTANTT, PagamentoPorMeio) {
    struct {
        const char* meio;
        // Pix expects TransferenciaBancaria although its branch assigns no type: this is the value
        // a new item starts with, so a change of that default would fail here.
        ciot::TpTipoPagamento tipo;
        // tcIndefinido means that no bank details are expected, not just no account type.
        ciot::tpTipoConta conta;
        bool pix;
        // Null when the means is accepted. For a refused one the other columns are not read.
        const char* erro;
    } casos[] = {
        {"PIX", ciot::TpTipoPagamento::TransferenciaBancaria, ciot::tpTipoConta::tcIndefinido, true,
         nullptr},
        {"CONTA POUPANÇA", ciot::TpTipoPagamento::TransferenciaBancaria,
         ciot::tpTipoConta::tcContaPoupanca, false, nullptr},
        {"CONTA DE PAGAMENTO", ciot::TpTipoPagamento::TransferenciaBancaria,
         ciot::tpTipoConta::tcContaPagamentos, false, nullptr},
        {"OUTROS", ciot::TpTipoPagamento::Outros, ciot::tpTipoConta::tcIndefinido, false, nullptr},
        {"CHEQUE", ciot::TpTipoPagamento::Outros, ciot::tpTipoConta::tcIndefinido, false,
         "Meio de pagamento indisponível para a ANTT direta."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.meio);
        TTentativaCIOT t = Tentativa(kCanalANTT);
        t.Operacao.MeioPagamento = c.meio;
        // Pix data is supplied in every case, so the other means prove that it is not copied where
        // it does not belong.
        t.Complementos.ChavePix = "chave@pix";
        t.Complementos.IdentificadorPix = "ID1";
        TFxCIOT fx;
        if (c.erro) {
            EXPECT_EQ(Erro([&] { MontarDeclaracaoANTT(fx, t); }), c.erro);
            continue;
        }
        MontarDeclaracaoANTT(fx, t);
        const ciot::TPagamentoCollectionItem& p =
            fx.Contratos().Items(0).CIOT().AdicionarOperacao().Pagamentos().Items(0);
        EXPECT_EQ(p.TipoPagamento, c.tipo);
        EXPECT_EQ(p.InformacoesBancarias().TipoConta, c.conta);
        EXPECT_EQ(p.ValorChavePix, c.pix ? "chave@pix" : "");
        EXPECT_EQ(p.IdentificadorPix, c.pix ? "ID1" : "");
        // The example always has a bank, so an empty one for Pix and OUTROS shows that the bank
        // details were really skipped.
        EXPECT_EQ(p.InformacoesBancarias().InstituicaoBancaria,
                  c.conta != ciot::tpTipoConta::tcIndefinido ? "001" : "");
    }
}

// Both modalities close with the same weight of 990,5, so the modality alone explains why one
// contract carries 990.5 and the other 0.0.
TEST(CanalCIOTANTT, EventosComPesoSomenteNaLotacao) {
    for (const char* modalidade : {"LOTACAO", "FRACIONADA"}) {
        SCOPED_TRACE(modalidade);
        TTentativaCIOT t = Tentativa(kCanalANTT);
        t.Operacao.Modalidade = modalidade;
        t.Acao = TAcaoEnvioCIOT::aeEncerrar;
        t.Referencia = "1234567890121234";
        t.PesoFinal = Valor("990,5");
        TFxCIOT fx;
        MontarEventoANTT(fx, t);
        ciot::TCIOT& c = fx.Contratos().Items(0).CIOT();
        EXPECT_EQ(c.Integradora().Operacao, ciot::TpOperacao::opEncerrar);
        EXPECT_EQ(c.EncerrarOperacao().CodigoIdentificacaoOperacao, "1234567890121234");
        EXPECT_EQ(c.EncerrarOperacao().PesoCarga, QString(modalidade) == "LOTACAO" ? 990.5 : 0.0);
    }
    TTentativaCIOT t = Tentativa(kCanalANTT);
    t.Acao = TAcaoEnvioCIOT::aeCancelar;
    t.Referencia = "1234567890121234";
    t.Motivo = "Desistência do contratante";
    TFxCIOT fx;
    MontarEventoANTT(fx, t);
    ciot::TCIOT& c = fx.Contratos().Items(0).CIOT();
    EXPECT_EQ(c.Integradora().Operacao, ciot::TpOperacao::opCancelar);
    EXPECT_EQ(c.CancelarOperacao().CodigoIdentificacaoOperacao, "1234567890121234");
    EXPECT_EQ(c.CancelarOperacao().Motivo, "Desistência do contratante");

    // The action is still a valid cancellation with a valid reference, so only the modality can
    // cause the refusal.
    t.Operacao.Modalidade = kModalidadeTACAgregadoCIOT;
    // Serves both refusals below, since each is thrown before a contract is added.
    TFxCIOT fx2;
    EXPECT_EQ(Erro([&] { MontarEventoANTT(fx2, t); }),
              "Use a ANTT direta apenas para lotação e carga fracionada.");
    t = Tentativa(kCanalANTT);
    // The example's action is a declaration, which has a 12-digit reference. Without these 16
    // digits the pattern check would throw first and the action would never be reached.
    t.Referencia = "1234567890121234";
    EXPECT_EQ(Erro([&] { MontarEventoANTT(fx2, t); }),
              "Ação de CIOT incompatível com este evento.");
}

// What was asked, the reply received and the reading expected. The ciot and verificador columns
// are compared only for confirmed cases and are left empty in the others.
struct TCasoRetorno {
    const char* nome;
    TAcaoEnvioCIOT acao;
    bool consulta;
    const char* resposta;
    TEstadoRetornoCIOT estado;
    const char* ciot;
    const char* verificador;
    const char* mensagem;
};

TEST(CanalCIOTANTT, LeituraDoRetorno) {
    const auto D = TAcaoEnvioCIOT::aeDeclarar;
    const auto C = TAcaoEnvioCIOT::aeCancelar;
    const auto E = TAcaoEnvioCIOT::aeEncerrar;
    const auto OK = TEstadoRetornoCIOT::rcConfirmado;
    const auto NAO = TEstadoRetornoCIOT::rcRejeitado;
    const auto INC = TEstadoRetornoCIOT::rcIncerto;
    // Set before the reply is parsed, so it is the message expected wherever the state stays
    // uncertain.
    const char* incerto =
        "O retorno da ANTT não comprovou a ação solicitada. A tentativa continua reservada.";
    // Most uncertain cases lack or contradict one element of a reply that would otherwise count. A
    // declaration with 110 and no protocol, a 205 that also brings an operation code, or a query
    // returning 12 digits instead of 16 must neither confirm nor reject, because either would
    // settle an attempt without proof.
    const std::vector<TCasoRetorno> casos = {
        {"declaração em lista de um", D, false,
         R"({"Codigo":["110"],"Protocolo":"P1","CodigoIdentificacaoOperacao":["123456789012"],)"
         R"("CodigoVerificador":1234,"AvisoTransportador":"Leve o CIOT"})",
         OK, "123456789012", "1234", "Declaração confirmada pela ANTT."},
        {"declaração pelo IdOperacaoTransporte", D, false,
         R"({"Codigo":"110","Protocolo":"P1","IdOperacaoTransporte":"123456789012",)"
         R"("CodigoVerificador":"1234"})",
         OK, "123456789012", "1234", "Declaração confirmada pela ANTT."},
        {"110 sem protocolo", D, false,
         R"({"Codigo":"110","Protocolo":"","CodigoIdentificacaoOperacao":"123456789012"})", INC, "",
         "", incerto},
        {"lista de dois", D, false,
         R"({"Codigo":["110","111"],"Protocolo":"P1","CodigoIdentificacaoOperacao":"1"})", INC, "",
         "", incerto},
        {"204 recusada", D, false,
         R"({"Codigo":"204","Protocolo":"P2","Mensagem":["RNTRC inválido"]})", NAO, "", "",
         "RNTRC inválido"},
        {"207 sem mensagem", D, false, R"({"Codigo":"207","Protocolo":"P2"})", NAO, "", "",
         "Declaração rejeitada pela ANTT."},
        {"229 recusada", D, false, R"({"Codigo":"229","Protocolo":"P2","Mensagem":null})", NAO, "",
         "", "Declaração rejeitada pela ANTT."},
        {"205 com código de operação", D, false,
         R"({"Codigo":"205","Protocolo":"P2","CodigoIdentificacaoOperacao":"123456789012"})", INC,
         "", "", incerto},
        {"recusa sem protocolo", D, false, R"({"Codigo":"204"})", INC, "", "", incerto},
        {"não é JSON", D, false, "<html>502</html>", INC, "", "", incerto},
        {"lista JSON", D, false, R"([{"Codigo":"110"}])", INC, "", "", incerto},
        {"consulta 111", D, true,
         R"({"Codigo":"111","CodigoIdentificacaoOperacao":"1234567890124321","AvisoTransportador":"A"})",
         OK, "123456789012", "4321", "Declaração original confirmada pela ANTT."},
        {"consulta 111 com 12 dígitos", D, true,
         R"({"Codigo":"111","CodigoIdentificacaoOperacao":"123456789012"})", INC, "", "", incerto},
        {"consulta 110", D, true,
         R"({"Codigo":"110","Protocolo":"P","CodigoIdentificacaoOperacao":"1234567890124321"})",
         INC, "", "", incerto},
        {"cancelamento", C, false,
         R"({"Codigo":"110","Protocolo":"P3","CodigoIdentificacaoOperacao":"1234567890121234",)"
         R"("DataCancelamento":"2027-01-01T10:30:00"})",
         OK, "123456789012", "1234", "Cancelamento do CIOT confirmado pela ANTT."},
        {"cancelamento sem data", C, false,
         R"({"Codigo":"110","Protocolo":"P3","CodigoIdentificacaoOperacao":"1234567890121234"})",
         INC, "", "", incerto},
        {"encerramento lê a sua data", E, false,
         R"({"Codigo":"110","Protocolo":"P3","CodigoIdentificacaoOperacao":"1234567890121234",)"
         R"("DataCancelamento":"2027-01-01T10:30:00"})",
         INC, "", "", incerto},
        {"encerramento", E, false,
         R"({"Codigo":"110","Protocolo":"P3","CodigoIdentificacaoOperacao":"1234567890121234",)"
         R"("DataEncerramento":"2027-01-01T10:30:00"})",
         OK, "123456789012", "1234", "Encerramento do CIOT confirmado pela ANTT."},
        {"evento recusado", C, false, R"({"Codigo":"205","Protocolo":"P4"})", NAO, "", "",
         "O evento do CIOT foi rejeitado pela ANTT."},
        {"evento 204 não é recusa", C, false, R"({"Codigo":"204","Protocolo":"P4"})", INC, "", "",
         incerto},
        {"consulta de cancelamento", C, true,
         R"({"Codigo":"110","Protocolo":"P3","CodigoIdentificacaoOperacao":"1234567890121234",)"
         R"("DataCancelamento":"2027-01-01T10:30:00"})",
         INC, "", "", incerto},
    };
    for (const TCasoRetorno& c : casos) {
        SCOPED_TRACE(c.nome);
        const TRetornoCIOT r =
            InterpretarRetornoANTT(QString::fromUtf8(c.resposta), c.consulta, c.acao);
        EXPECT_EQ(r.Estado, c.estado);
        // The raw reply is kept in every case, even when it is HTML and cannot be parsed.
        EXPECT_EQ(r.Evidencia, QString::fromUtf8(c.resposta));
        EXPECT_EQ(r.Mensagem.toStdString(), c.mensagem);
        if (c.estado == OK) {
            EXPECT_EQ(r.CIOT, c.ciot);
            EXPECT_EQ(r.Verificador, c.verificador);
        }
    }
    // The table does not cover the event date, the protocol or the reply code, so one confirmed
    // cancellation is read again for them.
    const TRetornoCIOT r = InterpretarRetornoANTT(
        R"({"Codigo":"110","Protocolo":"P3","CodigoIdentificacaoOperacao":"1234567890121234",)"
        R"("DataCancelamento":"2027-01-01T10:30:00"})",
        false, C);
    // The reply's time has no zone and must come out as the same clock time, 10:30, without a
    // shift.
    EXPECT_EQ(r.DataEvento,
              platform::base::DateTimeToTDateTime(QDateTime(QDate(2027, 1, 1), QTime(10, 30))));
    EXPECT_EQ(r.Protocolo, "P3");
    EXPECT_EQ(r.Codigo, "110");
}

TEST(CanalCIOTANTT, ConsultaDeEventoNaoChamaAANTT) {
    TCanalCIOTANTT canal(Acesso());  // no address and no server: any request would fail
    TTentativaCIOT t = Tentativa(kCanalANTT);
    // Both events are tried, because Consultar lets through declarations alone and answers for the
    // rest by itself.
    for (const TAcaoEnvioCIOT acao : {TAcaoEnvioCIOT::aeCancelar, TAcaoEnvioCIOT::aeEncerrar}) {
        t.Acao = acao;
        const TRetornoCIOT r = canal.Consultar(t);
        // Consultar fills in only the message, so this also checks the state a new TRetornoCIOT
        // starts with.
        EXPECT_EQ(r.Estado, TEstadoRetornoCIOT::rcIncerto);
        EXPECT_EQ(r.Mensagem,
                  "O serviço ConsultarCIOTGerado não confirma cancelamento ou encerramento. A "
                  "tentativa segue bloqueada até haver evidência oficial do evento.");
    }
}

// The texts come from the library's descriptions, so the first, a middle and the last entry are
// checked to catch a shift between number and description.
TEST(CanalCIOTANTT, TiposDeCarga) {
    const QStringList tipos = ListarTiposCargaCIOT();
    ASSERT_EQ(tipos.size(), 12);
    EXPECT_EQ(tipos.first(), "1 - Granel sólido - HML");
    // Index 4 holds code 5, because the codes start at 1 and the list at 0.
    EXPECT_EQ(tipos.at(4), "5 - Carga Geral - HML");
    EXPECT_EQ(tipos.last(), "12 - Granel pressurizada - HML");
}

}  // namespace
}  // namespace transport
