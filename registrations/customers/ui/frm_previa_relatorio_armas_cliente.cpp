/*
 * Builds a printable card for one customer and opens it in a report tab. The tab's CriarRelatorio
 * reads the data for its stored customer code through FConsulta and hands it to Carregar, which
 * fills three in-memory datasets and joins them to the layout from Relatorio. Layout and data meet
 * by name, as [Dataset.Field], so a column renamed in one method has to be renamed in the other.
 * The customer code has to be set before the report is created; Exibir does that in the callback
 * it passes when opening the tab.
 */
#include "registrations/customers/ui/frm_previa_relatorio_armas_cliente.h"

#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/report/report_dataset.h"

#include <QApplication>

namespace registrations {

namespace {

using platform::report::Band;
using platform::report::Element;
using platform::report::ReportDataset;
using platform::report::TextStyle;

// The masks add punctuation to bare digits: 11222333000181 prints as 11.222.333/0001-81. The
// backslashes are doubled for C++, so the mask itself holds a single one before each literal
// character.
const QString kMascaraCNPJ = QStringLiteral("99\\.999\\.999\\/9999\\-99;0;_");
const QString kMascaraCPF = QStringLiteral("999\\.999\\.999\\-99;0;_");
const QString kMascaraCEP = QStringLiteral("99999-999;0;_");

}  // namespace

// Places everything at fixed coordinates in a title band, a weapons band and a page footer. The
// logo is the one value passed in; the data fields stay as placeholders until the report is
// prepared.
platform::report::ReportDefinition TdmRelatorioArmasCliente::Relatorio(const QImage& Logo) {
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("Ficha");
    TextStyle negrito;
    negrito.bold = true;
    negrito.pointSize = 9;
    TextStyle normal;
    normal.pointSize = 9;
    TextStyle titulo = negrito;
    titulo.pointSize = 11;

    // Title: the logo, the company block and the customer's registration data.
    Band& t = r.title;
    // A null image leaves the space blank, and the text beside it doesn't move.
    if (!Logo.isNull()) {
        t.Add(Element::Picture(0, 0, 40, 30, Logo));
    }
    // Starts the text clear of the picture, which is 40 wide; 45 + 145 ends at 190, the same right
    // edge as the line below.
    const double x = 45;
    t.Add(Element::Text(x, 0, 90, 6, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), titulo));
    // The mask acts on the field's value and leaves the words around it alone.
    t.Add(Element::Text(x + 90, 0, 55, 6, QStringLiteral("   -   CNPJ: [DBEmpresa.EMP_CNPJCPF]"),
                        titulo)
              .Mask(kMascaraCNPJ));
    t.Add(Element::Text(x, 6, 145, 5,
                        QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                                       "[DBEmpresa.EMP_COMPLEMENTO] [DBEmpresa.EMP_BAIRRO]"),
                        normal));
    t.Add(Element::Text(x, 11, 145, 5, QStringLiteral("[DBEmpresa.EMP_CEP]"), normal));
    t.Add(Element::Text(x, 16, 145, 5,
                        QStringLiteral("[DBEmpresa.EMP_CIDADE] - [DBEmpresa.EMP_UF]"), normal));
    t.Add(Element::Text(x, 21, 145, 5, QStringLiteral("Telefone: [DBEmpresa.EMP_FONE]"), normal)
              .Mask(kMascaraTelefoneRelatorio));
    t.Add(Element::Line(0, 33, 190, 33, 0.3));
    t.Add(Element::Text(0, 35, 190, 6, QStringLiteral("DADOS CADASTRAIS:"), titulo));

    // One row of the registration block. An empty mascara or formato means the value prints as it
    // comes.
    struct Item {
        QString rotulo, campo, mascara, formato;
    };
    // The order here is the order on the card, and the loop below works out the positions, so a
    // row can be inserted without touching any coordinates.
    const QVector<Item> itens{
        {QStringLiteral("NOME COMPLETO:"), QStringLiteral("[DBCliArma.CLI_RAZAOSOCIAL]"), {}, {}},
        {QStringLiteral("NASCIMENTO:"),
         QStringLiteral("[DBCliArma.CLI_DTNASCIMENTO]"),
         {},
         QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("ENDEREÇO:"), QStringLiteral("[DBCliArma.CLI_ENDERECO]"), {}, {}},
        {QStringLiteral("NUMERO:"), QStringLiteral("[DBCliArma.CLI_ENDNUMERO]"), {}, {}},
        {QStringLiteral("RG:"), QStringLiteral("[DBCliArma.CLI_INSCESTRG]"), {}, {}},
        {QStringLiteral("CPF:"), QStringLiteral("[DBCliArma.CLI_CNPJCPF]"), kMascaraCPF, {}},
        {QStringLiteral("NATURALIDADE:"), QStringLiteral("[DBCliArma.CLI_NATURALIDADE]"), {}, {}},
        {QStringLiteral("BAIRRO:"), QStringLiteral("[DBCliArma.CLI_ENDBAIRRO]"), {}, {}},
        {QStringLiteral("CEP:"), QStringLiteral("[DBCliArma.CLI_ENDCEP]"), kMascaraCEP, {}},
        {QStringLiteral("CIDADE:"),
         QStringLiteral("[DBCliArma.CLI_ENDCIDADE] - [DBCliArma.CLI_ENDUF]"),
         {},
         {}},
        {QStringLiteral("TEL. FIXO:"),
         QStringLiteral("[DBCliArma.TELEFONE_FIXO]"),
         kMascaraTelefoneRelatorio,
         {}},
        {QStringLiteral("CELULAR:"),
         QStringLiteral("[DBCliArma.CELULAR]"),
         kMascaraTelefoneRelatorio,
         {}},
        {QStringLiteral("PROFISSÃO:"), QStringLiteral("[DBCliArma.PROFISSAO]"), {}, {}},
        {QStringLiteral("ESTADO CIVIL:"), QStringLiteral("[DBCliArma.ESTADO_CIVIL]"), {}, {}},
        {QStringLiteral("FILIADO AO CLUBE DE TIRO:"),
         QStringLiteral("[DBCliArma.FILIADO_CLUBE_TIRO]"),
         {},
         {}},
    };
    // Begins one unit below the heading, which ends at 35 + 6 = 41.
    double y = 42;
    for (const Item& i : itens) {
        t.Add(Element::Text(0, y, 55, 5, i.rotulo, negrito));
        Element valor = Element::Text(56, y, 134, 5, i.campo, normal);
        if (!i.mascara.isEmpty())
            valor.Mask(i.mascara);
        if (!i.formato.isEmpty())
            valor.Format(i.formato);
        t.Add(valor);
        y += 5;
    }
    // Known only after the loop: the 15 rows of 5 starting at 42 end at 117, so the band is 120
    // high. It follows the list when rows are added.
    t.height = y + 3;

    // The weapons under their captions.
    platform::report::DataBand armas;
    armas.dataset = QStringLiteral("DBCliArmas");
    // Keeps the ARMAS heading and its captions on the card of a customer who has no weapons.
    armas.printIfEmpty = true;
    armas.repeatHeader = true;
    armas.header.height = 14;
    armas.header.Add(Element::Text(0, 0, 190, 6, QStringLiteral("ARMAS"), titulo));
    armas.header.Add(Element::Text(0, 7, 120, 5, QStringLiteral("DESCRIÇÃO:"), negrito));
    armas.header.Add(Element::Text(125, 7, 65, 5, QStringLiteral("CALIBRE:"), negrito));
    armas.detail.height = 5;
    // Without a dataset prefix the field is taken from the band's own dataset, DBCliArmas.
    armas.detail.Add(Element::Text(0, 0, 120, 5, QStringLiteral("[ARMA]"), normal));
    armas.detail.Add(Element::Text(125, 0, 65, 5, QStringLiteral("[CALIBRE]"), normal));
    r.masters.push_back(std::move(armas));

    r.pageFooter.height = 6;
    r.pageFooter.Add(
        Element::Text(0, 0, 100, 5, QStringLiteral("E-Mail: [DBEmpresa.EMP_EMAIL]"), normal));
    r.pageFooter.Add(
        Element::Text(100, 0, 90, 5, QStringLiteral("WhatsApp: [DBEmpresa.EMP_CELULAR]"), normal)
            .Mask(kMascaraTelefoneRelatorio));
    return r;
}

