/*
 * Produces collection letters for customers with overdue titles: builds the three letter models,
 * exports them to PDF, stores them and shows them again later. In the editor tab, choosing a
 * customer reloads phones, overdue titles and letter history into in-memory tables behind the
 * grids. Generating a letter then prints from those tables, reads the PDF back from a temporary
 * file, stores its bytes and opens a preview from the pages already in memory. Stored letters go
 * the other way, from the database to a temporary file and into a viewer. Replaceable functions
 * held for the whole process can stand in for the storage object, the preview and the viewer.
 */
#include "finance/reports/ui/frm_carta_cobranca.h"

#include "finance/reports/ui/delegado_cartas.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/store/titulos_receber.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "platform/db/errors.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QToolBar>
#include <QVBoxLayout>

namespace finance {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::TextStyle;

namespace {

// Holds the replaceable factory for the storage object. It returns a reference to a function-local
// static, so the same call serves to read and to assign, and the value is shared by all editor
// tabs. While it is empty, GerarCartaCobranca creates a TGravacaoCartaFireDAC itself.
std::function<std::unique_ptr<TGravacaoCartaFireDAC>()>& Gravacao() {
    static std::function<std::unique_ptr<TGravacaoCartaFireDAC>()> f;
    return f;
}

// Same pattern for the preview: while empty, a generated letter opens in TfrmPreviaCartaCobranca.
std::function<void(int, std::shared_ptr<const platform::report::PreparedReport>)>& Previa() {
    static std::function<void(int, std::shared_ptr<const platform::report::PreparedReport>)> f;
    return f;
}

// Same pattern for showing stored letters: while empty, TfrmPDFViewer is used unless the caller
// brings its own function.
std::function<void(const QString&)>& VisualizadorCartas() {
    static std::function<void(const QString&)> f;
    return f;
}

// Accepts 1 to 3 and throws for anything else. The switches on the model depend on this, since
// their default branch stands for model 3.
void ValidarModelo(int Tipo) {
    if (Tipo < 1 || Tipo > 3)
        throw framework::EArgumentOutOfRangeException(QString::fromUtf8("Tipo de carta inválido."));
}

TextStyle Estilo(double pontos, bool negrito = false) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return s;
}

// Reads from the table's current record, so the result depends on where the table was last
// positioned.
QString Texto(const platform::db::MemoryTable& t, const char* campo) {
    return VariantParaTexto(t.Value(QLatin1String(campo)));
}

// An owner-only temporary file that is removed when it goes out of scope.
QString CriarArquivoTemporario(QTemporaryFile& Arquivo) {
    // QTemporaryFile replaces the XXXXXX with a unique part, and the .pdf ending is kept for
    // programs that go by the extension.
    Arquivo.setFileTemplate(QDir::temp().filePath(QStringLiteral("tmpXXXXXX.pdf")));
    if (!Arquivo.open())
        throw framework::EInvalidOpException(
            QString::fromUtf8("Não foi possível criar o arquivo temporário da carta."));
    // Permissions are narrowed while the file is still empty, before a caller writes the
    // customer's letter into it.
    Arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Closing frees the handle so the file can be opened again by name, but does not delete it.
    // The file lives as long as Arquivo, so the caller must keep that object in scope for as long
    // as the name is in use.
    Arquivo.close();
    return Arquivo.fileName();
}

}  // namespace

// An invalid colour means "leave the row as it is", which is what TDelegadoCartas tests before
// touching the palette.
QColor CorCartaCobranca(const platform::db::MemoryTable& Tabela, int Posicao) {
    const int c = Tabela.FieldIndex(QStringLiteral("SITUACAO"));
    // Covers a table without the SITUACAO field and positions outside the records, including the
    // -1 the delegate passes when its grid has no model.
    if (c < 0 || Posicao < 0 || Posicao >= Tabela.RecordCount())
        return {};
    // The text must match exactly; another spelling or letter case leaves the row in its normal
    // colour.
    if (VariantParaTexto(Tabela.ValueAt(Posicao, c)) == QLatin1String("Cancelada"))
        return QColor(Qt::gray);
    return {};
}

// Each entry is one printed line and an empty entry is a blank line. Lines are broken by hand, so
// longer wording has to be split into further entries; Modelo derives the band height from their
// number.
QStringList SaudacaoCarta(int Modelo) {
    ValidarModelo(Modelo);
    switch (Modelo) {
        case 1:
            return {QStringLiteral("Prezado Cliente,"), QString(),
                    QString::fromUtf8("Na presente data, detectamos em nosso sistema a falta de "
                                      "pagamento de uma(s) de suas"),
                    QString::fromUtf8("prestações.")};
        case 2:
            return {QStringLiteral("Prezado Cliente,"), QString(),
                    QString::fromUtf8("É possível que nosso primeiro aviso não tenha chegado em "
                                      "suas mãos, no qual"),
                    QString::fromUtf8("informamos que uma(s) de suas prestações estava(m) "
                                      "vencida(s).")};
        // Reached for model 3 alone, as ValidarModelo has already refused the rest.
        default:
            return {QStringLiteral("Prezado Cliente,"), QString(),
                    QString::fromUtf8("É possível que nosso 1º e 2º aviso não tenham chegado em "
                                      "suas mãos, nos quais informamos que"),
                    QString::fromUtf8("uma(s) de suas prestações estava(m) vencida(s).")};
    }
}

