/*
 * Builds the printed company sheet and shows it in a preview, either as a tab of the main window
 * or as a modal window. Exibir chooses between the two and hands the data to the preview, which
 * keeps it until CriarRelatorio asks TdmRelatorioCadastroEmpresa for the report. Carregar turns
 * the data into a dataset of one row and joins it with the fixed layout from Relatorio. The layout
 * finds its values by dataset and field name, so the names used in both places must agree.
 */
#include "framework/company/ui/frm_previa_cadastro_empresa.h"

#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "platform/fxutil/formatadores.h"
#include "platform/fxutil/inscricao_estadual.h"
#include "platform/report/report_dataset.h"

#include <QMdiSubWindow>

namespace framework {

namespace {

using platform::report::Band;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::TextStyle;

// The order is a contract with AppendRow in Carregar, which supplies values by position. The two
// CALC_ fields hold documents already formatted for print.
const QStringList& CamposEmpresa() {
    static const QStringList campos{
        QStringLiteral("EMP_RAZAOSOCIAL"), QStringLiteral("EMP_NOMEFANTASIA"),
        QStringLiteral("CALC_CNPJCPF"),    QStringLiteral("CALC_INSCESTRG"),
        QStringLiteral("EMP_FONE"),        QStringLiteral("EMP_ENDERECO"),
        QStringLiteral("EMP_NUMERO"),      QStringLiteral("EMP_COMPLEMENTO"),
        QStringLiteral("EMP_BAIRRO"),      QStringLiteral("EMP_CIDADE"),
        QStringLiteral("EMP_UF"),          QStringLiteral("EMP_CEP")};
    return campos;
}

// The fields are wide texts of 255 characters.
QString Texto255(const QString& texto) {
    // Longer text is cut without notice; shorter text passes unchanged.
    return texto.left(255);
}

}  // namespace

// Describes the layout only and holds no data, so it can also be prepared with a dataset that has
// no rows.
platform::report::ReportDefinition TdmRelatorioCadastroEmpresa::Relatorio() {
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("Dados da Empresa");
    platform::report::DataBand empresa;
    empresa.dataset = QStringLiteral("Empresa");

    // The title goes with the data, so that an empty table prints nothing.
    TextStyle titulo;
    titulo.pointSize = 14;
    titulo.bold = true;
    titulo.hAlign = HAlign::Center;
    // The title takes the first 9 of these 16 units and the rule lies at 12, which leaves a gap
    // before the first row.
    empresa.header.height = 16;
    empresa.header.Add(Element::Text(0, 0, 190, 9, QStringLiteral("DADOS DA EMPRESA"), titulo));
    empresa.header.Add(Element::Line(0, 12, 190, 12, 0.4));

    // Pairs of label and expression, printed from top to bottom. Names in brackets are replaced by
    // field values and the rest is literal: the address row gives RUA DA BAHIA, 1000.
    const QList<std::pair<QString, QString>> linhas{
        {QStringLiteral("Razao Social:"), QStringLiteral("[EMP_RAZAOSOCIAL]")},
        {QStringLiteral("Nome Fantasia:"), QStringLiteral("[EMP_NOMEFANTASIA]")},
        {QStringLiteral("CNPJ/CPF:"), QStringLiteral("[CALC_CNPJCPF]")},
        {QStringLiteral("Insc.Est/RG:"), QStringLiteral("[CALC_INSCESTRG]")},
        {QStringLiteral("Telefone:"), QStringLiteral("[EMP_FONE]")},
        {QString::fromUtf8("Endereço:"),
         QStringLiteral("[EMP_ENDERECO], [EMP_NUMERO] [EMP_COMPLEMENTO]")},
        {QStringLiteral("Bairro:"), QStringLiteral("[EMP_BAIRRO]")},
        {QStringLiteral("Cidade/UF:"), QStringLiteral("[EMP_CIDADE]/[EMP_UF]")},
        {QStringLiteral("CEP:"), QStringLiteral("[EMP_CEP]")},
    };
    TextStyle rotulo;
    rotulo.pointSize = 10;
    rotulo.bold = true;
    TextStyle valor;
    valor.pointSize = 10;
    const double altura = 7;
    // Nine rows of 7 make 63. Taking the height from the list keeps the band large enough when a
    // row is added.
    empresa.detail.height = altura * linhas.size();
    double y = 0;
    for (const auto& [legenda, campo] : linhas) {
        empresa.detail.Add(Element::Text(0, y, 35, altura, legenda, rotulo));
        // The label ends at 35 and the value runs from 36 to 190, the same right edge as the title
        // and its rule.
        empresa.detail.Add(Element::Text(36, y, 154, altura, campo, valor));
        y += altura;
    }
    r.masters.push_back(std::move(empresa));
    return r;
}

// Makes a new dataset on every call, so repeated previews do not pile up rows. One row is added
// even when all the data is blank.
TRelatorioPtr TdmRelatorioCadastroEmpresa::Carregar(const TDadosRelatorioCadastroEmpresa& Dados) {
    FEmpresa = std::make_shared<platform::report::ReportDataset>(QStringLiteral("Empresa"),
                                                                 CamposEmpresa());
    const QString documento = Dados.CNPJCPF.trimmed();
    // A blank document stays blank instead of going through the formatter.
    const QString cnpjCpf =
        documento.isEmpty() ? QString() : platform::fxutil::FormatarCPFouCNPJ(documento);
    // The format depends on the state: for MG, 0623079040081 becomes 062.307.904/0081.
    const QString inscricao =
        platform::fxutil::FormatarIE(Dados.InscricaoEstadualRG, Dados.UnidadeFederativa);
    // Twelve values in the order of CamposEmpresa; swapping two would print them under the wrong
    // labels.
    FEmpresa->AppendRow(
        {Texto255(Dados.RazaoSocial), Texto255(Dados.NomeFantasia), Texto255(cnpjCpf),
         Texto255(inscricao), Texto255(Dados.Telefone), Texto255(Dados.Endereco),
         Texto255(Dados.Numero), Texto255(Dados.Complemento), Texto255(Dados.Bairro),
         Texto255(Dados.Cidade), Texto255(Dados.UnidadeFederativa), Texto255(Dados.CEP)});
    auto relatorio = std::make_shared<TRelatorio>();
    relatorio->Definicao = Relatorio();
    relatorio->Dados.Add(FEmpresa);
    return relatorio;
}

TfrmPreviaCadastroEmpresa::TfrmPreviaCadastroEmpresa(QWidget* parent)
    : TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmPreviaCadastroEmpresa"));
    setWindowTitle(QStringLiteral("Dados da Empresa"));
}

