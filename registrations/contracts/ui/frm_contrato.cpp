/*
 * Builds the contract list, its edit tab, the report's filter tab and the printed report. In the
 * edit tab, Abrir fills the editors from a record and Ler builds a record back from them. A report
 * runs from Criterios through ConsultarRelatorioContratos to Carregar, which adds the computed
 * balances and joins the rows to the layout from Modelo. Field names tie those last steps
 * together: dataset columns, bracketed expressions and aggregates must be spelled alike.
 */
#include "registrations/contracts/ui/frm_contrato.h"

#include "framework/cadastro/store/controle_gravacao_cadastro.h"
#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/connection.h"
#include "platform/report/display_format.h"
#include "platform/report/report_dataset.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/contracts/store/repositorio_contrato.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace registrations {

using framework::IEditorCadastro;
using framework::TCampoBusca;
using framework::TModoBusca;
using platform::base::Currency;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using namespace relatorio_do_cliente;

namespace {

constexpr int kLimiteObservacaoContrato = 1000;

QString TextoMoeda(const Currency& v) {
    return platform::report::FormatFloat(QStringLiteral(",#0.00##"), v,
                                         platform::base::TFormatSettings::Brazilian());
}

}  // namespace

// The widgets are created before the rows are added, because addRow takes each pointer as it
// stands at that moment. The order of the addRow calls is the order on screen.
TfrmContratoCadastroAba::TfrmContratoCadastroAba(QWidget* parent)
    : TfrmCadastroDoClienteAba(parent) {
    setObjectName(QStringLiteral("frmContratoCadastroAba"));
    auto* campos = new QFormLayout(tbsDados);
    CriarCodigo();
    CriarSeletorCliente();
    edInicio = new platform::ui::TEditorData(tbsDados);
    edFim = new platform::ui::TEditorData(tbsDados);
    edValor = new QLineEdit(tbsDados);
    edValor->setAlignment(Qt::AlignRight);
    edValor->setFixedWidth(140);
    chkAtivo = new QCheckBox(QStringLiteral("Ativo"), tbsDados);
    CriarObservacao(kLimiteObservacaoContrato);
    // Rewrites the amount in display format once the user leaves the field. Text that does not
    // parse stays as typed.
    connect(edValor, &QLineEdit::editingFinished, this, [this] {
        if (const auto v = platform::base::LerValorDigitado(edValor->text()))
            edValor->setText(TextoMoeda(*v));
    });
    campos->addRow(QStringLiteral("Código"), edCodigo);
    campos->addRow(QStringLiteral("Cliente *"), fraCliente);
    campos->addRow(QStringLiteral("Data inicial *"), edInicio);
    campos->addRow(QStringLiteral("Data final"), edFim);
    campos->addRow(QStringLiteral("Valor do contrato"), edValor);
    campos->addRow(QString(), chkAtivo);
    campos->addRow(QStringLiteral("Observação"), edObservacao);
}

void TfrmContratoCadastroAba::Abrir(const TRegistroContrato& Registro,
                                    platform::db::MemoryTable* Clientes,
                                    std::function<void()> RecarregarClientes) {
    // No editor shows the registration date, so it is held here for Ler to put back. Without it, a
    // new contract would reach the insert with an invalid date.
    FCadastro = Registro.Contrato.Cadastro;
    ExibirCodigoECliente(Registro.Codigo, Registro.Contrato.Cliente, Clientes,
                         std::move(RecarregarClientes));
    // The editors work on whole days, so the time part is dropped here and Ler returns midnight. A
    // null QDate stands for a contract without that date.
    edInicio->DefinirData(Registro.Contrato.Inicio.isValid() ? Registro.Contrato.Inicio.date()
                                                             : QDate());
    edFim->DefinirData(Registro.Contrato.Fim.isValid() ? Registro.Contrato.Fim.date() : QDate());
    edValor->setText(TextoMoeda(Registro.Valor));
    edObservacao->setPlainText(Registro.Observacao);
    // Descricao carries the active flag of a contract, not a text. Anything other than "S" shows
    // as unchecked, and Ler then returns it as "N".
    chkAtivo->setChecked(Registro.Descricao == QLatin1String("S"));
}