// Closing text in the same form as SaudacaoCarta, one entry per printed line. The models differ in
// length (9, 4 and 7 entries), which moves the signature block and changes the height of the
// summary band.
QStringList FechamentoCarta(int Modelo) {
    ValidarModelo(Modelo);
    switch (Modelo) {
        case 1:
            return {QString::fromUtf8("Sabemos que as obrigações do dia a dia nos fazem esquecer "
                                      "de alguns de nossos compromissos,"),
                    QString::fromUtf8("e com o intuito de lembrá-lo, estamos lhe enviando este "
                                      "aviso."),
                    QString(),
                    QString::fromUtf8("Estamos à disposição para atendê-lo cada vez melhor e "
                                      "esclarecer quaisquer dúvidas que possam"),
                    QStringLiteral("existir."),
                    QString(),
                    QString::fromUtf8("Desde já expressamos nossa estima e contamos com sua "
                                      "colaboração."),
                    QString(),
                    QStringLiteral("Atenciosamente,")};
        case 2:
            return {QString::fromUtf8("Voltamos novamente a sua presença a fim de solicitar que o "
                                      "pagamento seja efetuado no"),
                    QString::fromUtf8("prazo máximo de 05 dias, evitando assim que seu nome seja "
                                      "prejudicado junto ao SPC"),
                    QString(), QStringLiteral("Sem mais para o momento,")};
        default:
            return {QString::fromUtf8("Voltamos novamente a sua presença a fim de solicitar que o "
                                      "pagamento seja efetuado no prazo "),
                    QString::fromUtf8("máximo de 05 dias, sendo que, caso o pagamento não seja "
                                      "feito no prazo indicado, a cobrança  "),
                    QString::fromUtf8("será encaminhada para o Escritório Jurídico."),
                    QString::fromUtf8("Neste caso, incidirão além de comissão de permanência e  "
                                      "multa,  os  honorários  advocatícios "),
                    QString::fromUtf8("sobre o total da dívida."),
                    QString(),
                    QStringLiteral("Sem mais para o momento,")};
    }
}

// Lays out the letter in three parts: the title band holds the address, date, greeting and column
// headings, a data band repeats for each overdue title, and the summary band holds the closing
// text and the company's details. An invalid Tipo throws in SaudacaoCarta before any layout is
// done.
platform::report::ReportDefinition TdmModelosCarta::Modelo(int Tipo) {
    const QStringList saudacao = SaudacaoCarta(Tipo);
    const QStringList fechamento = FechamentoCarta(Tipo);
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("rptCarta%1").arg(Tipo);
    r.page.marginLeft = 10;
    r.page.marginTop = 10;
    // Height of one text line and the vertical step for the whole letter; the offsets below are
    // multiples of it.
    const double linha = 5;
    platform::report::Band& t = r.title;
    // Names in brackets are dataset and field names. They have to match the datasets Gerar builds,
    // so renaming a field means changing both methods.
    t.Add(Element::Text(0, 0, 190, linha, QStringLiteral("[DBClientes.CLI_RAZAOSOCIAL]"),
                        Estilo(10, true)));
    t.Add(Element::Text(0, linha, 190, linha,
                        QStringLiteral("[DBClientes.CLI_ENDERECO], [DBClientes.CLI_ENDNUMERO] "
                                       "[DBClientes.CLI_ENDCOMPLEMENTO]"),
                        Estilo(10)));
    t.Add(Element::Text(0, 2 * linha, 190, linha, QStringLiteral("[DBClientes.CLI_ENDBAIRRO]"),
                        Estilo(10)));
    t.Add(Element::Text(0, 3 * linha, 190, linha,
                        QStringLiteral("[DBClientes.CLI_ENDCIDADE]-[DBClientes.CLI_ENDUF] - "
                                       "[DBClientes.CLI_ENDCEP]"),
                        Estilo(10)));
    t.Add(Element::Text(0, 5 * linha, 190, linha, QStringLiteral("[DBEmpresa.EMP_CIDADE], [Date]"),
                        Estilo(10))
              .Format(QStringLiteral("dd/mm/yyyy"))
              .Align(HAlign::Right));
    // The greeting starts at 7 * 5 = 35. Its four entries take y to 55, the extra line to 60 where
    // the headings go, and the band height becomes 60 + 5 + 1 = 66.
    double y = 7 * linha;
    for (const QString& l : saudacao) {
        // A blank entry adds no element but still moves y down, which is what leaves the gap on
        // paper.
        if (!l.isEmpty())
            t.Add(Element::Text(0, y, 190, linha, platform::report::LiteralText(l), Estilo(9.5)));
        y += linha;
    }
    y += linha;
    // The headings use the same left edges and widths (10, 60 and 110) as the fields of the data
    // band below, so each heading stands over its column. Move both together.
    t.Add(Element::Text(10, y, 45, linha, QStringLiteral("Vencida(s) desde:"), Estilo(9.5, true)));
    t.Add(Element::Text(60, y, 40, linha, QStringLiteral("No valor de:"), Estilo(9.5, true))
              .Align(HAlign::Right));
    t.Add(Element::Text(110, y, 40, linha, QStringLiteral("Dias de Atraso:"), Estilo(9.5, true))
              .Align(HAlign::Right));
    t.height = y + linha + 1;
    platform::report::DataBand vencidos;
    // Ties the band to the dataset of overdue titles that Gerar registers under this same name.
    vencidos.dataset = QStringLiteral("DBCliReceber");
    vencidos.detail.height = linha;
    vencidos.detail.Add(
        Element::Text(10, 0, 45, linha, QStringLiteral("[REC_DTVENCIMENTO]"), Estilo(9.5))
            .Format(QStringLiteral("dd/mm/yyyy")));
    // Right aligned like its heading, with two decimals and a thousands separator, so the amounts
    // line up.
    vencidos.detail.Add(
        Element::Text(60, 0, 40, linha, QStringLiteral("[calc_VlrTotal]"), Estilo(9.5))
            .Format(QStringLiteral(",0.00"))
            .Align(HAlign::Right));
    vencidos.detail.Add(Element::Text(110, 0, 40, linha, QStringLiteral("[calcDIAS]"), Estilo(9.5))
                            .Align(HAlign::Right));
    r.masters.push_back(std::move(vencidos));
    platform::report::Band& s = r.summary;
    // Leaves one empty line after the last overdue title. For model 1, y starts at 5, the nine
    // closing entries take it to 50 and the gap for the signature to 60.
    y = linha;
    for (const QString& l : fechamento) {
        if (!l.isEmpty())
            s.Add(Element::Text(0, y, 190, linha, platform::report::LiteralText(l), Estilo(9.5)));
        y += linha;
    }
    y += 2 * linha;
    s.Add(Element::Text(0, y, 190, linha, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"),
                        Estilo(10, true)));
    s.Add(Element::Text(0, y + linha, 190, linha,
                        QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO]"),
                        Estilo(9.5)));
    s.Add(Element::Text(0, y + 2 * linha, 190, linha, QStringLiteral("[DBEmpresa.EMP_BAIRRO]"),
                        Estilo(9.5)));
    s.Add(Element::Text(0, y + 3 * linha, 190, linha,
                        QStringLiteral("[DBEmpresa.EMP_CIDADE] - [DBEmpresa.EMP_UF] - "
                                       "[DBEmpresa.calcCEP]"),
                        Estilo(9.5)));
    s.Add(Element::Text(0, y + 4 * linha, 190, linha, QStringLiteral("[DBEmpresa.calcFONE]"),
                        Estilo(9.5)));
    // The company block has five lines, the last starting at y + 4 * linha, so the height ends
    // right below it: 60 + 25 = 85 for model 1.
    s.height = y + 5 * linha;
    return r;
}

