/*
 * Checks the pairs written for the two contract declarations by filling a contract, running the
 * writer and comparing the resulting keys and values. Most cases begin with one shared contract
 * and change a few fields; its expected pairs are kept in one ordered list, used whole for the
 * full contract and in part for the TAC one. Other cases look for blocks of consecutive pairs,
 * which checks order as well as content. Each scenario builds its own writer, so counters and
 * alerts do not pass from one to another.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include "platform/base/date_time.h"
#include "transport/ciot/library/xml/core/testing/ciotw_escrita_teste.h"
#include "transport/ciot/library/xml/core/testing/ciotw_pamcard_exemplo.h"

namespace transport::ciot {
namespace {

using namespace teste;

// Fills the address pairs the writer requires, plus the city code. The code is the same for
// everyone, so each party written in full is expected with cidade.ibge 3550308. The complement is
// left empty and must not appear.
void Endereco(TPessoa& p, const char* rua, const char* numero, const char* bairro,
              const char* cep) {
    p.Endereco().Rua = rua;
    p.Endereco().Numero = numero;
    p.Endereco().Bairro = bairro;
    p.Endereco().CEP = cep;
    p.Endereco().CodigoMunicipio = 3550308;
}

// A lotação contract as the Pamcard channel fills it.
void PreencherComoCanal(TAdicionarOperacao& a) {
    a.MatrizCNPJ = "12345678000195";
    a.TipoOperacao = tpTipoOperacaoPamcard::topLotacao;
    TPessoa& c = a.Contratado();
    // Given with punctuation to exercise the reduction: the expected number is "52998224725",
    // whose 11 characters also select document type 2.
    c.CpfOuCnpj = "529.982.247-25";
    c.NomeOuRazaoSocial = "Joao";
    // With the RG below, this brings the payee to three documents. PIS/PASEP is left empty here so
    // that its absence is covered too.
    c.RNTRC = "12345678";
    c.Rg = "12.345.678-9";
    c.RgUf = "SP";
    Endereco(c, "Rua A", "10", "Centro", "01001-000");
    // Expected as "011": the pair has a minimum of 3 and the number is padded with zeros.
    c.Telefones().Fixo().DDD = 11;
    c.Telefones().Fixo().Numero = 33334444;
    c.MeioPagamentoId = 1;
    // The expected bank, branch and account in kCanal come from the values this shared helper
    // sets.
    PreencherConta(c.InformacoesBancarias(), tpTipoConta::tcContaCorrente);
    a.IdOperacaoCliente = "123";
    a.DataInicioViagem = Em(2025, 1, 31);
    a.DataFimViagem = Em(2025, 2, 2);
    a.VeiculoCategoria = "7";
    TVeiculoCollectionItem& v = a.Veiculos().New();
    v.SetPlaca("ABC1D23");
    v.RNTRC = "12345678";
    v.NumeroEixos = 3;
    TViagemCollectionItem& viagem = a.Viagens().New();
    viagem.DistanciaPercorrida = 430;
    TNotaFiscalCollectionItem& n = viagem.NotasFiscais().New();
    n.TipoDocumentoPamcard = tpTipoDocumentoPamcard::tdpNotaFiscal;
    n.Numero = "123";
    n.Serie = "1";
    n.QuantidadeDaMercadoriaNoEmbarque = 400;
    // Three digits on purpose: the pair has a minimum of 4, so "0123" is expected.
    n.CodigoNCMNaturezaCarga = 123;
    n.Peso = 400;
    n.ValorTotal = 1000;
    n.ChaveAcesso = "35250112345678000195550010000001231000001234";
    // The sender has no code at the operator, so its name and address are expected in full.
    n.Remetente().CpfOuCnpj = "12.345.678/0001-95";
    n.Remetente().NomeOuRazaoSocial = "Remetente SA";
    Endereco(n.Remetente(), "Rua B", "20", "Bras", "03001-000");
    // The recipient has a code, so its tipo and codigo are its only pairs; the missing name and
    // address must raise no alert.
    n.Destinatario().CpfOuCnpj = "11222333000181";
    n.Destinatario().CodigoNaIntegradora = 55;
    // A second trip's documents never appear.
    a.Viagens().New().NotasFiscais().New().Numero = "999";
    a.CodigoTipoCarga = tpTipoCarga::tpCargaGeral;
    a.CodigoNCMNaturezaCarga = 8471;
    // Expected as "1500.50", which shows the two fixed decimals.
    a.PesoCarga = 1500.5;
    a.Frete().ValorBruto = 2500;
    TFreteItemCollectionItem& item = a.Frete().Itens().New();
    item.Tipo = 1;
    item.Valor = 2500;
    // Gives contratacao.tipo "1"; false would give "2".
    a.ComposicaoVeicular = true;
    TColetaEntregaCollectionItem& coleta = a.ColetaEntrega().New();
    coleta.OrigemIBGE = 3550308;
    coleta.DestinoIBGE = 3304557;
    coleta.Distancia = 430;
}

// Every pair expected from PreencherComoCanal, in the order of the request. Optional values left
// empty or at zero are absent, such as the mobile, the instalment count and the settlement. The
// positions matter: the TAC test takes the payee's group by index, so a pair added or removed
// before viagem.id.cliente requires changing the range there.
const TPares kCanal = {
    {"viagem.contratante.documento.numero", "12345678000195"},
    {"viagem.favorecido.qtde", "1"},
    {"viagem.favorecido1.tipo", "1"},
    {"viagem.favorecido1.documento1.tipo", "2"},
    {"viagem.favorecido1.documento1.numero", "52998224725"},
    {"viagem.favorecido1.documento2.tipo", "5"},
    {"viagem.favorecido1.documento2.numero", "12345678"},
    {"viagem.favorecido1.documento3.tipo", "3"},
    {"viagem.favorecido1.documento3.numero", "123456789"},
    {"viagem.favorecido1.documento3.uf", "SP"},
    {"viagem.favorecido1.documento.qtde", "3"},
    {"viagem.favorecido1.nome", "Joao"},
    {"viagem.favorecido1.endereco.logradouro", "Rua A"},
    {"viagem.favorecido1.endereco.numero", "10"},
    {"viagem.favorecido1.endereco.bairro", "Centro"},
    {"viagem.favorecido1.endereco.cep", "01001000"},
    {"viagem.favorecido1.endereco.cidade.ibge", "3550308"},
    {"viagem.favorecido1.telefone.ddd", "011"},
    {"viagem.favorecido1.telefone.numero", "33334444"},
    {"viagem.favorecido1.meio.pagamento", "1"},
    {"viagem.favorecido1.conta.banco", "341"},
    {"viagem.favorecido1.conta.agencia", "1234"},
    {"viagem.favorecido1.conta.numero", "56789-0"},
    {"viagem.favorecido1.conta.tipo", "1"},
    {"viagem.id.cliente", "123"},
    {"viagem.data.partida", "31/01/2025"},
    {"viagem.data.termino", "02/02/2025"},
    {"viagem.veiculo.categoria", "7"},
    {"viagem.veiculo.altodesempenho.indicador", "N"},
    {"viagem.veiculo.qtde", "1"},
    {"viagem.veiculo1.placa", "ABC1D23"},
    {"viagem.veiculo1.rntrc", "12345678"},
    {"viagem.veiculo1.eixos.numero", "3"},
    {"viagem.distancia.km", "430"},
    {"viagem.carga.tipo", "5"},
    {"viagem.carga.natureza", "8471"},
    {"viagem.carga.peso", "1500.50"},
    {"viagem.documento.qtde", "1"},
    {"viagem.documento1.tipo", "6"},
    {"viagem.documento1.numero", "123"},
    {"viagem.documento1.serie", "1"},
    {"viagem.documento1.quantidade", "400.00"},
    {"viagem.documento1.natureza", "0123"},
    {"viagem.documento1.peso", "400.00"},
    {"viagem.documento1.mercadoria.valor", "1000.00"},
    {"viagem.documento1.chaveacesso", "35250112345678000195550010000001231000001234"},
    {"viagem.documento1.pessoafiscal.qtde", "2"},
    {"viagem.documento1.pessoafiscal1.tipo", "1"},
    {"viagem.documento1.pessoafiscal1.documento.tipo", "1"},
    {"viagem.documento1.pessoafiscal1.documento.numero", "12345678000195"},
    {"viagem.documento1.pessoafiscal1.nome", "Remetente SA"},
    {"viagem.documento1.pessoafiscal1.endereco.logradouro", "Rua B"},
    {"viagem.documento1.pessoafiscal1.endereco.numero", "20"},
    {"viagem.documento1.pessoafiscal1.endereco.bairro", "Bras"},
    {"viagem.documento1.pessoafiscal1.endereco.cidade.ibge", "3550308"},
    {"viagem.documento1.pessoafiscal1.endereco.cep", "03001000"},
    {"viagem.documento1.pessoafiscal2.tipo", "2"},
    {"viagem.documento1.pessoafiscal2.codigo", "55"},
    {"viagem.origem.eixo.indicador", "N"},
    {"viagem.destino.eixo.indicador", "N"},
    {"viagem.obter.postos", "N"},
    {"viagem.obter.uf", "N"},
    {"viagem.pedagio.idavolta", "N"},
    {"viagem.pedagio.obter.praca", "N"},
    {"viagem.pedagio.roteirizar", "N"},
    {"viagem.pedagio.roteirizar.tipo", "1"},
    {"viagem.frete.valor.bruto", "2500.00"},
    {"viagem.frete.pagamento.indicador", "0"},
    {"viagem.frete.item.qtde", "1"},
    {"viagem.frete.item1.tipo", "1"},
    {"viagem.frete.item1.valor", "2500.00"},
    {"viagem.contratacao.tipo", "1"},
    {"viagem.retorno.vazio.indicador", "N"},
    {"viagem.operacao.tipo", "1"},
    {"viagem.coletaentrega.qtde", "1"},
    {"viagem.coletaentrega1.origem.ibge", "3550308"},
    {"viagem.coletaentrega1.destino.ibge", "3304557"},
    {"viagem.coletaentrega1.distancia", "430"},
};

// The whole request is compared twice: first as a list of pairs, where a difference is easy to
// locate, and then as the exact XML, which also covers the operation's name and the wrapping
// around the pairs.
TEST(EscritaPamcardContrato, TheContractAsTheChannelFillsIt) {
    TEscritaPamcard e;
    PreencherComoCanal(e.ciot.AdicionarOperacao());
    // true means that no alert was recorded; if there was any, the message shows it.
    EXPECT_TRUE(e.Gerar(TpOperacao::opAdicionar)) << e.Alertas().toStdString();
    EXPECT_EQ(ParesDe(e.Xml()), ParesDe(kCanal));
    EXPECT_EQ(e.Xml(), Pedido("InsertFreightContract", kCanal));
}

// The contractors' group appears only for this type of operation. The expected block starts at the
// operation's type and ends at the pickup count, so it also proves that the group lies directly
// between them.
TEST(EscritaPamcardContrato, FractionedContractWithItsContractors) {
    TEscritaPamcard e;
    TAdicionarOperacao& a = e.ciot.AdicionarOperacao();
    PreencherComoCanal(a);
    a.TipoOperacao = tpTipoOperacaoPamcard::topFracionada;
    // One contractor of 14 digits and one of 11, to obtain type 1 and then type 2.
    a.ContratantesCargaFracionada().New().CpfOuCnpj = "12345678000195";
    a.ContratantesCargaFracionada().New().CpfOuCnpj = "52998224725";
    EXPECT_TRUE(e.Gerar(TpOperacao::opAdicionar)) << e.Alertas().toStdString();
    EXPECT_TRUE(ParesDe(e.Xml()).contains(
        "viagem.operacao.tipo=2\n"
        "viagem.contratante.carga.fracionada.qtde=2\n"
        "viagem.contratante.carga.fracionada.documento1.tipo=1\n"
        "viagem.contratante.carga.fracionada.documento1.numero=12345678000195\n"
        "viagem.contratante.carga.fracionada.documento2.tipo=2\n"
        "viagem.contratante.carga.fracionada.documento2.numero=52998224725\n"
        "viagem.coletaentrega.qtde=1"));
}

// Fills the groups the shared contract leaves out and looks for each as a block of consecutive
// pairs. A block that spans two groups, such as the settlement followed by the freight difference,
// also checks that nothing is written between them.
TEST(EscritaPamcardContrato, EveryOptionalGroupFilled) {
    TEscritaPamcard e;
    TAdicionarOperacao& a = e.ciot.AdicionarOperacao();
    PreencherComoCanal(a);
    a.Subcontratante().CpfOuCnpj = "11222333000181";
    a.Subcontratante().NomeOuRazaoSocial = "Sub";
    // The driver has only a document and a mobile. Its required name and address are missing,
    // which the writer reports as alerts without interrupting the request.
    a.Motorista().CpfOuCnpj = "52998224725";
    a.Motorista().Telefones().Celular().DDD = 11;
    a.Motorista().Telefones().Celular().Numero = 987654321;
    a.CodigoIdentificacaoOperacaoPrincipal = "PRINC";
    a.Rota().Id = 31;
    a.Rota().Pontos().New().CidadeIbge = 3304201;
    a.Rota().ObterPostos = true;
    // Only the value is set, so the expected block goes from the count straight to praca1.valor,
    // with no id.
    a.Pedagio().Pracas().New().Valor = 12.5;
    TParcelaCollectionItem& p = a.Parcelas().New();
    p.Data = Em(2025, 2, 10);
    p.NumeroCliente = "P1";
    p.Valor = 100;
    a.Quitacao().Indicador = true;
    // Only the upper limit is set: the percentage is required and is still expected, as "0.00".
    a.Quitacao().DescontoFaixas().New().Ate = 2.5;
    a.DiferencaFreteCredito = true;
    a.CiotEmissor().CpfOuCnpj = "529.982.247-25";
    a.CiotEmissor().NomeOuRazaoSocial = "Emissor";
    // The result is not checked, because the incomplete subcontractor and driver do raise alerts;
    // only the pairs matter here.
    e.Gerar(TpOperacao::opAdicionar);
    const QString pares = ParesDe(e.Xml());
    for (const char* bloco : {
             "viagem.favorecido.qtde=3\nviagem.favorecido1.tipo=1",
             "viagem.favorecido2.tipo=2\nviagem.favorecido2.documento1.tipo=1\n"
             "viagem.favorecido2.documento1.numero=11222333000181\n"
             "viagem.favorecido2.documento.qtde=1\nviagem.favorecido2.nome=Sub",
             // Missing landline as zeros, the mobile written when set.
             "viagem.favorecido2.telefone.ddd=000\nviagem.favorecido2.telefone.numero=00000000\n"
             "viagem.favorecido2.meio.pagamento=0",
             "viagem.favorecido3.tipo=3",
             "viagem.favorecido3.celular.ddd=011\nviagem.favorecido3.celular.numero=987654321",
             "viagem.contrato.numero=PRINC\nviagem.id.cliente=123",
             "viagem.rota.id=31\nviagem.origem.eixo.indicador=N",
             "viagem.ponto.qtde=1\nviagem.ponto1.cidade.ibge=3304201\n"
             "viagem.ponto1.eixo.indicador=N\nviagem.obter.postos=S",
             "viagem.pedagio.praca.qtde=1\nviagem.pedagio.praca1.valor=12.50",
             "viagem.parcela.qtde=1\nviagem.parcela1.data=10/02/2025\n"
             "viagem.parcela1.efetivacao.tipo=0\nviagem.parcela1.favorecido.tipo.id=0\n"
             "viagem.parcela1.numero.cliente=P1\nviagem.parcela1.status.id=0\n"
             "viagem.parcela1.subtipo=0\nviagem.parcela1.valor=100.00",
             "viagem.quitacao.indicador=S\nviagem.quitacao.desconto.faixa.qtde=1\n"
             "viagem.quitacao.desconto.faixa1.ate=2.500\n"
             "viagem.quitacao.desconto.faixa1.percentual=0.00\n"
             "viagem.diferencafrete.credito=1\n"
             "viagem.ciot.emissor.cliente.documento.tipo=2\n"
             "viagem.ciot.emissor.cliente.documento.numero=529.982.247-25\n"
             "viagem.ciot.emissor.cliente.nome=Emissor\nviagem.contratacao.tipo=1",
         })
        EXPECT_TRUE(pares.contains(QString::fromUtf8(bloco))) << bloco << "\n"
                                                              << pares.toStdString();
    // False flags of the settlement and of the freight difference leave no pair, where a value
    // from Flag would have left an "N".
    EXPECT_FALSE(pares.contains("entrega.ressalva"));
    EXPECT_FALSE(pares.contains("diferencafrete.debito"));
    // Only the driver has a mobile; the contractor's pairs must not show it.
    EXPECT_FALSE(pares.contains("favorecido1.celular"));
    // "999" is the number of the document in the second trip. The search covers the whole text, so
    // no other value of the contract may contain these digits.
    EXPECT_FALSE(pares.contains("999"));
}

// Three contracts, each starting empty: a driver alone, a CNPJ and a CPF with the same extra
// documents, and a payee with no address.
TEST(EscritaPamcardContrato, PayeeCountersAndDocuments) {
    {
        SCOPED_TRACE("so o motorista");
        TEscritaPamcard e;
        e.ciot.AdicionarOperacao().Motorista().CpfOuCnpj = "52998224725";
        e.Gerar(TpOperacao::opAdicionar);
        const QString pares = ParesDe(e.Xml());
        // The driver takes number 1 and keeps role 3, so the skipped contractor and subcontractor
        // consumed no number.
        EXPECT_TRUE(pares.contains("viagem.favorecido.qtde=1\nviagem.favorecido1.tipo=3\n"));
        EXPECT_FALSE(pares.contains("favorecido2"));
        // No trip: no distance and no documents.
        EXPECT_FALSE(pares.contains("viagem.distancia.km"));
        // Payee documents do not match this text, as their keys begin with "viagem.favorecido".
        EXPECT_FALSE(pares.contains("viagem.documento"));
    }
    {
        SCOPED_TRACE("CNPJ com RG e PIS: dois documentos; CPF: quatro");
        TEscritaPamcard e;
        TPessoa& c = e.ciot.AdicionarOperacao().Contratado();
        // The same three extra documents are given to a CNPJ here and to a CPF below, so that only
        // the kind of holder explains the difference.
        c.CpfOuCnpj = "12.345.678/0001-95";
        c.RNTRC = "1";
        c.Rg = "2";
        c.PISPASEP = "3";
        TPessoa& m = e.ciot.AdicionarOperacao().Motorista();
        m.CpfOuCnpj = "52998224725";
        m.RNTRC = "1";
        m.Rg = "2";
        m.RgUf = "SP";
        m.PISPASEP = "3";
        e.Gerar(TpOperacao::opAdicionar);
        const QString pares = ParesDe(e.Xml());
        // The RG and PIS/PASEP of the CNPJ are ignored: the block goes from document 2, the RNTRC
        // with type 6, directly to a quantity of 2.
        EXPECT_TRUE(pares.contains(
            "viagem.favorecido1.documento1.tipo=1\n"
            "viagem.favorecido1.documento1.numero=12345678000195\n"
            "viagem.favorecido1.documento2.tipo=6\nviagem.favorecido1.documento2.numero=1\n"
            "viagem.favorecido1.documento.qtde=2\n"));
        // The CPF keeps all of them, numbered 1 to 4 with types 2, 5, 3 and 7. Only the RG has a
        // uf, and the quantity follows the last document.
        EXPECT_TRUE(pares.contains(
            "viagem.favorecido2.tipo=3\n"
            "viagem.favorecido2.documento1.tipo=2\n"
            "viagem.favorecido2.documento1.numero=52998224725\n"
            "viagem.favorecido2.documento2.tipo=5\nviagem.favorecido2.documento2.numero=1\n"
            "viagem.favorecido2.documento3.tipo=3\nviagem.favorecido2.documento3.numero=2\n"
            "viagem.favorecido2.documento3.uf=SP\n"
            "viagem.favorecido2.documento4.tipo=7\nviagem.favorecido2.documento4.numero=3\n"
            "viagem.favorecido2.documento.qtde=4\n"));
    }
    {
        SCOPED_TRACE("payee without street");
        TEscritaPamcard e;
        e.ciot.AdicionarOperacao().Contratado().CpfOuCnpj = "52998224725";
        EXPECT_FALSE(e.Gerar(TpOperacao::opAdicionar));
        // A required text that is empty is still written, as an empty value, and the alert names
        // its key. An optional one would have left neither.
        EXPECT_TRUE(e.Xml().contains("<key>viagem.favorecido1.endereco.logradouro</key><value/>"));
        EXPECT_TRUE(e.Alertas().contains(
            "value(viagem.favorecido1.endereco.logradouro) - Nenhum valor informado"));
    }
}

// The identifier is a text given to a 32-bit integer pair. Both declarations are run because each
// has its own line writing this pair.
TEST(EscritaPamcardContrato, ClientIdentifierOutsideTheIntegerRange) {
    // One text that is not a number, and one that is just above the largest 32-bit value,
    // 2147483647.
    for (const char* id : {"abc", "2147483648"}) {
        SCOPED_TRACE(id);
        for (TpOperacao op : {TpOperacao::opAdicionar, TpOperacao::opAdicionarTacAgregado}) {
            TEscritaPamcard e;
            PreencherComoCanal(e.ciot.AdicionarOperacao());
            e.ciot.AdicionarOperacao().IdOperacaoCliente = id;
            EXPECT_FALSE(e.Gerar(op));
            // The pair stays in the request with 0 in place of the refused text, and the alert is
            // the only sign of the problem.
            EXPECT_TRUE(e.Xml().contains("<key>viagem.id.cliente</key><value>0</value>"));
            EXPECT_TRUE(e.Alertas().contains("value(viagem.id.cliente) - Conteúdo inválido"));
        }
    }
}

// Runs the TAC declaration on the shared contract and compares the complete list, so any pair of
// the full contract that leaked into it would fail the test.
TEST(EscritaPamcardContrato, TheAggregatedCarriersContract) {
    TEscritaPamcard e;
    TAdicionarOperacao& a = e.ciot.AdicionarOperacao();
    PreencherComoCanal(a);
    // A branch adds the two viagem.unidade pairs, with the number reduced to digits:
    // "12345678000276".
    a.FilialCNPJ = "12.345.678/0002-76";
    // Without trips no viagem.documento pair is expected. The full contract's other groups are
    // absent because this request does not write them.
    a.Viagens().Clear();
    // The hyphen must disappear from the plate. The axles are left unset to show that this
    // required pair is written as "0", without an alert.
    a.Veiculos().New().SetPlaca("DEF-4G56");
    TParcelaCollectionItem& p = a.Parcelas().New();
    p.Data = Em(2025, 2, 10);
    p.NumeroCliente = "P1";
    p.Valor = 100;
    p.Subtipo = 2;
    EXPECT_TRUE(e.Gerar(TpOperacao::opAdicionarTacAgregado)) << e.Alertas().toStdString();
    // Positions 2 to 23 of kCanal, from favorecido1.tipo to favorecido1.conta.tipo; the end of the
    // range is the first pair after the payee.
    TPares esperado(kCanal.begin() + 2, kCanal.begin() + 24);  // the contractor's payee group
    // Goes before the payee's group. The quantity is repeated by hand because the range above
    // starts after it.
    esperado.insert(esperado.begin(), {{"viagem.contratante.documento.numero", "12345678000195"},
                                       {"viagem.unidade.documento.tipo", "1"},
                                       {"viagem.unidade.documento.numero", "12345678000276"},
                                       {"viagem.favorecido.qtde", "1"}});
    // What follows the payee. Vehicles have neither category nor rntrc, and freight comes right
    // after them.
    const TPares resto = {
        {"viagem.id.cliente", "123"},
        {"viagem.data.termino", "02/02/2025"},
        {"viagem.veiculo.qtde", "2"},
        {"viagem.veiculo1.placa", "ABC1D23"},
        {"viagem.veiculo1.eixos.numero", "3"},
        {"viagem.veiculo2.placa", "DEF4G56"},
        {"viagem.veiculo2.eixos.numero", "0"},
        {"viagem.frete.valor.bruto", "2500.00"},
        {"viagem.frete.pagamento.indicador", "0"},
        {"viagem.frete.item.qtde", "1"},
        {"viagem.frete.item1.tipo", "1"},
        {"viagem.frete.item1.valor", "2500.00"},
        {"viagem.parcela.qtde", "1"},
        {"viagem.parcela1.data", "10/02/2025"},
        {"viagem.parcela1.efetivacao.tipo", "0"},
        {"viagem.parcela1.favorecido.tipo.id", "0"},
        {"viagem.parcela1.numero.cliente", "P1"},
        {"viagem.parcela1.status.id", "0"},
        {"viagem.parcela1.subtipo", "2"},
        {"viagem.parcela1.valor", "100.00"},
    };
    esperado.insert(esperado.end(), resto.begin(), resto.end());
    EXPECT_EQ(ParesDe(e.Xml()).toStdString(), ParesDe(esperado).toStdString());
}

// Adds a second document to the first trip to check that the numbering of the parties starts
// again.
TEST(EscritaPamcardContrato, FiscalPartiesAreNumberedPerDocument) {
    TEscritaPamcard e;
    TAdicionarOperacao& a = e.ciot.AdicionarOperacao();
    PreencherComoCanal(a);
    TNotaFiscalCollectionItem& n = a.Viagens()[0].NotasFiscais().New();
    n.Numero = "124";
    // Only the consignee is filled: it must be party 1 of its document and still have role 3. Its
    // code keeps the name and address out.
    n.Consignatario().CpfOuCnpj = "52998224725";
    n.Consignatario().CodigoNaIntegradora = 9;
    e.Gerar(TpOperacao::opAdicionar);
    const QString pares = ParesDe(e.Xml());
    EXPECT_TRUE(pares.contains("viagem.documento.qtde=2\n"));
    EXPECT_TRUE(pares.contains("viagem.documento2.numero=124\n"));
    // The first document has two parties, so without a restart this one would be pessoafiscal3.
    // The block ends with the first pair of the route, which shows that nothing else is written
    // for the party after its code.
    EXPECT_TRUE(
        pares.contains("viagem.documento2.pessoafiscal.qtde=1\n"
                       "viagem.documento2.pessoafiscal1.tipo=3\n"
                       "viagem.documento2.pessoafiscal1.codigo=9\n"
                       "viagem.origem.eixo.indicador=N"));
}

}  // namespace
}  // namespace transport::ciot