// Builds a fresh record from the editors and leaves the tab unchanged. An empty date editor leaves
// its field invalid, which the repository stores as NULL for the end date.
TRegistroContrato TfrmContratoCadastroAba::Ler() const {
    TRegistroContrato r;
    r.Codigo = edCodigo->text().trimmed();
    r.Contrato.Cliente = ClienteEscolhido();
    r.Contrato.Cadastro = FCadastro;
    if (!edInicio->Vazio())
        r.Contrato.Inicio = QDateTime(edInicio->Data(), QTime(0, 0));
    if (!edFim->Vazio())
        r.Contrato.Fim = QDateTime(edFim->Data(), QTime(0, 0));
    // An amount that does not parse, such as an empty text, is read as zero.
    r.Valor = platform::base::LerValorDigitado(edValor->text()).value_or(Currency());
    r.Observacao = edObservacao->toPlainText();
    r.Descricao = chkAtivo->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    return r;
}

TfrmContratoManutencaoAba::TfrmContratoManutencaoAba(QWidget* parent)
    : TfrmListaDoClienteAba(parent, QStringLiteral("frmContratoManutencaoAba"),
                            QStringLiteral("Contratos"), QStringLiteral("Relatório de contratos"),
                            QStringLiteral("Abre o relatório dos contratos cadastrados.")) {
    gridDados->DefinirColunas({ColunaCodigo(90),
                               ColunaCliente(255),
                               ColunaAtivo(65),
                               {"DT_INICIO", QStringLiteral("Início"), 110},
                               {"DT_FINAL", QStringLiteral("Fim"), 110},
                               {"VALOR", QStringLiteral("Valor"), 110}});
}

// Looks the customer's name up in the list's own catalogue instead of querying. When the code is
// not in the catalogue, the name passed on is empty.
QString TfrmContratoManutencaoAba::Descrever(const TRegistroContrato& Registro) const {
    QString nome;
    const int i = Clientes.Find({QStringLiteral("CODIGO")}, {Registro.Contrato.Cliente});
    if (i >= 0)
        nome = Clientes.ValueAt(i, Clientes.FieldIndex(QStringLiteral("DESCRICAO")))
                   .toString()
                   .trimmed();
    return DescreverContrato(Registro, nome);
}

// The template arguments bind the list to its record, edit tab and repository, and the callbacks
// supply the new record, the preparation, the identification and the deletion text. The search
// setup has to come after AbrirLista to take effect over the framework's fields. Its CLIENTE_NOME
// is the alias that the repository's ColunasAdicionais adds for listings.
void TfrmContratoManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                      bool PodeExportar) {
    AbrirLista<TRegistroContrato, TfrmContratoCadastroAba, TRepositorioContratoRegistro>(
        Permissoes, PodeExportar, [] { return NovoContrato(); }, PrepararContrato,
        ContratoIdentificado, [this](const TRegistroContrato& r) { return Descrever(r); });
    // The registry's own search fields replace the framework's code and description.
    ConfigurarBusca(QStringLiteral("Buscar por código ou cliente"),
                    {TCampoBusca::Criar(QStringLiteral("CODIGO"), QStringLiteral("Código"),
                                        TModoBusca::bmInteiroExato, QStringLiteral("0000"), true),
                     TCampoBusca::Criar(QStringLiteral("CLIENTE_NOME"), QStringLiteral("Cliente"),
                                        TModoBusca::bmContem, QString(), true)},
                    true, true, {});
}

TfrmContratoManutencaoAba* TfrmContratoManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmContratoManutencaoAba>(
        AOwner, kMenuContratos);
}

void TfrmContratoManutencaoAba::AbrirRelatorio() {
    AbrirRelatorioDoMenu<TfrmRelContrato>(kMenuContratos);
}