// Fills three datasets, prepares the pages and exports those same pages to ArquivoPDF, then
// returns them so the preview need not prepare them again. Clientes must already stand on the
// addressed customer, because its current record is the one printed; Vencidos is read in full by
// index, whatever its current record.
std::shared_ptr<const platform::report::PreparedReport> TdmModelosCarta::Gerar(
    int Tipo, const platform::db::MemoryTable& Clientes, const platform::db::MemoryTable& Vencidos,
    const TEmpresaCarta& Empresa, const QString& ArquivoPDF, const QDateTime& Momento) {
    // Built first, so an invalid type fails before any data is gathered or the PDF is written.
    platform::report::ReportDefinition def = Modelo(Tipo);
    auto clientes = std::make_shared<ReportDataset>(
        QStringLiteral("DBClientes"),
        QStringList{"CLI_IDCLIENTE", "CLI_RAZAOSOCIAL", "CLI_ENDERECO", "CLI_ENDNUMERO",
                    "CLI_ENDCOMPLEMENTO", "CLI_ENDBAIRRO", "CLI_ENDCIDADE", "CLI_ENDUF",
                    "CLI_ENDCEP"});
    // Adds the current record alone, not the whole customer list. An inactive or empty table
    // leaves the dataset without rows.
    if (Clientes.Active() && !Clientes.IsEmpty())
        clientes->AppendRow({Clientes.Value(QStringLiteral("CLI_IDCLIENTE")),
                             Texto(Clientes, "CLI_RAZAOSOCIAL"), Texto(Clientes, "CLI_ENDERECO"),
                             Texto(Clientes, "CLI_ENDNUMERO"),
                             Texto(Clientes, "CLI_ENDCOMPLEMENTO"),
                             Texto(Clientes, "CLI_ENDBAIRRO"), Texto(Clientes, "CLI_ENDCIDADE"),
                             Texto(Clientes, "CLI_ENDUF"), Texto(Clientes, "CLI_ENDCEP")});
    auto vencidos = std::make_shared<ReportDataset>(
        QStringLiteral("DBCliReceber"),
        QStringList{"REC_IDRECEBER", "REC_DTVENCIMENTO", "calc_VlrTotal", "calcDIAS"});
    // Column positions are looked up once by name, then used for each record in the loop.
    const int cCodigo = Vencidos.FieldIndex(QStringLiteral("REC_IDRECEBER"));
    const int cVenc = Vencidos.FieldIndex(QStringLiteral("REC_DTVENCIMENTO"));
    const int cTotal = Vencidos.FieldIndex(QStringLiteral("calc_VlrTotal"));
    const int cDias = Vencidos.FieldIndex(QStringLiteral("calcDIAS"));
    // An inactive table ends the loop before its first pass, giving a letter without title rows.
    for (int i = 0; Vencidos.Active() && i < Vencidos.RecordCount(); ++i) {
        // The time is dropped and only the day is passed on; a due date that cannot be read
        // becomes a null value instead of an invalid date.
        const QDateTime venc = VariantParaData(Vencidos.ValueAt(i, cVenc));
        vencidos->AppendRow({Vencidos.ValueAt(i, cCodigo),
                             venc.isValid() ? QVariant(venc.date()) : QVariant(),
                             QVariant::fromValue(VariantParaMoeda(Vencidos.ValueAt(i, cTotal))),
                             Vencidos.ValueAt(i, cDias)});
    }
    auto empresa = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO",
                    "EMP_BAIRRO", "EMP_CIDADE", "EMP_UF", "EMP_CEP", "EMP_FONE", "calcCEP",
                    "calcFONE"});
    // Values are matched to the field names above by position: 11 names, 11 values. Adding or
    // moving one requires the same change in the other list.
    empresa->AppendRow({Empresa.RazaoSocial, Empresa.Endereco, Empresa.Numero, Empresa.Complemento,
                        Empresa.Bairro, Empresa.Cidade, Empresa.UF, Empresa.CEP, Empresa.Fone,
                        Empresa.CEPFormatado, Empresa.FoneFormatado});
    platform::report::ReportData dados;
    dados.Add(clientes).Add(vencidos).Add(empresa);
    dados.printedAt = Momento;
    std::shared_ptr<platform::report::PreparedReport> preparado;
    // Whatever goes wrong while preparing is turned into one message fit for the user. Export has
    // its own block so that the message tells which of the two steps failed.
    try {
        preparado = std::make_shared<platform::report::PreparedReport>(
            platform::report::PrepareReport(def, dados));
    } catch (const std::exception&) {
        throw framework::EInvalidOpException(
            QString::fromUtf8("Não foi possível preparar a carta."));
    }
    try {
        platform::report::ExportPdf(*preparado, ArquivoPDF, QStringLiteral("Carta %1").arg(Tipo));
    } catch (const std::exception&) {
        throw framework::EInvalidOpException(
            QString::fromUtf8("Não foi possível gerar o PDF da carta."));
    }
    QFile arquivo(ArquivoPDF);
    // The editor passes a temporary file that already exists with zero bytes, so existence proves
    // nothing about the export; the size shows whether something was written.
    if (!arquivo.exists() || arquivo.size() == 0)
        throw framework::EInvalidOpException(
            QString::fromUtf8("Não foi possível gerar o PDF da carta."));
    return preparado;
}

