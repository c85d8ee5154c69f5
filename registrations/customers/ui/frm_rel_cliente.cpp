/*
 * Builds the customer list, the birthday list and the customer record sheet, together with the two
 * tabs whose filter panels feed them. Each tab's CriarRelatorio turns its widgets into a filter,
 * runs the query through FConsulta and passes the result to a Carregar method, which returns the
 * layout with its datasets and variables. Layout and data are joined by name alone: dataset names,
 * bracketed fields and variables such as Titulo. The three reports share the company heading, the
 * footer and the company dataset, so a change to one of these shows in all of them.
 */
#include "registrations/customers/ui/frm_rel_cliente.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/fxutil/formatadores.h"
#include "platform/report/report_dataset.h"
#include "platform/ui/editor_data.h"
#include "registrations/customers/ui/frm_previa_relatorio_armas_cliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace registrations {

namespace {

using platform::report::Band;
using platform::report::Element;
using platform::report::ReportDataset;
using platform::report::TextStyle;

// The position gives the month number: Filtro adds 1 to the index, so Janeiro at 0 becomes 1 and
// Dezembro at 11 becomes 12.
const QStringList kMeses{"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                         "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
// Has to stay the first entry of the group box, because Filtro recognises it by index 0 and not by
// its text.
const QString kTodosGrupos = QStringLiteral("Todos os grupos");
// Eight digits after the area code, or nine (a mobile).
const QString kMascaraTelefoneLista =
    QStringLiteral("\\(99\\) 9999\\.9999;0;_|\\(99\\) 99999\\.9999;0;_");

TextStyle Estilo(double pontos, bool negrito = false) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return s;
}

// Gives the dataset a null for a missing date, not a date value that is invalid.
QVariant DataOuNulo(const QDate& d) {
    return d.isValid() ? QVariant(d) : QVariant();
}

// Title band shared by the customer reports: the company, its address, the moment of printing
// and the title.
void TituloEmpresa(Band& t) {
    // Leaves 2 units under the title, which ends at 12 + 6 = 18. RelFicha sets its own height
    // after calling this.
    t.height = 20;
    t.Add(Element::Text(0, 0, 150, 6, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"),
                        Estilo(11, true)));
    t.Add(Element::Text(0, 6, 150, 5,
                        QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                                       "[DBEmpresa.EMP_COMPLEMENTO]"),
                        Estilo(8)));
    t.Add(Element::Text(150, 0, 40, 5, QStringLiteral("[Date]"), Estilo(8))
              .Format(QStringLiteral("dd/mm/yy"))
              .Align(platform::report::HAlign::Right));
    t.Add(Element::Text(150, 5, 40, 5, QStringLiteral("[Time]"), Estilo(8))
              .Format(QStringLiteral("hh:mm"))
              .Align(platform::report::HAlign::Right));
    // Titulo is a report variable, not a field, so each Carregar whose layout uses this band has
    // to insert it.
    t.Add(Element::Text(0, 12, 190, 6, QStringLiteral("[Titulo]"), Estilo(10, true)));
}

// Needs the variable NomeArquivo, which both Carregar methods insert beside Titulo.
void RodapePaginas(Band& r) {
    r.height = 6;
    r.Add(Element::Line(0, 0, 190, 0, 0.2));
    r.Add(Element::Text(0, 1, 100, 5, QStringLiteral("[NomeArquivo]"), Estilo(7)));
    r.Add(Element::Text(100, 1, 90, 5, QStringLiteral("Página [Page#] de [TotalPages#]"), Estilo(7))
              .Align(platform::report::HAlign::Right));
}

// One column of a list. The caption and the value share x and w, which keeps them aligned; an
// empty formato or mascara is not applied.
struct TColuna {
    double x, w;
    QString titulo, campo, formato, mascara;
};

