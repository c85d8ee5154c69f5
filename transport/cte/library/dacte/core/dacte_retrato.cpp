/*
 * Lays out the A4 portrait DACTE. Preparar reads the document and the settings, records its
 * choices in the decisoes_ member, picks the receipt stubs, builds the page header and the body
 * blocks, and ends in Paginar. BlocoVisivel holds the rule for whether a block prints and is asked
 * for the stubs, for the body and again for the pages that follow. The status and the documents
 * list have to be read before drawing starts, because the header, the observations and the list's
 * pages are drawn from them.
 */
#include "transport/cte/library/dacte/core/dacte_retrato.h"

#include <QImage>
#include <algorithm>
#include <utility>

#include "dfe/report/core/codigo_barras_chave.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/report/barcode.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "transport/cte/library/dacte/core/blocos_dacte.h"
#include "transport/cte/library/dacte/core/canhotos_dacte.h"
#include "transport/cte/library/dacte/core/desenho_dacte.h"
#include "transport/cte/library/dacte/core/emitente_dacte.h"
#include "transport/cte/library/dacte/core/formatos_dacte.h"
#include "transport/cte/library/dacte/core/identificacao_dacte.h"
#include "transport/cte/library/model/core/cte.h"

namespace transport::cte {
namespace {

using Bloco = TfrmDACTeRLRetrato::Bloco;

constexpr double kLargura = kLarguraDACTe;

// The header's boxes: bold values, centred unless said otherwise.
class Desenho : public TDesenhoDACTe {
public:
    using TDesenhoDACTe::TDesenhoDACTe;
    // Inheriting the base constructors leaves out the base's copy constructor, so this one is
    // needed to build a Desenho from a plain TDesenhoDACTe, as Preparar does.
    explicit Desenho(const TDesenhoDACTe& g) : TDesenhoDACTe(g) {}