// ---- Preview ----

TfrmPreviaCartaCobranca::TfrmPreviaCartaCobranca(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmPreviaCartaCobranca"));
    setWindowTitle(QString::fromUtf8("Carta de Cobrança"));
}

// Has to run before the report is created and prepared, since CriarRelatorio reads FTipo and
// PrepararRelatorio reads FPaginas.
void TfrmPreviaCartaCobranca::DefinirPaginas(
    int Tipo, std::shared_ptr<const platform::report::PreparedReport> P) {
    FTipo = Tipo;
    FPaginas = std::move(P);
    setWindowTitle(QStringLiteral("Carta %1").arg(Tipo));
}

// Rebuilds the layout from the type alone. The pages to show do not come from it;
// PrepararRelatorio supplies them.
framework::TRelatorioPtr TfrmPreviaCartaCobranca::CriarRelatorio() {
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = TdmModelosCarta::Modelo(FTipo);
    return r;
}

// Hands over the pages made when the letter was generated instead of preparing them again, so the
// preview shows what went into the PDF. Returns false when there are no pages.
bool TfrmPreviaCartaCobranca::PrepararRelatorio(framework::TRelatorio& Relatorio) {
    Relatorio.Preparado = FPaginas;
    return FPaginas && FPaginas->PageCount() >= 1;
}

TfrmPreviaCartaCobranca* TfrmPreviaCartaCobranca::Exibir(
    int Tipo, std::shared_ptr<const platform::report::PreparedReport> Paginas) {
    // The lambda holds its own shared pointer to the pages, so they stay alive until the tab has
    // taken them, even after the caller lets go.
    return AbrirPeloMenu<TfrmPreviaCartaCobranca>(
        framework::JanelaPrincipal(), framework::UsuarioSessao(), kMenuCartaCobranca,
        [Tipo, Paginas](TfrmPreviaCartaCobranca& aba) { aba.DefinirPaginas(Tipo, Paginas); });
}

// ---- PDF viewer ----

TfrmPDFViewer::TfrmPDFViewer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPDFViewer"));
    setWindowTitle(QStringLiteral("Visualizar carta"));
    // The document, view, label and button get this dialog as their parent, so Qt deletes them
    // along with it.
    auto* raiz = new QVBoxLayout(this);
    Documento = new QPdfDocument(this);
    Visualizador = new QPdfView(this);
    Visualizador->setObjectName(QStringLiteral("dxPDFViewer1"));
    Visualizador->setDocument(Documento);
    Visualizador->setPageMode(QPdfView::PageMode::MultiPage);
    Visualizador->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    lbEstado = new QLabel(this);
    lbEstado->setObjectName(QStringLiteral("lbEstado"));
    lbEstado->setWordWrap(true);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("btFechar"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    raiz->addWidget(Visualizador, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lbEstado, 1);
    rodape->addWidget(fechar);
    raiz->addLayout(rodape);
    resize(900, 680);
}