// Builds both customer lists from a table of columns. The table is walked twice, once for the
// captions in the page header and once for the values in the detail band, so the two can't drift
// apart. Dataset must be the name Carregar gives its dataset, and each campo must name a column
// there.
platform::report::ReportDefinition ListaClientes(const QString& Nome, const QString& Dataset,
                                                 const QVector<TColuna>& Colunas, bool Grupos) {
    platform::report::ReportDefinition r;
    r.name = Nome;
    TituloEmpresa(r.title);
    r.pageHeader.height = 6;
    for (const TColuna& c : Colunas)
        r.pageHeader.Add(Element::Text(c.x, 0, c.w, 5, c.titulo, Estilo(8, true)));
    r.pageHeader.Add(Element::Line(0, 5.5, 190, 5.5, 0.2));
    platform::report::DataBand d;
    d.dataset = Dataset;
    d.detail.height = 5;
    for (const TColuna& c : Colunas) {
        Element e = Element::Text(c.x, 0, c.w, 5, c.campo, Estilo(8));
        if (!c.formato.isEmpty())
            e.Format(c.formato);
        if (!c.mascara.isEmpty())
            e.Mask(c.mascara);
        d.detail.Add(e);
    }
    // Grupos only decides whether the layout has a group band at all. Whether its heading prints
    // is settled later by the variable MostrarGrupo.
    if (Grupos) {
        platform::report::Group g;
        g.field = QStringLiteral("CLI_GRUPODESCRICAO");
        g.header.height = 7;
        // Prints calc_GrupoTitulo and not the group field itself, which is null for a customer
        // without a group; the calculated column holds a readable text in that case.
        g.header.Add(
            Element::Text(0, 1, 190, 5, QStringLiteral("[calc_GrupoTitulo]"), Estilo(9, true)));
        // Evaluated while the report is being prepared, so the same layout serves the grouped and
        // the plain list. Any value other than "S" hides the heading.
        g.header.printWhen = [](const platform::report::BandContext& c) {
            return c.Variable(QStringLiteral("MostrarGrupo")) == QLatin1String("S");
        };
        d.groups.push_back(std::move(g));
    }
    // d is moved from here, so the columns and the group must already be in it.
    r.masters.push_back(std::move(d));
    RodapePaginas(r.pageFooter);
    return r;
}

// Holds just the four company fields that TituloEmpresa prints, in a single row. A new company
// field in that band needs a column and a value here too.
std::shared_ptr<ReportDataset> EmpresaDataset(const QString& RazaoSocial, const QString& Endereco,
                                              const QString& Numero, const QString& Complemento) {
    auto e = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    e->AppendRow({RazaoSocial, Endereco, Numero, Complemento});
    return e;
}

// Adds the label and then its editor to the layout, so the order of the calls is the order on the
// panel. The buddy link ties the label to its editor.
QLabel* Rotulo(QWidget* Pai, QVBoxLayout* L, const QString& Texto, QWidget* Editor) {
    auto* r = new QLabel(Texto, Pai);
    r->setBuddy(Editor);
    L->addWidget(r);
    L->addWidget(Editor);
    return r;
}

}  // namespace

// Each column starts where the one before it ends: 0 + 15 = 15, 15 + 70 = 85, and so on to 169 +
// 21 = 190, the full width of the lines. Widening one column means moving those to its right. The
// document column has no mask because Carregar has already formatted the value.
platform::report::ReportDefinition TdmRelatorioCliente::RelClientes() {
    return ListaClientes(QStringLiteral("relClientes"), QStringLiteral("DBCliente"),
                         {{0, 15, "Código", "[CLI_IDCLIENTE]", "00000", {}},
                          {15, 70, "Nome do Cliente", "[CLI_RAZAOSOCIAL]", {}, {}},
                          {85, 35, "CPF / CNPJ", "[calc_CNPJCPF]", {}, {}},
                          {120, 28, "Telefone", "[CLI_FONE]", {}, kMascaraTelefoneLista},
                          {148, 21, "Ult.Compra", "[CLI_DTULTIMACOMPRA]", "dd/mm/yyyy", {}},
                          {169, 21, "Cadastro", "[CLI_DTCADASTRO]", "dd/mm/yyyy", {}}},
                         true);
}

