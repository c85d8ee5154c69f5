/*
 * Lays out the DAMDFE, the printed sheet of an MDF-e, and sends it to a printer or to PDF files.
 * The component chooses the manifests and passes them, with its form factory, to the static
 * methods of the base form, which work with one form per manifest. The portrait form turns the
 * documents into a dataset, builds its bands from the manifest and the component's settings, and
 * prepares the report twice: once on a reduced copy to learn the page total, then in full with
 * that total filled in.
 */
#include "transport/mdfe/library/damdfe/core/damdfe_rl.h"

#include "dfe/util/core/dfe_util.h"
#include "platform/report/report_engine.h"
#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/mdfe/library/damdfe/core/textos_damdfe.h"
#include "transport/mdfe/library/model/core/mdfe.h"
#include "transport/shared/component/core/formulario_transporte.h"

namespace transport::mdfe {

namespace {

using platform::report::Band;
using platform::report::BandContext;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::LiteralText;
using platform::report::TextStyle;

TextStyle Fonte(double pontos, bool negrito = true, HAlign alinhamento = HAlign::Left) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    s.hAlign = alinhamento;
    return s;
}

// The engine reads square brackets as fields, as in [Page#] and [TEXTO]. LiteralText is applied
// here so that manifest data prints as it stands; a text that must be evaluated has to use
// Element::Text directly.
Element Texto(double x, double y, double w, double h, const QString& texto, TextStyle estilo,
              const QString& nome) {
    return Element::Text(x, y, w, h, LiteralText(texto), estilo).Named(nome);
}

// A caption over its value, framed.
void Caixa(Band& b, double x, double y, double w, double h, const QString& rotulo,
           const QString& valor, const QString& nome, double tamanho = 9) {
    // In a box 9 high the caption runs from 0.5 to 4 and the value from 4 to 8.5. A height of 4.5
    // or less would leave the value no room.
    b.Add(Element::Rect(x, y, w, h));
    b.Add(Texto(x + 1, y + 0.5, w - 2, 3.5, rotulo, Fonte(6), QStringLiteral("rotulo.") + nome));
    b.Add(Texto(x + 1, y + 4, w - 2, h - 4.5, valor, Fonte(tamanho, true, HAlign::Center), nome));
}

// A table of a band: its title, the column captions and one line per row.
double Tabela(Band& b, double x, double y, const QStringList& titulos,
              const QList<double>& larguras, const QList<QStringList>& linhas,
              const QString& nome) {
    // Widths are read by the caption's index, so larguras needs at least as many entries as
    // titulos.
    double cx = x;
    for (int c = 0; c < titulos.size(); ++c) {
        b.Add(Texto(cx, y, larguras[c], 3.5, titulos[c], Fonte(6),
                    nome + QStringLiteral(".titulo%1").arg(c)));
        cx += larguras[c];
    }
    y += 3.5;
    for (int l = 0; l < linhas.size(); ++l) {
        cx = x;
        // A short row leaves its last columns blank, and cells beyond the captions are dropped.
        for (int c = 0; c < titulos.size() && c < linhas[l].size(); ++c) {
            b.Add(Texto(cx, y, larguras[c], 3.5, linhas[l][c], Fonte(7, false),
                        nome + QStringLiteral(".%1.%2").arg(l).arg(c)));
            cx += larguras[c];
        }
        y += 3.5;
    }
    // The result is the y just below the last row, from which the caller places the next block.
    // Two rows from y = 10 give 10 + 3.5 + 7 = 20.5; with no rows only the captions print and the
    // result is 13.5.
    return y;
}

bool PrimeiraPagina(const BandContext& c) {
    return c.Page() == 1;
}

// The bands of a layout, each once.
template <class F>
void CadaBanda(platform::report::ReportDefinition& r, F&& f) {
    // The bands are passed by reference, so f may change them in place. A band kind newly used by
    // a layout must be added here, or the page count would keep its elements.
    for (Band* b : {&r.pageHeader, &r.title, &r.columnHeader, &r.summary, &r.pageFooter})
        f(*b);
    for (platform::report::DataBand& m : r.masters)
        for (Band* b : {&m.header, &m.detail, &m.footer})
            f(*b);
}

// What decides where the pages break: the bands' heights, their conditions and the texts that
// make a band taller. Laying this out counts the pages of the whole layout at a fraction of
// its cost (no drawing objects, no bar codes, no document lines).
platform::report::ReportDefinition SoAlturas(platform::report::ReportDefinition r) {
    // The definition arrives by value, so the layout that will be printed keeps its elements.
    // Frames, pictures and fixed text can go because the band's own height field already accounts
    // for them.
    CadaBanda(r, [](Band& b) {
        std::erase_if(b.elements, [](const Element& e) {
            return !(e.kind == platform::report::ElementKind::Text && e.stretch);
        });
    });
    return r;
}

// A total of 3 gives "[Page#]/03" and 12 gives "[Page#]/12"; 100 keeps its three digits. The page
// number stays a field for the engine to fill in on each page.
QString Folhas(int total) {
    return QStringLiteral("[Page#]/") +
           LiteralText(QStringLiteral("%1").arg(total, 2, 10, QChar('0')));
}

}  // namespace

