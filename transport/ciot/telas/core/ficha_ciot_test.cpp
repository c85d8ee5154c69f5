// The rules of the CIOT operation tab without its window: a draft shown in the editors and
// read back field by field, the configuration choice, the RNTRC search and the calculator text.
#include "transport/ciot/telas/core/ficha_ciot.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/excecoes.h"

namespace transport {
namespace {

// Dereferences the parse result unchecked, so the text must be a valid number with a decimal
// point.
Currency Valor(const char* texto) {
    return *Currency::Parse(QString::fromUtf8(texto));
}

// The opened draft shared by the tests. It mixes fields the tab shows with fields it does not, so
// a read-back that forgets to start from the original is noticed. Each call builds a new draft, so
// the one given and the one expected are independent.
TRascunhoCIOT Aberto() {
    TRascunhoCIOT r;
    r.Id = 41;
    r.Revisao = 3;
    r.Configuracao = 7;
    r.NumeroOrigem = 120;
    r.SerieOrigem = 2;
    r.ProdutoPredominanteOrigem = QStringLiteral("SOJA");
    r.Situacao = kSituacaoRascunhoCIOT;
    r.DocumentoViagemEFrete = QStringLiteral("DV-1");
    r.ReferenciaPagamento = QStringLiteral("REF-9");
    r.Modalidade = kModalidadeFracionadaCIOT;
    // Already in the stored spelling; another form of the same means would be rewritten on reading
    // and break the round-trip equality.
    r.MeioPagamento = QStringLiteral("CONTA POUPANCA");
    // The other three coordinates stay uninformed, which covers the empty editor text as well.
    r.CoordenadasOrigem.Latitude = {true, -23.5505};
    // Two different fleet ids, so both a lost id and one given to the wrong plate show up in the
    // comparisons.
    r.Implementos = {{900, QStringLiteral("ABC1D23"), QStringLiteral("SP"), {}, {}, 2},
                     {901, QStringLiteral("XYZ9K88"), QStringLiteral("PR"), {}, {}, 3}};
    TDocumentoViagemCIOT d;
    d.Tipo = kTipoDocumentoNFeCIOT;
    d.Chave = QStringLiteral("35270111222333000181550010000001231123456789");
    // The sender is not part of the editor values, so after reading it can only have come from the
    // opened draft.
    d.Remetente.Documento = QStringLiteral("11222333000181");
    r.Documentos = {d};
    return r;
}

// Covers the display direction first and then the whole cycle, with no edits in between.
TEST(FichaCIOT, MostraORascunhoComAsRegrasDeExibicao) {
    const TValoresFichaCIOT v = ValoresDoRascunhoCIOT(Aberto());
    EXPECT_EQ(v.Configuracao, 7);
    EXPECT_EQ(v.Modalidade, 1);
    EXPECT_EQ(v.MeioPagamento, QString::fromUtf8("Conta poupança"));
    // The display uses a decimal comma although the draft holds a double.
    EXPECT_EQ(v.LatitudeOrigem, QStringLiteral("-23,5505"));
    EXPECT_EQ(v.LongitudeOrigem, QString());
    EXPECT_EQ(v.Implementos.value(0).IdFrota, 0);
    EXPECT_EQ(OrigemDosDadosCIOT(Aberto()),
              QString::fromUtf8("MDF-e 120 / série 2. Confira os dados sugeridos."));
    // A default draft has no source number, so it counts as a standalone operation.
    TRascunhoCIOT avulsa;
    EXPECT_EQ(OrigemDosDadosCIOT(avulsa), QString::fromUtf8("Operação avulsa"));
    // Shown and read back unchanged, the draft is the one opened.
    EXPECT_EQ(LerRascunhoCIOT(Aberto(), v), Aberto());
}

// Edits most of the fields with untidy input, then checks both what each rule makes of it and what
// must stay untouched.
TEST(FichaCIOT, LeDeVoltaCadaCampoPelaSuaRegra) {
    TValoresFichaCIOT v = ValoresDoRascunhoCIOT(Aberto());
    v.Configuracao = 0;
    v.Modalidade = 2;
    v.DocumentoContratante = QStringLiteral(" 11.222.333/0001-81 ");
    v.DocumentoContratado = QStringLiteral("123.456.789-09");
    // Mixes CRLF and LF, a blank line and a last line of punctuation alone; two documents must
    // remain.
    v.ContratantesAdicionais = QStringLiteral("11.222.333/0001-81\r\n  \r\n 98765432100\n-./");
    v.RNTRC = QStringLiteral(" 12345678 ");
    v.Placa = QStringLiteral(" abc1d23 ");
    // A fraction above one half, to tell rounding from truncation: 3 is expected, not 2.
    v.Eixos = 2.6;
    v.CEPOrigem = QStringLiteral("12345-678");
    // The underscores stand for mask positions left unfilled; they must not reach the draft.
    v.CEPDestino = QStringLiteral("01310-___");
    v.Distancia = 412.35;
    // Half of the smallest Currency unit: 0.00005 x 10000 = 0.5, which rounds up to raw 1.
    v.Peso = 0.00005;
    v.NaturezaCarga = QStringLiteral(" 0001 ");
    v.NCM = QStringLiteral(" 12019000 ");
    // One coordinate is written with a comma and the other with a point; both have to be accepted.
    v.LatitudeOrigem = QStringLiteral("-23,5");
    v.LongitudeDestino = QStringLiteral("-46.633308");
    v.Frete = 1234.5678;
    // Padded and in lower case, without the accent that the editor shows, yet it must still be
    // recognised as code 3.
    v.MeioPagamento = QStringLiteral(" conta poupanca ");
    v.DocumentoFavorecido = QStringLiteral("987.654.321-00");
    // The payment is not in instalments here, so the typed value is the one that counts.
    v.ValorPagamento = 99.0;
    v.Contrato = QStringLiteral(" CT-1 ");
    v.ValePedagio = 10.1;
    v.Motoristas = {
        {QStringLiteral("123.456.789-09"), QStringLiteral(" Ana "), QStringLiteral(" 99 ")}};
    // Type and key differ from the stored ones only in case and blanks, so the document must still
    // match and keep its sender.
    v.Documentos.first().Tipo = QStringLiteral(" nfe ");
    v.Documentos.first().Chave = v.Documentos.first().Chave + QStringLiteral(" ");
    // A document absent from the opened draft; it is appended after the existing one.
    TDocumentoViagemCIOT cte;
    cte.Tipo = QStringLiteral("CTE");
    cte.Chave = QStringLiteral("35270111222333000181570020000007891123456781");
    v.Documentos.append(cte);
    // The first plate normalizes to the stored ABC1D23. The second becomes XYZ9K87, one character
    // away from the stored XYZ9K88, so it must not match.
    v.Implementos = {{0, QStringLiteral(" abc1d23 "), QStringLiteral(" sp "),
                      QStringLiteral("0012.3"), QStringLiteral(" 1 "), 2},
                     {0, QStringLiteral("XYZ-9K87"), QStringLiteral("pr"), {}, {}, 3}};

    const TRascunhoCIOT r = LerRascunhoCIOT(Aberto(), v);
    EXPECT_EQ(r.Configuracao, 0);
    EXPECT_EQ(r.Modalidade, kModalidadeTACAgregadoCIOT);
    EXPECT_EQ(r.DocumentoContratante, "11222333000181");
    EXPECT_EQ(r.DocumentoContratado, "12345678909");
    EXPECT_EQ(r.ContratantesAdicionais, QStringList({"11222333000181", "98765432100"}));
    EXPECT_EQ(r.RNTRC, "12345678");
    EXPECT_EQ(r.Placa, "ABC1D23");
    EXPECT_EQ(r.Eixos, 3);
    EXPECT_EQ(r.CEPOrigem, "12345678");
    EXPECT_EQ(r.CEPDestino, "01310");
    EXPECT_EQ(r.Distancia, Valor("412.35"));
    EXPECT_EQ(r.Peso, Currency::FromRaw(1));
    EXPECT_EQ(r.NaturezaCarga, "0001");
    EXPECT_EQ(r.NCM, "12019000");
    EXPECT_EQ(r.CoordenadasOrigem.Latitude, (TAnguloCIOT{true, -23.5}));
    // Its editor was left empty, which reads as uninformed and not as zero or as an error.
    EXPECT_FALSE(r.CoordenadasOrigem.Longitude.Informado);
    EXPECT_EQ(r.CoordenadasDestino.Longitude, (TAnguloCIOT{true, -46.633308}));
    EXPECT_EQ(r.Frete, Valor("1234.5678"));
    EXPECT_EQ(r.MeioPagamento, "CONTA POUPANCA");
    // Displays the value just read, closing the cycle from the stored spelling back to the
    // accented one.
    EXPECT_EQ(TextoMeioPagamentoFichaCIOT(r.MeioPagamento), QString::fromUtf8("Conta poupança"));
    EXPECT_EQ(r.DocumentoFavorecido, "98765432100");
    EXPECT_EQ(r.ValorPagamento, Valor("99"));
    EXPECT_EQ(r.Contrato, "CT-1");
    EXPECT_EQ(r.ValePedagio, Valor("10.1"));
    EXPECT_EQ(r.Motoristas, QList<TMotoristaCIOT>({{"12345678909", "Ana", "99"}}));
    ASSERT_EQ(r.Documentos.size(), 2);
    EXPECT_EQ(r.Documentos[0].Tipo, "NFE");
    // The edited document kept its sender through the normalized comparison.
    EXPECT_EQ(r.Documentos[0].Remetente.Documento, "11222333000181");
    EXPECT_EQ(r.Documentos[1].Chave, cte.Chave);
    ASSERT_EQ(r.Implementos.size(), 2);
    // Fleet id 900 came from the opened draft, since the edited row carried 0. The Renavam
    // "0012.3" lost its point but kept the leading zeros.
    EXPECT_EQ(r.Implementos[0], (TImplementoCIOT{900, "ABC1D23", "SP", "00123", "1", 2}));
    // A retyped plate is another implement: it loses the fleet row.
    EXPECT_EQ(r.Implementos[1], (TImplementoCIOT{0, "XYZ9K87", "PR", "", "", 3}));
    // What the tab does not show stays as opened.
    EXPECT_EQ(r.Id, 41);
    EXPECT_EQ(r.Revisao, 3);
    EXPECT_EQ(r.NumeroOrigem, 120);
    EXPECT_EQ(r.SerieOrigem, 2);
    EXPECT_EQ(r.ProdutoPredominanteOrigem, "SOJA");
    EXPECT_EQ(r.Situacao, kSituacaoRascunhoCIOT);
    EXPECT_EQ(r.DocumentoViagemEFrete, "DV-1");
    EXPECT_EQ(r.ReferenciaPagamento, "REF-9");
}

// Shows that the total comes from the instalments when payment is deferred, and that the addition
// is done in Currency.
TEST(FichaCIOT, PagamentoAPrazoValeASomaExataDasParcelas) {
    TValoresFichaCIOT v;
    v.PagamentoAPrazo = true;
    // Deliberately far from the sum of the instalments, so the result tells which source was used.
    v.ValorPagamento = 5000;
    // As doubles, 0.1 + 0.2 is not exactly 0.3. Rounded first, the raw values are 1000 + 2000 +
    // 10003333 = 10006333, which is 1000.6333.
    v.Parcelas = {{46400, 0.1}, {46430, 0.2}, {46460, 1000.3333}};
    const TRascunhoCIOT r = LerRascunhoCIOT({}, v);
    EXPECT_EQ(r.ValorPagamento, Valor("1000.6333"));
    EXPECT_EQ(r.Parcelas.size(), 3);
    EXPECT_EQ(r.Parcelas[2].Valor, Valor("1000.3333"));
    // The instalments stay in place; with the flag off they no longer affect the total and the
    // typed 5000 returns.
    v.PagamentoAPrazo = false;
    EXPECT_EQ(LerRascunhoCIOT({}, v).ValorPagamento, Valor("5000"));
}

// Checks that the error message names the coordinate at fault, so the user knows which editor to
// correct.
TEST(FichaCIOT, CoordenadaIlegivelNomeiaOCampo) {
    const struct {
        // A pointer to member lets one loop body put the bad text into a different editor on each
        // pass.
        QString TValoresFichaCIOT::*campo;
        const char* nome;
    } casos[] = {{&TValoresFichaCIOT::LatitudeOrigem, "a latitude da origem"},
                 {&TValoresFichaCIOT::LongitudeOrigem, "a longitude da origem"},
                 {&TValoresFichaCIOT::LatitudeDestino, "a latitude do destino"},
                 {&TValoresFichaCIOT::LongitudeDestino, "a longitude do destino"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TValoresFichaCIOT v;
        // The other three coordinates stay empty, which is accepted, so the exception can only
        // come from this field.
        v.*c.campo = QStringLiteral("12a");
        try {
            (void)LerRascunhoCIOT({}, v);
            // Reached only when nothing was raised; without it a missing exception would let the
            // test pass.
            ADD_FAILURE() << "aceitou";
        } catch (const platform::base::EArgumentException& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.nome))) << e.what();
        }
    }
}

