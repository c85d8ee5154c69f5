/*
 * Builds the landscape DANFE as a report definition and prepares it for printing. Preparar reads
 * the note and the component's settings, then fills the side strip, page header, page 1 blocks,
 * item grid, footer, continuation and watermark in turn, and hands the definition over with its
 * datasets. Coordinates are layout units that g.U converts and scales. The side strip exists on
 * page 1 alone, so elements state through WithoutStrip how far they move right and how much they
 * widen on later pages. Choices made on the way are kept in decisoes_, where they can be read
 * after the call.
 */
#include "dfe/nfe/danfe/core/danfe_paisagem.h"
#include "dfe/nfe/danfe/core/resumo_canhoto.h"

#include <QFileInfo>
#include <cmath>

#include "dfe/nfe/conversions/core/descricao_nfe.h"
#include "dfe/nfe/danfe/core/danfe_blocos.h"
#include "dfe/nfe/danfe/core/danfe_campos.h"
#include "dfe/nfe/danfe/core/danfe_desenho.h"
#include "dfe/nfe/danfe/core/danfe_retrato.h"
#include "dfe/nfe/danfe/core/danfe_situacao.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/report/core/codigo_barras_chave.h"
#include "dfe/report/core/formatos_impressao.h"
#include "dfe/util/core/dfe_util.h"

namespace dfe::nfe {
namespace {

// Page 1 shares its width between this band and the two strips, 998 + 57 + 16 = 1071 units. From
// page 2 on the 73 units of the strips go to the band through WithoutStrip.
constexpr double kLarguraBanda = 998;   // bands of the designed layout
constexpr double kLarguraCanhoto = 57;  // stub strip
constexpr double kLarguraDivisao = 16;  // cut strip
constexpr double kColunaTitulo = 32;    // column of the turned block titles

// The landscape's drawing: values one point above the component's size, centred block titles,
// turned texts and the block frames with their column of turned titles.
class Desenho : public DesenhoDANFE {
public:
    Desenho(const TFxNFeDANFeRL& d, double escala, int auxPDF)
        : DesenhoDANFE(d, escala, auxPDF,
                       {d.Fonte.TamanhoFonteDemaisCampos + 1.0, 13, HAlign::Center}) {}

    // Turned text reading upwards in its rectangle.
    Element Girado(double x, double y, double w, double h, const QString& t,
                   const TextStyle& s) const {
        // The rectangle is given as it stands on the page, so the line of text runs along h while
        // w limits its thickness: the stub's "NF-e" uses 16 by 134.
        return Texto(x, y, w, h, t, s).Rotated(90);
    }
    // The frame of a block with its column of turned titles.
    void Moldura(Band& b, double top, double altura, const QStringList& titulos,
                 const QString& nome = {}) const {
        b.Add(Caixa(0, top, kLarguraBanda, altura).Named(nome));
        b.Add(Linha(kColunaTitulo, top, kColunaTitulo, top + altura));
        // The titles share the column less a margin of 2 on each side: two titles get 14 units
        // each, at 2 and 16, and one gets all 28. The minimum of 1 avoids a division by zero when
        // the list is empty.
        const double largura = (kColunaTitulo - 4) / std::max<qsizetype>(titulos.size(), 1);
        for (qsizetype i = 0; i < titulos.size(); ++i) {
            b.Add(Girado(2 + static_cast<double>(i) * largura, top + 1, largura,
                         std::max(altura - 3, 1.0), titulos[i], TituloBloco())
                      .Named(QStringLiteral("tituloBloco")));
        }
    }
};

}  // namespace

// fpDANFe and fpNFe must be set before the call, as both are dereferenced at once. The sections
// below depend on their order: values such as the strip width W, the status in sit and the item
// columns are worked out once and reused further down.
platform::report::PreparedReport TfrlDANFeRLPaisagem::Preparar() {
    const TFxNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    // The decisions are reset on each call, so a form prepared twice keeps nothing of the first
    // note. dec is a reference to the member, which is how the choices made below outlive this
    // method.
    Decisoes& dec = (decisoes_ = Decisoes{});
    const QString chave = util::ExtrairChaveDoId(n.infNFe.ID);
    platform::report::ReportDefinition& r = NovoLayout(297, 210, chave);
    // The two conditions are evaluated when a band or element prints, because the page number is
    // not known while the layout is being built. They complement each other: page 1 satisfies the
    // first, later pages the second.
    const auto pagina1 = [](const BandContext& c) { return c.Page() == 1; };
    const auto depois = [](const BandContext& c) { return c.Page() > 1; };
    // Assigning through the base reference replaces just the status part of dec and leaves the
    // other decisions alone. This has to follow the reset above, which would otherwise wipe it.
    // sit then reads the same data in place, not a copy.
    const SituacaoDANFE& sit = (static_cast<SituacaoDANFE&>(dec) = LerSituacaoDANFE(d, n));
    const Desenho g(d, fpEscala, fpAuxDiferencaPDF);
    const double L = d.AltLinhaComun;
    const bool continuo = d.FormularioContinuo;
    // The room the strips leave from page 2 on, and half of it (whole units).
    const double W = kLarguraCanhoto + kLarguraDivisao;
    // Half of 73 is 36.5, floored to 36. A centred text moved right by this amount stays in the
    // middle of a box that grew by the whole 73, whereas an element at the right edge moves by W.
    const double W2 = std::floor(W / 2);
    dec.larguraFaixas = W;

    const QString numero = QStringLiteral("Nº ") + d.NumeroDocumentoImpresso(n.Ide.nNF);
    const QString serie = QStringLiteral("SÉRIE ") + QString::number(n.Ide.serie);

    // ---- stub and cut strips (page 1) ----
    {
        // The strip goes to the right of the page for prRodape and to the left for the other
        // positions. Marking it as first page only is what frees its width for the bands from page
        // 2 on.
        const bool direita = d.PosCanhoto == TPosRecibo::prRodape;
        r.sideStrip.width = g.U(W);
        r.sideStrip.right = direita;
        r.sideStrip.firstPageOnly = true;
        Band& s = r.sideStrip.band;
        // This is the printable page height turned back into the layout units that g takes. The
        // scale is divided out here because g applies it again when drawing; the tiny minimum
        // keeps a zero scale from dividing by zero.
        const double H = Unidades(r.page.height - r.page.marginTop - r.page.marginBottom) /
                         std::max(fpEscala, 1e-9);
        // The cut strip lies between the stub and the body on either side. On the right the cut
        // starts at 0 and the stub at 16; on the left the stub starts at 0 and the cut at 57.
        const double cx = direita ? kLarguraDivisao : 0;  // stub
        const double dx = direita ? 0 : kLarguraCanhoto;  // cut
        // The line that separates the receipt sentence from the signature area moves from 15 to 25
        // when the summary is shown, which makes room for a second turned text of 12 units beside
        // the sentence.
        const double lv = d.ExibeResumoCanhoto ? 25 : 15;
        dec.linhaCanhoto = lv;
        // With a continuous form the frames, fixed texts and cut line are skipped, and the strip
        // carries just the number and series added after this block. The header follows the same
        // split between fixed parts and the note's own data.
        if (!continuo) {
            s.Add(g.Caixa(cx, 0, kLarguraCanhoto, H).Named("canhotoMoldura"));
            s.Add(g.Linha(cx, 138, cx + kLarguraCanhoto, 138));
            s.Add(g.Linha(cx + lv, 138, cx + lv, H).Named("canhotoLinha"));
            s.Add(g.Linha(cx + lv, 617, cx + kLarguraCanhoto, 617));
            s.Add(g.Girado(cx + 2, 2, 16, 134, QStringLiteral("NF-e"),
                           g.Fonte(13, true, HAlign::Center, false)));
            const QString sentenca =
                QStringLiteral(
                    "RECEBEMOS DE %1 OS PRODUTOS / SERVIÇOS CONSTANTES DA NOTA FISCAL "
                    "INDICADO AO LADO")
                    .arg(n.Emit.xNome);
            // With the summary the sentence keeps to 11 units, ending where the summary begins at
            // cx + 12. Without it the sentence takes the space up to the line, 15 - 2 = 13.
            const double larguraSentenca = d.ExibeResumoCanhoto ? 11 : lv - 2;
            s.Add(
                g.Girado(cx + 1, 140, larguraSentenca, H - 142, sentenca, g.Titulo(HAlign::Center))
                    .Named("canhotoSentenca"));
            if (d.ExibeResumoCanhoto) {
                const TResumoCanhoto resumo{d.TextoResumoCanhoto, DataDANFE(n.Ide.dEmi),
                                            n.Dest.xNome, FormatarMoedaDANFE(n.Total.ICMSTot.vNF)};
                s.Add(ResumoCanhoto(
                          g.Girado(cx + 12, 140, 12, H - 142, QString(), g.Titulo(HAlign::Center)),
                          resumo)
                          .Named("resumo"));
            }
            s.Add(g.Girado(cx + lv + 3, 140, 12, 617 - 142,
                           QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), g.Titulo())
                      .Named("canhotoAssinatura"));
            s.Add(g.Girado(cx + lv + 3, 619, 12, H - 621, QStringLiteral("DATA DE RECEBIMENTO"),
                           g.Titulo())
                      .Named("canhotoData"));
            // The cut line is drawn as dashes of 4 units, one every 8, down the middle of the
            // 16-unit strip. The last dash is clipped at H so that it does not run past the strip.
            for (double y = 0; y < H; y += 8) {
                s.Add(g.Linha(dx + 8, y, dx + 8, std::min(y + 4, H)));
            }
        }
        s.Add(g.Girado(cx + 19, 2, 17, 134, numero, g.Fonte(13, true, HAlign::Center, false))
                  .Named("canhotoNumero"));
        s.Add(g.Girado(cx + 37, 2, 17, 134, serie, g.Fonte(13, false, HAlign::Center, false))
                  .Named("canhotoSerie"));
    }