// Has the columns of RelClientes except the third, where the birth date replaces the document. It
// has no group band, so it doesn't need MostrarGrupo.
platform::report::ReportDefinition TdmRelatorioCliente::RelAniversariantes() {
    return ListaClientes(QStringLiteral("relAniversariantes"), QStringLiteral("DBCliAniversario"),
                         {{0, 15, "Código", "[CLI_IDCLIENTE]", "00000", {}},
                          {15, 70, "Nome do Cliente", "[CLI_RAZAOSOCIAL]", {}, {}},
                          {85, 35, "Nascimento", "[CLI_DTNASCIMENTO]", "dd/mm/yyyy", {}},
                          {120, 28, "Telefone", "[CLI_FONE]", {}, kMascaraTelefoneLista},
                          {148, 21, "Ult.Compra", "[CLI_DTULTIMACOMPRA]", "dd/mm/yyyy", {}},
                          {169, 21, "Cadastro", "[CLI_DTCADASTRO]", "dd/mm/yyyy", {}}},
                         false);
}

// Turns the query result into one of the two lists. Filtro must be the filter that produced Dados,
// because it selects the dataset name, the layout and the title, while the rows are taken as they
// come.
framework::TRelatorioPtr TdmRelatorioCliente::Carregar(const TDadosRelatorioCliente& Dados,
                                                       const TFiltroRelatorioCliente& Filtro) {
    // Both lists use this one set of columns, and each uses those it needs. The values appended
    // below must keep this order.
    const QStringList campos{"CLI_IDCLIENTE",  "CLI_RAZAOSOCIAL",    "calc_CNPJCPF",
                             "CLI_FONE",       "CLI_GRUPODESCRICAO", "CLI_DTNASCIMENTO",
                             "CLI_DTCADASTRO", "CLI_DTULTIMACOMPRA", "calc_GrupoTitulo"};
    auto clientes = std::make_shared<ReportDataset>(
        Filtro.Aniversariantes ? QStringLiteral("DBCliAniversario") : QStringLiteral("DBCliente"),
        campos);
    // An empty document stays empty and isn't sent to the formatter. An empty group becomes null
    // in CLI_GRUPODESCRICAO, while calc_GrupoTitulo gets a fixed text, so those customers still
    // have a heading in the grouped list.
    for (const TLinhaRelatorioCliente& l : Dados.Clientes)
        clientes->AppendRow(
            {l.Codigo, l.Nome,
             l.Documento.isEmpty() ? QString() : platform::fxutil::FormatarCPFouCNPJ(l.Documento),
             l.Telefone, l.Grupo.isEmpty() ? QVariant() : QVariant(l.Grupo),
             DataOuNulo(l.Nascimento), DataOuNulo(l.Cadastro), DataOuNulo(l.UltimaCompra),
             l.Grupo.isEmpty() ? QStringLiteral("NENHUM GRUPO INFORMADO") : l.Grupo});
    auto r = std::make_shared<framework::TRelatorio>();
    // Tests the same flag as the dataset name above. If the two choices differed, the layout would
    // look for a dataset that isn't in the report.
    r->Definicao = Filtro.Aniversariantes ? RelAniversariantes() : RelClientes();
    r->Dados.Add(EmpresaDataset(Dados.Empresa.RazaoSocial, Dados.Empresa.Endereco,
                                Dados.Empresa.Numero, Dados.Empresa.Complemento));
    r->Dados.Add(clientes);
    // Read by the group heading's print condition, which exists only in the customer list.
    if (!Filtro.Aniversariantes)
        r->Dados.variables.insert(QStringLiteral("MostrarGrupo"),
                                  Filtro.Agrupar ? QStringLiteral("S") : QStringLiteral("N"));
    r->Dados.variables.insert(QStringLiteral("Titulo"), TituloRelatorioClientes(Filtro));
    r->Dados.variables.insert(QStringLiteral("NomeArquivo"), QStringLiteral("Clientes"));
    return r;
}