// Covers keys with and without an active match. In {9, {5}} the sole active configuration must not
// replace the stored key, and in {9, {}} the empty list takes priority over the inactive key.
TEST(FichaCIOT, EscolhaDaConfiguracao) {
    const struct {
        std::int64_t chave;
        QList<std::int64_t> ativas;
        std::int64_t escolhida;
        // Empty where a choice was made, and also for {0, {5, 6}}, where the user still has to
        // choose.
        QString mensagem;
    } casos[] = {
        {0, {5}, 5, {}},
        {0, {5, 6}, 0, {}},
        {6, {5, 6}, 6, {}},
        {9, {5, 6}, 0, kMensagemCanalInativoCIOT},
        {9, {5}, 0, kMensagemCanalInativoCIOT},
        {0, {}, 0, kMensagemNenhumCanalCIOT},
        {9, {}, 0, kMensagemNenhumCanalCIOT},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        const TEscolhaConfiguracaoCIOT e = EscolherConfiguracaoCIOT(c.chave, c.ativas);
        EXPECT_EQ(e.Configuracao, c.escolhida);
        EXPECT_EQ(e.Mensagem, c.mensagem);
    }
}

class DadosTransporte : public IConsultaDadosTransporteCIOT {
public:
    // Needed to complete the interface; the RNTRC search does not call it.
    TContatoFavorecidoCIOT BuscarContatoFavorecido(const QString&) override { return {}; }
    QString BuscarRNTRCContratado(const QString& documento, const QString& placa) override {
        // Recorded before the failure check, so a request that raises is logged too.
        pedidos.append(documento + "|" + placa);
        if (falha)
            throw std::runtime_error("conexão recusada");
        return resposta;
    }
    QString resposta;
    bool falha = false;
    QStringList pedidos;
};