    // ---- header (every page) ----
    Band& cab = r.pageHeader;
    const double T = 105;
    // The header holds the top boxes of 105, two field rows, 1 unit for the border and a gap of 2.
    // With L at 30 this makes 105 + 60 + 1 + 2 = 168.
    cab.height = g.U(T + 2 * L + 1 + 2);
    TRLImage logo;
    const bool temLogo = TDFeReportFortes::CarregarLogo(logo, d.Logo);
    if (!continuo) {
        cab.Add(g.Caixa(0, 0, 465, T));
        cab.Add(g.Texto(3, 3, 300, 9, QStringLiteral("IDENTIFICAÇÃO DO EMITENTE"), g.Titulo()));
        // An expanded logo fills the issuer's box and takes the place of the name and address. It
        // also requires that a logo was loaded, so a missing picture falls back to the printed
        // name and address.
        const bool expandida = d.ExpandeLogoMarca && temLogo;
        if (temLogo) {
            const double wl = expandida ? 450 : 100;
            cab.Add(Element::Picture(g.U(8), g.U(expandida ? 4 : 16), g.U(wl),
                                     g.U(expandida ? 98 : 84), logo.Picture)
                        .Named("logo"));
        }
        if (!expandida) {
            // Beside a logo the text starts at 112 and is 345 wide; without one it starts at 8 and
            // is 449 wide. Both end 8 units before the box's right edge at 465.
            const double x = temLogo ? 112 : 8;
            const double w = 465 - x - 8;
            TextStyle nomeFonte = g.Fonte(11, true, HAlign::Center);
            nomeFonte.pointSize = TamanhoFonte(d.Fonte.Nome, d.Fonte.TamanhoFonteRazaoSocial);
            nomeFonte.wordWrap = true;
            cab.Add(
                g.Texto(x, 14, w, 30, d.ManterNomeImpresso(n.Emit.xNome, n.Emit.xFant), nomeFonte)
                    .Named("emitenteNome"));
            TextStyle endFonte = g.Fonte(9, d.Fonte.Negrito);
            // An address size below 1 counts as not set, and 7 points are used.
            endFonte.pointSize =
                d.Fonte.TamanhoFonteEndereco < 1 ? 7 : d.Fonte.TamanhoFonteEndereco;
            endFonte.wordWrap = true;
            cab.Add(g.Texto(x, 46, w, T - 48, EnderecoEmitenteDANFE(d, n, QStringLiteral(" CEP:")),
                            endFonte)
                        .Named("emitenteEndereco"));
        }
        cab.Add(g.Caixa(465, 0, 145, T));
        cab.Add(
            g.Texto(465, 3, 145, 19, QStringLiteral("DANFE"), g.Fonte(16, true, HAlign::Center)));
        cab.Add(
            g.Texto(465, 22, 145, 11, QStringLiteral("DOCUMENTO AUXILIAR DA"), g.TituloBloco()));
        cab.Add(
            g.Texto(465, 32, 145, 11, QStringLiteral("NOTA FISCAL ELETRÔNICA"), g.TituloBloco()));
        cab.Add(g.Texto(475, 46, 80, 13, QStringLiteral("0 - ENTRADA"), g.Fonte(11)));
        cab.Add(g.Texto(475, 60, 80, 13, QStringLiteral("1 - SAÍDA"), g.Fonte(11)));
        cab.Add(g.Caixa(570, 46, 25, 25));
        // The key's box and its inner lines touch the right edge of the band, so they widen by W
        // from page 2 on. Were they to keep their width, the freed strip would leave a gap at the
        // right.
        cab.Add(g.Caixa(610, 0, 387, T).Named("caixaChave").WithoutStrip(0, g.U(W)));
        cab.Add(g.Linha(610, 42, 997, 42).WithoutStrip(0, g.U(W)));
        cab.Add(g.Linha(610, 68, 997, 68).WithoutStrip(0, g.U(W)));
        cab.Add(g.Texto(614, 44, 200, 9, QStringLiteral("CHAVE DE ACESSO"), g.Titulo()));
    }
    cab.Add(g.Texto(570, 48, 25, 21, TipoNFeToStr(n.Ide.tpNF), g.Fonte(16, true, HAlign::Center))
                .Named("entradaSaida"));
    {
        TextStyle s = g.Fonte(13, true, HAlign::Center);
        // Courier New gives each digit the same, rather wide, space, so the number is set 2 points
        // smaller to stay within the 145 units of its box, and one unit lower.
        if (d.Fonte.Nome == TNomeFonte::nfCourierNew) {
            s.pointSize -= 2;
        }
        cab.Add(g.Texto(465, d.Fonte.Nome == TNomeFonte::nfCourierNew ? 75 : 74, 145, 16, numero, s)
                    .Named("numero"));
    }
    cab.Add(g.Texto(470, 91, 70, 12, serie, g.Fonte(9)).Named("serie"));
    // The bracketed expressions are resolved when the pages are printed, as the total is not known
    // yet. Item cells use the same bracket form to name their dataset fields.
    cab.Add(Element::Text(g.U(540), g.U(91), g.U(68), g.U(12),
                          QStringLiteral("FL. [Page#]/[TotalPages#]"), g.Fonte(9))
                .Named("folha"));
    // The key, held by the barcode: a text too wide shrinks a point at a time.
    TextStyle chaveFonte = g.Fonte(9, true, HAlign::Center);
    const QString chaveFormatada = util::FormatarChaveAcesso(chave);
    // The key must fit in 383 units with 10 to spare, so a measured width of 373 is the most
    // accepted. The lower bound on the size ends the loop even if no size fits.
    while (chaveFonte.pointSize > 1 &&
           Unidades(platform::report::MeasureTextWidth(chaveFonte, chaveFormatada)) + 10 > 383) {
        chaveFonte.pointSize -= 1;
    }
    cab.Add(g.Texto(612, 54, 383, 12, chaveFormatada, chaveFonte)
                .Named("chave")
                .WithoutStrip(g.U(W2), 0));
    cab.Add(CodigoBarrasChave(g.U(610 + (387 - 254) / 2.0), g.U(4), g.U(254), g.U(35), chave)
                .Named("codigoBarras")
                .WithoutStrip(g.U(W2), 0));
    // The area below the key holds one of three things: the second barcode when there is a
    // contingency key, the two consultation lines when they apply, or nothing. The first two start
    // at the same height of 70, so they must stay mutually exclusive.
    if (!sit.chaveContingencia.isEmpty()) {
        cab.Add(CodigoBarrasChave(g.U(610 + (387 - 286) / 2.0), g.U(70), g.U(286), g.U(32),
                                  sit.chaveContingencia)
                    .Named("codigoBarrasFS")
                    .WithoutStrip(g.U(W2), 0));
    } else if (sit.linhasConsulta) {
        cab.Add(g.Texto(612, 70, 383, 14,
                        QStringLiteral("Consulta de autenticidade no portal nacional da NF-e"),
                        g.Fonte(11, false, HAlign::Center))
                    .Named("consulta")
                    .WithoutStrip(g.U(W2), 0));
        cab.Add(g.Texto(612, 86, 383, 14,
                        d.PortalConsulta + QStringLiteral(" ou no site da Sefaz autorizadora"),
                        g.Fonte(11, false, HAlign::Center))
                    .Named("consulta")
                    .WithoutStrip(g.U(W2), 0));
    }
    if (!sit.textoStatus.isEmpty()) {
        cab.Add(g.Texto(610, 10, 387, 24, sit.textoStatus, g.Fonte(19, true, HAlign::Center))
                    .Named("status")
                    .WithoutStrip(g.U(W2), 0));
    }
    cab.Add(
        g.Caixa(0, T, kLarguraBanda, 2 * L + 1).Named("molduraNatureza").WithoutStrip(0, g.U(W)));
    cab.Add(g.Linha(0, T + L, kLarguraBanda, T + L).WithoutStrip(0, g.U(W)));
    cab.Add(g.Linha(636, T, 636, T + L + 1));
    g.Campo(cab, 0, T, 636, L, QStringLiteral("NATUREZA DE OPERAÇÃO"), n.Ide.natOp);
    // This field ends at the right edge of the band, 636 + 362 = 998, and therefore passes W as
    // the extra width for pages without the strip. The CNPJ field in the next row, 664 + 334, does
    // the same.
    g.Campo(cab, 636, T, 362, L, sit.tituloProtocolo, sit.valorProtocolo, HAlign::Left,
            QStringLiteral("protocolo"), W);
    cab.Add(g.Linha(332, T + L, 332, T + 2 * L + 1));
    cab.Add(g.Linha(664, T + L, 664, T + 2 * L + 1));
    g.Campo(cab, 0, T + L, 332, L, QStringLiteral("INSCRIÇÃO ESTADUAL"), n.Emit.IE);
    g.Campo(cab, 332, T + L, 332, L, QStringLiteral("INSCRIÇÃO ESTADUAL DO SUBST. TRIB."),
            n.Emit.IEST);
    g.Campo(cab, 664, T + L, 334, L, QStringLiteral("CNPJ"), FormatarCNPJouCPFDANFE(n.Emit.CNPJCPF),
            HAlign::Left, {}, W);

