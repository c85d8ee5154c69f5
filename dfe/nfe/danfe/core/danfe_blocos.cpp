/*
 * Turns a note's data into positioned elements of a report band, taking coordinates from the
 * caller's layout table and finished strings from danfe_campos.h. Most blocks funnel through
 * LinhaCamposDANFE, which pairs stops, titles and values by index, so those lists must keep the
 * same order and length. Heights and column choices come first, because the drawing methods take
 * them as arguments: AlturaTransporteDANFE before CamposTransporteDANFE, and
 * DecidirDadosAdicionaisDANFE before AlturaDadosAdicionaisDANFE and ConteudoDadosAdicionaisDANFE.
 * The Decidir methods also record their outcome in the shared DecisoesDANFE.
 */
#include "dfe/nfe/danfe/core/danfe_blocos.h"

#include <cmath>

#include "dfe/nfe/conversions/core/descricao_nfe.h"
#include "dfe/nfe/danfe/core/danfe_campos.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/report/core/formatos_impressao.h"

namespace dfe::nfe {

// Field i spans xs[i] to xs[i + 1], so stops {0, 100, 250} give fields 100 and 150 wide with one
// divider, at 100. The outer stops get none, as the frame belongs to the caller. Titles and values
// are indexed unchecked and need at least xs.size() - 1 entries.
void LinhaCamposDANFE(const DesenhoDANFE& g, Band& b, const std::vector<double>& xs, double topo,
                      double altura, const QStringList& titulos, const QStringList& valores,
                      const std::function<HAlign(size_t)>& alinhamento,
                      const std::function<void(double)>& divisor) {
    // Written as i + 1 < size because size() is unsigned: size() - 1 on an empty xs would wrap
    // around to a huge count.
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        if (i > 0 && divisor)
            divisor(xs[i]);
        g.Campo(b, xs[i], topo, xs[i + 1] - xs[i], altura, titulos[static_cast<int>(i)],
                valores[static_cast<int>(i)], alinhamento(i));
    }
}

void CamposFaturaDANFE(const DesenhoDANFE& g, Band& b, const TNFe& n, const QString& pagamento,
                       const PosicoesFaturaDANFE& p) {
    // From layout 4.00 on the caption's title is still added, but with empty text.
    const bool v4 = n.infNFe.Versao >= 4;
    b.Add(g.Texto(p.xPagamento, p.yTitulo, 150, 9, v4 ? QString() : QStringLiteral("PAGAMENTO"),
                  g.Titulo()));
    b.Add(g.Texto(p.xPagamento, p.yValor, 250, p.alturaValor, pagamento, g.Valor()));
    // The payment caption is already in the band here, so a note without an invoice number still
    // shows how it was paid.
    if (n.Cobr.Fat.nFat.isEmpty())
        return;
    const QStringList titulos = {QStringLiteral("NÚMERO"), QStringLiteral("VALOR ORIGINAL"),
                                 QStringLiteral("VALOR DESCONTO"), QStringLiteral("VALOR LÍQUIDO")};
    // Same order as the titles and as p.xs; the loop below joins the three by index alone.
    const QStringList valores = {n.Cobr.Fat.nFat, FormatarMoedaDANFE(n.Cobr.Fat.vOrig),
                                 FormatarMoedaDANFE(n.Cobr.Fat.vDesc),
                                 FormatarMoedaDANFE(n.Cobr.Fat.vLiq)};
    for (int i = 0; i < 4; ++i) {
        const double x = p.xs[static_cast<size_t>(i)];
        b.Add(g.Texto(x, p.yTitulo, p.larguraTitulo, 9, titulos[i], g.Titulo()));
        b.Add(g.Texto(x, p.yValor, p.larguraValor, p.alturaValor, valores[i], g.Valor()));
    }
}

