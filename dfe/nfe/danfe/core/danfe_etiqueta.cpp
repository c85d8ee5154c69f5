/*
 * Lays out the note as a label on one growing page: a title band with the issuer, the access key,
 * its barcodes and the protocol, then a detail band with the recipient, the status line and the
 * additional data. Pieces are placed by hand in layout units, with a running y that moves down
 * past each one, and the long texts are measured first so that what follows starts below them.
 * Choices made on the way, such as the heading and the barcodes, stay in decisoes_ for reading
 * after Preparar(). The component and the note must be set before that call, which dereferences
 * both at once.
 */
#include "dfe/nfe/danfe/core/danfe_etiqueta.h"

#include "dfe/nfe/danfe/core/danfe_relatorio.h"
#include "dfe/nfe/danfe/core/danfe_simplificado.h"
#include "dfe/nfe/danfe/core/danfe_situacao.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/report/core/codigo_barras_chave.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/report/report_engine.h"

namespace dfe::nfe {

using simplificado::Fonte;

platform::report::PreparedReport TfrlDANFeRLEtiqueta::Preparar() {
    // Starting from an empty Decisoes keeps a second call from showing the first one's results;
    // dec refers to the member, so what is stored below is what Decidido() returns.
    Decisoes& dec = (decisoes_ = Decisoes{});
    const TFxNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    const QString numero = d.NumeroDocumentoImpresso(n.Ide.nNF);
    dec.titulo = QStringLiteral("NF-e: ") + numero;
    platform::report::ReportDefinition& r = NovoLayout(110, 160, dec.titulo);
    r.page.endless = true;
    r.page.minHeight = 160;
    // The width between the margins in unscaled layout units, hence the division by the scale; the
    // positions below count in the same units.
    const double W = Unidades(r.page.width - r.page.marginLeft - r.page.marginRight) / fpEscala;
    const auto texto = [&](Band& b, double x, double y, double w, double h, const QString& t,
                           const TextStyle& s, bool cresce = false, const QString& nome = {}) {
        simplificado::Texto(b, fpEscala, x, y, w, h, t, s, cresce, nome);
    };
    // A heading: white bold Times New Roman 12 on a black bar.
    const auto barra = [&](Band& b, double y, const QString& t, const QString& nome = {}) {
        Element e =
            Element::Text(U(0), U(y), U(W), U(18), LiteralText(t), Fonte(12, true, HAlign::Center));
        e.fill = Qt::black;
        e.style.color = Qt::white;
        b.Add(std::move(e).Named(nome));
    };
    auto um = DatasetBlocosDANFE();

    // Issuer, then the key (first page).
    Band& t = r.title;
    {
        TRLImage logo;
        dec.logo = TDFeReportFortes::CarregarLogo(logo, d.Logo);
        // Position and designed size go in before AjustarLogo, and the picture below reads them
        // back from the logo, so that any adjustment reaches the print.
        logo.Top = 3;
        logo.Left = 5;
        logo.Width = d.TamanhoLogoWidth;
        logo.Height = d.TamanhoLogoHeight;
        TDFeReportFortes::AjustarLogo(logo, d.ExpandeLogoMarcaConfig());
        // The designed band; 80 high without a logo, the text moving up to the logo's top.
        double alturaBanda = 150;
        double yTexto = 3;
        if (dec.logo) {
            // A logo that loads but ends up without width or height is not drawn, though the band
            // still keeps its 150 units.
            if (logo.Width > 0 && logo.Height > 0) {
                Element img = Element::Picture(U(logo.Left), U(logo.Top), U(logo.Width),
                                               U(logo.Height), logo.Picture);
                img.keepAspect = logo.Scaled || !logo.Stretch;
                t.Add(img.Named(QStringLiteral("logo")));
            }
        } else {
            alturaBanda = 80;
        }
        dec.cabecalho =
            d.Etiqueta ? QStringLiteral("DANFE Etiqueta") : QStringLiteral("DANFE Simplificada");
        barra(t, yTexto, dec.cabecalho, QStringLiteral("cabecalho"));
        texto(t, 0, yTexto + 20, W / 2, 11, simplificado::TipoEmissao(n), Fonte(8, true));
        // Right-aligned to end at W - 22, which leaves 4 units before the box that holds the type
        // digit.
        texto(t, W / 2, yTexto + 20, W / 2 - 22, 11, QStringLiteral("0 - ENTRADA / 1 - SAÍDA"),
              Fonte(7, false, HAlign::Right));
        t.Add(Element::Rect(U(W - 18), U(yTexto + 19), U(16), U(13)));
        texto(t, W - 18, yTexto + 20, 16, 11, TipoNFeToStr(n.Ide.tpNF),
              Fonte(8, true, HAlign::Center));
        texto(t, 0, yTexto + 33, W, 11,
              QStringLiteral("Número: ") + numero + QStringLiteral(" - Série: ") +
                  QString::number(n.Ide.serie).rightJustified(3, '0'),
              Fonte(8, true), false, QStringLiteral("numero"));
        texto(t, 0, yTexto + 45, W, 11,
              QStringLiteral("Emissão: ") +
                  DataHoraDANFE(platform::base::TDateTimeToDateTime(n.Ide.dEmi)),
              Fonte(8));
        const QString emitente = simplificado::TextoEmitente(d, n);
        const double yEmit = yTexto + 58;
        // Measured with the same font and text that are printed, plus 2 units of slack, so the
        // issuer's lines are not cut.
        const double hEmit =
            Unidades(platform::report::MeasureTextHeight(Fonte(8), Mm(W), emitente)) + 2;
        texto(t, 0, yEmit, W, hEmit, emitente, Fonte(8), false, QStringLiteral("emitente"));
        // The band grows only when the issuer's text needs it. The text starts at 61, so one 30
        // high needs 61 + 30 + 2 = 93: that replaces the 80 used without a logo but not the 150
        // used with one.
        alturaBanda = std::max(alturaBanda, yEmit + hEmit + 2);
        dec.alturaEmitente = alturaBanda;

        // Key.
        double y = alturaBanda;
        barra(t, y, QStringLiteral("Chave de Acesso para Consulta"));
        const QString chave = util::ExtrairChaveDoId(n.infNFe.ID);
        texto(t, 0, y + 20, W, 12, util::FormatarChaveAcesso(chave),
              Fonte(8, true, HAlign::Center));
        dec.barras = simplificado::BarrasChave(chave);
        // Passes the 18-high bar and the key's line, which ends at y + 32.
        y += 34;
        // Each barcode is 40 high and takes 43, leaving 3 between them. With the key block
        // starting at 150 and one barcode, the protocol starts at 150 + 34 + 43 + 1 = 228 and the
        // band ends at 254.
        for (const QString& b : dec.barras) {
            t.Add(CodigoBarrasChave(U(4), U(y), U(W - 8), U(40), b)
                      .Named(QStringLiteral("codigoBarras")));
            y += 43;
        }
        y += 1;
        texto(t, 0, y, W, 11, simplificado::DescricaoProtocolo(n), Fonte(8, true, HAlign::Center));
        texto(t, 0, y + 13, W, 11, simplificado::TextoProtocolo(d, n),
              Fonte(8, false, HAlign::Center), false, QStringLiteral("protocolo"));
        t.height = U(y + 26);
    }
    // Recipient and additional data.
    DataBand corpo;
    corpo.dataset = QStringLiteral("UM");
    {
        Band& b = corpo.detail;
        barra(b, 0, QStringLiteral("Destinatário"));
        double y = 20;
        // The status takes its 14 units only when there is one; otherwise the recipient moves up
        // into its place.
        dec.status = simplificado::LinhaStatus(d, n);
        if (!dec.status.isEmpty()) {
            texto(b, 0, y, W, 12, dec.status, Fonte(9, true, HAlign::Center), false,
                  QStringLiteral("status"));
            y += 14;
        }
        const QString dest = simplificado::TextoDestinatario(n);
        const double h = Unidades(platform::report::MeasureTextHeight(Fonte(8), Mm(W), dest)) + 2;
        texto(b, 0, y, W, h, dest, Fonte(8), false, QStringLiteral("destinatario"));
        y += h + 4;
        barra(b, y, QStringLiteral("Dados Adicionais"));
        // The complementary information exactly as stored.
        const QString inf = QStringLiteral("Informações Adicionais: ") + n.InfAdic.infCpl;
        // The label is part of the measured text because it shares the first line with the
        // information.
        const double hi = Unidades(platform::report::MeasureTextHeight(Fonte(8), Mm(W), inf)) + 2;
        texto(b, 0, y + 20, W, hi, inf, Fonte(8), false, QStringLiteral("informacoes"));
        texto(b, 0, y + 22 + hi, W, 10, QStringLiteral("."), Fonte(6));
        // Covers the closing dot, which ends at y + 32 + hi, and 2 units below it.
        b.height = U(y + 34 + hi);
    }
    r.masters.push_back(std::move(corpo));
    r.pageFooter.height = U(3);
    r.pageFooter.Add(Element::Line(0, U(1), U(W), U(1)));
    return PrepararLayout({um});
}

}  // namespace dfe::nfe