TEST(FichaCIOT, BuscaDoRNTRC) {
    DadosTransporte dados;
    // Blanks around the value do not matter; anything left after trimming blocks the search.
    TBuscaRNTRCCIOT b = BuscarRNTRCFichaCIOT(dados, " 1 ", "123", "ABC1D23");
    EXPECT_EQ(b.Mensagem,
              QString::fromUtf8("Para buscar outro RNTRC, limpe o valor já informado."));
    EXPECT_TRUE(b.Validacao.isEmpty());
    // Leaves one of the two inputs blank at a time; either is enough to stop.
    for (const auto& [doc, placa] : {std::pair{" ", "ABC1D23"}, std::pair{"123", "  "}}) {
        b = BuscarRNTRCFichaCIOT(dados, "", doc, placa);
        EXPECT_EQ(b.Validacao, QString::fromUtf8("Informe o CPF ou CNPJ do contratado e a placa "
                                                 "da tração para consultar o RNTRC."));
    }
    // Proves that the three calls so far ended before reaching the registry.
    EXPECT_TRUE(dados.pedidos.isEmpty());
    dados.resposta = "12345678";
    // A current value made of blanks counts as empty, so this is the first call to go through.
    b = BuscarRNTRCFichaCIOT(dados, "  ", "123.456.789-09", "abc1d23");
    EXPECT_EQ(b.Valor, "12345678");
    EXPECT_EQ(b.Mensagem,
              QString::fromUtf8("Confira o RNTRC sugerido pelo cadastro da transportadora."));
    // The document and plate arrive exactly as typed, punctuation and lower case included.
    EXPECT_EQ(dados.pedidos, QStringList({"123.456.789-09|abc1d23"}));
    // The registry answers without an RNTRC, which is reported for validation and not treated as a
    // failure.
    dados.resposta.clear();
    b = BuscarRNTRCFichaCIOT(dados, "", "123", "ABC1D23");
    EXPECT_TRUE(b.Valor.isEmpty());
    EXPECT_EQ(b.Validacao, QString::fromUtf8("O cadastro não retornou um RNTRC para este "
                                             "contratado e esta placa. Confira os dados ou "
                                             "informe o RNTRC na ficha."));
    dados.falha = true;
    b = BuscarRNTRCFichaCIOT(dados, "", "123", "ABC1D23");
    EXPECT_EQ(b.Validacao, QString::fromUtf8("Não foi possível consultar o cadastro da "
                                             "transportadora. conexão recusada"));
}

