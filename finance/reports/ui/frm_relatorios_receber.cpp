/*
 * Builds three receivables reports and the filter tabs that ask for them: bank slips issued, bank
 * charges on settled titles and customer payments. In each tab CriarRelatorio turns the filter
 * widgets into a query through FConsulta and hands the result to FRelatorio, whose Carregar pairs
 * a page layout with a dataset of rows. Layout and dataset are joined by name, so the band names
 * and bracketed fields have to match the strings given to ReportDataset. The constructors install
 * a FireDAC query object and DefinirConsulta swaps it; CriarRelatorio dereferences FConsulta, so
 * it must not be null.
 */
#include "finance/reports/ui/frm_relatorios_receber.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "finance/reports/store/relacao_titulos_pagar.h"
#include "finance/reports/ui/leiaute_relatorios.h"
#include "finance/reports/ui/passos_relatorio.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/write_transaction.h"
#include "platform/report/display_format.h"
#include "platform/report/report_dataset.h"
#include "platform/ui/editor_data.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

using namespace leiaute;
using platform::report::ReportDataset;

namespace {

// The data structs of all three reports bind to TEmpresaRelatorio, so a caller passes its whole
// result and the company fields are picked out here.
std::shared_ptr<ReportDataset> Empresa(const TEmpresaRelatorio& e) {
    return DadosEmpresa(e.RazaoSocial, e.Endereco, e.Numero, e.Complemento);
}

// Last step shared by the Carregar methods: the layout is moved in and the company dataset is
// added before the item rows. The returned report can still be changed, which the bank charges
// report uses to add a variable that needs the layout's formats.
framework::TRelatorioPtr Novo(ReportDefinition Definicao, const TEmpresaRelatorio& e,
                              std::shared_ptr<ReportDataset> Itens, const QString& Titulo,
                              const QString& Arquivo) {
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = std::move(Definicao);
    r->Dados.Add(Empresa(e)).Add(std::move(Itens));
    NomearRelatorio(*r, Titulo, Arquivo);
    return r;
}

}  // namespace

// ---- Bank slips issued ----

ReportDefinition TdmRelatorioBoletosEmitidos::Relatorio() {
    ReportDefinition r;
    r.name = QStringLiteral("relBoletosEmitidos");
    Cabecalho(r, 190, QString::fromUtf8("RELAÇÃO DE BOLETOS EMITIDOS"));
    // The first two numbers of a column are its left edge and width. The last one starts at 166
    // and is 24 wide, so it ends exactly at the 190 given to Cabecalho, Linhas, Totais and Rodape.
    // Widening a column means moving those to its right and keeping that sum.
    static const QVector<TColuna> colunas{
        {0, 30, QString::fromUtf8("Emissão Boleto"), "[REC_DTEMISSAOBOLETO]", "dd/mm/yyyy hh:nn"},
        {31, 62, QStringLiteral("Nome do Cliente"), "[CLI_RAZAOSOCIAL]", {}},
        {94, 18, QString::fromUtf8("Nú.Título"), "[REC_IDRECEBER]", {}},
        {113, 20, QStringLiteral("Vencimento"), "[REC_DTVENCIMENTO]", "dd.mm.yyyy"},
        {134, 32, QStringLiteral("Operador"), "[USU_NOME]", {}},
        {166, 24, QStringLiteral("Valor R$"), "[REC_VALOR]", kMoeda, true}};
    // Must be the same name Carregar gives its ReportDataset; rename both together.
    r.masters.push_back(Linhas(QStringLiteral("BDBoletosEmitidos"), colunas, 190, 8));
    // One list serves both the aggregates and the totals line, written exactly as in the column's
    // expression, brackets included.
    const QStringList somas{QStringLiteral("[REC_VALOR]")};
    r.aggregates = Somas(somas);
    Totais(r.summary, colunas, somas, 190, 120, QStringLiteral("Total: "), 8);
    Rodape(r, 190);
    return r;
}