// Builds the filter panel from top to bottom, loads the customer groups and then brings the
// widgets into line with the unchecked birthday box. That last step has to follow the creation of
// the month boxes and the grouping box, since it changes them.
TfrmRelCliente::TfrmRelCliente(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_unique<TConsultaRelatorioClienteFireDAC>(framework::kDefinicaoConexao)) {
    setObjectName(QStringLiteral("frmRelCliente"));
    setWindowTitle(QStringLiteral("Relatório de Clientes"));
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    chkAniversariantes =
        new QCheckBox(QStringLiteral("Relatório de aniversariantes"), CamposFiltros);
    l->addWidget(chkAniversariantes);
    cbMesInicial = new QComboBox(CamposFiltros);
    cbMesFinal = new QComboBox(CamposFiltros);
    for (QComboBox* c : {cbMesInicial, cbMesFinal}) {
        c->addItems(kMeses);
        // Qt selects the first entry when items are added to an empty box, so the selection is
        // removed afterwards. No selection reaches the filter as month 0.
        c->setCurrentIndex(-1);
    }
    Rotulo(CamposFiltros, l, QStringLiteral("Mês inicial"), cbMesInicial);
    Rotulo(CamposFiltros, l, QStringLiteral("Mês final"), cbMesFinal);
    cbTipoData = new QComboBox(CamposFiltros);
    cbTipoData->addItems(
        {QStringLiteral("Data de cadastro"), QStringLiteral("Data da última compra")});
    // The period applies to the last purchase by default. Filtro treats index 0 as the
    // registration date, so the two entries can't be swapped here alone.
    cbTipoData->setCurrentIndex(1);
    Rotulo(CamposFiltros, l, QStringLiteral("Filtrar período por"), cbTipoData);
    edDataInicial = new platform::ui::TEditorData(CamposFiltros);
    edDataFinal = new platform::ui::TEditorData(CamposFiltros);
    // Both dates start blank, and a blank date sets no limit in the filter.
    edDataInicial->Limpar();
    edDataFinal->Limpar();
    Rotulo(CamposFiltros, l, QStringLiteral("Data inicial"), edDataInicial);
    Rotulo(CamposFiltros, l, QStringLiteral("Data final"), edDataFinal);
    cbGrupo = new QComboBox(CamposFiltros);
    // Added before the groups from the database, so that it stands at index 0.
    cbGrupo->addItem(kTodosGrupos);
    Rotulo(CamposFiltros, l, QStringLiteral("Grupo de clientes"), cbGrupo);
    edObservacao = new QLineEdit(CamposFiltros);
    Rotulo(CamposFiltros, l, QStringLiteral("Observação contendo"), edObservacao);
    cbOrdem = new QComboBox(CamposFiltros);
    // Filtro casts the index straight to TOrdemRelatorioCliente, so these entries must stay in the
    // order of that enum's values.
    cbOrdem->addItems({QStringLiteral("Código"), QStringLiteral("Nome"),
                       QStringLiteral("Data de cadastro"),
                       QStringLiteral("Data da Última Compra")});
    cbOrdem->setCurrentIndex(1);
    Rotulo(CamposFiltros, l, QStringLiteral("Ordenar por"), cbOrdem);
    chkAgrupar = new QCheckBox(QStringLiteral("Agrupar por grupo de clientes"), CamposFiltros);
    l->addWidget(chkAgrupar);
    connect(chkAniversariantes, &QCheckBox::toggled, this, [this] { AlterarTipoClick(); });
    // A failure to read the groups is shown as a warning and doesn't stop the tab from opening;
    // the group box then offers no more than the entry for all groups.
    try {
        cbGrupo->addItems(FConsulta->ListarGrupos());
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowAviso(QStringLiteral("Grupos de clientes"),
                                               QString::fromUtf8(e.what()));
    }
    // The toggled signal comes only with a change, so the starting state has to be applied by
    // hand.
    AlterarTipoClick();
}