TEST(FichaCIOT, MensagemDaCalculadoraANTT) {
    // With a tractor of 3 axles these add up to 3 + 2 + 3 = 8.
    const QList<TImplementoCIOT> reboques = {{0, "A", "", "", "", 2}, {0, "B", "", "", "", 3}};
    // The third decimal is rounded, 412.356 to 412,36; the next case shows a whole number without
    // a separator.
    EXPECT_EQ(MensagemCalculadoraFreteCIOT(Valor("412.356"), 3, reboques),
              QString::fromUtf8("Rota cadastrada com 412,36 km e 8 eixos. Confira os parâmetros "
                                "na calculadora ANTT."));
    EXPECT_EQ(MensagemCalculadoraFreteCIOT(Valor("100"), 2, {}),
              QString::fromUtf8("Rota cadastrada com 100 km e 2 eixos. Confira os parâmetros na "
                                "calculadora ANTT."));
    const QString confira = QString::fromUtf8(
        "Confira a distância e os eixos da operação para preencher a calculadora ANTT.");
    // Three ways to lack data: no distance, no tractor axles, and an implement with 0 axles behind
    // a tractor that has 3. All give the general text.
    EXPECT_EQ(MensagemCalculadoraFreteCIOT(Valor("0"), 3, reboques), confira);
    EXPECT_EQ(MensagemCalculadoraFreteCIOT(Valor("10"), 0, {}), confira);
    EXPECT_EQ(MensagemCalculadoraFreteCIOT(Valor("10"), 3, {{0, "A", "", "", "", 0}}), confira);
}