// Reports a failure in the status label and through the return value, without throwing, so the
// dialog stays usable either way.
bool TfrmPDFViewer::Carregar(const QString& Arquivo) {
    const QPdfDocument::Error erro = Documento->load(Arquivo);
    if (erro != QPdfDocument::Error::None) {
        lbEstado->setText(QString::fromUtf8("Não foi possível abrir o PDF da carta."));
        return false;
    }
    lbEstado->setText(QString::fromUtf8("%1 página(s)").arg(Documento->pageCount()));
    return true;
}

int TfrmPDFViewer::Paginas() const {
    return Documento->pageCount();
}

// Opens the dialog even if loading failed, because the message is shown inside it. exec() blocks
// until the dialog is closed, so a temporary file owned by the caller is still there while the
// letter is being read.
void TfrmPDFViewer::ShowPDF(const QString& Arquivo, QWidget* parent) {
    TfrmPDFViewer janela(parent);
    janela.Carregar(Arquivo);
    janela.exec();
}

void DefinirVisualizadorCartas(std::function<void(const QString&)> Exibir) {
    // Applies to the whole process. Passing an empty function brings back the built-in dialog.
    VisualizadorCartas() = std::move(Exibir);
}

// Writes a stored letter's PDF to a temporary file and shows it with the first viewer available:
// the Exibir argument, then the one set by DefinirVisualizadorCartas, then TfrmPDFViewer.
void VisualizarCartaCobranca(qint64 Carta, const std::function<void(const QString&)>& Exibir) {
    // Fetched before the temporary file is made, so an exception here leaves no file behind.
    const QByteArray pdf = ExtrairPDFCarta(Carta);
    QTemporaryFile arquivo;
    const QString nome = CriarArquivoTemporario(arquivo);
    {
        // The inner scope closes the file before a viewer opens it, so buffered bytes have been
        // written out. A write shorter than the PDF counts as a failure, which keeps a truncated
        // letter from being shown.
        QFile f(nome);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(pdf) != pdf.size())
            throw framework::EInvalidOpException(
                QString::fromUtf8("Não foi possível gravar o arquivo temporário da carta."));
    }
    // The viewer receives just a path, and the file is removed when this function returns. A
    // replacement viewer must therefore finish with the file, or copy it, before it returns.
    if (Exibir)
        Exibir(nome);
    else if (VisualizadorCartas())
        VisualizadorCartas()(nome);
    else
        TfrmPDFViewer::ShowPDF(nome, framework::JanelaPrincipal());
}

// ---- Letter editor ----

void TFrmCartaCobrancaCadastro::DefinirGravacao(
    std::function<std::unique_ptr<TGravacaoCartaFireDAC>()> Criar) {
    // Takes effect from the next letter generated, in all editor tabs. An empty function restores
    // the default storage object.
    Gravacao() = std::move(Criar);
}

void TFrmCartaCobrancaCadastro::DefinirPrevia(
    std::function<void(int, std::shared_ptr<const platform::report::PreparedReport>)> Abrir) {
    // An empty function restores the preview tab. The replacement receives the model number and
    // the pages, not the PDF file.
    Previa() = std::move(Abrir);
}