// Returns just the inner dividers of the first row, without the row's left edge or the totals'
// column: 3 of them, or 4 when the approximate taxes print.
std::vector<double> CamposImpostoDANFE(const DesenhoDANFE& g, Band& b, const TFxNFeDANFeRL& d,
                                       const TNFe& n, double L, const LeiauteImpostoDANFE& t) {
    const bool aprox = ExibeTributosAproximadosDANFE(d, n);
    // Built backwards from the last divider, each new one a step to the left. With a last divider
    // at 400 and a step of 100, four fields give 200, 300, 400.
    std::vector<double> div = {aprox ? t.ultimoAproximados : t.ultimo};
    const double passo = aprox ? t.passoAproximados : t.passo;
    while (div.size() < (aprox ? 4u : 3u))
        div.insert(div.begin(), div.front() - passo);
    // One more title than dividers, matching the 4 or 5 values ValoresImpostoDANFE returns for the
    // same flag.
    const QStringList titulos = t.titulos.mid(0, aprox ? 5 : 4);
    // The full stops are the left edge, the dividers and the totals' column: 5 stops for 4 fields,
    // 6 for 5.
    std::vector<double> inicios = {t.inicio};
    inicios.insert(inicios.end(), div.begin(), div.end());
    inicios.push_back(t.produtos);
    const auto direita = [](size_t) { return HAlign::Right; };
    LinhaCamposDANFE(
        g, b, inicios, t.topo, L, titulos, ValoresImpostoDANFE(n, aprox), direita,
        [&](double x) { g.Divisor(b, x, t.topo, t.topo + L, QStringLiteral("divImposto")); });
    // Crosses both rows in one stroke, so neither row of fields draws the stop at the totals'
    // column itself.
    g.Divisor(b, t.produtos, t.topo, t.topo + 2 * L + 1);
    const double w = t.fim - t.produtos;
    g.Campo(b, t.produtos, t.topo, w, L, QStringLiteral("VALOR TOTAL DOS PRODUTOS"),
            FormatarMoedaDANFE(n.Total.ICMSTot.vProd), HAlign::Right);
    b.Add(g.Caixa(t.produtos, t.topo + L, w, L - 1, kCinzaDANFE));
    LinhaCamposDANFE(g, b, t.paradas2, t.topo + L, L, t.titulos2, ValoresImposto2DANFE(n), direita,
                     [&](double x) { g.Divisor(b, x, t.topo + L, t.topo + 2 * L + 1); });
    g.Campo(b, t.produtos, t.topo + L, w, L, QStringLiteral("VALOR TOTAL DA NOTA"),
            FormatarMoedaDANFE(n.Total.ICMSTot.vNF), HAlign::Right, QStringLiteral("totalNota"));
    return div;
}

// The frame already has room for one volume, so none and one give the same height. With L 20,
// folga 2, alturaVolume 10 and three volumes it is 60 + 2 + 20 = 82.
double AlturaTransporteDANFE(const TNFe& n, double L, const LeiauteTransporteDANFE& t) {
    const int volumes = n.Transp.Vol.Count();
    const double extra = volumes > 1 ? (volumes - 1) * t.alturaVolume : 0;
    return 3 * L + t.folga + extra;
}

// `altura` should be what AlturaTransporteDANFE gave for the same note and table: the dividers run
// down to it, while the volumes are placed without checking it.
void CamposTransporteDANFE(const DesenhoDANFE& g, Band& b, const TNFe& n, double L, double altura,
                           const LeiauteTransporteDANFE& t) {
    const auto& tr = n.Transp;
    const double T = t.topo;
    const double esquerda = t.paradas1.front(), direita = t.paradas1.back();
    b.Add(g.Linha(esquerda, T + L, direita, T + L));
    b.Add(g.Linha(esquerda, T + 2 * L, direita, T + 2 * L));
    // With cnpjEmBrancoVazio a blank number bypasses the formatter and prints as an empty string;
    // otherwise the formatter decides what a blank looks like.
    const QString& cnpj = tr.Transporta.CNPJCPF;
    const QStringList v1 = ValoresTransportador1DANFE(
        n,
        t.cnpjEmBrancoVazio && cnpj.trimmed().isEmpty() ? QString() : FormatarCNPJouCPFDANFE(cnpj));
    // Index 5 is the CNPJ / CPF field. The divider is picked by exact comparison of doubles, so
    // divisorUF must hold the very value used in paradas1, or no divider reaches the second row.
    LinhaCamposDANFE(
        g, b, t.paradas1, T, L, kTitulosTransportador1DANFE, v1,
        [](size_t i) { return i == 5 ? HAlign::Center : HAlign::Left; },
        [&](double x) { g.Divisor(b, x, T, T + (x == t.divisorUF ? 2 * L : L)); });
    g.Divisor(b, t.divisorEndereco, T + L, T + 2 * L);
    g.Divisor(b, t.colunaCNPJ, T, T + altura);
    LinhaCamposDANFE(g, b, t.paradas2, T + L, L, kTitulosTransportador2DANFE,
                     ValoresTransportador2DANFE(n), [](size_t) { return HAlign::Left; });
    const std::vector<double>& d3 = t.paradas3;
    for (size_t i = 0; i + 1 < d3.size(); ++i) {
        // The divider at colunaCNPJ already runs the whole frame, so it is skipped here unless the
        // layout asks for it twice. This too is an exact comparison with the stop.
        if (i > 0 && (t.repeteDivisorCNPJ || d3[i] != t.colunaCNPJ))
            g.Divisor(b, d3[i], T + 2 * L, T + altura);
        b.Add(g.Texto(d3[i] + 3, T + 2 * L + 1, d3[i + 1] - d3[i] - 6, 9,
                      kTitulosVolumesDANFE[static_cast<int>(i)], g.Titulo()));
    }
    for (int v = 0; v < tr.Vol.Count(); ++v) {
        const QStringList vals = ValoresVolumeDANFE(tr.Vol.Items(v));
        // With T 10, L 20, valorAcima 9 and alturaVolume 10, the first volume prints at 61 and the
        // second at 71.
        const double y = T + 3 * L - t.valorAcima + v * t.alturaVolume;
        for (size_t i = 0; i + 1 < d3.size(); ++i) {
            b.Add(g.Texto(d3[i] + 4, y, d3[i + 1] - d3[i] - 8, t.alturaValorVolume,
                          vals[static_cast<int>(i)], g.Valor(kAlinhamentosVolumesDANFE[i]))
                      .Named(QStringLiteral("volume%1").arg(v)));
        }
    }
}