// Starts from an eFrete case where the page is fully available, then varies one input or a few at
// a time.
TEST(FichaCIOT, PaginaDeDeclaracaoSegueCanalEModalidade) {
    const QString L = kModalidadeLotacaoCIOT, F = kModalidadeFracionadaCIOT,
                  T = kModalidadeTACAgregadoCIOT, R = kSituacaoRascunhoCIOT;
    TAcessoDeclaracaoCIOT a = AcessoDeclaracaoCIOT(true, "EFRETE", "H", "cred", L, false, R);
    EXPECT_TRUE(a.Visivel);
    EXPECT_FALSE(a.Pamcard);
    EXPECT_EQ(a.TituloPagina, QString::fromUtf8("Declaração eFrete"));
    EXPECT_EQ(a.RotuloReferencia, "Documento da viagem");
    EXPECT_EQ(a.TamanhoReferencia, 30);
    EXPECT_EQ(a.RotuloCodigoPagamento, QString::fromUtf8("Referência do pagamento"));
    EXPECT_TRUE(a.Embalagem);
    EXPECT_TRUE(a.DataLiberacao);
    EXPECT_TRUE(a.OpcoesLotacao);
    // Only the modality changes: the page stays visible, while packaging and the full-load options
    // go off.
    a = AcessoDeclaracaoCIOT(true, "EFRETE", "H", "cred", F, false, R);
    EXPECT_TRUE(a.Visivel);
    EXPECT_FALSE(a.Embalagem);
    EXPECT_FALSE(a.OpcoesLotacao);
    a = AcessoDeclaracaoCIOT(true, "PAMCARD", "H", "cred", L, false, R);
    EXPECT_TRUE(a.Pamcard);
    EXPECT_EQ(a.TituloPagina, QString::fromUtf8("Declaração Pamcard"));
    // With no configuration the page is hidden, yet the labels still get the ANTT defaults.
    a = AcessoDeclaracaoCIOT(false, "", "", "", L, false, R);
    EXPECT_FALSE(a.Visivel);
    EXPECT_EQ(a.TituloPagina, QString::fromUtf8("Declaração ANTT"));
    EXPECT_EQ(a.RotuloReferencia, QString::fromUtf8("Identificador oficial da ANTT (12 dígitos)"));
    EXPECT_EQ(a.TamanhoReferencia, 12);
    EXPECT_EQ(a.RotuloCodigoPagamento, QString::fromUtf8("Código de pagamento (opcional)"));
    // Never for "TAC agregado", a pending attempt, a missing credential or a stored situation.
    for (const QString& canal : {QStringLiteral("EFRETE"), QStringLiteral("PAMCARD")}) {
        // Each of these four calls spoils one condition of the visible case; the credential made
        // of a blank counts as missing.
        EXPECT_FALSE(AcessoDeclaracaoCIOT(true, canal, "H", "cred", T, false, R).Visivel);
        EXPECT_FALSE(AcessoDeclaracaoCIOT(true, canal, "H", "cred", L, true, R).Visivel);
        EXPECT_FALSE(AcessoDeclaracaoCIOT(true, canal, "H", " ", L, false, R).Visivel);
        EXPECT_FALSE(
            AcessoDeclaracaoCIOT(true, canal, "H", "cred", L, false, "CONFIRMADO").Visivel);
    }
    // Payment editors: Pix only for Pix outside eFrete; banks for accounts, always on eFrete.
    const struct {
        // The rows cover Pix, accounts, another means and an empty one. eFrete opens the bank
        // fields even for "PIX" and for no means at all.
        const char* canal;
        const char* meio;
        bool pix, banco;
    } casos[] = {{"ANTT", "PIX", true, false},
                 {"ANTT", "Conta corrente", false, true},
                 {"ANTT", "conta poupanca", false, true},
                 {"ANTT", "OUTROS", false, false},
                 {"EFRETE", "PIX", false, true},
                 {"EFRETE", "", false, true},
                 {"PAMCARD", "Conta de pagamento", false, true}};
    for (const auto& c : casos) {
        // Channel and means together identify the failing row, since each repeats across the
        // table.
        SCOPED_TRACE(std::string(c.canal) + " " + c.meio);
        const TCamposPagamentoCIOT p = CamposPagamentoCIOT(c.canal, c.meio);
        EXPECT_EQ(p.Pix, c.pix);
        EXPECT_EQ(p.Banco, c.banco);
    }
}

