/*
 * Lays out the record of a voided range of NF-e numbers and sends it to the preview, the printer,
 * a PDF file or a stream. Each static entry point creates its own form, has Preparar build the
 * pages from the service's answer in RetInutDFe, and hands them on. The PDF variants also adjust
 * the filter, fill in the document information and set fpPDF, all before Preparar. The note is
 * optional and only enriches the PDF's title and keywords.
 */
#include "dfe/nfe/danfe/core/danfe_inutilizacao.h"

#include <QBuffer>

#include "dfe/nfe/danfe/core/danfe_documento.h"
#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "platform/base/date_time.h"
#include "platform/base/format_settings.h"
#include "platform/report/display_format.h"
#include "platform/report/report_engine.h"

namespace dfe::nfe {
namespace {

// Names, through member pointers, where the shared helper stores the voiding and which report it
// works on. Preparar dereferences the component and the voiding without a check, so a form should
// come from here; nfe may be null.
std::unique_ptr<TfrmNFeDAInutRL> Criar(TFxNFeDANFeRL& danfe, TinutDFe& inut, TNFe* nfe) {
    return CriarFormularioDocumento<TfrmNFeDAInutRLRetrato>(danfe, nfe, &TfrmNFeDAInutRL::fpInutNFe,
                                                            inut, &TfrmNFeDAInutRL::RLNFeInut);
}

// Any value other than production prints as homologation, marked as having no fiscal value.
QString Ambiente(TFxTipoAmbiente tpAmb) {
    return tpAmb == TFxTipoAmbiente::taProducao ? QStringLiteral("PRODUÇÃO")
                                                : QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL");
}

}  // namespace

// Without a note the title is the bare word and the keywords are left alone. With note 1234 the
// title ends in 000.001.234, since the comma in the picture stands for the locale's thousands
// separator, a dot in Brazil.
void TfrmNFeDAInutRL::InformacoesPDF(TfrmNFeDAInutRL& form) {
    form.RLPDFFilter1.DocumentInfo.title = QStringLiteral("Inutilização");
    if (!form.fpNFe) {
        return;
    }
    const TNFe& nfe = *form.fpNFe;
    // Always nine digits, whatever FormatarNumeroDocumento says.
    const QString numero = platform::report::FormatFloat(
        QStringLiteral("000,000,000"), static_cast<qlonglong>(nfe.Ide.nNF),
        platform::base::TFormatSettings::Brazilian());
    form.RLPDFFilter1.DocumentInfo.title =
        QStringLiteral("Inutilização - Nota fiscal nº ") + numero;
    form.RLPDFFilter1.DocumentInfo.keywords =
        QStringLiteral("Número:") + numero + QStringLiteral("; Data de emissão: ") +
        platform::base::TDateTimeToDate(nfe.Ide.dEmi).toString(QStringLiteral("dd/MM/yyyy")) +
        QStringLiteral("; Destinatário: ") + nfe.Dest.xNome + QStringLiteral("; CNPJ: ") +
        nfe.Dest.CNPJCPF;
}

// Either previews or prints, by MostraPreview. The pages are passed by address, so they live in a
// local that outlasts both calls.
void TfrmNFeDAInutRL::Imprimir(TFxNFeDANFeRL& aDANFe, TinutDFe& aInutNFe, TNFe* aNFe) {
    auto form = Criar(aDANFe, aInutNFe, aNFe);
    const platform::report::PreparedReport paginas = form->Preparar();
    TSaidaRelatorios& saida = TSaidaRelatorios::Atual();
    if (aDANFe.MostraPreview) {
        saida.Visualizar({&paginas}, form->RLNFeInut.Title, nullptr);
    } else {
        saida.Imprimir({&paginas}, form->RLNFeInut, aDANFe);
    }
}

void TfrmNFeDAInutRL::SalvarPDF(TFxNFeDANFeRL& aDANFe, TinutDFe& aInutNFe, const QString& aFile,
                                TNFe* aNFe) {
    auto form = Criar(aDANFe, aInutNFe, aNFe);
    TDFeReportFortes::AjustarFiltroPDF(form->RLPDFFilter1, aDANFe, aFile);
    InformacoesPDF(*form);
    // Must come before Preparar, which reads it to choose the pen width.
    form->fpPDF = true;
    const platform::report::PreparedReport paginas = form->Preparar();
    TDFeReportFortes::GravarPDF({&paginas}, form->RLPDFFilter1);
}

// Same steps as the file variant, but the PDF is built whole in memory and then written in one go
// at the stream's current position. The caller opens the stream for writing and keeps ownership of
// it.
void TfrmNFeDAInutRL::SalvarPDF(TFxNFeDANFeRL& aDANFe, TinutDFe& aInutNFe, QIODevice& aStream,
                                TNFe* aNFe) {
    auto form = Criar(aDANFe, aInutNFe, aNFe);
    TDFeReportFortes::AjustarFiltroStream(form->RLPDFFilter1, aDANFe);
    InformacoesPDF(*form);
    form->fpPDF = true;
    const platform::report::PreparedReport paginas = form->Preparar();
    QByteArray bytes;
    TDFeReportFortes::GravarPDF({&paginas}, form->RLPDFFilter1, bytes);
    aStream.write(bytes);
}

// Joins system and user with a dash: "Retaguarda " and "ANA" give "Retaguarda - ANA". If one is
// missing the other stands alone, and if both are, the default system name is used. Only the
// system is trimmed, so a system of blanks counts as missing.
QString TfrmNFeDAInutRLRetrato::LinhaCredito(const QString& sistema, const QString& usuario) {
    QString linha = sistema.trimmed();
    if (!usuario.isEmpty()) {
        linha = linha.isEmpty() ? usuario : linha + QStringLiteral(" - ") + usuario;
    }
    return linha.isEmpty() ? TFxDFeReport::SistemaPadrao() : linha;
}

// Fills three bands: the title, the summary with the voiding's data, and the page footer.
// Positions are in design units that g.U converts for the report, so new elements must go through
// g.U or g.Texto to line up with the rest.
platform::report::PreparedReport TfrmNFeDAInutRLRetrato::Preparar() {
    const TFxNFeDANFeRL& d = *fpDANFe;
    const TRetInutDFe& ret = fpInutNFe->RetInutDFe;
    RLNFeInut.Title = QStringLiteral("Inutilização");
    const PaginaDocumentoDANFE g(d, RLNFeInut);
    platform::report::ReportDefinition& r = RLNFeInut.Layout;
    const double largura = g.Largura();
    // One pen for every frame and for the footer line, chosen by whether the output is a PDF.
    const double caneta = fpPDF ? Mm(1) : 0.2;
    const auto moldura = [&](double x, double y, double w, double h) {
        return Element::Rect(g.U(x), g.U(y), g.U(w), g.U(h), caneta);
    };

    // Title.
    r.title.height = g.U(78);
    r.title.Add(moldura(0, 0, largura, 72));
    r.title.Add(g.Texto(0, 8, largura, 22, QStringLiteral("INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E"),
                        g.Estilo(12, true, HAlign::Center)));
    r.title.Add(g.Texto(0, 30, largura, 18,
                        QStringLiteral("Não possui valor fiscal, simples representação do fato "
                                       "indicado abaixo."),
                        g.Estilo(10, false, HAlign::Center)));
    r.title.Add(g.Texto(0, 48, largura, 18,
                        QStringLiteral("CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA."),
                        g.Estilo(10, false, HAlign::Center)));

    // The voiding: captions over framed fields in three rows.
    platform::report::Band& b = r.summary;
    b.Add(g.Texto(4, 4, largura - 8, 18, QStringLiteral("INUTILIZAÇÃO DE NUMERAÇÃO"),
                  g.Estilo(10, true)));
    // Position and width in design units; the height is the same for every field and is set in the
    // loop.
    struct Campo {
        double x, y, w;
        QString rotulo, valor;
    };
    // Each x is the sum of the widths before it, 100 + 300 + 110 + 110 = 620 in the first row, and
    // the last field takes what remains of the page. The rows start 32 units apart, the height of
    // a frame, so they touch. A range from 10 to 15 reads "10 a 15".
    const std::vector<Campo> campos = {
        {0, 26, 100, QStringLiteral("ORGÃO"), QString::number(ret.cUF)},
        {100, 26, 300, QStringLiteral("AMBIENTE"), Ambiente(ret.tpAmb)},
        {400, 26, 110, QStringLiteral("ANO"), QString::number(ret.ano)},
        {510, 26, 110, QStringLiteral("MODELO"), QString::number(ret.Modelo)},
        {620, 26, largura - 620, QStringLiteral("SÉRIE"), QString::number(ret.Serie)},
        {0, 58, 200, QStringLiteral("NÚMERAÇÃO INUTILIZADA"),
         QString::number(ret.nNumIni) + QStringLiteral(" a ") + QString::number(ret.nNumFin)},
        {200, 58, 330, QStringLiteral("STATUS"),
         QString::number(ret.cStat) + QStringLiteral(" - ") + ret.xMotivo},
        {530, 58, largura - 530, QStringLiteral("Nº PROTOCOLO"),
         ret.nProt + QLatin1Char(' ') +
             ret.dhRecbto.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))},
    };
    for (const Campo& f : campos) {
        b.Add(moldura(f.x, f.y, f.w, 32));
        // The caption ends at 12 and the value runs from 13 to 30, both inside the 32 units of the
        // frame.
        b.Add(g.Texto(f.x + 3, f.y + 2, f.w - 6, 10, f.rotulo, g.Estilo(6, false)));
        b.Add(g.Texto(f.x + 3, f.y + 13, f.w - 6, 17, f.valor, g.Estilo(9, false)));
    }
    QString justificativa = ret.xJust;
    const QString quebra = d.CaractereQuebraDeLinha();
    // Replacing an empty string in a QString would insert a line break between all characters, so
    // no mark means no replacement.
    if (!quebra.isEmpty()) {
        justificativa.replace(quebra, QStringLiteral("\r\n"));
    }
    b.Add(g.Texto(3, 92, largura - 6, 10, QStringLiteral("JUSTIFICATIVA"), g.Estilo(6, false)));
    // The justification's frame grows with its text.
    Element just = g.Texto(0, 103, largura, 20, justificativa, g.Estilo(9, false));
    just.Stretch().Framed();
    just.penWidth = caneta;
    b.Add(just);
    // The starting height: the justification's frame ends at 103 + 20 = 123, plus a small margin.
    b.height = g.U(126);
    r.pageFooter.height = g.U(24);
    r.pageFooter.Add(Element::Line(0, g.U(2), g.U(largura), g.U(2), caneta));
    const QDateTime agora = d.MomentoImpressao();
    r.pageFooter.Add(g.Texto(0, 6, largura / 2, 14,
                             QStringLiteral("DATA E HORA DA IMPRESSÃO: ") +
                                 agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                             g.Estilo(7, false)));
    // Takes the right half of the footer, aligned right, so that it doesn't run into the print
    // time on the left.
    r.pageFooter.Add(g.Texto(largura / 2, 6, largura / 2, 14, LinhaCredito(d.Sistema, d.Usuario),
                             g.Estilo(7, false, HAlign::Right)));

    // No data is passed, as the values were already written into the elements as text.
    platform::report::PreparedReport paginas = platform::report::PrepareReport(r, {});
    return paginas;
}

}  // namespace dfe::nfe