// Follows the birthday box. The months can be edited only for the birthday list, and the grouping
// box changes its caption because that list has no group headings and can only be sorted by group.
// The chosen months aren't cleared, so they are still there when the box is checked again.
void TfrmRelCliente::AlterarTipoClick() {
    const bool aniversario = chkAniversariantes->isChecked();
    cbMesInicial->setEnabled(aniversario);
    cbMesFinal->setEnabled(aniversario);
    chkAgrupar->setText(aniversario ? QStringLiteral("Ordenar por grupo de clientes")
                                    : QStringLiteral("Agrupar por grupo de clientes"));
}

// Copies the widgets into a filter without judging them. Choices left open keep the filter's
// default values or become 0 or empty text.
TFiltroRelatorioCliente TfrmRelCliente::Filtro() const {
    TFiltroRelatorioCliente f;
    f.Aniversariantes = chkAniversariantes->isChecked();
    f.Agrupar = chkAgrupar->isChecked();
    // With nothing selected the index is -1, so the month becomes 0; Março at index 2 becomes 3.
    f.MesInicial = cbMesInicial->currentIndex() + 1;
    f.MesFinal = cbMesFinal->currentIndex() + 1;
    // Anything but the first entry, including no selection, means the last purchase.
    f.TipoData = cbTipoData->currentIndex() == 0 ? TDataRelatorioCliente::dcCadastro
                                                 : TDataRelatorioCliente::dcUltimaCompra;
    // An index of -1, meaning no selection, is raised to 0 so that the cast gets the first order
    // and not a negative value.
    f.Ordem = static_cast<TOrdemRelatorioCliente>(std::max(0, cbOrdem->currentIndex()));
    if (!edDataInicial->Vazio())
        f.DataInicial = edDataInicial->Data();
    if (!edDataFinal->Vazio())
        f.DataFinal = edDataFinal->Data();
    // Index 0 is the entry for all groups and -1 is no selection; in both cases the group stays
    // unset.
    if (cbGrupo->currentIndex() > 0)
        f.Grupo = cbGrupo->currentText();
    // Text made up of blanks alone becomes empty here.
    f.Observacao = edObservacao->text().trimmed();
    return f;
}

// The widgets are read once and the same filter goes to the query and to Carregar, so the layout
// and the title always match the rows. An exception from the query isn't caught here.
framework::TRelatorioPtr TfrmRelCliente::CriarRelatorio() {
    const TFiltroRelatorioCliente f = Filtro();
    return FRelatorios.Carregar(ConsultarRelatorioClientes(*FConsulta, f), f);
}