TFrmCartaCobrancaCadastro::TFrmCartaCobrancaCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("FrmCartaCobrancaCadastro"));
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(tbsDados);
    auto* dados = new QGroupBox(QStringLiteral("Cliente"), tbsDados);
    auto* g = new QGridLayout(dados);
    cbxCliente = new QComboBox(dados);
    cbxCliente->setObjectName(QStringLiteral("cbxCliente"));
    cbxCliente->setMinimumWidth(360);
    btnProcuraCliente = new QPushButton(QStringLiteral("..."), dados);
    btnProcuraCliente->setObjectName(QStringLiteral("btnProcuraCliente"));
    btnProcuraCliente->setToolTip(QStringLiteral("Procurar cliente"));
    // These boxes only display the chosen customer's data; ClienteAlterado fills them, and being
    // read only they cannot drift from the customer table.
    const auto campo = [dados](const char* nome) {
        auto* e = new QLineEdit(dados);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        return e;
    };
    edCNPJCPF = campo("edCNPJCPF");
    edCidade = campo("edCidade");
    edEndereco = campo("edEndereco");
    edNumero = campo("edNumero");
    edBairro = campo("edBairro");
    edComplemento = campo("edComplemento");
    edObservacao = campo("edObservacao");
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(cbxCliente, 1);
    cliente->addWidget(btnProcuraCliente);
    g->addWidget(new QLabel(QStringLiteral("Cliente"), dados), 0, 0);
    g->addLayout(cliente, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("CNPJ/CPF"), dados), 1, 0);
    g->addWidget(edCNPJCPF, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Cidade"), dados), 1, 2);
    g->addWidget(edCidade, 1, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Endereço"), dados), 2, 0);
    g->addWidget(edEndereco, 2, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Número"), dados), 2, 2);
    g->addWidget(edNumero, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Bairro"), dados), 3, 0);
    g->addWidget(edBairro, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Complemento"), dados), 3, 2);
    g->addWidget(edComplemento, 3, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Observação"), dados), 4, 0);
    g->addWidget(edObservacao, 4, 1, 1, 3);
    raiz->addWidget(dados);

    pgCliente = new QTabWidget(tbsDados);
    pgCliente->setObjectName(QStringLiteral("pgCliente"));
    auto* vencidos = new QWidget(pgCliente);
    auto* lv = new QVBoxLayout(vencidos);
    chkCartaComJuros = new QCheckBox(QStringLiteral("Emitir Carta com Juros"), vencidos);
    chkCartaComJuros->setObjectName(QStringLiteral("chkCartaComJuros"));
    // Checked before its signal is connected further down, so no data is loaded while the tab is
    // still being built.
    chkCartaComJuros->setChecked(true);
    lv->addWidget(chkCartaComJuros);
    // The grid shows the member table qryCliReceber directly. Refilling the table is not enough:
    // ClienteAlterado also calls Recarregar to bring the grid up to date.
    gridVencidos = new platform::ui::TGradeDados(qryCliReceber, vencidos);
    gridVencidos->setObjectName(QStringLiteral("gridVencidos"));
    gridVencidos->DefinirColunas({{"REC_IDRECEBER", QString::fromUtf8("Título"), 70},
                                  {"REC_NUMDOCUMENTO", QStringLiteral("Documento"), 110},
                                  {"REC_DTEMISSAO", QString::fromUtf8("Emissão"), 90},
                                  {"REC_DTVENCIMENTO", QStringLiteral("Vencimento"), 90},
                                  {"REC_VALOR", QStringLiteral("Valor"), 90},
                                  {"calc_VlrJuros", QStringLiteral("Juros"), 80},
                                  {"calc_VlrDescontos", QStringLiteral("Descontos"), 80},
                                  {"calc_VlrTotal", QStringLiteral("Total"), 90},
                                  {"calcDIAS", QStringLiteral("Dias"), 60}});
    gridVencidos->setMinimumHeight(160);
    lv->addWidget(gridVencidos, 1);
    // The count is a placeholder that AtualizarBotoes rewrites through tab index 0, so this tab
    // has to stay first.
    pgCliente->addTab(vencidos, QStringLiteral("Contas a Receber Vencidos [ 0 ]"));
    auto* telefones = new QWidget(pgCliente);
    auto* lt = new QVBoxLayout(telefones);
    gridTelefones = new platform::ui::TGradeDados(qryTelefone, telefones);
    gridTelefones->setObjectName(QStringLiteral("gridTelefones"));
    gridTelefones->DefinirColunas({{"CLIF_FONE", QStringLiteral("Fone"), 120},
                                   {"CLIF_TIPO", QStringLiteral("Tipo"), 120},
                                   {"CLIF_RAMAL", QStringLiteral("Ramal"), 60},
                                   {"CLIF_CONTATO", QStringLiteral("Contato"), 200}});
    lt->addWidget(gridTelefones, 1);
    pgCliente->addTab(telefones, QStringLiteral("Telefones"));
    auto* historico = new QWidget(pgCliente);
    auto* lh = new QVBoxLayout(historico);
    gridHistorico = new platform::ui::TGradeDados(qryHistorico, historico);
    gridHistorico->setObjectName(QStringLiteral("gridHistorico"));
    gridHistorico->DefinirColunas({{"CARTA_TIPO", QStringLiteral("Tipo"), 90},
                                   {"DT_CADASTRO", QStringLiteral("Data/hora de cadastro"), 150},
                                   {"USU_APELIDO", QStringLiteral("Operador"), 120},
                                   {"SITUACAO", QString::fromUtf8("Situação"), 90}});
    btnVisualizarCarta = new QPushButton(QStringLiteral("Visualizar carta"), historico);
    btnVisualizarCarta->setObjectName(QStringLiteral("btnVisualizarCarta"));
    auto* lhb = new QHBoxLayout;
    lhb->addWidget(btnVisualizarCarta);
    lhb->addStretch(1);
    lh->addLayout(lhb);
    lh->addWidget(gridHistorico, 1);
    // The delegate must get the same table the grid shows, as it turns a visible row into a record
    // of that table. A Qt view does not own its delegate; the grid, its parent, deletes it.
    gridHistorico->Visao()->setItemDelegate(new TDelegadoCartas(*gridHistorico, qryHistorico));
    pgCliente->addTab(historico, QString::fromUtf8("Histórico de Cartas"));
    raiz->addWidget(pgCliente, 1);

    auto* botoes = new QHBoxLayout;
    btnCarta1 = new QPushButton(QStringLiteral("Gerar Carta 1"), tbsDados);
    btnCarta1->setObjectName(QStringLiteral("btnCarta1"));
    btnCarta2 = new QPushButton(QStringLiteral("Gerar Carta 2"), tbsDados);
    btnCarta2->setObjectName(QStringLiteral("btnCarta2"));
    btnCarta3 = new QPushButton(QStringLiteral("Gerar Carta 3"), tbsDados);
    btnCarta3->setObjectName(QStringLiteral("btnCarta3"));
    botoes->addWidget(btnCarta1);
    botoes->addWidget(btnCarta2);
    botoes->addWidget(btnCarta3);
    botoes->addStretch(1);
    raiz->addLayout(botoes);

    // Button handlers run through this, so an exception from the database, the report or a file
    // ends in an error message instead of escaping into Qt's event loop. The methods below can
    // therefore simply throw.
    const auto executar = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    };
    connect(btnCarta1, &QPushButton::clicked, this,
            [=, this] { executar([this] { GerarCartaCobranca(1); }); });
    connect(btnCarta2, &QPushButton::clicked, this,
            [=, this] { executar([this] { GerarCartaCobranca(2); }); });
    connect(btnCarta3, &QPushButton::clicked, this,
            [=, this] { executar([this] { GerarCartaCobranca(3); }); });
    connect(btnProcuraCliente, &QPushButton::clicked, this,
            [=, this] { executar([this] { btnProcuraClienteClick(); }); });
    connect(btnVisualizarCarta, &QPushButton::clicked, this,
            [=, this] { executar([this] { VisualizarCartaHistorico(); }); });
    // The guard keeps the tab from loading customer data while Iniciar is still filling the list.
    connect(cbxCliente, &QComboBox::currentIndexChanged, this, [=, this] {
        if (!FCarregando)
            executar([this] { ClienteAlterado(); });
    });
    // Interest changes the amounts of the overdue titles, so the customer's data is loaded again
    // with the new setting.
    connect(chkCartaComJuros, &QCheckBox::toggled, this,
            [=, this] { executar([this] { ClienteAlterado(); }); });
    // Moving the focus changes the table's current record, one of the conditions for the letter
    // buttons.
    connect(gridVencidos, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarBotoes(); });
}

// Must run before a letter is generated: it loads the company data and the customer list that
// Gerar prints from. Signals are held back while the combo box fills, so ClienteAlterado is called
// once at the end for the customer selected by then.
void TFrmCartaCobrancaCadastro::Iniciar() {
    Empresa = ConsultarEmpresaCarta();
    CarregarClientesCarta(qryClientes);
    // Qt selects the first item added to an empty combo box and reports the change; without this
    // flag that would load a customer in the middle of the fill.
    FCarregando = true;
    cbxCliente->clear();
    const int cCodigo = qryClientes.FieldIndex(QStringLiteral("CLI_IDCLIENTE"));
    const int cNome = qryClientes.FieldIndex(QStringLiteral("CLI_RAZAOSOCIAL"));
    // The customer code travels as item data. ClienteSelecionado reads it back and
    // SelecionarCliente searches by it, so customers with equal names stay distinct.
    for (int i = 0; i < qryClientes.RecordCount(); ++i)
        cbxCliente->addItem(VariantParaTexto(qryClientes.ValueAt(i, cNome)),
                            qryClientes.ValueAt(i, cCodigo));
    FCarregando = false;
    ClienteAlterado();
}

// Returns 0 when nothing is selected or the item data is not a number, so callers can test for a
// positive code.
int TFrmCartaCobrancaCadastro::ClienteSelecionado() const {
    if (cbxCliente->currentIndex() < 0)
        return 0;
    bool ok = false;
    const int c = cbxCliente->currentData().toInt(&ok);
    return ok ? c : 0;
}

void TFrmCartaCobrancaCadastro::SelecionarCliente(int Codigo) {
    if (Codigo <= 0)
        return;
    const int i = cbxCliente->findData(Codigo);
    // Changing the index fires the combo box signal, which loads the customer. A code not in the
    // list, or the one already selected, changes nothing.
    if (i >= 0 && i != cbxCliente->currentIndex())
        cbxCliente->setCurrentIndex(i);
}

// Brings the whole tab in line with the selected customer. It also runs when the interest box is
// toggled, so it reloads everything without checking whether the customer has changed.
void TFrmCartaCobrancaCadastro::ClienteAlterado() {
    const int cliente = ClienteSelecionado();
    // Moves the customer table to the chosen record. The boxes below read from it, and so does
    // Gerar later, so without this step the letter would carry another customer's address.
    if (cliente > 0)
        qryClientes.Locate({QStringLiteral("CLI_IDCLIENTE")}, {cliente});
    const bool comCliente = cliente > 0 && qryClientes.Active() && !qryClientes.IsEmpty();
    const auto mostrar = [&](QLineEdit* e, const char* c) {
        // With no customer selected the boxes are cleared, so nothing of the previous one remains
        // on screen.
        e->setText(comCliente ? Texto(qryClientes, c) : QString());
    };
    mostrar(edCNPJCPF, "CLI_CNPJCPF");
    mostrar(edCidade, "CLI_ENDCIDADE");
    mostrar(edEndereco, "CLI_ENDERECO");
    mostrar(edNumero, "CLI_ENDNUMERO");
    mostrar(edBairro, "CLI_ENDBAIRRO");
    mostrar(edComplemento, "CLI_ENDCOMPLEMENTO");
    edObservacao->setText(comCliente ? Texto(qryClientes, "CLI_OBSERVACAO").toUpper() : QString());
    // All three tables are filled before the grids are reloaded, and the buttons come last because
    // they depend on the new record counts and positions. The loads run with code 0 as well when
    // no customer is selected.
    CarregarTelefonesCliente(qryTelefone, cliente);
    CarregarVencidosCarta(qryCliReceber, cliente, chkCartaComJuros->isChecked());
    CarregarHistoricoCartas(qryHistorico, cliente);
    gridTelefones->Recarregar();
    gridVencidos->Recarregar();
    gridHistorico->Recarregar();
    AtualizarBotoes();
}

// Sets the overdue count on the tab and enables the buttons from the state of the tables. Call it
// after each change to the overdue titles, the history or FGravacaoIndeterminada.
void TFrmCartaCobrancaCadastro::AtualizarBotoes() {
    pgCliente->setTabText(0, QStringLiteral("Contas a Receber Vencidos [ %1 ]")
                                 .arg(qryCliReceber.Active() ? qryCliReceber.RecordCount() : 0));
    // A letter needs at least one overdue title and a current record in that table. After a write
    // with an unknown outcome the flag keeps all three buttons off, even when another customer is
    // chosen.
    const bool pode = qryCliReceber.Active() && !qryCliReceber.IsEmpty() &&
                      qryCliReceber.RecNo() >= 0 && !FGravacaoIndeterminada;
    for (QPushButton* b : {btnCarta1, btnCarta2, btnCarta3})
        b->setEnabled(pode);
    btnVisualizarCarta->setEnabled(qryHistorico.Active() && !qryHistorico.IsEmpty());
}

void TFrmCartaCobrancaCadastro::btnProcuraClienteClick() {
    // A result of 0 or less is treated as no choice, and the current customer stays selected.
    const int cliente = registrations::TfrmClienteBusca::Pesquisar();
    if (cliente > 0)
        SelecionarCliente(cliente);
}

// Asks for confirmation, prints the letter to a temporary PDF, stores its bytes, refreshes the
// history and shows the pages. The preview comes last, so a letter is shown only once it has been
// stored. Exceptions not handled here go to the button handler, which displays them.
void TFrmCartaCobrancaCadastro::GerarCartaCobranca(int Modelo) {
    // Checked here as well as on the buttons, so a direct call cannot store another letter after
    // an uncertain write.
    if (FGravacaoIndeterminada)
        return;
    const int cliente = ClienteSelecionado();
    if (cliente < 1 || cbxCliente->currentText().trimmed().isEmpty()) {
        TMensagemControl::ShowAviso(kTituloCartaCobranca,
                                    QString::fromUtf8("Selecione o cliente da carta."));
        return;
    }
    // Nothing has been created or stored at this point, so any answer but yes simply leaves. The
    // three texts go into one arg() call, which replaces them together; a "%1" inside a customer's
    // name is not mistaken for a placeholder.
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Carta %1").arg(Modelo),
            QString::fromUtf8("%1, confirma a geração da \"%2\" para %3?")
                .arg(framework::UsuarioSessao().Nome(), QStringLiteral("Carta %1").arg(Modelo),
                     cbxCliente->currentText())) != framework::mrYes)
        return;
    // Declared at method level so the file lasts through printing and reading; it is removed on
    // return and also when an exception passes through.
    QTemporaryFile arquivo;
    const QString nome = CriarArquivoTemporario(arquivo);
    // Prints the current record of qryClientes, placed there by ClienteAlterado, and the overdue
    // titles exactly as loaded in the grid, with or without interest.
    const std::shared_ptr<const platform::report::PreparedReport> paginas =
        TdmModelosCarta::Gerar(Modelo, qryClientes, qryCliReceber, Empresa, nome);
    // The bytes stored are those of the exported file, so opening the letter from the history
    // shows the same document.
    QByteArray pdf;
    {
        QFile f(nome);
        if (f.open(QIODevice::ReadOnly))
            pdf = f.readAll();
    }
    // The storage object is created anew for each letter and released when the method ends.
    std::unique_ptr<TGravacaoCartaFireDAC> gravacao =
        Gravacao() ? Gravacao()() : std::make_unique<TGravacaoCartaFireDAC>();
    // Catches just the case where it is unknown whether the letter was stored. Trying again could
    // store it twice, so generating is blocked and the user is told. Other failures pass on to the
    // button handler and leave the buttons enabled for another attempt.
    try {
        GravarCartaCobranca(*gravacao, cliente, framework::UsuarioSessao().Codigo(), pdf,
                            QDateTime::currentDateTime(), Modelo);
    } catch (const EGravacaoCartaIndeterminada& e) {
        FGravacaoIndeterminada = true;
        AtualizarBotoes();
        TMensagemControl::ShowAviso(kTituloCartaCobranca, e.Mensagem());
        return;
    }
    // Set after the write has succeeded, so a failed or uncertain letter does not mark the tab as
    // having added records.
    FRegistrosIncluidos = true;
    // A new letter changes the history alone, so the phones and overdue titles are not loaded
    // again.
    CarregarHistoricoCartas(qryHistorico, cliente);
    gridHistorico->Recarregar();
    AtualizarBotoes();
    // Works from the pages in memory and not from the temporary file, so it does not matter that
    // the file disappears when this method returns.
    if (Previa())
        Previa()(Modelo, paginas);
    else
        TfrmPreviaCartaCobranca::Exibir(Modelo, paginas);
}

// Opens the letter focused in the history and does nothing when no record is current. It needs
// ID_COBRANCA in the history table, although the grid has no column for it.
void TFrmCartaCobrancaCadastro::VisualizarCartaHistorico() {
    if (!qryHistorico.Active() || qryHistorico.IsEmpty() || qryHistorico.RecNo() < 0)
        return;
    VisualizarCartaCobranca(qryHistorico.Value(QStringLiteral("ID_COBRANCA")).toLongLong());
}

// ---- Letter list ----

}  // namespace finance