// Turns the query result into a report. Values are matched to columns by position, so each
// AppendRow must follow the order of the names given to its dataset. Company and customer get one
// row each, the weapons one row per weapon and possibly none.
framework::TRelatorioPtr TdmRelatorioArmasCliente::Carregar(const TDadosRelatorioArmas& Dados) {
    const TEmpresaRelatorioArmas& e = Dados.Empresa;
    auto empresa = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_CNPJCPF", "EMP_ENDERECO", "EMP_NUMERO",
                    "EMP_COMPLEMENTO", "EMP_BAIRRO", "EMP_CEP", "EMP_CIDADE", "EMP_UF", "EMP_FONE",
                    "EMP_CELULAR", "EMP_EMAIL", "EMP_LOGOMARCA"});
    empresa->AppendRow({e.RazaoSocial, e.CNPJ, e.Endereco, e.Numero, e.Complemento, e.Bairro, e.CEP,
                        e.Cidade, e.UnidadeFederativa, e.Fone, e.Celular, e.Email,
                        e.Logomarca.isEmpty() ? QVariant() : QVariant(e.Logomarca)});
    const TClienteRelatorioArmas& c = Dados.Cliente;
    auto cliente = std::make_shared<ReportDataset>(
        QStringLiteral("DBCliArma"),
        QStringList{"CLI_RAZAOSOCIAL", "CLI_INSCESTRG", "CLI_CNPJCPF", "CLI_NATURALIDADE",
                    "CLI_ENDERECO", "CLI_ENDNUMERO", "CLI_ENDCOMPLEMENTO", "CLI_ENDBAIRRO",
                    "CLI_ENDCEP", "CLI_ENDCIDADE", "CLI_ENDUF", "PROFISSAO", "TELEFONE_FIXO",
                    "CELULAR", "ESTADO_CIVIL", "FILIADO_CLUBE_TIRO", "CLI_DTNASCIMENTO"});
    // An invalid birth date goes in as null, so that no invalid date reaches the dd/mm/yyyy
    // format.
    cliente->AppendRow({c.Nome, c.RegistroGeral, c.CPF, c.Naturalidade, c.Endereco, c.Numero,
                        c.Complemento, c.Bairro, c.CEP, c.Cidade, c.UnidadeFederativa, c.Profissao,
                        c.Telefone, c.Celular, c.EstadoCivil, c.FiliadoClube,
                        c.Nascimento.isValid() ? QVariant(c.Nascimento) : QVariant()});
    auto armas = std::make_shared<ReportDataset>(QStringLiteral("DBCliArmas"),
                                                 QStringList{"ARMA", "CALIBRE"});
    for (const TLinhaRelatorioArmas& a : Dados.Armas)
        armas->AppendRow({a.Descricao, a.Calibre});
    QImage logo;
    // The card draws this decoded image, not the EMP_LOGOMARCA column. Bytes that can't be decoded
    // leave the image null, and the card then prints as if there were no logo.
    if (!e.Logomarca.isEmpty())
        logo.loadFromData(e.Logomarca);
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Relatorio(logo);
    relatorio->Dados.Add(empresa).Add(cliente).Add(armas);
    return relatorio;
}

