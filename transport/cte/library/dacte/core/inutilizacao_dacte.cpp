/*
 * Builds and lays out the sheet that records a voided range of CT-e numbers. Preparar rebuilds the
 * report definition from nothing on each call: a title band, one detail with the boxed reply and
 * the justification, and a page footer. Everything is first placed in unscaled units, then the
 * whole definition is scaled and joined to its dataset. The print settings come from fpDACTe and
 * the voiding from fpInutCTe, so both must be set before the call.
 */
#include "transport/cte/library/dacte/core/inutilizacao_dacte.h"

#include <algorithm>

#include "dfe/webservice/core/dfe_comum.h"
#include "platform/report/report_engine.h"
#include "transport/cte/library/dacte/core/dacte_rl.h"
#include "transport/cte/library/dacte/core/desenho_dacte.h"
#include "transport/cte/library/dacte/core/formatos_dacte.h"

namespace transport::cte {
namespace {

// Only the exact production value reads PRODUÇÃO; whatever else the field holds prints as
// homologation, without fiscal value.
QString Ambiente(dfe::TFxTipoAmbiente tpAmb) {
    return tpAmb == dfe::TFxTipoAmbiente::taProducao
               ? QStringLiteral("PRODUÇÃO")
               : QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL");
}

}  // namespace

TfrmCTeDAInutRLRetrato::TfrmCTeDAInutRLRetrato() {
    RLPDFFilter1.DocumentInfo.creator = QStringLiteral("Projeto Fx (Componente CT-e)");
}

QString TfrmCTeDAInutRLRetrato::TextoSistema(const QString& sistema, const QString& usuario) {
    // The credit line needs both texts empty. With one of them set the separator still prints, so
    // "Retaguarda" alone gives "Retaguarda - ".
    if (sistema.isEmpty() && usuario.isEmpty()) {
        return QStringLiteral("Desenvolvido por Projeto Fx");
    }
    return sistema + QStringLiteral(" - ") + usuario;
}

platform::report::PreparedReport TfrmCTeDAInutRLRetrato::Preparar() {
    const TFxCTeDACTeRL& d = *fpDACTe;
    const dfe::TRetInutDFe& ret = fpInutCTe->RetInutDFe;
    platform::report::ReportDefinition& r = RLInutilizacao.Layout;
    // The page setup is copied out because the next line wipes the whole definition through the
    // reference r. Without the wipe, a second call would add its bands to those of the first.
    const platform::report::PageSetup pagina = r.page;
    r = platform::report::ReportDefinition{};
    r.page = pagina;
    RLInutilizacao.Title = QStringLiteral("Inutilização");
    // Set after the wipe, which would otherwise clear it.
    r.name = RLInutilizacao.Title;

    // Drawn at scale 1 on the printable width and scaled once laid out, as the DACTE.
    const TDesenhoDACTe g = TDesenhoDACTe::ParaEscalar(fpEscala);
    const double largura = dfe::Unidades(r.page.width - r.page.marginLeft - r.page.marginRight);
    // Written as PDF every rectangle takes a pen of one unit.
    const double caneta = fpRetangulosPDF ? dfe::Mm(1) : 0.2;
    // Every frame of this function goes through here, so that all of them take the same pen.
    const auto moldura = [&](double x, double y, double w, double h) {
        Element e = g.Caixa(x, y, w, h);
        e.penWidth = caneta;
        return e;
    };

    // Title: bordered, growing with its three lines.
    Band& titulo = r.title;
    titulo.height = g.U(72);
    // Tied to the band's bottom, the frame follows the band when the stretching lines below make
    // it taller.
    titulo.Add(moldura(0, 0, largura, 72).ToBandBottom().Named(QStringLiteral("rlb_01_Titulo")));
    const QString linhas[] = {
        QStringLiteral("INUTILIZAÇÃO DE NUMERAÇÃO DO CT-E"),
        QStringLiteral("Não possui valor fiscal, simples representação do fato indicado abaixo."),
        QStringLiteral("CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA.")};
    double y = 6;
    for (int i = 0; i < 3; ++i) {
        TextStyle s = TDesenhoDACTe::Memo(i == 0 ? 12 : 10, HAlign::Center);
        s.bold = i == 0;
        Element e = g.Texto(4, y, largura - 8, 20, linhas[i], s);
        e.Stretch();
        titulo.Add(e.Named(QStringLiteral("titulo%1").arg(i + 1)));
        // The lines start at 6, 27 and 48; the last ends at 68, inside the band's 72.
        y += 21;
    }

    // The voiding: captions over boxed values in two rows, then the justification; one
    // detail over the one-row dataset.
    platform::report::DataBand mestre;
    // The name must be that of the dataset added to dados at the end, since this is how the band
    // finds its row.
    mestre.dataset = cdsItens->Name();
    Band& b = mestre.detail;
    // A starting height: the justification runs from 106 to 216, leaving four units above the
    // lower edge, and stretches with longer text.
    b.height = g.U(220);
    b.Add(moldura(0, 0, largura, 220).ToBandBottom().Named(QStringLiteral("rlb_03_Inutilizacao")));
    b.Add(g.Texto(4, 4, largura - 8, 16, QStringLiteral("INUTILIZAÇÃO DE NUMERAÇÃO"),
                  TDesenhoDACTe::Fonte(10, true))
              .Named(QStringLiteral("tituloInutilizacao")));
    struct Caixa {
        double x, y, w;
        QString rotulo, valor, nome;
    };
    const double c1 = largura * 0.14, c2 = largura * 0.54, c3 = largura * 0.68;
    // Each box starts where its neighbour ends. With a width of 700, c1 is 98, c2 378 and c3 476:
    // year, model and series share the last 322 equally, and in the second row the boxes are 178,
    // 298 and 224 wide. An invalid receipt time leaves just the protocol number and a space in its
    // box.
    const Caixa caixas[] = {
        {0, 24, c1, QStringLiteral("ORGÃO"), QString::number(ret.cUF), QStringLiteral("orgao")},
        {c1, 24, c2 - c1, QStringLiteral("AMBIENTE"), Ambiente(fpInutCTe->tpAmb),
         QStringLiteral("ambiente")},
        {c2, 24, (largura - c2) / 3, QStringLiteral("ANO"), QString::number(ret.ano),
         QStringLiteral("ano")},
        {c2 + (largura - c2) / 3, 24, (largura - c2) / 3, QStringLiteral("MODELO"),
         QString::number(ret.Modelo), QStringLiteral("modelo")},
        {c2 + 2 * (largura - c2) / 3, 24, (largura - c2) / 3, QStringLiteral("SÉRIE"),
         QString::number(ret.Serie), QStringLiteral("serie")},
        {0, 58, c1 + 80, QStringLiteral("NÚMERAÇÃO INUTILIZADA"),
         QString::number(ret.nNumIni) + QStringLiteral(" a ") + QString::number(ret.nNumFin),
         QStringLiteral("numeracao")},
        {c1 + 80, 58, c3 - c1 - 80, QStringLiteral("STATUS"),
         QString::number(ret.cStat) + QStringLiteral(" - ") + ret.xMotivo,
         QStringLiteral("status")},
        {c3, 58, largura - c3, QStringLiteral("Nº PROTOCOLO"),
         ret.nProt + QLatin1Char(' ') + FormatarDataHoraDACTe(ret.dhRecbto),
         QStringLiteral("protocolo")},
    };
    for (const Caixa& cx : caixas) {
        // At 32 high, the rows cover 24 to 56 and 58 to 90, which keeps them clear of the
        // justification caption at 94.
        b.Add(moldura(cx.x, cx.y, cx.w, 32));
        b.Add(g.Texto(cx.x + 3, cx.y + 2, cx.w - 6, 10, cx.rotulo, TDesenhoDACTe::Fonte(6))
                  .Named(QStringLiteral("rotulo.") + cx.nome));
        b.Add(g.Texto(cx.x + 3, cx.y + 13, cx.w - 6, 17, cx.valor, TDesenhoDACTe::Fonte(9))
                  .Named(cx.nome));
    }
    b.Add(g.Texto(3, 94, largura - 6, 10, QStringLiteral("JUSTIFICATIVA"), TDesenhoDACTe::Fonte(6))
              .Named(QStringLiteral("rotulo.justificativa")));
    Element just = g.Texto(3, 106, largura - 6, 110, ret.xJust, TDesenhoDACTe::Memo(9));
    just.Stretch();
    b.Add(just.Named(QStringLiteral("justificativa")));

    // The reference b points into mestre, so nothing may be added through it after this move.
    r.masters.push_back(std::move(mestre));

    // Footer: a rule, the print time and the system text.
    DesenharRodapeFolha(r.pageFooter, g, largura, {24, 2, "rlb_07_Rodape", 6, 14},
                        d.MomentoImpressao(), TextoSistema(d.Sistema, d.Usuario));

    // Has to follow the last drawing call: an element added later would keep its unscaled size.
    // The factor is the one given to ParaEscalar above.
    EscalarDACTe(r, fpEscala);
    platform::report::ReportData dados;
    dados.Add(cdsItens);
    return platform::report::PrepareReport(r, dados);
}

}  // namespace transport::cte