// ---- base form ----

TfrlDAMDFeRL::TfrlDAMDFeRL() {
    RLPDFFilter1.DisplayName = QStringLiteral("Documento PDF");
}

TfrlDAMDFeRL::~TfrlDAMDFeRL() = default;

// The two member pointers name the fields that receive the manifest and the component. Preparar
// and Layout dereference both without a check, so they must be set before either runs.
std::unique_ptr<TfrlDAMDFeRL> TfrlDAMDFeRL::Criar(const Fabrica& fabrica, TFxMDFeDAMDFeRL& damdfe,
                                                  TMDFe* mdfe) {
    return componente::CriarFormulario(fabrica, &TfrlDAMDFeRL::fpMDFe, mdfe,
                                       &TfrlDAMDFeRL::fpDAMDFe, damdfe);
}

// The number goes through the same NumeroDAMDFe as the printed sheet, so the PDF's title and the
// page show it alike.
void TfrlDAMDFeRL::InformacoesPDF(dfe::TRLPDFFilter& filtro, const TMDFe& mdfe) {
    const QString numero = NumeroDAMDFe(mdfe.Ide().nMDF);
    filtro.DocumentInfo.title = QStringLiteral("DAMDFe - MDFe nº ") + numero;
    filtro.DocumentInfo.keywords =
        QStringLiteral("Número:") + numero + QStringLiteral("; Data de emissão: ") +
        platform::base::TDateTimeToDate(mdfe.Ide().dhEmi).toString(QStringLiteral("dd/MM/yyyy")) +
        QStringLiteral("; CNPJ: ") + mdfe.Emit().CNPJCPF;
}

void TfrlDAMDFeRL::Imprimir(const Fabrica& fabrica, TFxMDFeDAMDFeRL& aDAMDFe,
                            const std::vector<TMDFe*>& aMDFes) {
    // With no manifests there would be no forms, and front() and back() below need at least one.
    if (aMDFes.empty())
        return;
    // All the manifests go into a single job. The forms must stay alive until it ends, because the
    // report and the PDF filter passed on below belong to them.
    const auto [forms, paginas] = componente::PrepararTrabalho<TfrlDAMDFeRL>(
        aMDFes, [&](TMDFe* m) { return Criar(fabrica, aDAMDFe, m); });
    // The job runs through the first form's report, so only that one needs the dialog setting. The
    // PDF filter comes from the last form.
    forms.front()->RLMDFe.PrintDialog = aDAMDFe.PrintDialog;
    dfe::TDFeReportFortes::ImprimirTrabalho(paginas, forms.front()->RLMDFe,
                                            &forms.back()->RLPDFFilter1, aDAMDFe,
                                            QStringLiteral("DAMDFe"));
}

void TfrlDAMDFeRL::SalvarPDF(const Fabrica& fabrica, TFxMDFeDAMDFeRL& aDAMDFe, TMDFe& aMDFe,
                             const QString& aFile) {
    std::unique_ptr<TfrlDAMDFeRL> form = Criar(fabrica, aDAMDFe, &aMDFe);
    componente::GravarPDFDoFormulario(*form, form->RLMDFe, aDAMDFe, aFile, aMDFe);
}

// ---- portrait layout ----

