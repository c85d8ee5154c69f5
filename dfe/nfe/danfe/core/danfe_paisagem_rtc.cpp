/*
 * Supplies landscape measures to the shared layout class and overrides two of its steps. The
 * measures sit in one table handed to the base constructor; the two overrides then work on the
 * report definition they receive. One fills a side strip for page 1 with the stub and the cut
 * line, the other records on the elements already in the bands how they move and widen where that
 * strip is absent. Both depend on the same two panel widths, so the room the strip takes equals
 * the room the later pages gain.
 */
#include "dfe/nfe/danfe/core/danfe_paisagem_rtc.h"

#include <cmath>

#include "dfe/nfe/danfe/core/danfe_rtc_desenho.h"

namespace dfe::nfe {
namespace {

using platform::report::Band;
using platform::report::Element;
using platform::report::ElementKind;
using platform::report::HAlign;
using rtc::Arial;

// Widths are in layout units, and neighbouring boxes share one unit of border, so a row's widths
// add up to more than the page width. In the nature row 474 + 525 = 999 for 998 units, and the
// three-box IE row sums to 1000. Changing one width means changing its neighbour and keeping that
// overlap.
TfrlDANFeRLRTC::Medidas MedidasPaisagem() {
    TfrlDANFeRLRTC::Medidas m;
    m.paginaLargura = 297;
    m.paginaAltura = 210;
    m.largura = 998;
    m.alturaCampo = 21;
    m.tituloX = 3;
    m.valorX = 4;
    m.valorY = 9;
    m.alturaValor = 11;
    m.fonteValor = 9;
    m.topoFaixa = 0;
    m.primeiraLinha = 13;
    m.passoLinha = 20;
    m.alturaCabecalho = 148;
    m.larguraEmitente = 314;
    m.larguraDANFE = 161;
    m.larguraChave = 525;
    m.linhaNatureza = {474, 525};
    m.linhaIE = {391, 329, 280};
    m.linhaRegime = {542, 457};
    m.emitenteAjustaAlturas = false;
    m.logoEmCima = false;
    m.alturaTitulosItens = 33;
    m.alturaTitulos = 20;
    m.topoFaixaItens = 0;
    m.colunas = {0, 321, 388, 463, 538, 606, 710, 833};
    m.larguraDescricao = 302;
    m.larguraBase = 101;
    m.larguraAliq = 57;
    m.larguraVal = 77;
    m.bordaItensSoComFaixa = true;
    m.larguraFaixaDados = 867;
    m.larguraInf = 520;
    m.memoInf = 512;
    m.larguraFisco = 348;
    m.memoFisco = 342;
    m.xQRCode = 872;
    m.topoQRCode = 0;
    m.alturaDados = 100;
    m.larguraRodapeEsq = 497;
    m.xRodapeDir = 500;
    m.larguraRodapeDir = 498;
    m.memoContinuacao = 990;
    m.fatEsq = {0, 249, 498, 747};
    m.fatLarg = {250, 250, 250};
    m.passoColuna = 332;
    m.larguraDup = 132;
    m.xVenc = 131;
    m.larguraVenc = 94;
    m.xValor = 224;
    m.larguraValor = 108;
    m.larguraForma = 225;
    m.alturaVolume = 11;
    m.outrasDespesasTotais = 1;
    m.alturaCanhoto = 0;  // beside the bands
    // The content as designed reaches the key box's right edge; later pages add the panels.
    m.larguraDesenho = 998;
    // 998 + 61 + 12 = 1071.
    m.larguraExpandida =
        998 + TfrlDANFeRLPaisagemRTC::kLarguraCanhoto + TfrlDANFeRLPaisagemRTC::kLarguraDivisao;
    return m;
}

}  // namespace

TfrlDANFeRLPaisagemRTC::TfrlDANFeRLPaisagemRTC() : TfrlDANFeRLRTC(MedidasPaisagem()) {}

void TfrlDANFeRLPaisagemRTC::MontarCanhoto(platform::report::ReportDefinition& r,
                                           const TextosCanhoto& t, const rtc::Caixas& g) {
    const double L = kLarguraCanhoto, Lc = kLarguraDivisao;
    // The stub at the foot of the portrait pages goes to the page's left edge here.
    const bool esquerda = fpDANFe->PosCanhoto == TPosRecibo::prRodape;
    // The stub panel takes the outer page edge and the cut panel lies between it and the bands, so
    // their order flips with the side: stub at 0 and cut at 61 on the left, cut at 0 and stub at
    // 12 on the right.
    platform::report::SideStrip& s = r.sideStrip;
    s.width = g.U(L + Lc);
    s.right = !esquerda;
    s.firstPageOnly = true;
    Band& b = s.band;
    // The printable height in units, and the places of the two panels in the strip.
    const double H = std::floor(Unidades(r.page.height - r.page.marginTop - r.page.marginBottom) /
                                std::max(fpEscala, 1e-9));
    // The floor on the scale keeps the division finite when the scale is zero.
    const double xs = esquerda ? 0 : Lc;  // stub panel
    const double xd = esquerda ? L : 0;   // cut panel
    // Texts turned by 90 degrees, reading upwards.
    const auto girado = [&](double x, double y, double w, double h, const QString& texto,
                            const platform::report::TextStyle& st) {
        // The text runs along the height, so w is the room across the line and h the length
        // available to it.
        return g.Texto(x, y, w, h, texto, st).Rotated(90);
    };
    // The box of the stub sentence and the summary, the two receiver boxes beside it, and the
    // box of the number at the bottom.
    const double hTopo = H - 149;
    // Splits the height in two boxes overlapping by one unit: with hTopo 601 the first is 301
    // high, the second starts at 300 and ends at 601.
    const double hIdent = std::floor((hTopo + 1) / 2);
    b.Add(Element::Rect(g.U(xs), 0, g.U(30), g.U(hTopo)).Named("canhotoMoldura"));
    b.Add(girado(xs + 3, 3, 10, hTopo - 6, t.sentenca, Arial(7, true)).Named("canhotoSentenca"));
    if (!t.resumo.Vazio())
        b.Add(ResumoCanhoto(girado(xs + 16, 3, 10, hTopo - 6, QString(), Arial(7)), t.resumo)
                  .Named("resumo"));
    b.Add(Element::Rect(g.U(xs + 29), 0, g.U(32), g.U(hIdent)));
    b.Add(girado(xs + 30, 2, 8, hIdent - 4,
                 QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), Arial(7))
              .Named("canhotoAssinatura"));
    b.Add(Element::Rect(g.U(xs + 29), g.U(hIdent - 1), g.U(32), g.U(hTopo - hIdent + 1)));
    b.Add(girado(xs + 30, hIdent + 1, 8, hTopo - hIdent - 3, QStringLiteral("DATA DE RECEBIMENTO"),
                 Arial(7))
              .Named("canhotoData"));
    b.Add(Element::Rect(g.U(xs), g.U(H - 150), g.U(L), g.U(150)));
    b.Add(
        girado(xs + 6, H - 150, 16, 150, QStringLiteral("NF-e"), Arial(13, true, HAlign::Center)));
    b.Add(girado(xs + 24, H - 150, 12, 150, t.numero, Arial(9, false, HAlign::Center))
              .Named("canhotoNumero"));
    b.Add(girado(xs + 38, H - 150, 12, 150, t.serie, Arial(9, false, HAlign::Center)));
    // The dotted cut line.
    for (double y = 0; y < H; y += 8)
        b.Add(Element::Line(g.U(xd + Lc / 2), g.U(y), g.U(xd + Lc / 2), g.U(std::min(y + 4, H)))
                  .Named("divisaoCanhoto"));
}