// Lays out the record sheet as one detail band per customer. The two lambdas write at y and move
// it down, so the order of the calls is the order on paper and the positions need no hand
// counting.
platform::report::ReportDefinition TdmRelatorioFichaCliente::RelFicha() {
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("relFicha");
    // Uses the shared heading as a page header, so the company appears on every page of a sheet.
    // The height is set afterwards because TituloEmpresa writes its own 20, and the extra unit
    // leaves room below the line at 19.
    TituloEmpresa(r.pageHeader);
    r.pageHeader.height = 21;
    r.pageHeader.Add(Element::Line(0, 19, 190, 19, 0.3));
    platform::report::DataBand d;
    d.dataset = QStringLiteral("DBCliFicha");
    // Refers to the detail inside d, so nothing may be added through it once d has been moved into
    // the report.
    Band& b = d.detail;
    double y = 0;
    const auto titulo = [&](const QString& texto) {
        b.Add(Element::Text(0, y, 190, 6, texto, Estilo(10, true)));
        y += 6;
    };
    // Prints a bold caption with its value beside it and moves down 5. The mask and the format are
    // optional, and an empty one is skipped; a row that needs only a format passes {} for the
    // mask.
    const auto item = [&](const QString& rotulo, const QString& campo, const QString& mascara = {},
                          const QString& formato = {}) {
        b.Add(Element::Text(0, y, 40, 5, rotulo, Estilo(8, true)));
        Element e = Element::Text(40, y, 150, 5, campo, Estilo(8));
        if (!mascara.isEmpty())
            e.Mask(mascara);
        if (!formato.isEmpty())
            e.Format(formato);
        b.Add(e);
        y += 5;
    };
    // Adds a dot as well as the dash: 30110012 prints as 30.110-012.
    const QString cep = QStringLiteral("99\\.999\\-999;0;_");
    const QString data = QStringLiteral("dd/mm/yyyy");
    titulo(QStringLiteral("Dados Pessoais"));
    item(QStringLiteral("Código :"), QStringLiteral("[CLI_IDCLIENTE]"));
    item(QStringLiteral("Nome :"), QStringLiteral("[CLI_RAZAOSOCIAL]"));
    item(QStringLiteral("CPF / CNPJ :"), QStringLiteral("[calc_CNPJ]"));
    item(QStringLiteral("RG / Insc.Estadual :"), QStringLiteral("[calc_InscEst]"));
    item(QStringLiteral("Endereço :"),
         QStringLiteral("[CLI_ENDERECO] [CLI_ENDNUMERO] [CLI_ENDCOMPLEMENTO]"));
    item(QStringLiteral("Bairro :"), QStringLiteral("[CLI_ENDBAIRRO]"));
    item(QStringLiteral("Cidade / UF :"), QStringLiteral("[CLI_ENDCIDADE] / [CLI_ENDUF]"));
    item(QStringLiteral("CEP :"), QStringLiteral("[CLI_ENDCEP]"), cep);
    item(QStringLiteral("Telefone :"), QStringLiteral("[CLI_FONE]"), kMascaraTelefoneRelatorio);
    item(QStringLiteral("Email :"), QStringLiteral("[CLI_EMAIL]"));
    item(QStringLiteral("Pai :"), QStringLiteral("[CLI_PAI]"));
    item(QStringLiteral("Mãe :"), QStringLiteral("[CLI_MAE]"));
    item(QStringLiteral("Conjuge :"), QStringLiteral("[CLI_CONJUGE]"));
    // Two rows carry the same caption. This one, right after the spouse's name, is the spouse's
    // birth date, and the next is the customer's own.
    item(QStringLiteral("Nascimento :"), QStringLiteral("[CLI_DTNASCCONJUGE]"), {}, data);
    item(QStringLiteral("Nascimento :"), QStringLiteral("[CLI_DTNASCIMENTO]"), {}, data);
    item(QStringLiteral("Cadastro :"), QStringLiteral("[CLI_DTCADASTRO]"), {}, data);
    item(QStringLiteral("Situação :"), QStringLiteral("[calc_Situacao]"));
    item(QStringLiteral("Estado Civil :"), QStringLiteral("[calc_EstadoCivil]"));
    // Prints the amount with thousands separators and two decimals.
    item(QStringLiteral("Salário :"), QStringLiteral("[CLI_VLRSALARIO]"), {},
         QStringLiteral(",0.00"));
    item(QStringLiteral("Limite Crédito :"), QStringLiteral("[CLI_VLRLIMITE]"), {},
         QStringLiteral(",0.00"));
    titulo(QStringLiteral("Local de Trabalho"));
    item(QStringLiteral("Nome :"), QStringLiteral("[CLI_EMPRESA]"));
    item(QStringLiteral("Endereço :"),
         QStringLiteral("[CLI_EMPENDERECO] [CLI_EMPENDNUMERO] [CLI_EMPENDCOMPLEMENTO]"));
    item(QStringLiteral("Bairro :"), QStringLiteral("[CLI_EMPENDBAIRRO]"));
    item(QStringLiteral("Cidade / UF :"), QStringLiteral("[CLI_EMPENDCIDADE] / [CLI_EMPENDUF]"));
    item(QStringLiteral("CEP :"), QStringLiteral("[CLI_EMPENDCEP]"), cep);
    titulo(QStringLiteral("Observações"));
    // The notes have no fixed length, so this element may grow; 5 is its height for a single line.
    b.Add(Element::Text(0, y, 190, 5, QStringLiteral("[CLI_OBSERVACAO]"), Estilo(8)).Stretch());
    y += 6;
    b.Add(Element::Line(0, y, 190, y, 0.2));
    // Three titles of 6 and 25 rows of 5 bring y to 143, and the notes bring it to 149, so the
    // band is 151 high. It has to be worked out last because each added row moves y.
    b.height = y + 2;
    r.masters.push_back(std::move(d));
    RodapePaginas(r.pageFooter);
    return r;
}