// Uses the data held at this moment, so DefinirDados has to be called before the report is
// generated.
TRelatorioPtr TfrmPreviaCadastroEmpresa::CriarRelatorio() {
    return FRelatorio.Carregar(FDados);
}

void TfrmPreviaCadastroEmpresa::Exibir(QWidget* Origem,
                                       const TDadosRelatorioCadastroEmpresa& Dados) {
    TfrmPrincipalAbas* principal = JanelaPrincipal();
    // A form counts as a tab when its parent is an MDI subwindow; a null origin counts as not
    // being one.
    const bool origemEmAba = Origem && qobject_cast<QMdiSubWindow*>(Origem->parentWidget());
    if (origemEmAba && principal) {
        // This path checks the session user's right to navi_configEmpresa. The lambda keeps its
        // own copy of the data, so it does not depend on the caller's reference.
        AbrirPeloMenu<TfrmPreviaCadastroEmpresa>(
            principal, UsuarioSessao(), QStringLiteral("navi_configEmpresa"),
            [Dados](TfrmPreviaCadastroEmpresa& previa) { previa.DefinirDados(Dados); });
        return;
    }
    auto* previa = new TfrmPreviaCadastroEmpresa(Origem);
    // Makes the preview a window of its own; with a parent and no such flag it would be drawn
    // inside the origin.
    previa->setWindowFlags(Qt::Dialog);
    previa->DefinirDados(Dados);
    // No right is looked up on this path, so exporting is enabled here directly.
    previa->SetPodeExportar(true);
    // The preview deletes itself on closing, so the pointer must not be used after exec returns.
    previa->setAttribute(Qt::WA_DeleteOnClose);
    previa->resize(900, 700);
    previa->exec();
}

}  // namespace framework