// Describes the layout without any data, so it can be built before a query runs. The page is 190
// units wide: the date and time boxes end there (150 + 40), and so does the last column (173 +
// 17).
platform::report::ReportDefinition TdmRelatorioContratos::Modelo() {
    platform::report::ReportDefinition r = ModeloComEmpresa();
    auto& t = r.title;
    t.Add(Element::Text(150, 0, 40, 5, QStringLiteral("[Date]"), Estilo(8))
              .Format(QStringLiteral("dd/mm/yy"))
              .Align(HAlign::Right));
    t.Add(Element::Text(150, 5, 40, 5, QStringLiteral("[Time]"), Estilo(8))
              .Format(QStringLiteral("hh:mm"))
              .Align(HAlign::Right));
    // Each entry gives left edge, width, heading, expression and, where needed, a format. The
    // columns touch, each starting where the previous one ends (10 + 50 = 60, 60 + 17 = 77), so
    // widening one means moving those to its right.
    ListarColunas(r, QStringLiteral("RELAÇÃO DE CONTRATOS"), QStringLiteral("DBContrato"),
                  {
                      {0, 10, "ID", "[ID_CONTRATO]"},
                      {10, 50, "Cliente/Razão Social", "[CLI_RAZAOSOCIAL]"},
                      {60, 17, "Cadastro", "[DT_CADASTRO]", "dd/mm/yyyy"},
                      {77, 17, "Início", "[DT_INICIO]", "dd/mm/yyyy"},
                      {94, 17, "Termino", "[DT_FINAL]", "dd/mm/yyyy"},
                      {111, 11, "Ativo", "[ATIVO_DESCR]"},
                      {122, 17, "Vlr Contrato", "[VALOR_CONTRATO]", ",0.00"},
                      {139, 17, "Produtos", "[VL_TTITEM]", ",0.00"},
                      {156, 17, "Serviços", "[VL_TTSERVICO]", ",0.00"},
                      {173, 17, "Saldo", "[calc_Saldo]", ",0.00"},
                  });
    // Each aggregate's name is what the summary prints in brackets. calc_SaldoFinal has no column
    // in the listing and feeds just the final balance.
    for (const auto& [nome, campo] :
         {std::pair{"TotalContratos", "VALOR_CONTRATO"}, std::pair{"TotalProdutos", "VL_TTITEM"},
          std::pair{"TotalServicos", "VL_TTSERVICO"}, std::pair{"SaldoFinal", "calc_SaldoFinal"}}) {
        platform::report::Aggregate a;
        a.name = QString::fromLatin1(nome);
        a.field = QString::fromLatin1(campo);
        a.dataset = QStringLiteral("DBContrato");
        r.aggregates.push_back(a);
    }
    auto& s = r.summary;
    s.height = 28;
    s.Add(Element::Line(0, 1, 190, 1, 0.3));
    s.Add(Element::Text(0, 2, 80, 5, QStringLiteral("RESUMO"), Estilo(9, true)));
    // The four lines start at 8, 13, 18 and 23, and the last ends at 28, exactly the height of the
    // summary band. Another line needs a taller band.
    double y = 8;
    for (const auto& [rotulo, total] : {std::pair{"Total dos Contratos......:", "[TotalContratos]"},
                                        std::pair{"Venda de mercadorias.....:", "[TotalProdutos]"},
                                        std::pair{"Serviços prestados.......:", "[TotalServicos]"},
                                        std::pair{"SALDO FINAL..............:", "[SaldoFinal]"}}) {
        // The labels are decoded as UTF-8 because "Serviços" has an accent, while the bracketed
        // names are plain ASCII.
        s.Add(Element::Text(0, y, 60, 5, QString::fromUtf8(rotulo), Estilo(8, true)));
        s.Add(Element::Text(60, y, 35, 5, QString::fromLatin1(total), Estilo(8))
                  .Format(QStringLiteral(",0.00"))
                  .Align(HAlign::Right));
        y += 5;
    }
    RodapeArquivoEPaginas(r.pageFooter);
    return r;
}