// The dividers end at `fimDivisor` instead of the row's bottom, so a layout can carry them further
// than `altura`. Four titles need five stops.
void CamposISSQNDANFE(const DesenhoDANFE& g, Band& b, const TNFe& n, const std::vector<double>& xs,
                      double topo, double altura, double fimDivisor) {
    LinhaCamposDANFE(
        g, b, xs, topo, altura, kTitulosISSQNDANFE, ValoresISSQNDANFE(n),
        [](size_t i) { return i == 0 ? HAlign::Left : HAlign::Right; },
        [&](double x) { g.Divisor(b, x, topo, fimDivisor); });
}

// Takes the designed columns by value and returns the ones to draw. With the discount column they
// pass through unchanged; without it just xq is kept and the rest is recomputed.
ColunasValoresDANFE DecidirColunasValoresDANFE(DecisoesDANFE& dec, ColunasValoresDANFE c,
                                               double direita, bool desconto) {
    if (!desconto) {
        // The 12 units are three gaps of 4, each with its divider in the middle. For xq 400 and
        // direita 592, w is 60: divider 462, unit value at 464, divider 526, total at 528.
        const double w = std::round((direita - c.xq - 12) / 3);
        c.wq = w;
        c.du = c.xq + w + 2;
        c.xu = c.xq + w + 4;
        c.wu = w;
        c.dt = c.xu + c.wu + 2;
        c.xt = c.xu + c.wu + 4;
        // The total takes whatever is left up to the right edge, which absorbs the rounding of w:
        // 64 in the example above.
        c.wt = direita - c.xt;
    }
    // Recorded in both cases, so the decisions hold the widths really drawn, designed or
    // recomputed.
    dec.descontoVisivel = desconto;
    dec.larguraQuantidade = c.wq;
    dec.larguraUnitario = c.wu;
    dec.larguraTotal = c.wt;
    return c;
}

// The limit itself gets the long title: 113 prints the short form, 114 the full one. The other
// titles compare the same way.
QString TituloCodigoDANFE(double largura) {
    return largura < 114 ? QStringLiteral("CÓDIGO DO PROD. / SERV.")
                         : QStringLiteral("CÓDIGO DO PRODUTO / SERVIÇO");
}
QString TituloDescricaoDANFE(double largura) {
    return largura < 73 ? QStringLiteral("DESCR. PROD. / SERV.")
                        : QStringLiteral("DESCRIÇÃO DO PRODUTO / SERVIÇO");
}
QString TituloQuantidadeDANFE(double largura) {
    return largura < 48 ? QStringLiteral("QUANT.") : QStringLiteral("QUANTIDADE");
}
// The narrow form keeps both words and breaks the line instead of abbreviating, so the heading
// needs room for two lines.
QString TituloUnitarioDANFE(double largura) {
    return largura < 62 ? QStringLiteral("VALOR\nUNITÁRIO") : QStringLiteral("VALOR UNITÁRIO");
}

// The column names are a contract with LinhaInfAdDANFE, which links on N and prints [TEXTO];
// rename them in both places.
std::shared_ptr<platform::report::ReportDataset> DatasetInfAdDANFE() {
    return std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("INFAD"), QStringList{QStringLiteral("N"), QStringLiteral("TEXTO")});
}

// Rows join their item where N is equal in both datasets. The text stretches and the box follows
// to the band's bottom, so a long text keeps its frame.
DataBand LinhaInfAdDANFE(const DesenhoDANFE& g, double largura, double larguraTexto,
                         const TextStyle& fonte, double semFaixa) {
    DataBand infAd;
    infAd.dataset = QStringLiteral("INFAD");
    infAd.masterField = QStringLiteral("N");
    infAd.detailField = QStringLiteral("N");
    infAd.detail.height = g.U(14);
    infAd.detail.Add(g.Caixa(0, 0, largura, 14).ToBandBottom().WithoutStrip(0, g.U(semFaixa)));
    infAd.detail.Add(
        Element::Text(g.U(4), g.U(1), g.U(larguraTexto), g.U(12), QStringLiteral("[TEXTO]"), fonte)
            .Stretch()
            .Named("infAdProd")
            .WithoutStrip(0, g.U(semFaixa)));
    return infAd;
}