framework::TRelatorioPtr TdmRelatorioBoletosEmitidos::Carregar(const TDadosBoletosEmitidos& d,
                                                               const QString& Titulo) const {
    // Rows are filled by position, so the values in AppendRow must follow this field order and not
    // the printed one: the title number comes first here but is the third column on paper.
    auto itens = std::make_shared<ReportDataset>(
        QStringLiteral("BDBoletosEmitidos"),
        QStringList{"REC_IDRECEBER", "CLI_RAZAOSOCIAL", "REC_DTEMISSAOBOLETO", "REC_DTVENCIMENTO",
                    "USU_NOME", "REC_VALOR"});
    // A title with no value goes on as an empty QVariant instead of passing through the currency
    // conversion.
    for (const TItemBoletosEmitidos& i : d.Itens)
        itens->AppendRow(
            {i.NumeroTitulo, i.Cliente, i.EmissaoBoleto, i.Vencimento, i.Operador,
             i.Valor.isNull() ? QVariant() : QVariant::fromValue(VariantParaMoeda(i.Valor))});
    return Novo(Relatorio(), d, itens, Titulo, QStringLiteral("BoletosEmitidos"));
}

TfrmBoletoRelatorio::TfrmBoletoRelatorio(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmBoletoRelatorio"));
    setWindowTitle(QString::fromUtf8("Relação de Boletos Emitidos"));
    auto* l = new QVBoxLayout(CamposFiltros);
    const QDate hoje = QDate::currentDate();
    ckPeriodo = new QCheckBox(QString::fromUtf8("Filtrar por período"), CamposFiltros);
    ckPeriodo->setObjectName(QStringLiteral("ckPeriodo"));
    ckPeriodo->setChecked(true);
    // The default period is the whole current month: a tab opened on 10 April proposes 1 to 30
    // April. daysInMonth gives the right last day for February too.
    edDataIni = EditorData(CamposFiltros, "edDataIni", QDate(hoje.year(), hoje.month(), 1));
    edDataFim = EditorData(CamposFiltros, "edDataFim",
                           QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    cbCliente = new QComboBox(CamposFiltros);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbCliente->installEventFilter(new TLimparComEsc(cbCliente, 0, false));
    l->addWidget(ckPeriodo);
    Rotulo(CamposFiltros, l, QStringLiteral("Data inicial"), edDataIni);
    Rotulo(CamposFiltros, l, QStringLiteral("Data final"), edDataFim);
    Rotulo(CamposFiltros, l, QStringLiteral("Cliente"), cbCliente);
    l->addStretch(1);
    AjustarLarguraFiltros(CamposFiltros);
    // Kept last because it clears and fills cbCliente, which must exist by then. It also means the
    // customers are read while the tab is being built.
    DefinirConsulta(std::make_shared<TConsultaBoletosEmitidosFireDAC>());
}

// Swaps the source and rebuilds the customer list from it, so a customer already chosen is lost.
void TfrmBoletoRelatorio::DefinirConsulta(std::shared_ptr<IConsultaBoletosEmitidos> Consulta) {
    FConsulta = std::move(Consulta);
    cbCliente->clear();
    // The blank first row carries code 0, which stands for no customer filter: CriarRelatorio
    // names a customer in the title only when the code is above zero.
    cbCliente->addItem(QString(), 0);
    // A failed read must not keep the tab from opening, so the error goes to the status label.
    // ListarClientes finishes before the first row is added; if it throws, just the blank row
    // remains.
    try {
        for (const TClienteBoleto& c : FConsulta->ListarClientes()) {
            cbCliente->addItem(c.Descricao, c.Codigo);
            // The item just added is the last one, hence count() - 1. Address and document go in a
            // tooltip, which helps to tell customers with the same name apart. Both texts are
            // given to a single arg call, so a percent sign followed by a digit in an address is
            // not taken for a placeholder.
            cbCliente->setItemData(cbCliente->count() - 1,
                                   QStringLiteral("%1 · %2").arg(c.Endereco, c.Documento),
                                   Qt::ToolTipRole);
        }
    } catch (const std::exception& e) {
        lbEstado->setText(platform::db::ErrorText(e));
    }
}

// A missing or reversed date, or a search that finds no slip, leaves here as an exception from
// ConsultarBoletosEmitidos, before any layout is built.
framework::TRelatorioPtr TfrmBoletoRelatorio::CriarRelatorio() {
    TFiltroBoletosEmitidos f;
    f.UsarPeriodo = ckPeriodo->isChecked();
    f.Inicio = edDataIni->Data();
    f.Fim = edDataFim->Data();
    // With no row selected currentData is an invalid QVariant and toInt gives 0, the same as the
    // blank row.
    f.Cliente = cbCliente->currentData().toInt();
    const TDadosBoletosEmitidos d = ConsultarBoletosEmitidos(*FConsulta, f);
    // The title tells which filters were applied, as in "Período de 01/04/2026 a 30/04/2026.
    // Cliente CLIENTE 4.". The customer part begins with a space to follow the period; with the
    // period box cleared that space would lead the title, so trimmed() removes it. With neither
    // filter the title is empty.
    QString titulo;
    if (f.UsarPeriodo)
        titulo = QStringLiteral("Período de %1 a %2.").arg(TextoData(f.Inicio), TextoData(f.Fim));
    if (f.Cliente > 0)
        titulo += QStringLiteral(" Cliente ") + cbCliente->currentText() + QStringLiteral(".");
    return FRelatorio.Carregar(d, titulo.trimmed());
}

// ---- Bank charges ----

ReportDefinition TdmRelatorioTarifasTitulos::Relatorio() {
    ReportDefinition r;
    r.name = QStringLiteral("relTarifasTitulos");
    Cabecalho(r, 190, QString::fromUtf8("RELATÓRIO TARIFA SOBRE TITULOS COMPENSADOS"));
    // The second column has no heading because the bank's code and name stand side by side under
    // "Banco".
    static const QVector<TColuna> colunas{
        {0, 15, QStringLiteral("Banco"), "[BANCOCODIGO]", {}},
        {16, 50, QString(), "[BANCONOME]", {}},
        {67, 22, QStringLiteral("Quantidade"), "[QUANTIDADE]", {}, true},
        {90, 33, QStringLiteral("Total Recebido"), "[TOTALRECEBIDO]", kMoeda, true},
        {124, 33, QStringLiteral("Total das Tarifas"), "[TOTALDESPESAS]", kMoeda, true},
        {158, 32, QString::fromUtf8("Tarifa Média R$"), "[TARIFAMEDIA]", kMoeda, true}};
    r.masters.push_back(Linhas(QStringLiteral("DBTarifaComp"), colunas, 190, 8));
    // Quantity and average are left out of this list on purpose: each gets its own element in the
    // summary below.
    const QStringList somas{QStringLiteral("[TOTALRECEBIDO]"), QStringLiteral("[TOTALDESPESAS]")};
    r.aggregates = Somas(somas);
    // The name given here is what the summary prints as [SomaQuantidade], and the field is written
    // without brackets.
    r.aggregates.push_back(
        {QStringLiteral("SomaQuantidade"), AggregateKind::Sum, QStringLiteral("QUANTIDADE"), {}});
    Totais(r.summary, colunas, somas, 190, 0, QString::fromUtf8("Totalização"), 8);
    // Position 67 and width 22 repeat those of the "Quantidade" column, so the total stands under
    // its figures. Move one and the other has to follow.
    r.summary.Add(Element::Text(67, 1.5, 22, 5, QStringLiteral("[SomaQuantidade]"), Estilo(8, true))
                      .Align(HAlign::Right));
    // The average of every charge, not a sum of the banks' averages.
    r.summary.Add(
        Element::Text(158, 1.5, 32, 5, QStringLiteral("[TarifaMediaGeral]"), Estilo(8, true))
            .Align(HAlign::Right));
    Rodape(r, 190);
    return r;
}

framework::TRelatorioPtr TdmRelatorioTarifasTitulos::Carregar(const TDadosTarifasTitulos& d) const {
    auto itens = std::make_shared<ReportDataset>(
        QStringLiteral("DBTarifaComp"),
        QStringList{"BANCOCODIGO", "BANCONOME", "QUANTIDADE", "TOTALRECEBIDO", "TOTALDESPESAS",
                    "TARIFAMEDIA"});
    // Quantity and charges are added up while the rows are copied, because the overall average
    // needs both totals and cannot be had from the averages per bank.
    qint64 quantidade = 0;
    platform::base::Currency despesas;
    for (const TItemTarifasTitulos& i : d.Itens) {
        itens->AppendRow({i.Codigo, i.Banco, i.Quantidade, QVariant::fromValue(i.Recebido),
                          QVariant::fromValue(i.Despesas), QVariant::fromValue(i.TarifaMedia)});
        quantidade += i.Quantidade;
        despesas = despesas + i.Despesas;
    }
    auto r = Novo(Relatorio(), d, itens, QString(), QStringLiteral("TarifaTitulosComp"));
    // Three titles with 15.00 of charges give 5.00. With no titles the average is zero, which
    // avoids dividing by zero. A half cent goes to the even neighbour: 1.00 over 8 titles is 0.125
    // and becomes 0.12.
    const platform::base::Currency media =
        quantidade > 0 ? (despesas / quantidade).RoundHalfEven(2) : platform::base::Currency();
    // Done after Novo because the layout was moved into r and its formats are read from there.
    r->Dados.variables.insert(QStringLiteral("TarifaMediaGeral"),
                              platform::report::FormatDisplayValue(
                                  QVariant::fromValue(media), kMoeda, {}, r->Definicao.formats));
    return r;
}

TfrmRelContaReceberTarifaComp::TfrmRelContaReceberTarifaComp(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmRelContaReceberTarifaComp"));
    setWindowTitle(QString::fromUtf8("Tarifas de Títulos"));
    auto* l = new QVBoxLayout(CamposFiltros);
    edDataIni = EditorData(CamposFiltros, "edDataIni", QDate::currentDate());
    edDataFim = EditorData(CamposFiltros, "edDataFim", QDate::currentDate());
    Rotulo(CamposFiltros, l, QStringLiteral("Data inicial"), edDataIni);
    Rotulo(CamposFiltros, l, QStringLiteral("Data final"), edDataFim);
    l->addStretch(1);
    AjustarLarguraFiltros(CamposFiltros);
    // The filters here need nothing from the database, so the query object is just stored and
    // first used in CriarRelatorio.
    FConsulta = std::make_shared<TConsultaTarifasTitulosFireDAC>();
}

// Takes effect at the next report; nothing on screen depends on the source.
void TfrmRelContaReceberTarifaComp::DefinirConsulta(
    std::shared_ptr<IConsultaTarifasTitulos> Consulta) {
    FConsulta = std::move(Consulta);
}

framework::TRelatorioPtr TfrmRelContaReceberTarifaComp::CriarRelatorio() {
    return FRelatorio.Carregar(
        ConsultarTarifasTitulos(*FConsulta, edDataIni->Data(), edDataFim->Data()));
}

// ---- Customer payments ----

ReportDefinition TdmRelatoriosPagamentosReceber::Detalhado() {
    ReportDefinition r;
    r.name = QStringLiteral("Detalhado");
    Cabecalho(r, 190, QString::fromUtf8("LIQUIDAÇÕES E AMORTIZAÇÕES DO CONTAS A RECEBER"));
    // calcCliente is not read from the query: Carregar composes it from the customer's code and
    // name. The history column is printed without a heading.
    static const QVector<TColuna> colunas{
        {0, 58, QStringLiteral("Cliente"), "[calcCliente]", {}},
        {59, 24, QStringLiteral("Data"), "[DTHORA_EMISSAO]", "dd/mm/yy hh:nn"},
        {84, 22, QStringLiteral("Valor R$"), "[VLR_PAGO]", kMoeda, true},
        {108, 24, QStringLiteral("Tipo"), "[ID_TIPO_LIQUIDACAO]", {}},
        {133, 20, QStringLiteral("Operador"), "[USU_APELIDO]", {}},
        {154, 36, QString(), "[HISTORICO]", {}}};
    r.masters.push_back(Linhas(QStringLiteral("DBCONTARpagamento"), colunas, 190, 8));
    const QStringList somas{QStringLiteral("[VLR_PAGO]")};
    r.aggregates = Somas(somas);
    Totais(r.summary, colunas, somas, 190, 40, QStringLiteral("Valor Total :"), 8);
    Rodape(r, 190);
    return r;
}

ReportDefinition TdmRelatoriosPagamentosReceber::Diario() {
    ReportDefinition r;
    r.name = QStringLiteral("Diario");
    Cabecalho(r, 190, QStringLiteral("PAGAMENTOS DO CONTAS A RECEBER TOTAL POR DIA"));
    // The format has no time because Carregar passes just the date part of each row.
    static const QVector<TColuna> colunas{
        {0, 40, QStringLiteral("Data Pagamento"), "[DATA_PAGAMENTO]", "dd/mm/yyyy"},
        {41, 40, QStringLiteral("Valor R$"), "[VALOR_PAGAMENTO]", kMoeda, true}};
    r.masters.push_back(Linhas(QStringLiteral("DBContarPagamentoDiario"), colunas, 190, 8));
    const QStringList somas{QStringLiteral("[VALOR_PAGAMENTO]")};
    r.aggregates = Somas(somas);
    Totais(r.summary, colunas, somas, 190, 0, QStringLiteral("Valor Total"), 8);
    Rodape(r, 190);
    return r;
}

// PorDia picks dataset and layout together but adds nothing up, so the rows must already have been
// queried with the same grouping. Called with payments that were not grouped, the daily layout
// would show one line per payment instead of one per day.
framework::TRelatorioPtr TdmRelatoriosPagamentosReceber::Carregar(
    const TDadosRelatorioPagamentosReceber& d, bool PorDia, const QString& Titulo) const {
    const QString arquivo = QStringLiteral("Pagamentos de contas a receber");
    if (PorDia) {
        auto dias =
            std::make_shared<ReportDataset>(QStringLiteral("DBContarPagamentoDiario"),
                                            QStringList{"DATA_PAGAMENTO", "VALOR_PAGAMENTO"});
        for (const TLinhaRelatorioPagamentosReceber& l : d.Pagamentos)
            dias->AppendRow({l.Emissao.date(), QVariant::fromValue(l.Valor)});
        return Novo(Diario(), d, dias, Titulo, arquivo);
    }
    auto pagamentos = std::make_shared<ReportDataset>(
        QStringLiteral("DBCONTARpagamento"),
        QStringList{"DTHORA_EMISSAO", "ID_CLIENTE", "CLI_RAZAOSOCIAL", "USU_APELIDO",
                    "ID_TIPO_LIQUIDACAO", "HISTORICO", "VLR_PAGO", "calcCliente"});
    // In calcCliente the code is put in before the name; the other way round, a name holding a
    // percent sign and a digit could be taken for a placeholder. Code 3 gives "3 - CLIENTE 3".
    for (const TLinhaRelatorioPagamentosReceber& l : d.Pagamentos)
        pagamentos->AppendRow({l.Emissao, l.Cliente, l.NomeCliente, l.Operador, l.Tipo, l.Historico,
                               QVariant::fromValue(l.Valor),
                               QStringLiteral("%1 - %2").arg(l.Cliente).arg(l.NomeCliente)});
    return Novo(Detalhado(), d, pagamentos, Titulo, arquivo);
}

TfrmRelContaReceberPagamentos::TfrmRelContaReceberPagamentos(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmRelContaReceberPagamentos"));
    setWindowTitle(QString::fromUtf8("Liquidações e Amortizações"));
    auto* l = new QVBoxLayout(CamposFiltros);
    edDataIni = EditorData(CamposFiltros, "edDataIni", QDate::currentDate());
    edDataFim = EditorData(CamposFiltros, "edDataFim", QDate::currentDate());
    ckTotalPorDia = new QCheckBox(QStringLiteral("Total por Dia"), CamposFiltros);
    ckTotalPorDia->setObjectName(QStringLiteral("ckTotalPorDia"));
    // Box and search button share one container, so a single label covers both and the box takes
    // the width the button leaves.
    auto* parte = new QWidget(CamposFiltros);
    auto* lp = new QHBoxLayout(parte);
    lp->setContentsMargins(0, 0, 0, 0);
    edCliente = new QLineEdit(parte);
    edCliente->setObjectName(QStringLiteral("edCliente"));
    edCliente->setMaxLength(18);
    btProcCliente = new QPushButton(QStringLiteral("..."), parte);
    btProcCliente->setObjectName(QStringLiteral("btProcCliente"));
    btProcCliente->setToolTip(QStringLiteral("Buscar cliente"));
    btProcCliente->setFixedWidth(32);
    lp->addWidget(edCliente, 1);
    lp->addWidget(btProcCliente);
    lbDisponibilidade = new QLabel(CamposFiltros);
    lbDisponibilidade->setObjectName(QStringLiteral("lbDisponibilidade"));
    lbDisponibilidade->setWordWrap(true);
    Rotulo(CamposFiltros, l, QStringLiteral("Data inicial"), edDataIni);
    Rotulo(CamposFiltros, l, QStringLiteral("Data final"), edDataFim);
    l->addWidget(ckTotalPorDia);
    Rotulo(CamposFiltros, l, QString::fromUtf8("Cliente (código ou CNPJ/CPF)"), parte);
    l->addWidget(lbDisponibilidade);
    l->addStretch(1);
    AjustarLarguraFiltros(CamposFiltros);
    // The check box starts cleared and the customer box enabled, which already agree, so no first
    // call is needed.
    connect(ckTotalPorDia, &QCheckBox::toggled, this, [this] { AtualizarAgrupamento(); });
    connect(btProcCliente, &QPushButton::clicked, this, [this] { SelecionarCliente(); });
    DefinirConsulta(std::make_shared<TConsultaRelatorioPagamentosReceberFireDAC>());
}

// The payments come through Consulta, while the customer typed is looked up through Definicao.
// Whoever replaces one should pass the other for the same database, or codes and names may not
// belong to the payments listed.
void TfrmRelContaReceberPagamentos::DefinirConsulta(
    std::shared_ptr<IConsultaRelatorioPagamentosReceber> Consulta, const QString& Definicao) {
    FConsulta = std::move(Consulta);
    FDefinicao = framework::DefinicaoOuPadrao(Definicao);
    // An invalid first date means there are no payments yet. An error is shown in the same label,
    // so the tab opens in either case.
    try {
        const QDate primeira = FConsulta->PrimeiraEmissao();
        lbDisponibilidade->setText(
            primeira.isValid()
                ? QString::fromUtf8("Dados disponíveis desde %1.").arg(TextoData(primeira))
                : QString::fromUtf8("Ainda não existem dados para este relatório."));
    } catch (const std::exception& e) {
        lbDisponibilidade->setText(platform::db::ErrorText(e));
    }
}

// The total per day covers all customers, so the customer box is disabled. Its text is kept and is
// there again when the box is cleared.
void TfrmRelContaReceberPagamentos::AtualizarAgrupamento() {
    const bool cliente = !ckTotalPorDia->isChecked();
    edCliente->setEnabled(cliente);
    btProcCliente->setEnabled(cliente);
}

void TfrmRelContaReceberPagamentos::SelecionarCliente() {
    const int codigo = registrations::TfrmClienteBusca::Pesquisar();
    // Zero or a negative code leaves what was already typed.
    if (codigo > 0)
        edCliente->setText(QString::number(codigo));
}

framework::TRelatorioPtr TfrmRelContaReceberPagamentos::CriarRelatorio() {
    TFiltrosRelatorioPagamentosReceber f;
    f.Inicio = edDataIni->Data();
    f.Fim = edDataFim->Data();
    f.AgruparPorDia = ckTotalPorDia->isChecked();
    QString titulo =
        QStringLiteral("Período de %1 a %2").arg(TextoData(f.Inicio), TextoData(f.Fim));
    const QString cliente = edCliente->text().trimmed();
    // The flag is tested as well as the text because a disabled box keeps its contents.
    if (!f.AgruparPorDia && !cliente.isEmpty()) {
        QString nome;
        // The lookup fills f.Cliente and nome, so a CNPJ/CPF typed by the user reaches the query
        // as the customer's code. An unknown customer stops here; going on would leave the filter
        // without the customer asked for.
        if (!LocalizarClienteRelacaoTitulos(FDefinicao, cliente, f.Cliente, nome))
            throw framework::EArgumentException(kMsgClienteNaoCadastrado);
        titulo += QStringLiteral(", Cliente %1 - %2").arg(f.Cliente).arg(nome);
    }
    return FRelatorio.Carregar(ConsultarPagamentosReceber(*FConsulta, f), f.AgruparPorDia, titulo);
}

}  // namespace finance