// Positions return from report measure to whole units before scaling, so u must not be zero.
// Adding half the divisor rounds to nearest, which holds for positions from zero up.
void TfrlDANFeRLPaisagemRTC::EscalarHorizontal(Band& b, double u, int C, int E) {
    for (Element& e : b.elements) {
        const int left = static_cast<int>(std::lround(e.rect.left() / u));
        const int width = static_cast<int>(std::lround(e.rect.width() / u));
        int novoLeft = 0, novaLargura = width;
        if (e.kind == ElementKind::Picture || e.kind == ElementKind::Barcode) {
            // Works with twice the centre to stay in integers: left 400 and width 100 give centre
            // 450, which moves to 483, so the new left is 433.
            novoLeft = (C + E * (2 * left + width)) / (2 * C) - width / 2;
        } else if (width <= 0) {
            // A vertical line moves with its place.
            novoLeft = (E * left + C / 2) / C;
        } else {
            novoLeft = (E * left + C / 2) / C;
            // Scales the last unit covered, not the width, so shared borders still meet. From 998
            // to 1071, a box at 0 with width 474 ends at 473, which becomes 508, and its neighbour
            // starting at 473 also moves to 508.
            const int novoRight = (E * (left + width - 1) + C / 2) / C;
            novaLargura = novoRight - novoLeft + 1;
        }
        // Takes differences from the present place and width, not the new values.
        e.WithoutStrip(novoLeft * u - e.rect.left(), novaLargura * u - e.rect.width());
    }
}

// Reaches only elements already in the bands, so they must be filled before this runs.
void TfrlDANFeRLPaisagemRTC::AjustarPaginasSeguintes(platform::report::ReportDefinition& r,
                                                     const rtc::Caixas& g) {
    const int C = m_.larguraDesenho, E = m_.larguraExpandida;
    const double u = g.U(1);
    EscalarHorizontal(r.pageHeader, u, C, E);
    for (platform::report::DataBand& db : r.masters) {
        // Other data bands keep their designed width.
        if (db.dataset == QStringLiteral("ITENS")) {
            EscalarHorizontal(db.header, u, C, E);  // banners and item titles
            EscalarHorizontal(db.detail, u, C, E);
        }
    }
    EscalarHorizontal(r.pageFooter, u, C, E);
    EscalarHorizontal(r.summary, u, C, E);
}

}  // namespace dfe::nfe