platform::report::PreparedReport TfrlDAMDFeRLRetrato::Preparar() {
    // A first pass counts the pages, which "FOLHA" prints with two digits.
    platform::report::ReportData dados;
    // The dataset and column names are a contract with Layout, whose document band asks for
    // "municipios" and prints [TEXTO].
    auto municipios = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("municipios"), QStringList{QStringLiteral("TEXTO")});
    const TinfMunDescargaCollection& lista = fpMDFe->infDoc().infMunDescarga();
    // One row per printed line, so that a long list runs on over the following pages.
    for (int i = 0; i < lista.Count(); ++i)
        for (const QString& linha : LinhasDocumentosDAMDFe(
                 lista.Items(i), *fpMDFe, fpDAMDFe->ExibirMunicipioDescarregamento))
            municipios->AppendRow({linha});
    dados.Add(municipios);
    dados.printedAt = fpDAMDFe->MomentoImpressao();
    RLMDFe.Layout = Layout();
    // The layout is already scaled at this point and the data is the same as in the final run, so
    // both runs should break pages at the same places.
    const int total = platform::report::PrepareReport(SoAlturas(RLMDFe.Layout), dados).PageCount();
    // Layout wrote a total of 0 as a placeholder. The element is found by name, so renaming
    // "folha" there would leave that zero on the sheet. The new text goes into an element that
    // does not stretch, so it cannot change the page count.
    for (Element& e : RLMDFe.Layout.pageHeader.elements)
        if (e.name == QLatin1String("folha"))
            e.text = Folhas(total);
    RLMDFe.Title = QString::fromUtf8("Manifesto Eletrônico de Documentos Fiscais - MDF-e");
    return platform::report::PrepareReport(RLMDFe.Layout, dados);
}