TEST(FichaCIOT, ResumoDoHistorico) {
    const struct {
        // Filled in the order code, check digit, situation, channel, environment. The last row has
        // no check digit and an unknown environment letter, so both are expected as they stand.
        TResumoHistoricoCIOT resumo;
        const char* texto;
    } casos[] = {
        {{"", "", "RASCUNHO", "ANTT", "H"},
         "CIOT ainda não confirmado   |   RASCUNHO   |   ANTT / Homologação"},
        {{"123456789012", "7", "CONFIRMADO", "EFRETE", "P"},
         "CIOT 123456789012    Dígito verificador 7   |   CONFIRMADO   |   EFRETE / Produção"},
        {{"998877", "", "ENCERRADO", "PAMCARD", "X"}, "998877   |   ENCERRADO   |   PAMCARD / X"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ResumoHistoricoCIOT(c.resumo), QString::fromUtf8(c.texto));
    // Fixes the line breaks: the summary and protocol are on adjacent lines, with a blank line
    // before and after the pair.
    EXPECT_EQ(TextoAvisoTransportadorCIOT("R", "135", "Pague o pedágio."),
              QString::fromUtf8("Aviso ao transportador\n\nR\nProtocolo 135\n\nPague o pedágio."));
}

}  // namespace
}  // namespace transport
