/*
 * Checks the XML written for the e-Frete requests that add a trip, add a payment and close an
 * operation. The Preencher functions fill a TCIOT model, a TEscrita generates the request for a
 * chosen TpOperacao, and the text is then compared with a golden file, a literal string or a list
 * of fragments. The same fillers serve several tests, so a value changed in one of them moves the
 * golden files, the edge case counts and the alerts together. The edge case table records where
 * the three requests treat the same data differently, such as bank data on an eFRETE payment.
 */
#include <gtest/gtest.h>

#include <functional>

#include "transport/ciot/library/xml/core/testing/ciotw_efrete_exemplo.h"

namespace transport::ciot {
namespace {

using namespace teste;

// The eFRETE payment with an agency, in the three requests.
TPagamentoCollectionItem& PagamentoEFrete(TPagamentoCollection& lista) {
    TPagamentoCollectionItem& p = lista.New();
    // The agency is the only bank field set here. The edge cases rely on that: adding a trip must
    // drop the bank group, while adding a payment and closing must write it with the account type
    // Indefinido.
    p.TipoPagamento = TpTipoPagamento::eFRETE;
    p.InformacoesBancarias().Agencia = "1234";
    // Returns the item already in the list, so callers go on filling the same payment and tests
    // can ignore the result.
    return p;
}

// A trip paid by eFRETE with an account number.
void ViagemEFreteComConta(TViagemCollection& viagens) {
    TViagemCollectionItem& v = viagens.New();
    v.TipoPagamento = TpTipoPagamento::eFRETE;
    // Account without agency, so the closing's expected text goes straight from Conta to
    // TipoConta. The same trip in the request that adds trips must show no bank group.
    v.InformacoesBancarias().Conta = "9";
}

// An eFRETE payment to the driver with its identifier, value and category.
TPagamentoCollectionItem& PagamentoAoMotorista(TPagamentoCollection& lista, const char* id,
                                               double valor, TpTipoCategoriaPagamento categoria) {
    // Starts from the agency payment, so each payment built here also carries bank data of type
    // eFRETE.
    TPagamentoCollectionItem& p = PagamentoEFrete(lista);
    p.IdPagamentoCliente = id;
    p.Valor = valor;
    p.Categoria = categoria;
    p.IndicadorPagamento = "0";
    p.CpfCnpjCreditado = "52998224725";
    return p;
}

// A trip with two notes (the second without tolerance) and bank data; payments of a bank
// transfer for the fleet and of "eFRETE" with an agency.
void PreencherAdicionarViagem(TCIOT& c) {
    TAdicionarViagem& a = c.AdicionarViagem();
    a.CodigoIdentificacaoOperacao = "123456789012/1234";
    PreencherViagem(a.Viagens().New(), "V1", 2);
    // Index 1 exists because PreencherViagem was asked for two notes. With its tolerance at zero
    // the group is left out for that note, which is why the edge case counts two notes but one
    // tolerance group.
    a.Viagens()[0].NotasFiscais()[1].ToleranciaDePerdaDeMercadoria().Valor = 0;
    PreencherPagamento(a.Pagamentos().New());
    PagamentoAoMotorista(a.Pagamentos(), "PG2", 100, TpTipoCategoriaPagamento::tcpAdiantamento);
    a.NaoAdicionarParcialmente = true;
}

// One fleet payment with no branch CNPJ filled in. The alert test depends on both that gap,
// reported as AP81, and the 17-character operation code, reported as KP02 for being too long.
void PreencherAdicionarPagamento(TCIOT& c) {
    TAdicionarPagamento& a = c.AdicionarPagamento();
    a.CodigoIdentificacaoOperacao = "123456789012/1234";
    PagamentoAoMotorista(a.Pagamentos(), "PG3", 300, TpTipoCategoriaPagamento::tcpFrota)
        .DataDeLiberacao = Em(2025, 2, 10);
}

// The closing as the e-Frete channel sends it.
void PreencherEncerramentoCanal(TCIOT& c) {
    // Code and weight and nothing else. The exact comparison of the short closing fails as soon as
    // another field that gets written is filled here.
    c.EncerrarOperacao().CodigoIdentificacaoOperacao = "123456789012/1234";
    c.EncerrarOperacao().PesoCarga = 1500.5;
}

// Extends the short closing with one trip of two notes, one payment, the taxes and the two
// counters, so that each optional block of the closing has something to write. As when adding a
// trip, the second note loses its tolerance, giving the counts of two NotaFiscal and one tolerance
// group under a single NotasFiscais.
void PreencherEncerramentoCompleto(TCIOT& c) {
    PreencherEncerramentoCanal(c);
    TEncerrarOperacao& e = c.EncerrarOperacao();
    PreencherViagem(e.Viagens().New(), "V1", 2);
    e.Viagens()[0].NotasFiscais()[1].ToleranciaDePerdaDeMercadoria().Valor = 0;
    e.Viagens()[0].TipoPagamento = TpTipoPagamento::eFRETE;
    PreencherPagamento(e.Pagamentos().New());
    PreencherImpostos(e.Impostos());
    e.QuantidadeSaques = 1;
    e.QuantidadeTransferencias = 2;
}

// The golden file (the case's name) is written indented or not.
struct TArquivoGolden {
    bool identado;
};

// The first field does double duty as trace label and golden file name, so renaming a case means
// renaming its file. The braces at the end hold the indentation that the file was saved with, and
// both have to change together.
const TCasoGolden<TArquivoGolden> kGoldens[] = {
    {"efrete_adicionar_viagem.xml",
     TpOperacao::opAdicionarViagem,
     PreencherAdicionarViagem,
     false,
     {true}},
    {"efrete_adicionar_pagamento.xml",
     TpOperacao::opAdicionarPagamento,
     PreencherAdicionarPagamento,
     false,
     {false}},
    {"efrete_encerrar_canal.xml",
     TpOperacao::opEncerrar,
     PreencherEncerramentoCanal,
     false,
     {false}},
    {"efrete_encerrar_completo.xml",
     TpOperacao::opEncerrar,
     PreencherEncerramentoCompleto,
     false,
     {true}},
};

TEST(EscritaEFreteViagem, GoldenTripPaymentAndClosingRequests) {
    for (const auto& c : kGoldens) {
        SCOPED_TRACE(c.nome);
        // A new writer for each case, so that neither model data nor options pass from one row to
        // the next.
        TEscrita e;
        e.frame.CIOTWClass().Ambiente = 2;
        // Must be set before GerarCaso, because the indentation is applied while the text is
        // generated.
        e.Gerador().Opcoes.IdentarXML = c.esperado.identado;
        GerarCaso(e, c);
        // A fatal failure inside the comparison ends the whole test here, so the rows after a
        // broken one are not run.
        ASSERT_NO_FATAL_FAILURE(ConferirGolden(e, c.nome));
    }
}

// Compares the whole text, so an extra tag fails the test as surely as a missing one. The weight
// 1500.5 must come out with two decimals, as 1500.50.
TEST(EscritaEFreteViagem, TheChannelsClosingHoldsOnlyTheCodeAndTheWeight) {
    TEscrita e;
    PreencherEncerramentoCanal(e.ciot);
    e.Gerar(TpOperacao::opEncerrar);
    EXPECT_EQ(e.Xml(),
              "<pef:EncerrarOperacaoTransporte><obj:EncerrarOperacaoTransporteRequest>"
              "<obj1:Token>T</obj1:Token><obj1:Integrador>I</obj1:Integrador>"
              "<obj1:Versao>2</obj1:Versao>"
              "<obj:CodigoIdentificacaoOperacao>123456789012/1234</obj:CodigoIdentificacaoOperacao>"
              "<obj:PesoCarga>1500.50</obj:PesoCarga>"
              "</obj:EncerrarOperacaoTransporteRequest></pef:EncerrarOperacaoTransporte>");
    // Generates again with the same writer. A zero weight must drop the tag, and since the first
    // text did contain it, the check also shows that the second run replaces the earlier text.
    e.ciot.EncerrarOperacao().PesoCarga = 0;
    e.Gerar(TpOperacao::opEncerrar);
    EXPECT_FALSE(e.Xml().contains("PesoCarga"));
    // The closing tag of the code must now be followed directly by the end of the request, so
    // nothing else takes the place of the weight.
    EXPECT_TRUE(
        e.Xml().contains("</obj:CodigoIdentificacaoOperacao>"
                         "</obj:EncerrarOperacaoTransporteRequest>"));
}

// One row of the edge case table: the model is filled by preencher, then the text must contain
// each of presentes, contain none of ausentes, and hold each fragment of contagens the given
// number of times. An empty list checks nothing, so a row states just what matters to it.
struct TCasoBorda {
    const char* nome;
    TpOperacao operacao;
    std::function<void(TCIOT&)> preencher;
    std::vector<const char*> presentes;
    std::vector<const char*> ausentes;
    std::vector<std::pair<const char*, int>> contagens;
};

// Fragments in presentes often span neighbouring tags, which fixes order and adjacency as well as
// presence. The prefixes matter too: the same agency data is expected under obj2 when adding a
// payment and under enc and obj when closing.
const TCasoBorda kBordas[] = {
    {"adicionar viagem sem viagens e pagamentos",
     TpOperacao::opAdicionarViagem,
     [](TCIOT&) {},
     {"<obj1:Versao>3</obj1:Versao><adic:Viagens></adic:Viagens><adic:Pagamentos>"
      "</adic:Pagamentos><obj:NaoAdicionarParcialmente>false</obj:NaoAdicionarParcialmente>"
      "</obj:AdicionarViagemRequest>"},
     {"CodigoIdentificacaoOperacao"},
     {}},
    {"adicionar pagamento sem pagamentos",
     TpOperacao::opAdicionarPagamento,
     [](TCIOT&) {},
     {"<obj1:Versao>3</obj1:Versao><adic:Pagamentos></adic:Pagamentos>"
      "</adic:AdicionarPagamentoRequest>"},
     {},
     {}},
    {"encerramento sem viagens, pagamentos e impostos",
     TpOperacao::opEncerrar,
     [](TCIOT&) {},
     {"<obj:CodigoIdentificacaoOperacao/></obj:EncerrarOperacaoTransporteRequest>"},
     {"Viagens", "Pagamentos", "Impostos", "Quantidade"},
     {}},
    {"uma NotasFiscais por nota em adicionar viagem",
     TpOperacao::opAdicionarViagem,
     PreencherAdicionarViagem,
     {},
     {"<adic:NotaFiscal>"},
     {{"<adic:NotasFiscais>", 2}, {"<adic:ToleranciaDePerdaDeMercadoria>", 1}}},
    {"um NotasFiscais com NotaFiscal no encerramento",
     TpOperacao::opEncerrar,
     PreencherEncerramentoCompleto,
     {},
     {},
     {{"<enc:NotasFiscais>", 1},
      {"<enc:NotaFiscal>", 2},
      {"<enc:ToleranciaDePerdaDeMercadoria>", 1},
      {"<enc:QuantidadeDaMercadoriaNoDesembarque>398.50000", 2}}},
    {"outros creditos e debitos zerados escritos",
     TpOperacao::opAdicionarViagem,
     [](TCIOT& c) {
         TValoresOT& v = c.AdicionarViagem().Viagens().New().Valores();
         // Just the total is set, so the other credits, the insurance and the other debits stay
         // zero. They must still be written as 0.00, without a Justificativa.
         v.TotalOperacao = 10;
     },
     {"<obj2:OutrosCreditos>0.00</obj2:OutrosCreditos><obj2:Seguro>0.00</obj2:Seguro>"
      "<obj2:OutrosDebitos>0.00</obj2:OutrosDebitos></obj2:Valores>"},
     {"Justificativa"},
     {}},
    {"outros zerados no encerramento",
     TpOperacao::opEncerrar,
     [](TCIOT& c) { c.EncerrarOperacao().Viagens().New().Valores().TotalOperacao = 10; },
     {"<obj:OutrosCreditos>0.00</obj:OutrosCreditos><obj:Seguro>0.00</obj:Seguro>"
      "<obj:OutrosDebitos>0.00</obj:OutrosDebitos></obj:Valores>"},
     {},
     {}},
    {"eFRETE com agencia em adicionar viagem",
     TpOperacao::opAdicionarViagem,
     [](TCIOT& c) { PagamentoEFrete(c.AdicionarViagem().Pagamentos()); },
     {},
     {"InformacoesBancarias"},
     {}},
    {"eFRETE com agencia em adicionar pagamento",
     TpOperacao::opAdicionarPagamento,
     [](TCIOT& c) { PagamentoEFrete(c.AdicionarPagamento().Pagamentos()); },
     {"<obj2:InformacoesBancarias><obj2:Agencia>1234</obj2:Agencia>"
      "<obj2:TipoConta>Indefinido</obj2:TipoConta></obj2:InformacoesBancarias>"},
     {},
     {}},
    {"eFRETE com agencia no encerramento",
     TpOperacao::opEncerrar,
     [](TCIOT& c) { PagamentoEFrete(c.EncerrarOperacao().Pagamentos()); },
     {"<enc:InformacoesBancarias><obj:Agencia>1234</obj:Agencia>"
      "<obj:TipoConta>Indefinido</obj:TipoConta></enc:InformacoesBancarias>"},
     {"Categoria", "CnpjFilialAbastecimento"},
     {}},
    {"viagem eFRETE com banco: so no encerramento",
     TpOperacao::opEncerrar,
     [](TCIOT& c) { ViagemEFreteComConta(c.EncerrarOperacao().Viagens()); },
     {"<obj:TipoPagamento>eFRETE</obj:TipoPagamento><obj:InformacoesBancarias>"
      "<obj:Conta>9</obj:Conta><obj:TipoConta>Indefinido</obj:TipoConta>"
      "</obj:InformacoesBancarias></enc:Viagem>"},
     {},
     {}},
    {"viagem eFRETE com banco em adicionar viagem",
     TpOperacao::opAdicionarViagem,
     [](TCIOT& c) { ViagemEFreteComConta(c.AdicionarViagem().Viagens()); },
     {},
     {"InformacoesBancarias"},
     {}},
    {"frota sem filial em adicionar viagem",
     TpOperacao::opAdicionarViagem,
     [](TCIOT& c) {
         // A fleet payment with no branch must yield an empty CnpjFilialAbastecimento tag instead
         // of leaving it out.
         c.AdicionarViagem().Pagamentos().New().Categoria = TpTipoCategoriaPagamento::tcpFrota;
     },
     {"<adic:CnpjFilialAbastecimento/></adic:Pagamento>"},
     {},
     {}},
    {"frota sem filial em adicionar pagamento",
     TpOperacao::opAdicionarPagamento,
     [](TCIOT& c) {
         c.AdicionarPagamento().Pagamentos().New().Categoria = TpTipoCategoriaPagamento::tcpFrota;
     },
     {"<adic:CnpjFilialAbastecimento/></adic:Pagamento>"},
     {},
     {}},
    {"so o ISSQN no encerramento",
     TpOperacao::opEncerrar,
     [](TCIOT& c) { c.EncerrarOperacao().Impostos().ISSQN = 12.5; },
     {"<obj:Impostos><obj:IRRF>0.00</obj:IRRF><obj:SestSenat>0.00</obj:SestSenat>"
      "<obj:INSS>0.00</obj:INSS><obj:ISSQN>12.50</obj:ISSQN>"
      "<obj:OutrosImpostos>0.00</obj:OutrosImpostos></obj:Impostos>"},
     {},
     {}},
};

// The result of Gerar is not checked, since several rows lack data on purpose; the text alone
// decides.
TEST(EscritaEFreteViagem, EdgeCasesOfTheTripPaymentAndClosingRequests) {
    for (const auto& c : kBordas) {
        SCOPED_TRACE(c.nome);
        TEscrita e;
        c.preencher(e.ciot);
        e.Gerar(c.operacao);
        ConferirTextos(e.Xml(), c);
    }
}

TEST(EscritaEFreteViagem, AlertsCarryThePaymentDescriptionsAndIdentifiers) {
    TEscrita e;
    // Sets a known layout before generating, so each expected text can begin with the identifier
    // and tag. A field without description leaves empty parentheses, as in the KP02 line.
    e.Gerador().Opcoes.FormatoAlerta = "%ID% %TAG% (%DESCRICAO%) %MSG%";
    PreencherAdicionarPagamento(e.ciot);
    // False is the expected result here, because this data raises alerts.
    EXPECT_FALSE(e.Gerar(TpOperacao::opAdicionarPagamento));
    const QStringList& a = e.Gerador().ListaDeAlertas;
    // Each text is searched for as a part of an alert, so an entry may stop early, as AP73 does in
    // the middle of its description.
    for (const char* esperado : {
             "KP02 adic:CodigoIdentificacaoOperacao () Tamanho maior",
             "AP69 adic:IdPagamentoCliente (Identificador do pagamento no sistema do Cliente.)",
             "AP70 adic:DataDeLiberacao (Data em que o pagamento será liberado para saque.)",
             "AP71 adic:Valor (Valor do pagamento.)",
             "AP72 obj2:TipoPagamento (Tipo de pagamento que será usado pelo contratante. "
             "Restrito aos itens da enum: -TransferenciaBancaria -eFRETE)",
             "AP73 obj2:Categoria (Categoria relacionada ao pagamento realizado.",
             "AP74 adic:CpfCnpjCreditado (CPF ou CNPJ do recebedor do pagamento.)",
             "AP77 obj2:Agencia (Agência na qual o contratado possui conta com dígito (se "
             "houver).)",
             "AP81 adic:CnpjFilialAbastecimento () Nenhum valor informado",
         })
        EXPECT_FALSE(a.filter(QString::fromUtf8(esperado)).isEmpty()) << esperado;
}

}  // namespace
}  // namespace transport::ciot