platform::report::ReportDefinition TfrlDAMDFeRLRetrato::Layout() {
    const TMDFe& m = *fpMDFe;
    const TFxMDFeDAMDFeRL& d = *fpDAMDFe;
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("Manifesto - Retrato");
    r.page.marginLeft = r.page.marginRight = r.page.marginTop = r.page.marginBottom = 7;
    // Margins are adjusted before L is computed, since each horizontal position below derives from
    // L.
    dfe::TDFeReportFortes::AjustarMargem(r, d);
    // Drawn on the printable width at scale 1 and then scaled, so that a scaled layout still
    // fills the page across.
    const double escala = fpEscala > 0 ? fpEscala : 1;
    // A scale of zero or less counts as 1. On a page 210 wide with margins of 7 and a scale of
    // 0.5, L is 196 / 0.5 = 392, which the scaling at the end brings back to 196.
    const double L = (r.page.width - r.page.marginLeft - r.page.marginRight) / escala;
    // The key band, the modal's data and the observation print on the first page only: they
    // follow the manifest data there (the title after the page header).
    r.titleBeforeHeader = false;

    // ---- manifest data, every page ----
    Band& cab = r.pageHeader;
    // The row of boxes below ends at 27 + 9 = 36, so the last 10 stay blank above the next band.
    cab.height = 46;
    cab.Add(Element::Rect(0, 0, L * 0.62, 26));
    QImage logo;
    const bool temLogo = dfe::TDFeReportFortes::CarregarLogo(logo, d.Logo);
    // The issuer's text starts at the left edge unless a narrow logo, 28 wide from x = 1, pushes
    // it to 31.
    double xEmit = 1;
    if (temLogo) {
        if (d.ExpandeLogoMarca) {
            cab.Add(Element::Picture(1, 1, L * 0.62 - 2, 24, logo).Named(QStringLiteral("logo")));
        } else {
            cab.Add(Element::Picture(1, 1, 28, 24, logo).Named(QStringLiteral("logo")));
            xEmit = 31;
        }
    }
    // An expanded logo fills the whole issuer frame, so the name and address lines are left out.
    if (!temLogo || !d.ExpandeLogoMarca) {
        cab.Add(Texto(xEmit, 1, L * 0.62 - xEmit - 1, 5, m.Emit().xNome, Fonte(10),
                      QStringLiteral("emitente")));
        // The lines start at 6.5 and step by 3.2: the sixth ends at 25.7, just inside the frame's
        // 26.
        const QStringList linhas = LinhasEmitenteDAMDFe(m.Emit(), d.Site, d.Email);
        for (int i = 0; i < linhas.size(); ++i)
            cab.Add(Texto(xEmit, 6.5 + i * 3.2, L * 0.62 - xEmit - 1, 3.2, linhas[i],
                          Fonte(6.5, false), QStringLiteral("emitente.%1").arg(i)));
    }
    const double xd = L * 0.62;
    cab.Add(Element::Rect(xd, 0, L - xd, 26));
    // The 30 taken off the width keeps the titles clear of the QR code, which starts at L - 26.
    cab.Add(Texto(xd + 1, 1, L - xd - 30, 6, QStringLiteral("DAMDFE"), Fonte(14),
                  QStringLiteral("titulo")));
    cab.Add(Texto(xd + 1, 8, L - xd - 30, 10,
                  QString::fromUtf8("Documento Auxiliar de Manifesto Eletrônico de Documentos "
                                    "Fiscais"),
                  Fonte(7, true), QStringLiteral("subtitulo"))
                .Stretch());
    const QString qr = m.infMDFeSupl().qrCodMDFe.trimmed();
    if (!qr.isEmpty())
        cab.Add(Element::Picture(L - 26, 1, 24, 24, dfe::TDFeReportFortes::ImagemQRCode(qr))
                    .Named(QStringLiteral("qrcode")));
    // The row is a grid of seven units: 1 + 1 + 1.2 + 0.8 + 1.6 + 0.7 + 0.7 = 7. Widening one box
    // means narrowing another and moving the x of those between them.
    const double w = L / 7;
    Caixa(cab, 0, 27, w, 9, QStringLiteral("MODELO"), m.Ide().modelo, QStringLiteral("modelo"));
    Caixa(cab, w, 27, w, 9, QString::fromUtf8("SÉRIE"), SerieDAMDFe(m.Ide().serie),
          QStringLiteral("serie"));
    Caixa(cab, 2 * w, 27, w * 1.2, 9, QString::fromUtf8("NÚMERO"), NumeroDAMDFe(m.Ide().nMDF),
          QStringLiteral("numero"));
    cab.Add(Element::Rect(3.2 * w, 27, w * 0.8, 9));
    cab.Add(Texto(3.2 * w + 1, 27.5, w * 0.8 - 2, 3.5, QStringLiteral("FOLHA"), Fonte(6),
                  QStringLiteral("rotulo.folha")));
    // Built with Element::Text and not Texto, because [Page#] has to be evaluated. The "00" format
    // gives the page number two digits to match the total.
    cab.Add(
        Element::Text(3.2 * w + 1, 31, w * 0.8 - 2, 4.5, Folhas(0), Fonte(9, true, HAlign::Center))
            .Format(QStringLiteral("00"))
            .Named(QStringLiteral("folha")));
    Caixa(cab, 4 * w, 27, w * 1.6, 9, QString::fromUtf8("DATA E HORA DE EMISSÃO"),
          DataHoraDAMDFe(m.Ide().dhEmi), QStringLiteral("emissao"), 8);
    Caixa(cab, 5.6 * w, 27, w * 0.7, 9, QStringLiteral("UF Carrega"), m.Ide().UFIni.trimmed(),
          QStringLiteral("ufCarrega"));
    Caixa(cab, 6.3 * w, 27, w * 0.7, 9, QStringLiteral("UF Descar."), m.Ide().UFFim.trimmed(),
          QStringLiteral("ufDescarga"));

    // ---- first page: key, protocol and totals, then the modal's data ----
    Band& chave = r.title;
    // Skips the four letters "MDFe" that precede the access key in the Id, leaving the digits for
    // the bar code and the grouped key.
    const QString digitos = m.infMDFe().Id.mid(4);
    // From here y is a cursor down the band: each block is placed at it and then moves it on. The
    // fixed blocks bring it to 55.5, where the modal's data begins.
    double y = 1;
    chave.Add(Texto(0, y, L, 5, TituloModalDAMDFe(m.Ide().modal), Fonte(10, true, HAlign::Center),
                    QStringLiteral("modal")));
    y += 6;
    chave.Add(Texto(0, y, L, 3.5, QStringLiteral("Controle do Fisco"), Fonte(6),
                    QStringLiteral("rotulo.controle")));
    chave.Add(Element::Barcode(L * 0.1, y + 3.5, L * 0.8, 11,
                               platform::report::BarcodeType::Code128, LiteralText(digitos))
                  .Named(QStringLiteral("codigoBarras")));
    y += 15.5;
    chave.Add(Texto(0, y, L, 3.5, QStringLiteral("Chave de acesso"), Fonte(6),
                    QStringLiteral("rotulo.chave")));
    chave.Add(Texto(0, y + 3.5, L, 4.5, ChaveAgrupadaDAMDFe(digitos),
                    Fonte(9, true, HAlign::Center), QStringLiteral("chave")));
    y += 9;
    const TProtocoloDAMDFe protocolo = ProtocoloDAMDFe(m, d.Protocolo);
    chave.Add(Texto(0, y, L, 3.5, QString::fromUtf8("Protocolo de autorização de uso"), Fonte(6),
                    QStringLiteral("rotulo.protocolo")));
    // In contingency the text prints white on a black box. The box is added before the text so
    // that the letters lie over it.
    if (protocolo.contingencia)
        chave.Add(
            Element::Rect(0, y + 3.5, L, 6, 0.2, Qt::black).Named(QStringLiteral("contingencia")));
    TextStyle memo = Fonte(8, true, HAlign::Center);
    if (protocolo.contingencia)
        memo.color = Qt::white;
    chave.Add(
        Texto(0, y + 3.5, L, 6, protocolo.texto, memo, QStringLiteral("protocolo")).Stretch());
    y += 10;
    // The services table's address; while the published list gives none for the state, the
    // line prints without it.
    QString consulta = d.EnderecoConsulta;
    // An address set on the component wins. The lookup needs the MDF-e component, and without one
    // the line prints with no address.
    if (consulta.isEmpty() && d.FxMDFe()) {
        try {
            consulta = d.FxMDFe()->GetURLConsulta(m.Ide().cUF, m.Ide().tpAmb);
        } catch (const std::exception&) {
            consulta.clear();
        }
    }
    chave.Add(Texto(0, y, L, 3.5, QStringLiteral("Consulte em: ") + consulta, Fonte(6, false),
                    QStringLiteral("consulta")));
    y += 4;
    const TTotaisDAMDFe totais = TotaisDAMDFe(m.tot());
    Caixa(chave, 0, y, L / 3, 9, QStringLiteral("QTDE CT-e"), totais.qCTe, QStringLiteral("qCTe"));
    Caixa(chave, L / 3, y, L / 3, 9, totais.rotuloNF, totais.qNF, QStringLiteral("qNF"));
    Caixa(chave, 2 * L / 3, y, L / 3, 9, totais.rotuloPeso, totais.peso, QStringLiteral("peso"));
    y += 10;

    // Only the road and waterway modals have data of their own here; with another modal the band
    // ends at 55.5.
    if (m.Ide().modal == TModalMDFe::moRodoviario) {
        chave.Add(Texto(0, y, L / 2, 4, QString::fromUtf8("Veículo"), Fonte(8),
                        QStringLiteral("rotulo.veiculo")));
        chave.Add(Texto(L / 2, y, L / 2, 4, QStringLiteral("Condutor"), Fonte(8),
                        QStringLiteral("rotulo.condutor")));
        const double yv =
            Tabela(chave, 0, y + 4, {QStringLiteral("Placa"), QStringLiteral("RNTRC")},
                   {L / 4, L / 4}, VeiculosDAMDFe(m), QStringLiteral("veiculos"));
        const double yc =
            Tabela(chave, L / 2, y + 4, {QStringLiteral("CPF"), QStringLiteral("Nome")},
                   {L / 6, L / 3}, CondutoresDAMDFe(m), QStringLiteral("condutores"));
        // The two tables sit side by side and the longer one decides where the next block starts.
        // With two vehicles and one driver they end 10.5 and 7 below their top, so y moves on by 4
        // + 10.5 + 1 = 15.5.
        y = std::max(yv, yc) + 1;
        chave.Add(Texto(0, y, L / 2, 4, QString::fromUtf8("Vale Pedágio"), Fonte(8),
                        QStringLiteral("rotulo.valePedagio")));
        // This caption heads the insurance table, and its text is worked out from the manifest
        // instead of being fixed.
        chave.Add(Texto(L / 2, y, L / 2, 4, ResponsavelSeguroDAMDFe(m), Fonte(8),
                        QStringLiteral("responsavelSeguro")));
        const double yp =
            Tabela(chave, 0, y + 4,
                   {QString::fromUtf8("Responsável CNPJ"), QStringLiteral("Fornecedor CNPJ"),
                    QStringLiteral("N. Comprovante")},
                   {L / 6, L / 6, L / 6}, ValesPedagioDAMDFe(m), QStringLiteral("pedagios"));
        const double ys =
            Tabela(chave, L / 2, y + 4,
                   {QStringLiteral("Nome da Seguradora"), QString::fromUtf8("Número da Apólice")},
                   {L / 4, L / 4}, SegurosDAMDFe(m), QStringLiteral("seguros"));
        y = std::max(yp, ys) + 1;
    } else if (m.Ide().modal == TModalMDFe::moAquaviario) {
        Caixa(chave, 0, y, L / 3, 9, QString::fromUtf8("Código da Embarcação"), m.aquav().cEmbar,
              QStringLiteral("cEmbar"));
        Caixa(chave, L / 3, y, 2 * L / 3, 9, QString::fromUtf8("Nome da Embarcação"),
              m.aquav().xEmbar, QStringLiteral("xEmbar"));
        y += 10;
        // Loading terminals take the left half and unloading terminals the right; each pair of
        // columns adds up to L / 8 + 3 * L / 8 = L / 2.
        const double yc = Tabela(
            chave, 0, y,
            {QString::fromUtf8("Código"), QStringLiteral("Nome do Terminal de Carregamento")},
            {L / 8, 3 * L / 8}, TerminaisCarregamentoDAMDFe(m),
            QStringLiteral("terminaisCarregamento"));
        const double yd = Tabela(
            chave, L / 2, y,
            {QString::fromUtf8("Código"), QStringLiteral("Nome do Terminal de Descarregamento")},
            {L / 8, 3 * L / 8}, TerminaisDescarregamentoDAMDFe(m),
            QStringLiteral("terminaisDescarregamento"));
        y = std::max(yc, yd) + 1;
    }
    // Set last because the tables grow with their rows. The page count relies on this height, as
    // the reduced copy no longer holds the tables.
    chave.height = y;

    // ---- the documents by unloading municipality ----
    if (d.TemDadoExtra(TDadosExtrasMDFe::deRelacaoDFe)) {
        // Without this option no band refers to the dataset, so its rows are not printed even
        // though Preparar fills it.
        Band& titulos = r.columnHeader;
        titulos.height = 8;
        titulos.Add(Texto(0, 0, L, 4,
                          QString::fromUtf8("Relação dos Documentos Fiscais Eletrônicos"),
                          Fonte(8, true, HAlign::Center), QStringLiteral("relacao")));
        // The captions are repeated at 0 and at L / 2, one set for each half of the line.
        for (int c = 0; c < 2; ++c) {
            const double x = c * L / 2;
            titulos.Add(Texto(x, 4, 18, 3.5,
                              c == 0 ? QStringLiteral("Tp. Doc.") : QStringLiteral("Tp Doc."),
                              Fonte(6), QStringLiteral("tpDoc%1").arg(c)));
            titulos.Add(Texto(x + 18, 4, 40, 3.5, QStringLiteral("CNPJ/CPF Emitente"), Fonte(6),
                              QStringLiteral("emitenteDoc%1").arg(c)));
            titulos.Add(Texto(x + 58, 4, 38, 3.5, QStringLiteral("Série/Nro. Documento"), Fonte(6),
                              QStringLiteral("serieDoc%1").arg(c)));
        }
        platform::report::DataBand docs;
        docs.dataset = QStringLiteral("municipios");
        docs.detail.height = 3.5;
        // Each row is one ready-made text, not separate cells, so a fixed-width font is what keeps
        // its characters aligned from row to row.
        TextStyle mono = Fonte(6.5, false);
        mono.family = QStringLiteral("Courier New");
        // Element::Text leaves [TEXTO] as a field; through Texto it would print as those literal
        // characters on each row.
        docs.detail.Add(Element::Text(0, 0, L, 3.5, QStringLiteral("[TEXTO]"), mono)
                            .Named(QStringLiteral("documentos")));
        r.masters.push_back(std::move(docs));
    }

    // ---- observation and messages, at the foot of the first page ----
    Band& rodape = r.pageFooter;
    rodape.printWhen = PrimeiraPagina;
    // The observation frame ends at 22, the two messages fill 23 to 33 and the print line ends at
    // 38. Moving any of them down needs a larger height here.
    rodape.height = 40;
    rodape.Add(Element::Rect(0, 0, L, 22));
    rodape.Add(Texto(1, 0.5, L - 2, 3.5, QString::fromUtf8("Observação"), Fonte(6),
                     QStringLiteral("rotulo.observacao")));
    // The text stretches, so it is one of the elements kept for the page count.
    rodape.Add(Texto(1, 4, L - 2, 17,
                     ObservacaoDAMDFe(m.infAdic().infCpl, d.CaractereQuebraDeLinha()),
                     Fonte(7, false), QStringLiteral("observacao"))
                   .Stretch());
    // The component's cancelled and closed flags are passed along with the manifest, so the caller
    // can affect the messages without changing the manifest.
    const TMensagensDAMDFe mensagens = MensagensDAMDFe(m, d.Cancelada, d.Encerrado);
    rodape.Add(Texto(0, 23, L, 5, mensagens.primeira, Fonte(10, true, HAlign::Center),
                     QStringLiteral("mensagem1")));
    rodape.Add(Texto(0, 28, L, 5, mensagens.segunda, Fonte(10, true, HAlign::Center),
                     QStringLiteral("mensagem2")));
    rodape.Add(Texto(0, 34, L / 2, 4, ImpressaoDAMDFe(d.MomentoImpressao(), d.Usuario),
                     Fonte(6, false), QStringLiteral("impressao")));
    rodape.Add(Texto(L / 2, 34, L / 2, 4, d.Sistema, Fonte(6, false, HAlign::Right),
                     QStringLiteral("sistema")));
    // Drawn on the printable width divided by the scale: scaled across too.
    dfe::TDFeReportFortes::EscalarLeiaute(r, escala, escala);
    return r;
}