    // ---- blocks of page 1 ----
    auto um = DatasetBlocosDANFE();
    // Each block is built as a band of its own and moved into the report, so b must not be used
    // after the call. Its height has to be set before that, and the order of the calls below gives
    // the order of the blocks on the page.
    const auto bloco = [&](Band b) { AcrescentarBlocoDANFE(r, std::move(b)); };
    const double X0 = kColunaTitulo;
    // Recipient.
    {
        Band b;
        const double F = 0;
        g.Moldura(b, F, 3 * L + 1, {QStringLiteral("DESTINATÁRIO"), QStringLiteral("/ REMETENTE")});
        b.Add(g.Linha(X0, F + L, kLarguraBanda, F + L));
        b.Add(g.Linha(X0, F + 2 * L, kLarguraBanda, F + 2 * L));
        const double r1 = F, r2 = F + L, r3 = F + 2 * L;
        b.Add(g.Linha(738, r1, 738, r2));
        for (double x : {586.0, 790.0})
            b.Add(g.Linha(x, r2, x, r3));
        for (double x : {500.0, 681.0, 738.0})
            b.Add(g.Linha(x, r3, x, F + 3 * L + 1));
        // The line at 879 runs through all three rows, so it is missing from the per-row lists
        // above. The edges passed to the field routine repeat these divider positions and must
        // change together with them.
        b.Add(g.Linha(879, F, 879, F + 3 * L + 1));
        PosicionarCamposDANFE(g, b, L, ValoresDestinatarioDANFE(n), kCamposDestinatarioDANFE,
                              {{r1, {X0, 738, 879, kLarguraBanda}},
                               {r2, {X0, 586, 790, 879, kLarguraBanda}},
                               {r3, {X0, 500, 681, 738, 879, kLarguraBanda}}});
        b.height = g.U(F + 3 * L + 1 + 2);
        bloco(std::move(b));
    }
    // Pickup and delivery places: only with a street.
    const auto local = [&](const QString& titulo, const auto& l) {
        Band b;
        if (l.xLgr.isEmpty())
            return;
        // These blocks use fixed rows of 33 units instead of L. The field widths below follow the
        // dividers: 600 + 160 = 760, 760 + 119 = 879 and 879 + 119 = 998, and likewise in the
        // second row.
        g.Moldura(b, 0, 66, {QStringLiteral("INFORMAÇÕES"), titulo});
        b.Add(g.Linha(X0, 33, kLarguraBanda, 33));
        for (double x : {600.0, 760.0, 879.0})
            b.Add(g.Linha(x, 0, x, 33));
        for (double x : {500.0, 681.0, 790.0, 940.0})
            b.Add(g.Linha(x, 33, x, 66));
        PosicionarCamposDANFE(
            g, b, 33, ValoresLocalDANFE(l),
            {{"xNome", QStringLiteral("NOME / RAZÃO SOCIAL"), X0, 0, 600 - X0},
             {"CNPJCPF", QStringLiteral("CNPJ / CPF"), 600, 0, 160, HAlign::Center},
             {"IE", QStringLiteral("INSCRIÇÃO ESTADUAL"), 760, 0, 119},
             {"fone", QStringLiteral("TELEFONE / FAX"), 879, 0, 119},
             {"endereco", QStringLiteral("ENDEREÇO"), X0, 33, 500 - X0},
             {"xBairro", QStringLiteral("BAIRRO / DISTRITO"), 500, 33, 181},
             {"CEP", QStringLiteral("CEP"), 681, 33, 109, HAlign::Center},
             {"xMun", QStringLiteral("MUNICÍPIO"), 790, 33, 150},
             {"UF", QStringLiteral("UF"), 940, 33, 58, HAlign::Center}});
        b.height = g.U(66 + 2);
        bloco(std::move(b));
    };
    local(QStringLiteral("DE RETIRADA"), n.Retirada);
    local(QStringLiteral("DE ENTREGA"), n.Entrega);
    // Invoice.
    if (const FaturaDANFE fatura = LerFaturaDANFE(d, n); fatura.visivel) {
        Band b;
        g.Moldura(b, 0, L + 4, {QStringLiteral("FATURA")});
        b.Add(g.Caixa(X0 + 1, 1, kLarguraBanda - X0 - 2, 10, kCinzaDANFE));
        CamposFaturaDANFE(g, b, n, fatura.pagamento,
                          {X0 + 4, 1, L + 4 - 15, 13, 140, 140, {320, 540, 700, 850}});
        b.height = g.U(L + 4 + 2);
        bloco(std::move(b));
    }
    // Grids of five to a row (instalments, payments), 15 slots each.
    const std::vector<double> divisores = {32, 225, 418, 611, 804};
    // One routine serves both grids and tells them apart by the number of titles: three columns
    // for instalments, two for payments. Each of the five groups is 193 wide, and its cells end
    // 190 from the divider. The title used and the two heights are returned through the last three
    // parameters, which point into dec.
    const auto grade = [&](const QString& titulo, const QString& tituloCurto,
                           const QStringList& titulos, const std::vector<QStringList>& celulas,
                           QString& tituloUsado, double& alturaFrame, double& alturaBanda) {
        // The cell count is rounded up to whole rows of five. Six cells make (6 + 4) / 5 = 2 rows,
        // hence a frame of 27 + 12 = 39 and a band of 40; five cells make one row, with 27 and 28.
        const int linhas = static_cast<int>((celulas.size() + 4) / 5);
        alturaFrame = linhas <= 1 ? 27 : 27 + 12.0 * (linhas - 1);
        alturaBanda = alturaFrame + 1;
        // A single-row frame leaves just 25 units of height for the turned title, which is why the
        // short form is used for up to five cells.
        tituloUsado = celulas.size() <= 5 ? tituloCurto : titulo;
        Band b;
        b.Add(g.Caixa(0, 0, kLarguraBanda, alturaFrame).Named(titulo + "Moldura"));
        b.Add(g.Girado(2, 1, X0 - 4, alturaFrame - 2, tituloUsado, g.TituloBloco())
                  .Named(QStringLiteral("tituloBloco")));
        b.Add(g.Caixa(X0 + 1, 1, kLarguraBanda - X0 - 2, 10, kCinzaDANFE));
        for (size_t c = 0; c < 5; ++c) {
            const double x = divisores[c] + 3;
            if (titulos.size() == 3) {
                b.Add(g.Texto(x, 1, 70, 9, titulos[0], g.Titulo()));
                b.Add(g.Texto(x + 72, 1, 55, 9, titulos[1], g.Titulo(HAlign::Right)));
                b.Add(g.Texto(x + 129, 1, 58, 9, titulos[2], g.Titulo(HAlign::Right)));
            } else {
                b.Add(g.Texto(x, 1, 100, 9, titulos[0], g.Titulo()));
                b.Add(g.Texto(x + 102, 1, 85, 9, titulos[1], g.Titulo(HAlign::Right)));
            }
            b.Add(g.Linha(divisores[c], 0, divisores[c], alturaFrame));
        }
        // Cells fill a row from left to right before starting the next. Cell 7 falls in column 2
        // of row 1, so x = 418 + 3 = 421 and y = 12 + 12 = 24, just below the grey title bar and
        // the first row.
        for (size_t i = 0; i < celulas.size(); ++i) {
            const double x = divisores[i % 5] + 3;
            const double y = 12 + 12.0 * static_cast<double>(i / 5);
            const QStringList& s = celulas[i];
            TextStyle v = g.Fonte(9);
            // The grid's own size gives way to the general value style when it would be larger, so
            // these cells do not stand out from the other fields if a small font is configured.
            if (v.pointSize > d.Fonte.TamanhoFonteDemaisCampos + 1) {
                v = g.Valor();
            }
            if (s.size() == 3) {
                b.Add(g.Texto(x, y, 70, 12, s[0], v));
                TextStyle dir = v;
                dir.hAlign = HAlign::Right;
                b.Add(g.Texto(x + 72, y, 55, 12, s[1], dir));
                b.Add(g.Texto(x + 129, y, 58, 12, s[2], dir));
            } else {
                b.Add(g.Texto(x, y, 100, 12, s[0], v));
                TextStyle dir = v;
                dir.hAlign = HAlign::Right;
                b.Add(g.Texto(x + 102, y, 85, 12, s[1], dir));
            }
        }
        b.height = g.U(alturaBanda);
        bloco(std::move(b));
    };
    // The block needs both instalments and the component's permission. The limit of 15 matches
    // three rows of five: twenty instalments print fifteen, in a frame of 51.
    if (n.Cobr.Dup.Count() > 0 && d.ExibeCampoDuplicata) {
        grade(QStringLiteral("DUPLICATA"), QStringLiteral("DUPL"),
              {QStringLiteral("Nº DUPLICATA"), QStringLiteral("VENC."), QStringLiteral("VALOR")},
              CelulasDuplicatasDANFE(n, 15), dec.tituloFatura, dec.alturaFatura, dec.bandaFatura);
    }
    if (d.ExibeCampoDePagamento == TInformacoesDePagamento::eipQuadro && n.pag.Count() > 0) {
        grade(QStringLiteral("PAGAMENTO"), QStringLiteral("PAGT"),
              {QStringLiteral("DESCRIÇÃO"), QStringLiteral("VALOR")}, CelulasPagamentosDANFE(n, 15),
              dec.tituloPagamento, dec.alturaPagamento, dec.bandaPagamento);
    }
    // Tax totals.
    {
        Band b;
        g.Moldura(b, 0, 2 * L + 1, {QStringLiteral("CÁLCULO"), QStringLiteral("DO IMPOSTO")});
        b.Add(g.Linha(X0, L, kLarguraBanda, L));
        const double produtos = 792;
        // The first row's space from 32 to 792 is divided into four fields of 190, or five of 152
        // when the approximate taxes are printed. The dividers that come back are 222, 412 and 602
        // in the first case and 182, 334, 486 and 638 in the second; they are kept in dec for
        // inspection.
        dec.divisoresImposto = CamposImpostoDANFE(
            g, b, d, n, L,
            {X0,
             produtos,
             kLarguraBanda,
             0,
             638,
             152,
             produtos - 190,
             190,
             {X0, 184, 336, 488, 640, produtos},
             {QStringLiteral("BASE DE CÁLCULO DO ICMS"), QStringLiteral("VALOR DO ICMS"),
              QStringLiteral("BASE CÁLC. ICMS SUBSTITUIÇÃO"),
              QStringLiteral("VALOR DO ICMS SUBSTITUIÇÃO"),
              QStringLiteral("VALOR APROXIMADO DOS TRIBUTOS")},
             {QStringLiteral("VALOR DO FRETE"), QStringLiteral("VALOR DO SEGURO"),
              QStringLiteral("DESCONTO"), QStringLiteral("OUTRAS DESPESAS ACESSÓRIAS"),
              QStringLiteral("VALOR DO IPI")}});
        b.height = g.U(2 * L + 2);
        bloco(std::move(b));
    }
    // Carrier and volumes.
    {
        const LeiauteTransporteDANFE t = {0,
                                          2,
                                          12,
                                          {X0, 444, 586, 686, 790, 834, kLarguraBanda},
                                          {X0, 528, 790, 834, kLarguraBanda},
                                          {X0, 151, 327, 497, 668, 834, kLarguraBanda},
                                          528,
                                          790,
                                          834,
                                          14,
                                          13,
                                          true,
                                          false};
        // The height is worked out before anything is drawn because the frame has to enclose the
        // volume rows. The frame and the fields must receive the same altura and the same t, or
        // the rows would not line up with the border.
        const double altura = AlturaTransporteDANFE(n, L, t);
        Band b;
        g.Moldura(b, 0, altura, {QStringLiteral("TRANSPORTADOR"), QStringLiteral("VOL. TRANSP.")},
                  QStringLiteral("transporteMoldura"));
        CamposTransporteDANFE(g, b, n, L, altura, t);
        b.height = g.U(altura + 2);
        bloco(std::move(b));
    }