// Fills one row per customer under 33 column names. The row is matched by position, so a new field
// must go into the same place in both lists. The calc_ columns take texts that the query result
// already holds formatted, which is why RelFicha prints them without a mask.
framework::TRelatorioPtr TdmRelatorioFichaCliente::Carregar(const TDadosRelatorioFichaCliente& D) {
    auto fichas = std::make_shared<ReportDataset>(QStringLiteral("DBCliFicha"),
                                                  QStringList{"CLI_IDCLIENTE",
                                                              "CLI_RAZAOSOCIAL",
                                                              "CLI_CNPJCPF",
                                                              "CLI_FONE",
                                                              "CLI_EMAIL",
                                                              "CLI_PAI",
                                                              "CLI_MAE",
                                                              "CLI_CONJUGE",
                                                              "CLI_DTNASCIMENTO",
                                                              "CLI_DTNASCCONJUGE",
                                                              "CLI_DTCADASTRO",
                                                              "CLI_EMPRESA",
                                                              "CLI_VLRSALARIO",
                                                              "CLI_VLRLIMITE",
                                                              "CLI_OBSERVACAO",
                                                              "CLI_ENDERECO",
                                                              "CLI_ENDNUMERO",
                                                              "CLI_ENDCOMPLEMENTO",
                                                              "CLI_ENDBAIRRO",
                                                              "CLI_ENDCIDADE",
                                                              "CLI_ENDUF",
                                                              "CLI_ENDCEP",
                                                              "CLI_EMPENDERECO",
                                                              "CLI_EMPENDNUMERO",
                                                              "CLI_EMPENDCOMPLEMENTO",
                                                              "CLI_EMPENDBAIRRO",
                                                              "CLI_EMPENDCIDADE",
                                                              "CLI_EMPENDUF",
                                                              "CLI_EMPENDCEP",
                                                              "calc_CNPJ",
                                                              "calc_InscEst",
                                                              "calc_Situacao",
                                                              "calc_EstadoCivil"});
    for (const TItemRelatorioFichaCliente& i : D.Clientes) {
        // The home and work addresses have the same type, so swapping e and t would still compile
        // and print the wrong address. Home goes to the CLI_END columns, work to the CLI_EMPEND
        // columns.
        const TEnderecoRelatorioFichaCliente& e = i.Endereco;
        const TEnderecoRelatorioFichaCliente& t = i.EnderecoEmpresa;
        fichas->AppendRow({i.Codigo,
                           i.Nome,
                           i.CPFouCNPJ,
                           i.Telefone,
                           i.Email,
                           i.Pai,
                           i.Mae,
                           i.Conjuge,
                           i.Nascimento,
                           i.NascimentoConjuge,
                           i.Cadastro,
                           i.Empresa,
                           i.Salario,
                           i.Limite,
                           i.Observacao,
                           e.Logradouro,
                           e.Numero,
                           e.Complemento,
                           e.Bairro,
                           e.Cidade,
                           e.UnidadeFederativa,
                           e.CEP,
                           t.Logradouro,
                           t.Numero,
                           t.Complemento,
                           t.Bairro,
                           t.Cidade,
                           t.UnidadeFederativa,
                           t.CEP,
                           i.DocumentoFormatado,
                           i.InscricaoFormatada,
                           i.Situacao,
                           i.EstadoCivil});
    }
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = RelFicha();
    // The company fields sit directly in D here, unlike the lists, where they come in an Empresa
    // member.
    r->Dados.Add(EmpresaDataset(D.RazaoSocial, D.Endereco, D.Numero, D.Complemento));
    r->Dados.Add(fichas);
    // The shared heading and footer read these two variables. The title is fixed, since the range
    // of codes doesn't change it.
    r->Dados.variables.insert(QStringLiteral("Titulo"), QStringLiteral("Ficha de Cliente"));
    r->Dados.variables.insert(QStringLiteral("NomeArquivo"), QStringLiteral("RelClienteFicha"));
    return r;
}