// ---- component ----

TFxMDFeDAMDFeRL::TFxMDFeDAMDFeRL()
    : FabricaLeiaute([] { return std::make_unique<TfrlDAMDFeRLRetrato>(); }) {}

TFxMDFeDAMDFeRL::~TFxMDFeDAMDFeRL() = default;

QDateTime TFxMDFeDAMDFeRL::MomentoImpressao() const {
    // While no moment is set, each call reads the clock again; setting DataHoraImpressao gives a
    // repeatable sheet.
    return DataHoraImpressao.isValid() ? DataHoraImpressao : QDateTime::currentDateTime();
}

// A given manifest is used alone; null means the whole list of the attached component, or nothing
// when none is attached. The pointers do not own the manifests, so the list must not change while
// they are in use.
std::vector<TMDFe*> TFxMDFeDAMDFeRL::ParaImprimir(TMDFe* mdfe) const {
    if (mdfe)
        return {mdfe};
    std::vector<TMDFe*> r;
    if (!FxMDFe())
        return r;
    TManifestos& lista = FxMDFe()->Manifestos();
    for (int i = 0; i < lista.Count(); ++i)
        r.push_back(&lista.Items(i).MDFe());
    return r;
}

void TFxMDFeDAMDFeRL::ImprimirDAMDFe(TMDFe* mdfe) {
    TfrlDAMDFeRL::Imprimir(FabricaLeiaute, *this, ParaImprimir(mdfe));
}

// The key at the start of the name keeps manifests with different keys in separate files. The
// qualified call is needed because this method's name hides the base version that takes the file
// name.
QString TFxMDFeDAMDFeRL::NomeArquivoPDF(const TMDFe& mdfe) const {
    return TFxDFeReport::NomeArquivoPDF(dfe::util::ExtrairChaveDoId(mdfe.infMDFe().Id) +
                                        QStringLiteral("-mdfe.pdf"));
}

void TFxMDFeDAMDFeRL::ImprimirDAMDFePDF(TMDFe* mdfe) {
    // Cleared first so that a run with nothing to save does not leave the path of an earlier one.
    ArquivoPDF.clear();
    for (TMDFe* m : ParaImprimir(mdfe)) {
        const QString arquivo = NomeArquivoPDF(*m);
        TfrlDAMDFeRL::SalvarPDF(FabricaLeiaute, *this, *m, arquivo);
        // Assigned only after the save returns. After several manifests it holds the last file's
        // path, and if a save throws it still names the one before it, or stays empty if the first
        // failed.
        ArquivoPDF = arquivo;
    }
}

}  // namespace transport::mdfe