    // Draws the caption in the top line of the box and the value in the rest: with h = 30 the
    // value gets 19 units, from y + 10 to y + 29. The border is not drawn here, so callers add
    // their own boxes and lines. The value is named nome and the caption "rotulo." plus nome,
    // which keeps the two apart.
    void Campo(Band& b, double x, double y, double w, double h, const QString& titulo,
               const QString& valor, const QString& nome, HAlign alinhamento = HAlign::Center,
               double pontos = 8) const {
        // A caption wider than its box shrinks to fit.
        TextStyle rotulo = Fonte(5.5);
        // The width given here must stay the same as the caption's text width below, or the
        // caption is fitted to the wrong box.
        Encolher(rotulo, titulo, w - 4, 3);
        b.Add(
            Texto(x + 2, y + 1, w - 4, 8, titulo, rotulo).Named(QStringLiteral("rotulo.") + nome));
        b.Add(Texto(x + 2, y + 10, w - 4, h - 11, valor, Fonte(pontos, true, alinhamento))
                  .Named(nome));
    }
};

bool Um(TTipoCTe t, std::initializer_list<TTipoCTe> tipos) {
    return std::find(tipos.begin(), tipos.end(), t) != tipos.end();
}

// The QR code as a two-colour picture: one pixel a module and a quiet zone of one module.
QImage ImagemQRCode(const QString& texto) {
    // The picture is two pixels wider and higher than the symbol, so 21 modules give 23 pixels,
    // and each module is shifted by one to leave the white margin. Each row must hold at least
    // Width() modules, since the inner loop reads that many.
    const platform::report::BarcodeSymbol s =
        platform::report::EncodeBarcode(platform::report::BarcodeType::QrCode, texto);
    const int n = s.Width();
    QImage img(n + 2, static_cast<int>(s.rows.size()) + 2, QImage::Format_Mono);
    // In a one-bit image pixels are indexes into the colour table, so 0 has to be white and 1
    // black for the fill and setPixel calls below.
    img.setColor(0, qRgb(255, 255, 255));
    img.setColor(1, qRgb(0, 0, 0));
    // A new QImage has undefined contents. The loop sets dark modules only, so without this fill
    // the light ones and the margin would be garbage.
    img.fill(0);
    for (size_t y = 0; y < s.rows.size(); ++y) {
        for (int x = 0; x < n; ++x) {
            if (s.rows[y][static_cast<size_t>(x)]) {
                img.setPixel(x + 1, static_cast<int>(y) + 1, 1);
            }
        }
    }
    return img;
}

// A dashed line across the page: the cut between the stub and the document.
}  // namespace

// Decides from the document and the settings alone, with no state, so it gives the same answer
// each time Preparar asks. The switch has no default, which lets the compiler warn about a new
// Bloco left without a rule.
bool TfrmDACTeRLRetrato::BlocoVisivel(Bloco bloco, const TCTe& c, const TFxCTeDACTeRL& d) {
    const TTipoCTe t = c.ide().tpCTe;
    const TModal modal = c.ide().modal;
    const bool os = c.ide().modelo == 67;
    using T = TTipoCTe;
    switch (bloco) {
        case Bloco::DivisaoRecibo:
        case Bloco::Cabecalho:
        case Bloco::ValorPrestacao:
        case Bloco::Obs:
        case Bloco::DadosExcEmitente:
        case Bloco::Sistema:
            return true;
        case Bloco::ReciboBarra:
            return d.PosCanhotoLayout == dfe::TPosReciboLayout::prlBarra;
        case Bloco::Recibo:
            return d.PosCanhotoLayout == dfe::TPosReciboLayout::prlPadrao &&
                   modal != TModal::mdAereo && Um(t, {T::tcNormal, T::tcComplemento, T::tcCTeSimp});
        case Bloco::ReciboAereo:
            // Doesn't look at PosCanhotoLayout, unlike the other two stubs. An air document of the
            // normal type with the barcode layout therefore gets both the barcode stub and this
            // one.
            return modal == TModal::mdAereo && Um(t, {T::tcNormal, T::tcComplemento});
        case Bloco::DadosDACTe:
            // The exact opposite of the DadosDACTeOS rule below, so a document prints one of the
            // two and never both. Change them together.
            return !os && !CTeSimplificado(c);
        case Bloco::DadosDACTeOS:
            return os || CTeSimplificado(c);
        case Bloco::DadosNotaFiscal:
            // The list differs from that of HeaderItens by the complement type alone: a complement
            // prints the documents list but not this block.
            return !os && Um(t, {T::tcNormal, T::tcSubstituto, T::tcCTeSimp, T::tcSubstCTeSimpl});
        case Bloco::Complemento:
            return t == T::tcComplemento;
        case Bloco::ProdutosPerigosos:
            // Driven by the content, not by the document type: an empty list drops the block, as
            // with the new vehicles below.
            return c.infCTeNorm().peri().Count() > 0;
        case Bloco::CTeOSPrestacaoServico:
            return os;
        case Bloco::HeaderItens:
            return !os && Um(t, {T::tcNormal, T::tcComplemento, T::tcSubstituto, T::tcCTeSimp,
                                 T::tcSubstCTeSimpl});
        case Bloco::CteAnuladoSubstituido:
            return Um(t, {T::tcAnulacao, T::tcSubstituto});
        case Bloco::FluxoCarga:
            return c.infCTe().versao >= 3 && !os && modal == TModal::mdAereo;
        case Bloco::VeiculosNovos:
            return c.infCTeNorm().veicNovos().Count() > 0;
        case Bloco::DadosSeguradora:
            return os || modal == TModal::mdMultimodal;
        case Bloco::ModRodFracionado:
            return modal == TModal::mdRodoviario && Um(t, {T::tcNormal, T::tcCTeSimp});
        case Bloco::ModRodLot104:
            // Narrows the ModRodFracionado rule instead of replacing it, so a full-load document
            // of a layout before version 3 prints both road blocks. A change to that rule changes
            // this one too.
            return BlocoVisivel(Bloco::ModRodFracionado, c, d) &&
                   c.infCTeNorm().rodo().lota == TLotacao::ltSim && c.infCTe().versao < 3;
        case Bloco::ModAereo:
            return modal == TModal::mdAereo && t == T::tcNormal;
        case Bloco::ModAquaviario:
            return modal == TModal::mdAquaviario && t == T::tcNormal;
        case Bloco::ModFerroviario:
            return modal == TModal::mdFerroviario && t == T::tcNormal;
        case Bloco::ModDutoviario:
            return modal == TModal::mdDutoviario && t == T::tcNormal;
        // The A5 layout's own bands: not in this one.
        case Bloco::DadosRedespachoExpedidor:
        case Bloco::Itens:
        case Bloco::ReciboRodape:
            return false;
    }
    // Reached only if bloco holds a value outside the enumeration; such a block isn't printed.
    return false;
}

namespace {

// Draws the 184-unit header in two columns split at x 314, with the issuer and document type at
// the left, the title, key and protocol at the right. It also writes qrCode and
// larguraCodigoBarras into dec. Preparar passes dec.situacao as sit, so sit refers into the same
// dec, and resetting dec in here would wipe the status being printed.
Band Cabecalho(const Desenho& g, const TFxCTeDACTeRL& d, const TCTe& c, const TSituacaoDACTe& sit,
               TfrmDACTeRLRetrato::Decisoes& dec) {
    Band b;
    b.height = g.U(184);
    const bool os = c.ide().modelo == 67;
    const QString chave = dfe::util::ExtrairChaveDoId(c.infCTe().Id);

    // Issuer.
    b.Add(g.Caixa(0, 0, 314, 120).Named(QStringLiteral("rlb_02_Cabecalho")));
    dfe::TRLImage logo;
    const bool temLogo = dfe::TDFeReportFortes::CarregarLogo(logo, d.Logo);
    // With the expanded logo neither the issuer's name nor the data text is added here; if the
    // picture can't be loaded, nothing is drawn inside the box.
    if (d.ExpandeLogoMarca) {
        if (temLogo)
            AdicionarLogoExpandido(b, g, logo, d, 257, 100);
    } else {
        TextStyle nome = Desenho::Fonte(9, true, HAlign::Center);
        nome.wordWrap = true;
        b.Add(g.Texto(4, 3, 306, 22, c.Emit().xNome, nome).Named(QStringLiteral("emitenteNome")));
        // The logo takes x 4 to 96, so beside it the text starts at 100 and has 210 units; without
        // a logo it starts at 4 and has 306. Both end at 310, inside the 314-unit box.
        const double x = temLogo ? 100 : 4;
        b.Add(g.Texto(x, 26, 310 - x, 92, DadosEmitenteDACTe(d, c, false), Desenho::Memo(6.5))
                  .Named(QStringLiteral("emitenteDados")));
        if (temLogo) {
            b.Add(Element::Picture(g.U(4), g.U(26), g.U(92), g.U(90), logo.Picture)
                      .Named(QStringLiteral("logo")));
        }
    }

    // Title and modal.
    b.Add(g.Caixa(314, 0, kLargura - 314, 30));
    b.Add(g.Texto(316, 3, 100, 24, os ? QStringLiteral("DACTE OS") : QStringLiteral("DACTE"),
                  Desenho::Fonte(13, true, HAlign::Center))
              .Named(QStringLiteral("titulo")));
    b.Add(g.Texto(418, 2, 226, 27,
                  os ? QStringLiteral("Documento Auxiliar do Conhecimento de Transporte "
                                      "Eletrônico para Outros Serviços")
                     : QStringLiteral("Documento Auxiliar do Conhecimento de Transporte "
                                      "Eletrônico"),
                  Desenho::Memo(6.5, HAlign::Center))
              .Named(QStringLiteral("subtitulo")));
    b.Add(g.Linha(646, 0, 646, 30));
    g.Campo(b, 646, 0, 95, 30, QStringLiteral("MODAL"), dfe::ModalToDescricao(c.ide().modal),
            QStringLiteral("modal"));

    // Identification boxes.
    b.Add(g.Caixa(314, 30, kLargura - 314, 26));
    // The helper supplies each box's position, width and texts; the callback fixes what the row
    // has in common, y 30, height 26 and 7.5 points, to match the frame drawn just above.
    AdicionarIdentificacao(
        b, g, c, TLayoutIdentificacao::Retrato,
        [&](double x, double w, const QString& titulo, const QString& valor, const QString& nome) {
            g.Campo(b, x, 30, w, 26, titulo, valor, nome, HAlign::Center, 7.5);
        });

    // Key barcode, key, QR code, portal lines or contingency barcode, protocol box.
    dec.qrCode = !c.infCTeSupl().qrCodCTe.trimmed().isEmpty();
    // With the QR code the lines run 329 units from 314 and end at 643, where its column begins,
    // and the barcode ends at 318 + 321 = 639. Without it both use the width that the column would
    // have taken.
    const double larguraBarras = dec.qrCode ? 321 : 419;
    const double larguraLinhas = dec.qrCode ? 329 : 427;
    dec.larguraCodigoBarras = larguraBarras;
    b.Add(g.Caixa(314, 56, kLargura - 314, 128));
    b.Add(dfe::CodigoBarrasChave(g.U(318), g.U(59), g.U(larguraBarras), g.U(40), chave)
              .Named(QStringLiteral("codigoBarras")));
    b.Add(g.Texto(318, 100, larguraBarras, 8, QStringLiteral("Chave de acesso"),
                  Desenho::Fonte(5.5)));
    b.Add(g.Texto(318, 109, larguraBarras, 14, dfe::util::FormatarChaveAcesso(chave),
                  Desenho::Fonte(8, true, HAlign::Center))
              .Named(QStringLiteral("chave")));
    b.Add(g.Linha(314, 125, 314 + larguraLinhas, 125).Named(QStringLiteral("linhaPortal")));
    b.Add(g.Linha(314, 152, 314 + larguraLinhas, 152));
    if (dec.qrCode) {
        b.Add(g.Linha(643, 56, 643, 152));
        Element qr = Element::Picture(g.U(643), g.U(66), g.U(98), g.U(75),
                                      ImagemQRCode(c.infCTeSupl().qrCodCTe.trimmed()));
        // The area is 98 by 75 units but the symbol is square; without this flag it would be
        // stretched to fill the area.
        qr.keepAspect = true;
        b.Add(qr.Named(QStringLiteral("qrcode")));
    }
    // The consultation lines and the contingency barcode share the space between the rules at 125
    // and 152, so only one of them is drawn, and the lines win. If neither applies the space stays
    // blank.
    if (sit.linhasConsulta) {
        b.Add(g.Texto(318, 127, larguraBarras, 11,
                      QStringLiteral("Consulta de autenticidade no portal nacional do CT-e, no "
                                     "site da Sefaz"),
                      Desenho::Fonte(6.5, false, HAlign::Center))
                  .Named(QStringLiteral("consulta1")));
        b.Add(g.Texto(318, 139, larguraBarras, 11, LinhaPortalConsulta(d.PortalConsulta),
                      Desenho::Fonte(6.5, false, HAlign::Center))
                  .Named(QStringLiteral("consulta2")));
    } else if (!sit.chaveContingencia.isEmpty()) {
        b.Add(dfe::CodigoBarrasChave(g.U(318), g.U(127), g.U(larguraBarras), g.U(23),
                                     sit.chaveContingencia)
                  .Named(QStringLiteral("codigoBarrasContingencia")));
    }
    g.Campo(b, 314, 152, kLargura - 314, 32, sit.tituloProtocolo, sit.valorProtocolo,
            QStringLiteral("protocolo"));

    // Kind of document and service, and the third and fourth boxes.
    b.Add(g.Caixa(0, 120, 314, 64));
    b.Add(g.Linha(0, 150, 314, 150));
    g.Campo(b, 0, 120, 157, 30, QStringLiteral("TIPO DO CT-E"), TipoCTeToDescricao(c.ide().tpCTe),
            QStringLiteral("tipoCTe"));
    g.Campo(b, 157, 120, 157, 30, QStringLiteral("TIPO DO SERVIÇO"),
            TipoServicoToDescricao(c.ide().tpServ), QStringLiteral("tipoServico"));
    // The third and fourth boxes change their meaning with the layout version and the model, so
    // captions and values are collected first and drawn once at the end.
    QString rotulo3, valor3, rotulo4, valor4;
    double separador = 184;
    if (c.infCTe().versao >= 3) {
        if (os) {
            rotulo3 =
                QStringLiteral("CÓDIGO FISCAL DE OPERAÇÕES E PRESTAÇÕES - NATUREZA DA OPERAÇÃO");
            valor3 = QString::number(c.ide().CFOP).rightJustified(4, '0') + QStringLiteral(" - ") +
                     c.ide().natOp;
            // The third box takes the full width for this model, so the line between the columns
            // must stop near y 151 rather than run through it to 184.
            separador = 120 + 31;
        } else {
            rotulo3 = QStringLiteral("INDICADOR DO CT-E GLOBALIZADO");
            rotulo4 = QStringLiteral("INFORMAÇÕES DO CT-E GLOBALIZADO");
            const bool global = c.ide().indGlobalizado == dfe::TIndicador::tiSim;
            valor3 = global ? QStringLiteral("SIM") : QStringLiteral("NÃO");
            // The note is shown only for a globalised document and only if it isn't blank;
            // otherwise the fourth box keeps its caption with an empty value.
            if (global && !c.infCTeNorm().infGlobalizado().xObs.trimmed().isEmpty()) {
                valor4 = c.infCTeNorm().infGlobalizado().xObs;
            }
        }
    } else {
        rotulo3 = QStringLiteral("TOMADOR DO SERVIÇO");
        // A filled toma4 name means the payer is given there; an empty one sends the choice back
        // to toma03.
        valor3 = TomadorToDescricao(c.ide().toma4().xNome.isEmpty() ? c.ide().toma03().Toma
                                                                    : c.ide().toma4().toma);
        rotulo4 = QStringLiteral("FORMA DE PAGAMENTO");
        valor4 = FormaPagamentoToDescricao(c.ide().forPag);
    }
    // Can't be drawn with the other lines above, because its end is known only after the branches
    // have set separador.
    b.Add(g.Linha(157, 120, 157, separador).Named(QStringLiteral("separadorTipos")));
    if (os && c.infCTe().versao >= 3) {
        // The caption takes the whole row.
        g.Campo(b, 0, 150, 314, 34, rotulo3, valor3, QStringLiteral("campo3"), HAlign::Center, 7);
    } else {
        g.Campo(b, 0, 150, 157, 34, rotulo3, valor3, QStringLiteral("campo3"), HAlign::Center, 7);
        g.Campo(b, 157, 150, 157, 34, rotulo4, valor4, QStringLiteral("campo4"), HAlign::Center, 7);
    }
    return b;
}

}  // namespace

namespace {

// The observations: the memo and the status watermark over it.
Band Observacoes(const Desenho& g, const TSituacaoDACTe& sit, double& altura) {
    // The band's height follows the text and is returned through altura as well, which Preparar
    // keeps as dec.alturaObs.
    Band b;
    const TextStyle memo = Desenho::Memo(7);
    // Measured with the same style and width as the text drawn below; if the two differ, the text
    // no longer fits the box. An empty text counts as 0 and isn't measured.
    const double hMemo =
        sit.observacoes.isEmpty() ? 0 : g.Altura(memo, kLargura - 8, sit.observacoes);
    altura = hMemo + 24;
    if (!sit.marcaDagua.isEmpty()) {
        // A watermark needs room even over a short text: a memo of 30 units gives 54, raised to 68
        // when there is a watermark. With no text and no watermark the band is 24 units high.
        altura = std::max(altura, 68.0);
    }
    b.height = g.U(altura);
    b.Add(g.Caixa(0, 0, kLargura, altura).Named(QStringLiteral("rlb_09_Obs")));
    b.Add(g.Texto(0, 1, kLargura, 10, QStringLiteral("OBSERVAÇÕES"),
                  Desenho::Fonte(7, true, HAlign::Center)));
    b.Add(g.Linha(0, 12, kLargura, 12));
    // The floor of 1 unit keeps an empty text from becoming an element of zero height.
    b.Add(g.Texto(4, 14, kLargura - 8, std::max(hMemo, 1.0), sit.observacoes, memo)
              .Named(QStringLiteral("observacoes")));
    if (!sit.marcaDagua.isEmpty()) {
        TextStyle s = Desenho::Fonte(18, true, HAlign::Center);
        s.vAlign = VAlign::Center;
        s.color = QColor(0xA0, 0xA0, 0xA0);
        b.Add(g.Texto(0, 12, kLargura, altura - 12, sit.marcaDagua, s)
                  .Named(QStringLiteral("marcaDagua")));
    }
    return b;
}

// The issuer's and the tax authority's notes side by side.
Band DadosExclusivos(const Desenho& g, const TSituacaoDACTe& sit) {
    // Both texts are measured at their own column width, and the taller one sets the height of the
    // box.
    Band b;
    const double meio = 460;
    const TextStyle memo = Desenho::Memo(6.5);
    const double hEmissor = sit.usoEmissor.isEmpty() ? 0 : g.Altura(memo, meio - 8, sit.usoEmissor);
    const double hFisco =
        sit.reservadoFisco.isEmpty() ? 0 : g.Altura(memo, kLargura - meio - 8, sit.reservadoFisco);
    const double maior = std::max(hEmissor, hFisco);
    // The 20 units leave room for the captions and the bottom margin. Texts of 40 and 10 units
    // give 40 + 20 = 60; texts of 10 and 0 give 30, raised to the minimum of 44.
    const double altura = std::max(44.0, maior + 20);
    b.height = g.U(altura);
    b.Add(g.Caixa(0, 0, kLargura, altura).Named(QStringLiteral("rlb_16_DadosExcEmitente")));
    b.Add(g.Texto(3, 2, meio - 6, 9, QStringLiteral("USO EXCLUSIVO DO EMISSOR DO CT-E"),
                  Desenho::Fonte(6, true)));
    b.Add(g.Texto(meio + 3, 2, kLargura - meio - 6, 9, QStringLiteral("RESERVADO AO FISCO"),
                  Desenho::Fonte(6, true)));
    b.Add(g.Texto(4, 13, meio - 8, std::max(hEmissor, 1.0), sit.usoEmissor, memo)
              .Named(QStringLiteral("usoEmissor")));
    b.Add(
        g.Texto(meio + 4, 13, kLargura - meio - 8, std::max(hFisco, 1.0), sit.reservadoFisco, memo)
            .Named(QStringLiteral("reservadoFisco")));
    // The line between the columns follows the taller text and not the box: a text of 40 gives a
    // line of 60. With no text at all it runs the full height.
    const double separador = maior > 0 ? maior + 20 : altura;
    b.Add(g.Linha(meio, 0, meio, separador).Named(QStringLiteral("separadorExclusivos")));
    return b;
}

// Both texts are optional and split the row at x 400, the print time at the left and the system's
// name at the right. The band keeps its 14 units even if both are off.
Band Rodape(const Desenho& g, const TFxCTeDACTeRL& d) {
    Band b;
    b.height = g.U(14);
    if (d.ImprimirHoraSaida) {
        QString texto = QStringLiteral("DATA / HORA DA IMPRESSÃO: ") +
                        FormatarDataHoraDACTe(d.MomentoImpressao());
        // The user's name is printed only as a suffix of the print time, so it disappears along
        // with it.
        if (!d.Usuario.isEmpty()) {
            texto += QStringLiteral(" - ") + d.Usuario;
        }
        b.Add(g.Texto(0, 2, 400, 10, texto, Desenho::Fonte(6))
                  .Named(QStringLiteral("horaImpressao")));
    }
    if (!d.Sistema.trimmed().isEmpty()) {
        b.Add(
            g.Texto(400, 2, kLargura - 400, 10, d.Sistema, Desenho::Fonte(6, false, HAlign::Right))
                .Named(QStringLiteral("sistema")));
    }
    // A line without length: it gives the band an element with the block's name even when neither
    // text is printed.
    b.Add(g.Linha(0, 0, 0, 0).Named(QStringLiteral("rlb_17_Sistema")));
    return b;
}

}  // namespace

// The order of the steps matters: the decisions are reset first, then the status and the documents
// are read, then stubs, header and body are built from them, and Paginar comes last. fpDACTe and
// fpCTe are dereferenced at once, so both must be set before the call.
platform::report::PreparedReport TfrmDACTeRLRetrato::Preparar() {
    const TFxCTeDACTeRL& d = *fpDACTe;
    const TCTe& c = *fpCTe;
    Decisoes& dec = decisoes_;
    // decisoes_ outlives the call, and the block lists in it are filled by appending. Without this
    // reset a second Preparar would print stubs twice.
    dec = Decisoes{};
    const QString numero = FormatarNumeroCTe(c.ide().nCT);
    dec.titulo = QStringLiteral("CT-e: ") + numero;
    platform::report::ReportDefinition& r = NovoLayout(297, dec.titulo, true);
    // Drawn at scale 1 and scaled once laid out (see EscalarDACTe).
    const Desenho g(TDesenhoDACTe::ParaEscalar(fpEscala));
    dec.situacao = LerSituacaoDACTe(d, c);
    dec.resumoCanhoto = ResumoCanhoto();

    // Report start: the documents list, then the block heights.
    PreencherDocumentos(*cdsDocumentos, ColetarDocumentosA4(c));
    dec.titulosDocumentos = TitulosDocumentosA4(c);
    // Entry 0 is read whenever HeaderItens prints, so even a list without rows needs one page
    // here.
    dec.paginasDocumentos = PaginasDocumentosA4(cdsDocumentos->RowCount());

    // Goes to BlocoValorPrestacao later on; model 67 gets the taller band of 144 units.
    dec.alturaValorPrestacao = c.ide().modelo == 67 ? 144 : 117;
    switch (c.ide().modal) {
        case TModal::mdRodoviario:
            dec.alturaModal = 44;
            dec.alturaLotacao = c.infCTeNorm().rodo().lota == TLotacao::ltSim ? 107 : 0;
            break;
        case TModal::mdAereo:
            dec.alturaModal = 97;
            break;
        case TModal::mdAquaviario:
            dec.alturaModal = 92;
            break;
        default:
            break;
    }

    // Stubs: at the top of page 1, at its foot, or in their designed order.
    const bool barra = BlocoVisivel(Bloco::ReciboBarra, c, d);
    const bool padrao = BlocoVisivel(Bloco::Recibo, c, d);
    const bool aereo = BlocoVisivel(Bloco::ReciboAereo, c, d);
    // Holds one stub at most, or none for a document type or layout that has no stub of its own.
    // The air stub is handled apart, further down.
    std::vector<Bloco> canhoto;
    if (barra) {
        canhoto.push_back(Bloco::ReciboBarra);
    } else if (padrao) {
        canhoto.push_back(Bloco::Recibo);
    }
    // The divider belongs between the stub and the document. At the head the barcode layout gives
    // ReciboBarra then DivisaoRecibo, at the foot DivisaoRecibo then ReciboBarra; the left
    // position keeps the divider first, at the top. The divider is added even when there is no
    // stub.
    switch (d.PosCanhoto) {
        case dfe::TPosRecibo::prCabecalho:
            dec.topo = canhoto;
            dec.topo.push_back(Bloco::DivisaoRecibo);
            break;
        case dfe::TPosRecibo::prRodape:
            dec.rodape.push_back(Bloco::DivisaoRecibo);
            dec.rodape.insert(dec.rodape.end(), canhoto.begin(), canhoto.end());
            break;
        case dfe::TPosRecibo::prEsquerda:
            dec.topo.push_back(Bloco::DivisaoRecibo);
            dec.topo.insert(dec.topo.end(), canhoto.begin(), canhoto.end());
            break;
    }
    // Appended after the switch, so the air stub stands at the top whatever position was chosen,
    // below anything already there.
    if (aereo) {
        dec.topo.push_back(Bloco::ReciboAereo);
    }
    // Maps a stub to its drawing. The default covers the divider, so a new kind of stub needs a
    // case of its own or it comes out as a dashed line.
    const auto bandaRecibo = [&](Bloco bloco) {
        switch (bloco) {
            case Bloco::ReciboBarra:
                return CanhotoBarra(g, c, numero, d.ExibeResumoCanhoto);
            case Bloco::Recibo:
                return CanhotoPadrao(g, c, numero);
            case Bloco::ReciboAereo:
                return CanhotoAereo(g);
            default:
                return DivisaoRecibo(g);
        }
    };
    // Places the title band, which carries the stubs, above the page header.
    r.titleBeforeHeader = true;
    for (Bloco bloco : dec.topo) {
        AnexarBanda(r.title, bandaRecibo(bloco));
    }
    const auto pagina1 = [](const BandContext& ctx) { return ctx.Page() == 1; };
    if (!dec.rodape.empty()) {
        for (Bloco bloco : dec.rodape) {
            AnexarBanda(r.pageFooter, bandaRecibo(bloco));
        }
        // A page footer repeats on each page by itself; the condition keeps the stub on the first
        // one.
        r.pageFooter.printWhen = pagina1;
    }

    // Needs dec.situacao, already read above, and fills in the QR code and barcode width
    // decisions.
    r.pageHeader = Cabecalho(g, d, c, dec.situacao, dec);

    // Body blocks in order, each printed once.
    platform::report::ReportData dados = DadosDoRelatorio();
    // This array sets the print order. A new block needs a place here, a rule in BlocoVisivel and
    // a drawing in the table or the switch below; without a drawing it ends up as an empty band.
    const Bloco corpo[] = {Bloco::DadosDACTe,
                           Bloco::DadosDACTeOS,
                           Bloco::DadosNotaFiscal,
                           Bloco::Complemento,
                           Bloco::ProdutosPerigosos,
                           Bloco::CTeOSPrestacaoServico,
                           Bloco::ValorPrestacao,
                           Bloco::HeaderItens,
                           Bloco::CteAnuladoSubstituido,
                           Bloco::FluxoCarga,
                           Bloco::Obs,
                           Bloco::VeiculosNovos,
                           Bloco::DadosSeguradora,
                           Bloco::ModRodFracionado,
                           Bloco::ModRodLot104,
                           Bloco::ModAereo,
                           Bloco::ModAquaviario,
                           Bloco::ModFerroviario,
                           Bloco::ModDutoviario,
                           Bloco::DadosExcEmitente,
                           Bloco::Sistema};
    // The blocks drawn from the document alone.
    static const std::pair<Bloco, Band (*)(const TDesenhoDACTe&, const TCTe&)> kDoDocumento[] = {
        {Bloco::DadosDACTe, BlocoDadosDACTe},
        {Bloco::DadosDACTeOS, BlocoDadosDACTeOS},
        {Bloco::DadosNotaFiscal, BlocoDadosNotaFiscal},
        {Bloco::Complemento, BlocoComplemento},
        {Bloco::ProdutosPerigosos, BlocoProdutosPerigosos},
        {Bloco::CTeOSPrestacaoServico, BlocoPrestacaoServico},
        {Bloco::CteAnuladoSubstituido, BlocoAnuladoSubstituido},
        {Bloco::FluxoCarga, BlocoFluxoCarga},
        {Bloco::VeiculosNovos, BlocoVeiculosNovos},
        {Bloco::DadosSeguradora, BlocoSeguradora},
        {Bloco::ModRodFracionado, BlocoModalRodoviario},
        {Bloco::ModRodLot104, BlocoLotacao},
        {Bloco::ModAereo, BlocoModalAereo},
        {Bloco::ModAquaviario, BlocoModalAquaviario},
    };
    // Looks in the table first and uses the switch for blocks that need more than the document,
    // such as the status, the settings or the rows of the list. paginaDocumentos matters to
    // HeaderItens alone and must be a valid index into dec.paginasDocumentos.
    const auto banda_ = [&](Bloco bloco, int paginaDocumentos) -> Band {
        for (const auto& [b, desenhar] : kDoDocumento)
            if (b == bloco)
                return desenhar(g, c);
        switch (bloco) {
            case Bloco::ValorPrestacao:
                return BlocoValorPrestacao(g, c, dec.alturaValorPrestacao);
            case Bloco::HeaderItens: {
                const auto [primeira, quantas] =
                    dec.paginasDocumentos[static_cast<size_t>(paginaDocumentos)];
                return BlocoDocumentos(g, dec.titulosDocumentos, *cdsDocumentos, primeira, quantas);
            }
            case Bloco::Obs:
                return Observacoes(g, dec.situacao, dec.alturaObs);
            case Bloco::DadosExcEmitente:
                return DadosExclusivos(g, dec.situacao);
            case Bloco::Sistema:
                return Rodape(g, d);
            default: {
                // Rail and pipeline: no content and no room.
                Band vazia;
                // The named frame still marks the block in the report, although the band has no
                // height set here.
                vazia.Add(g.Moldura(0, NomeBloco(bloco)));
                return vazia;
            }
        }
    };
    for (Bloco bloco : corpo) {
        if (!BlocoVisivel(bloco, c, d)) {
            continue;
        }
        // Records the blocks that really print, in order; the repeats on later pages aren't added.
        dec.corpo.push_back(bloco);
        Band banda = banda_(bloco, 0);
        // The picture watermark hangs on this band, so documents that print DadosDACTeOS instead
        // don't get it from here.
        if (bloco == Bloco::DadosDACTe) {
            AdicionarMarcaDaguaImagem(banda, g);
        }
        AnexarMestre(std::move(banda), false);
    }
    // Continuation pages of the documents list, under the repeated header, with the blocks
    // that repeat on every page.
    if (BlocoVisivel(Bloco::HeaderItens, c, d)) {
        // Starts at 1 because the body loop has already drawn page 0 of the list. A list of three
        // pages adds two more rounds here, and a list of one page adds none.
        for (size_t p = 1; p < dec.paginasDocumentos.size(); ++p) {
            // Marks the first block that really prints on the extra page. It is cleared only after
            // a band is added, so a skipped block doesn't use up the mark.
            bool primeiro = true;
            for (Bloco bloco : {Bloco::CTeOSPrestacaoServico, Bloco::HeaderItens,
                                Bloco::CteAnuladoSubstituido, Bloco::DadosSeguradora}) {
                if (!BlocoVisivel(bloco, c, d)) {
                    continue;
                }
                // The body loop passes false for its bands; here the first band of each extra page
                // passes true and the ones after it false.
                AnexarMestre(banda_(bloco, static_cast<int>(p)), primeiro);
                primeiro = false;
            }
        }
    } else {
        // Without a list a page that the body overflows onto repeats them under the header.
        for (Bloco bloco :
             {Bloco::CTeOSPrestacaoServico, Bloco::CteAnuladoSubstituido, Bloco::DadosSeguradora}) {
            if (BlocoVisivel(bloco, c, d)) {
                AnexarBanda(r.columnHeader, banda_(bloco, 0));
            }
        }
        // The body has already printed these blocks on page 1; without the condition they would
        // appear there twice.
        r.columnHeader.printWhen = [](const BandContext& ctx) { return ctx.Page() > 1; };
    }
    return Paginar(dados);
}

}  // namespace transport::cte