    // ---- item grid ----
    const double LC = d.LarguraCodProd;
    const bool ean = d.ExibeEAN();
    dec.exibeEAN = ean;
    const bool desconto = d.ManterColunaDesconto(n.Total.ICMSTot.vDesc.ToDouble());
    // The net value is this print's own choice: the component keeps its setting.
    const bool totalLiquido = d.ImprimeTotalLiquido && !d.ImprimeDescPorPercentual;
    dec.totalLiquido = totalLiquido;
    constexpr double P = 364;  // the right panel
    // Positions are relative to the right panel at P and come as left edge and width for quantity,
    // unit value and total, followed by the two dividers between them. The values given here apply
    // with the discount column. Without it the three columns spread up to 349, and their widths
    // grow from 51, 62 and 43 to 71, 71 and 75.
    const auto [xq, wq, xu, wu, xt, wt, du, dt] =
        DecidirColunasValoresDANFE(dec, {124, 51, 182, 62, 247, 43, 180, 244}, 349, desconto);
    dec.tituloDescontoSuperior =
        d.ImprimeDescPorPercentual ? QStringLiteral("PERC.(%)") : QStringLiteral("VALOR");
    dec.tituloDescontoInferior =
        totalLiquido ? QStringLiteral("LÍQUIDO") : QStringLiteral("DESCONTO");
    dec.tituloTotalInferior = totalLiquido ? QStringLiteral("DESCONTO") : QStringLiteral("TOTAL");
    const bool simples = n.Emit.CRT == TCRT::crtSimplesNacional || n.Emit.CRT == TCRT::crtMEI;
    // Left panel: code, EAN, description.
    const double divCodigo = LC + 2;
    // The description starts after the code and, if shown, the EAN, so it absorbs any change in
    // LC. With LC at 50 it starts at 50 + 2 + 2 = 54 without the EAN, and at 128 with it, leaving
    // 308 or 234 units before the panel.
    const double wEAN = 70;
    const double xEAN = divCodigo + 2;
    const double divEAN = xEAN + wEAN + 2;
    const double xDescricao = (ean ? divEAN : divCodigo) + 2;
    DataBand itens = GradeItensDANFE();
    Band& ci = itens.header;
    // Optional warnings push the column titles down: the status strip adds 30 and the contingency
    // notice 36. With both, the section title starts at 66 and the header is 66 + 10 + 25 = 101
    // high.
    double y0 = 0;
    if (!sit.faixa.isEmpty()) {
        Element e = g.Texto(kLarguraBanda / 2 - 74, 3, 148, 22, sit.faixa,
                            g.Fonte(16, true, HAlign::Center));
        e.fill = QColor(0x80, 0x80, 0x80);
        ci.Add(e.Named("faixa"));
        y0 += 30;
    }
    if (!sit.contingencia.isEmpty()) {
        Element e =
            g.Texto(0, y0, kLarguraBanda, 19, sit.contingencia, g.Fonte(16, true, HAlign::Center));
        e.fill = QColor(0x80, 0x80, 0x80);
        ci.Add(e.Named("avisoContingencia").WithoutStrip(0, g.U(W)));
        ci.Add(g.Texto(1, y0 + 22, kLarguraBanda - 2, 10, sit.entradaContingencia,
                       g.Fonte(8, false, HAlign::Center)));
        y0 += 36;
    }
    {
        Element t1 = g.Texto(0, y0, 600, 10, QStringLiteral("DADOS DO PRODUTO / SERVIÇOS"),
                             g.Fonte(7, true));
        // Both titles occupy the same place, and their opposite conditions let one of them print
        // on a given page.
        t1.printWhen = pagina1;
        Element t2 =
            g.Texto(0, y0, 600, 10, QStringLiteral("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS"),
                    g.Fonte(7, true));
        t2.printWhen = depois;
        ci.Add(t1);
        ci.Add(t2);
        const double tt = y0 + 10;
        const double ht = 25;
        ci.Add(g.Caixa(0, tt, kLarguraBanda, ht, kCinzaDANFE)
                   .Named("itensMoldura")
                   .WithoutStrip(0, g.U(W)));
        // desloca is the move to the right and cresce the widening on pages without the strip,
        // both in layout units. The divider belongs to the column's left edge and is left out at x
        // = 0, where the frame already draws it.
        const auto col = [&](double x, double w, const QString& texto, double desloca,
                             double cresce, const QString& nome = {}, double tamanho = 7) {
            TextStyle s = g.Fonte(tamanho, false, HAlign::Center);
            s.wordWrap = true;
            ci.Add(g.Texto(x, tt + 2, w, ht - 3, texto, s)
                       .Named(nome)
                       .WithoutStrip(g.U(desloca), g.U(cresce)));
            if (x > 0)
                ci.Add(g.Linha(x, tt, x, tt + ht).WithoutStrip(g.U(desloca), 0));
        };
        col(0, LC, TituloCodigoDANFE(LC), 0, 0);
        if (ean) {
            col(divCodigo, divEAN - divCodigo, QStringLiteral("EAN"), 0, 0,
                QStringLiteral("tituloEAN"));
        }
        // The description title ends exactly at the panel, and it is the column that gains the 73
        // units from page 2 on. Each right-panel title, added through dir, moves by those same
        // units, so the columns stay joined.
        col(xDescricao - 2, P - xDescricao + 2, TituloDescricaoDANFE(P - 3 - xDescricao), 0, W,
            QStringLiteral("tituloDescricao"));
        const auto dir = [&](double x, double w, const QString& t, const QString& nome = {},
                             double tamanho = 7) { col(P + x, w, t, W, 0, nome, tamanho); };
        dir(0, 45, QStringLiteral("NCM / SH"), QStringLiteral("tituloNCM"));
        if (simples) {
            dir(45, 26, QStringLiteral("CSOSN\n/ CST"), {}, 4 / 0.75);
        } else {
            dir(45, 26, QStringLiteral("CST"), {}, 5 / 0.75);
        }
        dir(71, 24, QStringLiteral("CFOP"));
        dir(95, 29, QStringLiteral("UNID."));
        dir(xq, du - xq, TituloQuantidadeDANFE(wq));
        dir(du, dt - du, TituloUnitarioDANFE(wu));
        // The title is split over two lines when the column is narrower than 53, as with the 43
        // units left beside a discount column. Net totals force the split as well, because the
        // lower word then changes to DESCONTO.
        dir(dt, (desconto ? 292 : 349) - dt,
            (wt < 53 || totalLiquido) ? QStringLiteral("VALOR\n") + dec.tituloTotalInferior
                                      : QStringLiteral("VALOR TOTAL"),
            QStringLiteral("tituloTotal"));
        if (desconto) {
            dir(292, 57,
                dec.tituloDescontoSuperior + QLatin1Char('\n') + dec.tituloDescontoInferior,
                QStringLiteral("tituloDesconto"));
        }
        dir(349, 59, QStringLiteral("BASE\nCÁLC. ICMS"));
        dir(408, 40, QStringLiteral("VALOR\nI.C.M.S."));
        dir(448, 52, QStringLiteral("BASE CALC\nICMS S.T."));
        dir(500, 42, QStringLiteral("VALOR\nICMS S.T."));
        dir(542, 39, QStringLiteral("VALOR\nI.P.I."));
        dir(581, 53, QStringLiteral("ALÍQUOTAS\nICMS    IPI"));
        ci.height = g.U(tt + ht);
    }
    const double natural = d.Fonte.Nome == TNomeFonte::nfCourierNew ? 10 : 11;
    // The configured spacing counts only when it exceeds the natural height by more than 2. With a
    // natural height of 11, a setting of 13 still gives rows of 11, while 14 gives rows of 14.
    const double alturaItem = d.EspacoEntreProdutos > natural + 2 ? d.EspacoEntreProdutos : natural;
    // The values appended for each item follow the order of these names, and the cells find them
    // by name. A column added or moved here needs the same change in AppendRow, or the values
    // would appear under the wrong titles.
    auto dsItens = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("ITENS"),
        QStringList{"COD", "EAN",  "DESC",  "NCM",   "CST",    "CFOP",  "UN",
                    "QT",  "VUN",  "VTOT",  "VDESC", "BC",     "VICMS", "BCST",
                    "VST", "VIPI", "PICMS", "PIPI",  "SOMBRA", "N"});
    const auto dsInfAd = DatasetInfAdDANFE();
    for (int i = 0; i < n.Det.Count(); ++i) {
        const auto& it = n.Det.Items(i);
        const auto& p = it.Prod;
        // The origin digit goes in front of the tax code, so origin 0 with CST 00 prints as 000.
        // The issuer's regime is passed along because it decides between CSOSN and CST.
        const QString cst = OrigemMercadoriaToStr(it.Imposto.ICMS.orig) +
                            d.ManterCst(n.Emit.CRT, it.Imposto.ICMS.CSOSN, it.Imposto.ICMS.CST);
        const auto [un, qt, vun] = TfrlDANFeRLRetrato::UnidadeDoItem(d, p);
        const double desc = d.ManterVDesc(p.vDesc, p.vUnCom, p.qCom.ToDouble());
        QString vtot, vdesc;
        // With net totals the two columns trade meaning: VTOT carries the discount and VDESC the
        // net value, in step with the titles chosen above. A product of 100.00 with a discount of
        // 10.00 puts 10.00 in VTOT and 90.00 in VDESC.
        if (totalLiquido) {
            vtot = FormatarMoedaDANFE(desc);
            vdesc = FormatarMoedaDANFE(p.vProd.ToDouble() - desc);
        } else {
            vtot = FormatarMoedaDANFE(p.vProd);
            vdesc = FormatarMoedaDANFE(desc);
        }
        const QString infAd = TfrlDANFeRLRetrato::InfAdProdSeparada(d, it.infAdProd);
        dsItens->AppendRow({p.cProd,
                            p.cEAN,
                            d.ManterXProd(n, i),
                            p.NCM,
                            cst,
                            p.CFOP,
                            un,
                            qt,
                            vun,
                            vtot,
                            vdesc,
                            FormatarMoedaDANFE(it.Imposto.ICMS.vBC),
                            FormatarMoedaDANFE(it.Imposto.ICMS.vICMS),
                            FormatarMoedaDANFE(it.Imposto.ICMS.vBCST),
                            FormatarMoedaDANFE(it.Imposto.ICMS.vICMSST),
                            FormatarMoedaDANFE(it.Imposto.IPI.vIPI),
                            FormatarMoedaDANFE(it.Imposto.ICMS.pICMS),
                            FormatarMoedaDANFE(it.Imposto.IPI.pIPI),
                            d.AlternaCoresProdutos && (i % 2 == 1) ? 1 : 0,
                            i});
        // The row repeats the item's index, the same value stored in N, so that the text can be
        // matched to its item. Items without additional text add no row.
        if (!infAd.isEmpty()) {
            dsInfAd->AppendRow({i, infAd});
        }
    }
    {
        Band& row = itens.detail;
        row.height = g.U(alturaItem);
        Element fundo =
            Element::Rect(0, 0, g.U(kLarguraBanda), g.U(alturaItem), 0, fpCorDestaqueProdutos);
        // SOMBRA is 1 for odd indexes when alternating colours are on, which shades the second,
        // fourth and following even rows. The condition is read from the current record as each
        // row prints.
        fundo.printWhen = [](const BandContext& c) { return c.Field("SOMBRA").toInt() == 1; };
        // Some cells can make the row taller than alturaItem, so the background, border and
        // dividers reach down to the final bottom of the band. The background is added first so
        // that the texts are drawn over it.
        row.Add(fundo.ToBandBottom().Named("fundoItem").WithoutStrip(0, g.U(W)));
        row.Add(g.Caixa(0, 0, kLarguraBanda, alturaItem)
                    .ToBandBottom()
                    .Named("bordaItem")
                    .WithoutStrip(0, g.U(W)));
        std::vector<double> linhasEsq = {divCodigo};
        if (ean)
            linhasEsq.push_back(divEAN);
        for (double x : linhasEsq)
            row.Add(g.Linha(x, 0, x, alturaItem).ToBandBottom().Named("divisorItem"));
        // The divider at 606 separates the ICMS and IPI rates in the rows, while the header places
        // one title over both, from 581 to 634. The discount divider at 292 joins the list when
        // that column is visible.
        std::vector<double> linhasDir = {0,   45,  71,  95,  xq,  du,  dt,
                                         349, 408, 448, 500, 542, 581, 606};
        if (desconto)
            linhasDir.push_back(292);
        for (double x : linhasDir) {
            row.Add(g.Linha(P + x, 0, P + x, alturaItem)
                        .ToBandBottom()
                        .Named("divisorItem")
                        .WithoutStrip(g.U(W), 0));
        }
        const TextStyle cel = g.Fonte(8);
        // The cells of the left panel (the description wider without the strip) and of the
        // right one (moved right without the strip).
        struct Celula {
            double x, w;
            const char* campo;
            HAlign h;
            bool cresce, direita, alarga;
        };
        // The three flags say whether the cell may grow in height, belongs to the right panel, and
        // widens without the strip. Code, description, unit, quantity and unit value may grow; the
        // remaining ones keep to one row height. Among these cells only the description widens.
        std::vector<Celula> celulas = {{1, LC - 1, "COD", HAlign::Left, true, false, false}};
        if (ean)
            celulas.push_back({xEAN, wEAN, "EAN", HAlign::Left, false, false, false});
        celulas.insert(
            celulas.end(),
            {{xDescricao, P - 24 - xDescricao + 22, "DESC", HAlign::Left, true, false, true},
             {0, 45, "NCM", HAlign::Center, false, true, false},
             {45, 26, "CST", HAlign::Center, false, true, false},
             {71, 24, "CFOP", HAlign::Center, false, true, false},
             {95, 29, "UN", HAlign::Center, true, true, false},
             {xq, wq + 2, "QT", HAlign::Right, true, true, false},
             {xu - 1, wu + 2, "VUN", HAlign::Right, true, true, false},
             {xt - 2, wt + 3, "VTOT", HAlign::Right, false, true, false}});
        if (desconto)
            celulas.push_back({292, 57, "VDESC", HAlign::Right, false, true, false});
        celulas.insert(celulas.end(), {{349, 59, "BC", HAlign::Right, false, true, false},
                                       {408, 40, "VICMS", HAlign::Right, false, true, false},
                                       {448, 52, "BCST", HAlign::Right, false, true, false},
                                       {500, 42, "VST", HAlign::Right, false, true, false},
                                       {542, 39, "VIPI", HAlign::Right, false, true, false},
                                       {581, 25, "PICMS", HAlign::Right, false, true, false},
                                       {606, 28, "PIPI", HAlign::Right, false, true, false}});
        for (const Celula& c : celulas) {
            TextStyle s = cel;
            s.hAlign = c.h;
            // Right-panel cells are inset by one unit on each side to keep the text off the
            // dividers. NCM, at 0 with width 45, is drawn from 364 + 1 = 365 with a width of 43.
            const double x = c.direita ? P + c.x + 1 : c.x, w = c.direita ? c.w - 2 : c.w;
            Element e = Element::Text(g.U(x), 0, g.U(w), g.U(alturaItem),
                                      QStringLiteral("[%1]").arg(c.campo), s);
            if (c.cresce)
                e.Stretch();
            row.Add(e.Named(QString::fromLatin1(c.campo))
                        .WithoutStrip(g.U(c.direita ? W : 0), g.U(c.alarga ? W : 0)));
        }
        // The item's additional information: a row of its own, wider where the strip is gone.
        itens.details.push_back(LinhaInfAdDANFE(g, kLarguraBanda, kLarguraBanda - 8, cel, W));
    }
    // Without items the whole grid is left out, including the warnings placed in its header.
    if (n.Det.Count() > 0) {
        r.masters.push_back(std::move(itens));
    }

    // ---- ISSQN, additional data and continuation ----
    const LeiauteDadosAdicionaisDANFE leiauteDados = {kLarguraBanda, 110, 36, 36, 683, 92,  724,
                                                      730,           262, 50, 1,  500, 700, 297};
    // This splits the complementary information into the part that fits the box on page 1 and the
    // remainder. It has to run before the footer is drawn, because the box height follows from the
    // result, and the remainder decides whether there is a summary band.
    const TfrlDANFeRLRetrato::DadosAdicionais adicionais =
        DecidirDadosAdicionaisDANFE(dec, d, n, leiauteDados);
    const TextStyle& memo = adicionais.memo;
    const QString& continuacao = adicionais.continuacao;
    Band& rod = r.pageFooter;
    double yr = 0;
    // The ISSQN block is 27 high plus a gap of 2, so the additional data start at 29 when it is
    // present and at 0 when it is not.
    if (dec.issqn) {
        g.Moldura(rod, 0, 27, {QStringLiteral("ISSQN")});
        CamposISSQNDANFE(g, rod, n, {X0, 274, 515, 757, kLarguraBanda}, 0, 27, 27);
        yr = 29;
    }
    {
        const double frame = AlturaDadosAdicionaisDANFE(adicionais, leiauteDados);
        g.Moldura(rod, yr, frame,
                  d.ExpandirDadosAdicionaisAuto
                      ? QStringList{QStringLiteral("DADOS"), QStringLiteral("ADIC.")}
                      : QStringList{QStringLiteral("DADOS"), QStringLiteral("ADICIONAIS")});
        // The call returns the position below the box, and this becomes the height of the footer.
        yr = ConteudoDadosAdicionaisDANFE(g, rod, d, n, dec, adicionais, yr, frame, leiauteDados);
    }
    rod.height = g.U(yr);
    rod.printWhen = pagina1;
    if (!continuacao.isEmpty()) {
        Band& s = r.summary;
        // The continuation starts on a new page unless the component asks for it to follow on page
        // 1.
        s.startNewPage = !d.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina;
        // The text is measured with the same font and the same nominal width of 960 as the element
        // that prints it. The frame depends on this figure: with h at 100 the bottom line lies at
        // 24 + 100 + 2 = 126.
        const double h = Unidades(platform::report::MeasureTextHeight(memo, Mm(960), continuacao));
        s.Add(g.Linha(0, 10, kLarguraBanda, 10).WithoutStrip(0, g.U(W)));
        s.Add(g.Linha(0, 10, 0, 24 + h + 2).ToBandBottom());
        s.Add(g.Linha(kLarguraBanda, 10, kLarguraBanda, 24 + h + 2)
                  .ToBandBottom()
                  .WithoutStrip(g.U(W), 0));
        s.Add(g.Texto(8, 12, 600, 9, QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"),
                      g.Titulo()));
        // The text comes from the note, so LiteralText keeps any brackets in it from being read as
        // expressions such as the page number in the header.
        s.Add(Element::Text(g.U(8), g.U(24), g.U(960), g.U(12), LiteralText(continuacao), memo)
                  .Stretch()
                  .Named("continuacao")
                  .WithoutStrip(0, g.U(W)));
        s.height = g.U(24 + 14);
        // The bottom line closes the box below the memo.
        Element fim = g.Linha(0, 24 + h + 2, kLarguraBanda, 24 + h + 2).WithoutStrip(0, g.U(W));
        s.Add(fim);
        // The band must reach one unit below the bottom line, 127 when h is 100. For a very short
        // text the 38 units set before are larger and are kept.
        s.height = std::max(s.height, g.U(24 + h + 3));
    }

    // ---- watermark (centred on the item rows, where the strip leaves them on page 1) ----
    if (!d.MarcadAgua.isEmpty() && QFileInfo(d.MarcadAgua).isFile()) {
        const QImage marca(d.MarcadAgua);
        // A file that exists but cannot be read as an image gives a null QImage, and the watermark
        // is then simply omitted.
        if (!marca.isNull()) {
            // The picture is centred on the band, not on the sheet. With the strip on the right it
            // starts at (998 - 336) / 2 = 331; with the strip on the left it starts 73 further, at
            // 404.
            const double esquerda = d.PosCanhoto == TPosRecibo::prRodape ? 0 : W;
            r.background.Add(Element::Picture(g.U(esquerda + (kLarguraBanda - 336) / 2.0), g.U(427),
                                              g.U(336), g.U(234), marca)
                                 .Named("marcaDagua"));
        }
    }
    return PrepararLayout({um, dsItens, dsInfAd});
}

}  // namespace dfe::nfe