// Turns the query result into the two datasets the layout reads, one for the company heading and
// one for the contracts. Texts are cut to 255 characters on the way.
framework::TRelatorioPtr TdmRelatorioContratos::Carregar(const TDadosRelatorioContratos& D,
                                                         const QString& Titulo) {
    auto empresa = DadosEmpresa(D.RazaoSocial.left(255), D.Endereco.left(255), D.Numero.left(255),
                                D.Complemento.left(255));
    auto dados = std::make_shared<ReportDataset>(
        QStringLiteral("DBContrato"),
        QStringList{"ID_CONTRATO", "CLI_RAZAOSOCIAL", "DT_CADASTRO", "DT_INICIO", "DT_FINAL",
                    "ATIVO_DESCR", "VL_TTITEM", "VL_TTSERVICO", "VALOR_CONTRATO", "calc_Saldo",
                    "calc_SaldoFinal"});
    // Values are matched to the field names by position, so both lists must change together. For a
    // contract of 1000 with products of 120 and services of 300, calc_Saldo is 1000 - 300 = 700
    // and calc_SaldoFinal is 1000 - 120 - 300 = 580.
    for (const TLinhaRelatorioContratos& l : D.Linhas)
        dados->AppendRow({l.Codigo, l.Cliente.left(255), l.Cadastro, l.Inicio, l.Fim,
                          l.Situacao.left(255), QVariant::fromValue(l.Produtos),
                          QVariant::fromValue(l.Servicos), QVariant::fromValue(l.ValorContrato),
                          QVariant::fromValue(l.ValorContrato - l.Servicos),
                          QVariant::fromValue(l.ValorContrato - l.Produtos - l.Servicos)});
    return MontarRelatorio(Modelo(), empresa, dados, Titulo, QStringLiteral("RelContratos"));
}

// Queries the customers while the tab is being built; FConsulta is already set because member
// initializers run before the constructor body. Criterios passes on the combo indexes as they are,
// so the item order must follow the numbering in TCriteriosContratos: "Vencidos" is 1 and "Entrada
// da OS" is 3.
TfrmRelContrato::TfrmRelContrato(QWidget* parent)
    : TfrmRelatorioDoClienteAba(parent, QStringLiteral("frmRelContrato"),
                                QStringLiteral("Contratos")) {
    CriarClientes(FConsulta->ConsultarClientes());
    cbSituacao = new QComboBox(CamposFiltros);
    cbSituacao->addItems({QStringLiteral("Todos"), QStringLiteral("Vencidos"),
                          QStringLiteral("Ativos"), QStringLiteral("Desativados")});
    Rotular(QStringLiteral("Situação"), cbSituacao);
    cbPeriodo = new QComboBox(CamposFiltros);
    cbPeriodo->addItems({QStringLiteral("Cadastro"), QStringLiteral("Início"),
                         QStringLiteral("Término"), QStringLiteral("Entrada da OS")});
    Rotular(QStringLiteral("Período de"), cbPeriodo);
    cbOrdem = new QComboBox(CamposFiltros);
    cbOrdem->addItems({QStringLiteral("Código"), QStringLiteral("Cliente")});
    // The tab starts ordered by customer, unlike the criteria struct, whose default is by code.
    cbOrdem->setCurrentIndex(1);
    Rotular(QStringLiteral("Ordenar por"), cbOrdem);
    CriarPeriodo();
}

// The dates are passed on even with the period unchecked, because overdue contracts are measured
// against Fim. An entry without customer data converts to 0, which means every customer.
TCriteriosContratos TfrmRelContrato::Criterios() const {
    TCriteriosContratos k;
    k.Cliente = cbCliente->currentData().toInt();
    if (!edInicio->Vazio())
        k.Inicio = QDateTime(edInicio->Data(), QTime(0, 0));
    if (!edFim->Vazio())
        k.Fim = QDateTime(edFim->Data(), QTime(0, 0));
    k.Situacao = cbSituacao->currentIndex();
    k.TipoPeriodo = cbPeriodo->currentIndex();
    k.Ordem = cbOrdem->currentIndex();
    k.FiltrarPeriodo = chkPeriodo->isChecked();
    return k;
}

QString TfrmRelContrato::Titulo() const {
    return TituloSituacaoEPeriodo(cbSituacao->currentText(), cbPeriodo->currentText());
}

// Errors about the criteria are raised by the query step, before any layout work. An empty result
// is also raised as an error, so the user gets a message instead of a report with no rows.
framework::TRelatorioPtr TfrmRelContrato::CriarRelatorio() {
    const TDadosRelatorioContratos d = ConsultarRelatorioContratos(*FConsulta, Criterios());
    if (d.Linhas.isEmpty())
        throw framework::ERelatorio(kNenhumContrato);
    return FRelatorio.Carregar(d, Titulo());
}

}  // namespace registrations