// Builds a panel with a check box and two code fields. The fields can be used only while the box
// is checked, a state that ckIntervaloClick applies once here and again at each toggle.
TfrmRelClienteFicha::TfrmRelClienteFicha(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(
          std::make_unique<TConsultaRelatorioFichaClienteFireDAC>(framework::kDefinicaoConexao)) {
    setObjectName(QStringLiteral("frmRelClienteFicha"));
    setWindowTitle(QStringLiteral("Ficha de Cliente"));
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    ckIntervalo = new QCheckBox(QStringLiteral("Informar intervalo de códigos"), CamposFiltros);
    l->addWidget(ckIntervalo);
    edCodigoInicial = new QLineEdit(CamposFiltros);
    edCodigoFinal = new QLineEdit(CamposFiltros);
    for (QLineEdit* e : {edCodigoInicial, edCodigoFinal})
        e->setValidator(new QIntValidator(0, 2147483647, e));
    Rotulo(CamposFiltros, l, QStringLiteral("Código inicial"), edCodigoInicial);
    Rotulo(CamposFiltros, l, QStringLiteral("Código final"), edCodigoFinal);
    connect(ckIntervalo, &QCheckBox::toggled, this, [this] { ckIntervaloClick(); });
    ckIntervaloClick();
}

// Turning the range off also empties both fields, so old codes neither reach the filter nor come
// back when the box is checked again.
void TfrmRelClienteFicha::ckIntervaloClick() {
    const bool intervalo = ckIntervalo->isChecked();
    edCodigoInicial->setEnabled(intervalo);
    edCodigoFinal->setEnabled(intervalo);
    if (!intervalo) {
        edCodigoInicial->clear();
        edCodigoFinal->clear();
    }
}

// An empty field reads as 0, the same as a typed 0. UsarIntervalo is therefore what says whether a
// range was asked for.
TFiltroRelatorioFichaCliente TfrmRelClienteFicha::Filtro() const {
    TFiltroRelatorioFichaCliente f;
    f.UsarIntervalo = ckIntervalo->isChecked();
    f.CodigoInicial = edCodigoInicial->text().toInt();
    f.CodigoFinal = edCodigoFinal->text().toInt();
    return f;
}

// Reads the panel afresh on each call, so the report reflects the fields as they stand at that
// moment.
framework::TRelatorioPtr TfrmRelClienteFicha::CriarRelatorio() {
    return FRelatorios.Carregar(ConsultarRelatorioFicha(*FConsulta, Filtro()));
}

}  // namespace registrations
