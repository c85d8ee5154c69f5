/*
 * Supplies the model data and the comparisons for the e-Frete writer tests. A test creates the
 * fixture, fills its declaration with one of the fillers, generates a request and compares the
 * text with a golden file or with fragments. The small fillers each complete one part, and the
 * larger ones call them, so a changed value reaches every golden file built from it. Most numbers
 * differ between neighbouring fields, which makes a swapped field show up in the text.
 */
#pragma once

// Fixtures of the e-Frete writer tests: a frame holding the e-Frete writer over its own model,
// the declaration as the e-Frete channel fills it and with every group filled, and the golden
// files beside the tests.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>

#include "bo_caminhos.h"
#include "platform/base/date_time.h"
#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/ciotw_efrete.h"
#include "transport/ciot/library/xml/core/testing/ciotw_escrita_teste.h"

namespace transport::ciot::teste {

// The writer over its own model, logged on (token "T", integrator "I").
struct TEscrita : TEscritaIntegradora {
    // The base constructor has already chosen the writer; the credentials go to the model that
    // this writer reads.
    TEscrita() : TEscritaIntegradora(TCIOTIntegradora::ieFrete) {
        ciot.Integradora().Token = "T";
        ciot.Integradora().Integrador = "I";
    }
    // The request; indented lines end in CR LF, read here as LF.
    QString Xml() {
        // The replacement is made on a copy, so the generator's own text keeps its CR LF line
        // ends.
        QString x = Gerador().ArquivoFormatoXML;
        return x.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
};

// The texts an edge case's request must hold, must not hold, and must hold so many times.
template <class Caso>
void ConferirTextos(const QString& xml, const Caso& c) {
    // Caso needs three members: presentes and ausentes, lists of UTF-8 texts, and contagens, pairs
    // of a text and its expected count. Failures do not stop the loops, so one run reports every
    // text that is wrong.
    for (const char* t : c.presentes)
        EXPECT_TRUE(xml.contains(QString::fromUtf8(t))) << t << "\n" << xml.toStdString();
    for (const char* t : c.ausentes)
        EXPECT_FALSE(xml.contains(QString::fromUtf8(t))) << t;
    // QString::count also counts overlapping matches: "aa" occurs twice in "aaa". Whole tags
    // cannot overlap, so they give the plain number of elements.
    for (const auto& [t, n] : c.contagens)
        EXPECT_EQ(xml.count(QString::fromUtf8(t)), n) << t;
}

// A golden file of the testdata folder, as text (empty when missing).
inline QString Esperado(const QString& nome) {
    QFile f(bo_caminhos::CIOT_XML_ESPERADOS() + QLatin1Char('/') + nome);
    // Opened without the text flag, so line ends arrive as stored. The file must use LF, because
    // Xml() has already turned its own CR LF into LF.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// The request written is the golden file's text, the writer back at the envelope's prefix and
// level.
inline void ConferirGolden(TEscrita& e, const char* arquivo) {
    const QString esperado = Esperado(QString::fromUtf8(arquivo));
    // A missing golden file reads as empty and stops here, instead of matching a request that is
    // also empty. The assertion leaves only this helper; the calling test goes on.
    ASSERT_FALSE(esperado.isEmpty());
    EXPECT_EQ(e.Xml(), esperado);
    // A writer that opened a group and did not restore the prefix or level could still produce the
    // right text, so the generator's state is checked as well.
    EXPECT_EQ(e.Gerador().Prefixo, "pef:");
    EXPECT_EQ(e.Gerador().TagNivel(), "");
}

// A trip's document and route, São Paulo to Rio de Janeiro.
inline void PreencherTrajeto(TViagemCollectionItem& v, const QString& doc) {
    // Only the document varies; the places are fixed, so trips filled through here differ in their
    // route by nothing but that text.
    v.DocumentoViagem = doc;
    v.CodigoMunicipioOrigem = 3550308;
    v.CodigoMunicipioDestino = 3304557;
    v.CepOrigem = "01001000";
    v.CepDestino = "20040002";
    v.DistanciaPercorrida = 430;
    v.LatitudeOrigem = -23.55052;
    v.LongitudeOrigem = -46.633308;
    v.LatitudeDestino = -22.906847;
    v.LongitudeDestino = -43.172896;
}

// The declaration as the e-Frete channel fills it (lotação).
inline void PreencherComoCanal(TAdicionarOperacao& o) {
    // Assumes a new declaration: vehicles, trips and payments are appended, so a second call would
    // double them.
    o.TipoViagem = TpTipoViagem::Padrao;
    o.TipoPagamento = TpTipoPagamento::TransferenciaBancaria;
    o.MatrizCNPJ = "12345678000195";
    o.FilialCNPJ = "12345678000276";
    o.IdOperacaoCliente = "OP1";
    o.DataInicioViagem = Em(2025, 1, 31, 8, 0);
    o.DataFimViagem = Em(2025, 2, 2, 18, 30);
    o.CodigoNCMNaturezaCarga = 8471;
    o.PesoCarga = 1500.5;
    o.TipoEmbalagem = tpTipoEmbalagem::tePallet;
    o.CodigoTipoCarga = tpTipoCarga::tpCargaGeral;
    o.AltoDesempenho = false;
    o.RetornoVazio = false;
    o.ComposicaoVeicular = true;
    o.Contratante().CpfOuCnpj = "12345678000195";
    o.Contratado().CpfOuCnpj = "52998224725";
    o.Contratado().RNTRC = "012345678";
    o.Destinatario().CpfOuCnpj = "11222333000181";
    o.Motorista().CpfOuCnpj = "52998224725";
    o.Motorista().CNH = "12345678901";
    o.Veiculos().New().SetPlaca("ABC1D23");
    o.Veiculos().New().SetPlaca("DEF4G56");
    TViagemCollectionItem& v = o.Viagens().New();
    PreencherTrajeto(v, "CTe 123");
    v.TipoPagamento = TpTipoPagamento::TransferenciaBancaria;
    // The whole 2500 is due at settlement with no advance, and the single payment below releases
    // the same 2500 under the settlement category.
    v.Valores().TotalOperacao = 2500;
    v.Valores().TotalViagem = 2500;
    v.Valores().TotalDeQuitacao = 2500;
    TPagamentoCollectionItem& p = o.Pagamentos().New();
    p.IdPagamentoCliente = "PG1";
    // Without an hour, Em gives midnight, unlike the trip's start and end, which carry a time.
    p.DataDeLiberacao = Em(2025, 2, 3);
    p.Valor = 2500;
    p.TipoPagamento = TpTipoPagamento::TransferenciaBancaria;
    p.Categoria = TpTipoCategoriaPagamento::tcpQuitacao;
    p.Documento = "CTe 123";
    p.IndicadorPagamento = "0";
    p.CpfCnpjCreditado = "52998224725";
    PreencherConta(p.InformacoesBancarias(), tpTipoConta::tcContaCorrente);
}

inline void PreencherPessoa(TPessoa& p, const QString& doc, int municipio) {
    p.CpfOuCnpj = doc;
    // The name comes from the first three characters of the document: "11222333000181" gives "Nome
    // 112". The parties filled by PreencherTudo can thus be told apart in the request although
    // they share one address.
    p.NomeOuRazaoSocial = "Nome " + doc.left(3);
    p.Endereco().Bairro = "Centro";
    p.Endereco().Rua = "Rua A";
    p.Endereco().Numero = "10";
    p.Endereco().Complemento = "Sala 2";
    p.Endereco().CEP = "01001000";
    p.Endereco().CodigoMunicipio = municipio;
    p.EMail = "a@b.com";
    p.Telefones().Celular().DDD = 11;
    // The three phones have different lengths on purpose of coverage: nine digits here, seven for
    // the landline and eight for the fax.
    p.Telefones().Celular().Numero = 987654321;
    p.Telefones().Fixo().DDD = 11;
    p.Telefones().Fixo().Numero = 3334444;
    p.Telefones().Fax().DDD = 11;
    p.Telefones().Fax().Numero = 33335555;
    p.ResponsavelPeloPagamento = true;
    p.RNTRC = "RN";
}

inline void PreencherNota(TNotaFiscalCollectionItem& n, const QString& numero) {
    n.Numero = numero;
    n.Serie = "1";
    n.CnpjEmissor = "12345678000195";
    n.Data = Em(2025, 1, 30);
    // The figures agree with each other: 400 units at 2.5 make the 1000 total. Unloading 398.5
    // loses 1.5 units, or 0.375 percent, which is within the 1.5 percent tolerance set below.
    n.ValorTotal = 1000;
    n.ValorDaMercadoriaPorUnidade = 2.5;
    n.CodigoNCMNaturezaCarga = 12;
    n.DescricaoDaMercadoria = "Soja";
    n.UnidadeDeMedidaDaMercadoria = TpUnidadeDeMedidaDaMercadoria::umKg;
    n.TipoDeCalculo = TpViagemTipoDeCalculo::QuebraIntegral;
    n.ValorDoFretePorUnidadeDeMercadoria = 0.125;
    n.QuantidadeDaMercadoriaNoEmbarque = 400;
    n.QuantidadeDaMercadoriaNoDesembarque = 398.5;
    n.ToleranciaDePerdaDeMercadoria().Tipo = TpTipoProporcao::tpPorcentagem;
    n.ToleranciaDePerdaDeMercadoria().Valor = 1.5;
    n.DiferencaDeFrete().Tipo = TpDiferencaFrete::Integral;
    n.DiferencaDeFrete().Base = TpDiferencaFreteBaseCalculo::QuantidadeMenor;
    n.DiferencaDeFrete().Tolerancia().Tipo = TpTipoProporcao::tpValorAbsoluto;
    // The values 3, 4 and 5 keep tolerance, gain margin and loss margin distinct, and the
    // tolerance is an absolute amount while both margins are percentages.
    n.DiferencaDeFrete().Tolerancia().Valor = 3;
    n.DiferencaDeFrete().MargemGanho().Tipo = TpTipoProporcao::tpPorcentagem;
    n.DiferencaDeFrete().MargemGanho().Valor = 4;
    n.DiferencaDeFrete().MargemPerda().Tipo = TpTipoProporcao::tpPorcentagem;
    n.DiferencaDeFrete().MargemPerda().Valor = 5;
}

inline void PreencherViagem(TViagemCollectionItem& v, const QString& doc, int notas) {
    PreencherTrajeto(v, doc);
    TValoresOT& val = v.Valores();
    // The advance of 500 and the settlement of 1900 add up to the trip's 2400; the operation's
    // 2500 differs, so the two totals cannot be confused.
    val.TotalOperacao = 2500;
    val.TotalViagem = 2400;
    val.TotalDeAdiantamento = 500;
    val.TotalDeQuitacao = 1900;
    val.Combustivel = 100;
    val.Pedagio = 50;
    val.OutrosCreditos = 10;
    val.JustificativaOutrosCreditos = "Bonus";
    val.Seguro = 20;
    val.OutrosDebitos = 5;
    val.JustificativaOutrosDebitos = "Multa";
    v.TipoPagamento = TpTipoPagamento::TransferenciaBancaria;
    PreencherConta(v.InformacoesBancarias(), tpTipoConta::tcContaPoupanca, "001", "1", "2");
    // Notes are numbered from "1"; with notas at 0 the trip has none.
    for (int i = 0; i < notas; ++i)
        PreencherNota(v.NotasFiscais().New(), QString::number(i + 1));
}

// Fills the bank account and the Pix fields together, although the type is a bank transfer, so
// that each optional field has a value. The 1900 equals the settlement total of PreencherViagem.
inline void PreencherPagamento(TPagamentoCollectionItem& p) {
    p.IdPagamentoCliente = "PG1";
    p.DataDeLiberacao = Em(2025, 2, 3, 9, 15);
    p.Valor = 1900;
    p.TipoPagamento = TpTipoPagamento::TransferenciaBancaria;
    p.Categoria = TpTipoCategoriaPagamento::tcpFrota;
    p.Documento = "D";
    p.IndicadorPagamento = "1";
    p.CpfCnpjCreditado = "52998224725";
    p.NumeroParcela = 2;
    p.CodigoPagamento = "CP";
    PreencherConta(p.InformacoesBancarias(), tpTipoConta::tcContaPagamentos);
    p.InformacaoAdicional = "Info";
    p.TipoChavePix = "CPF";
    p.ValorChavePix = "52998224725";
    p.IdentificadorPix = "PIX1";
    p.CnpjFilialAbastecimento = "12345678000276";
}

// Every tax, 1 to 5, and the other taxes' description.
inline void PreencherImpostos(TImpostos& i) {
    // Five different amounts, so a tax written under another one's tag changes the text.
    i.IRRF = 1;
    i.SestSenat = 2;
    i.INSS = 3;
    i.ISSQN = 4;
    i.OutrosImpostos = 5;
    i.DescricaoOutrosImpostos = "Taxa";
}

// Every group of the declaration filled.
inline void PreencherTudo(TAdicionarOperacao& o) {
    PreencherComoCanal(o);
    // The channel's trip and payment are dropped so that only the fuller ones below remain. The
    // vehicles are kept, and the plate added later becomes the third.
    o.Viagens().Clear();
    o.Pagamentos().Clear();
    // One trip with two notes and one without any cover both shapes of the note list.
    PreencherViagem(o.Viagens().New(), "V1", 2);
    PreencherViagem(o.Viagens().New(), "V2", 0);
    PreencherImpostos(o.Impostos());
    PreencherPagamento(o.Pagamentos().New());
    o.Motorista().Celular().DDD = 11;
    o.Motorista().Celular().Numero = 9123456;
    // The recipient and the contractor keep the documents they had from the channel filling and
    // gain the remaining fields. Three parties get a six-digit city code and the other four a
    // seven-digit one.
    PreencherPessoa(o.Destinatario(), "11222333000181", 530010);
    PreencherPessoa(o.Contratante(), "12345678000195", 530010);
    PreencherPessoa(o.Subcontratante(), "33444555000102", 530010);
    PreencherPessoa(o.Consignatario(), "44555666000103", 3550308);
    PreencherPessoa(o.TomadorServico(), "55666777000104", 3550308);
    PreencherPessoa(o.Remetente(), "66777888000105", 3550308);
    PreencherPessoa(o.ProprietarioCarga(), "77888999000106", 3550308);
    o.Veiculos().New().SetPlaca("GHI7J89");
    o.CodigoIdentificacaoOperacaoPrincipal = "PRINC";
    o.ObservacoesAoTransportador().New().Mensagem = "Obs 1";
    o.ObservacoesAoTransportador().New().Mensagem = "Obs 2";
    o.ObservacoesAoCredenciado().New().Mensagem = "Cred";
    o.EntregaDocumentacao = TpEntregaDocumentacao::edRedeCredenciada;
    o.QuantidadeSaques = 1;
    o.QuantidadeTransferencias = 2;
    o.ValorSaques = 100;
    o.ValorTransferencias = 200;
    o.AltoDesempenho = true;
    o.RetornoVazio = true;
    o.ContratantesCargaFracionada().New().CpfOuCnpj = "12345678000195";
}

}  // namespace transport::ciot::teste