// The returned split carries the memo's text, height and style, which the height and content
// methods below both need, so one result should serve both.
TfrlDANFeRLRetrato::DadosAdicionais DecidirDadosAdicionaisDANFE(
    DecisoesDANFE& dec, const TFxNFeDANFeRL& d, const TNFe& n,
    const LeiauteDadosAdicionaisDANFE& t) {
    TfrlDANFeRLRetrato::DadosAdicionais a =
        TfrlDANFeRLRetrato::DividirDadosAdicionais(d, n, t.larguraMemo, t.alturaMinimaMemo);
    dec.dadosPrimeiraPagina = a.primeira;
    dec.continuacao = a.continuacao;
    dec.issqn = ExibeISSQNDANFE(d, n);
    return a;
}

double AlturaDadosAdicionaisDANFE(const TfrlDANFeRLRetrato::DadosAdicionais& a,
                                  const LeiauteDadosAdicionaisDANFE& t) {
    // The 16 units are the 14 above the memo, where the title sits, and 2 below it. With a minimum
    // of 80, a memo of 50 gives 80 and one of 90 gives 106.
    return std::max(t.alturaMinima, a.altura + 16);
}

double ConteudoDadosAdicionaisDANFE(const DesenhoDANFE& g, Band& b, const TFxNFeDANFeRL& d,
                                    const TNFe& n, const DecisoesDANFE& dec,
                                    const TfrlDANFeRLRetrato::DadosAdicionais& a, double topo,
                                    double altura, const LeiauteDadosAdicionaisDANFE& t) {
    b.Add(g.Linha(t.divisor, topo, t.divisor, topo + altura));
    b.Add(g.Texto(t.xInformacoes, topo + 2, 300, 9, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"),
                  g.Titulo()));
    b.Add(
        g.Texto(t.divisor + 3, topo + 2, 260, 9, QStringLiteral("RESERVADO AO FISCO"), g.Titulo()));
    b.Add(Element::Text(g.U(t.xMemo), g.U(topo + 14), g.U(t.larguraMemo), g.U(a.altura),
                        LiteralText(a.primeira), a.memo)
              .Named("dadosAdicionais"));
    // Keeps the least memo height however tall the information memo grows, and borrows that memo's
    // text style.
    b.Add(Element::Text(g.U(t.xFisco), g.U(topo + 14), g.U(t.larguraFisco), g.U(t.alturaMinimaMemo),
                        LiteralText(n.procNFe.xMsg), a.memo));
    if (!dec.homologacao.isEmpty()) {
        b.Add(g.Texto(0, topo + t.yHomologacao, t.largura, 22, dec.homologacao,
                      g.Fonte(19, true, HAlign::Center))
                  .Named("homologacao"));
    }
    const double yb = topo + altura + t.folgaImpressao;
    // An empty user drops the whole printing line, date and time included.
    if (!d.Usuario.isEmpty()) {
        b.Add(g.Texto(3, yb, t.larguraUsuario, 11, TextoImpressaoDANFE(d), g.Titulo()));
    }
    if (!d.Sistema.isEmpty()) {
        b.Add(g.Texto(t.xSistema, yb, t.larguraSistema, 11, d.Sistema, g.Titulo(HAlign::Right)));
    }
    // The 12 units are reserved even when neither line printed, so what follows does not move.
    return yb + 12;
}

// Instalments past `maximo` are left out without notice: 12 with a limit of 10 give the first 10
// rows. None gives an empty list.
std::vector<QStringList> CelulasDuplicatasDANFE(const TNFe& n, int maximo) {
    std::vector<QStringList> celulas;
    for (int i = 0; i < std::min(n.Cobr.Dup.Count(), maximo); ++i) {
        const auto& dup = n.Cobr.Dup.Items(i);
        celulas.push_back({dup.nDup, DataDANFE(dup.dVenc), FormatarMoedaDANFE(dup.vDup)});
    }
    return celulas;
}

// Same limit as the instalments. The payment's own text xPag goes along with its code to build the
// description.
std::vector<QStringList> CelulasPagamentosDANFE(const TNFe& n, int maximo) {
    std::vector<QStringList> celulas;
    for (int i = 0; i < std::min(n.pag.Count(), maximo); ++i) {
        const auto& p = n.pag.Items(i);
        celulas.push_back({TipoPagamentoToDescricao(p.tPag, p.xPag), FormatarMoedaDANFE(p.vPag)});
    }
    return celulas;
}

}  // namespace dfe::nfe