// Starts with the database query; DefinirConsulta can replace it before the report is created.
TfrmPreviaRelatorioArmasCliente::TfrmPreviaRelatorioArmasCliente(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_unique<TConsultaRelatorioArmasFireDAC>(framework::kDefinicaoConexao)) {
    setObjectName(QStringLiteral("frmPreviaRelatorioArmasCliente"));
    setWindowTitle(QStringLiteral("Ficha de armas do cliente"));
}

// Takes ownership and destroys the former query. The argument must not be null, because
// CriarRelatorio dereferences it without a check.
void TfrmPreviaRelatorioArmasCliente::DefinirConsulta(
    std::unique_ptr<IConsultaRelatorioArmas> Consulta) {
    FConsulta = std::move(Consulta);
}

// The code is 0 until someone sets it, and the query rejects 0 as well as an unknown customer by
// throwing ERelatorioCliente, which passes through here to the caller.
framework::TRelatorioPtr TfrmPreviaRelatorioArmasCliente::CriarRelatorio() {
    return FRelatorio.Carregar(ConsultarRelatorioArmas(*FConsulta, FCodigoCliente));
}

TfrmPreviaRelatorioArmasCliente* TfrmPreviaRelatorioArmasCliente::Exibir(int CodigoCliente) {
    QWidget* dono = framework::JanelaPrincipal();
    // The callback captures the code by value, so it doesn't depend on this call's variables.
    return AbrirPeloMenu<TfrmPreviaRelatorioArmasCliente>(
        dono, framework::UsuarioSessao(), QStringLiteral("btnCadCliente"),
        [CodigoCliente](TfrmPreviaRelatorioArmasCliente& aba) {
            aba.DefinirCodigoCliente(CodigoCliente);
        });
}

}  // namespace registrations
