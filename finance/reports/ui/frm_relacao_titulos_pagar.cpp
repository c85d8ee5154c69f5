/*
 * Builds two payables printouts, the title list in three layouts and the reversals list, with the
 * filter tabs that request them. A tab turns its widgets into a filter structure, runs the query
 * held in FConsulta and hands the result to its report class, whose Carregar pairs a layout with
 * datasets filled row by row. Layouts reach the data by dataset and field name, so the bracketed
 * expressions in the column tables have to match the field lists in Carregar. Combo positions
 * double as enum or query codes, which ties the order of the captions to the code that reads them.
 */
#include "finance/reports/ui/frm_relacao_titulos_pagar.h"

#include "finance/reports/ui/leiaute_listas.h"
#include "finance/reports/ui/leiaute_relatorios.h"
#include "finance/reports/ui/passos_relatorio.h"
#include "framework/startup/store/definicao_conexao.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/write_transaction.h"
#include "platform/report/report_dataset.h"
#include "platform/ui/editor_data.h"
#include "registrations/suppliers/ui/frm_fornecedor_busca.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

using platform::report::AggregateKind;
using platform::report::Band;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::ReportDefinition;
using platform::report::TextStyle;

namespace {

using namespace leiaute;

// The first two numbers are the start and the width of a column, so the next one has to start at
// or after their sum: the supplier column covers 19 to 129 and the issue date starts at 130. The
// last column ends at 171 + 19 = 190, the same right edge as in the per-supplier table. The table
// is static, so the returned reference stays valid after the call.
const QVector<TColuna>& ColunasSintetico() {
    static const QVector<TColuna> c{
        {0, 18, QString::fromUtf8("Código"), "[PAG_IDPAGAR]", "000000"},
        {19, 110, QStringLiteral("Fornecedor"), "[calcFornecedor]", {}},
        {130, 20, QString::fromUtf8("Emissão"), "[PAG_DTEMISSAO]", "dd/mm/yyyy"},
        {150, 20, QStringLiteral("Valor R$"), "[PAG_VALOR]", kMoeda, true},
        {171, 19, QStringLiteral("Vencim"), "[PAG_DTVENCIMENTO]", "dd/mm/yyyy"}};
    return c;
}

// The reversals report also takes the first eight entries of this table by position. Inserting,
// removing or moving a column up to "Parcela" therefore changes that report too, and its own
// columns count on "Parcela" ending at 147 + 11 = 158.
const QVector<TColuna>& ColunasAnalitico() {
    static const QVector<TColuna> c{
        {0, 13, QString::fromUtf8("Código"), "[PAG_IDPAGAR]", "000000"},
        {13, 45, QStringLiteral("Fornecedor"), "[calcFornecedor]", {}},
        {58, 16, QString::fromUtf8("Emissão"), "[PAG_DTEMISSAO]", "dd/mm/yyyy"},
        {74, 18, QStringLiteral("Valor R$"), "[PAG_VALOR]", kMoeda, true},
        {93, 16, QStringLiteral("Vencim."), "[PAG_DTVENCIMENTO]", "dd/mm/yyyy"},
        {109, 20, QStringLiteral("Tipo Documento"), "[PAG_TIPODOCUMENTO]", {}},
        {129, 18, QStringLiteral("N.Documento"), "[PAG_NUMDOCUMENTO]", {}},
        {147, 11, QStringLiteral("Parcela"), "[calcParcelas]", {}},
        {158, 32, QString::fromUtf8("Histórico do Lançamento"), "[PAG_HISTORICO]", {}},
        {190, 16, QStringLiteral("Pagto."), "[PAG_DTPAGAMENTO]", "dd/mm/yyyy"},
        {206, 17, QStringLiteral("Descontos R$"), "[calc_VlrDescontos]", kMoeda, true},
        {223, 15, QStringLiteral("Juros R$"), "[calc_VlrJuros]", kMoeda, true},
        {238, 17, QStringLiteral("Total R$"), "[calc_VlrTotal]", kMoeda, true},
        {256, 10, QString::fromUtf8("Banco emis."), "[PAG_IDBANCOEMISSAO]", {}},
        {266, 11, QString::fromUtf8("Banco pagto."), "[PAG_IDBANCOPAGTO]", {}}};
    return c;
}

// The "Fornecedor" column prints the document and installment text, because the supplier already
// stands in the group heading that PorFornecedor adds. "Pagamento" reads PAG_DTQUITACAO here,
// while the analytic layout prints PAG_DTPAGAMENTO, so the two dates come from different fields of
// the row.
const QVector<TColuna>& ColunasPorFornecedor() {
    static const QVector<TColuna> c{
        {0, 15, QString::fromUtf8("Código"), "[PAG_IDPAGAR]", "000000"},
        {16, 82, QStringLiteral("Fornecedor"), "[calcDocumentoParcela]", {}},
        {99, 20, QString::fromUtf8("Emissão"), "[PAG_DTEMISSAO]", "dd/mm/yyyy"},
        {120, 24, QStringLiteral("Valor R$"), "[PAG_VALOR]", kMoeda, true},
        {146, 20, QStringLiteral("Vencim."), "[PAG_DTVENCIMENTO]", "dd/mm/yyyy"},
        {168, 22, QStringLiteral("Pagamento"), "[PAG_DTQUITACAO]", "dd/mm/yyyy"}};
    return c;
}

}  // namespace

// No callback is passed, so the rows run on without groups and end in one total of [PAG_VALOR].
ReportDefinition TdmRelatoriosRelacaoTitulosPagar::Sintetico() {
    return ListaComTotais({QStringLiteral("Sintetico"),
                           {},
                           false,
                           QStringLiteral("DBCPagar"),
                           {QStringLiteral("[PAG_VALOR]")},
                           100},
                          ColunasSintetico());
}

ReportDefinition TdmRelatoriosRelacaoTitulosPagar::Analitico() {
    // The four amounts serve twice, for the report total and for the subtotals of a nature. With
    // titles of 100 and 50 in one nature and 1234.50 in another, [PAG_VALOR] gives subtotals of
    // 150.00 and 1,234.50 and a final 1,384.50.
    const QStringList somas{QStringLiteral("[PAG_VALOR]"), QStringLiteral("[calc_VlrDescontos]"),
                            QStringLiteral("[calc_VlrJuros]"), QStringLiteral("[calc_VlrTotal]")};
    // The callback borrows somas by reference, so it has to run before this method returns; a copy
    // kept for later would refer to a list that no longer exists.
    return ListaComTotais(
        {QStringLiteral("Analitico"), QString::fromUtf8("RELATÓRIO DE CONTAS A PAGAR"), true,
         QStringLiteral("DBCPagar"), somas},
        ColunasAnalitico(), [&somas](platform::report::DataBand& d) {
            GrupoNatureza(d, QStringLiteral("PAG_NTLDESCRICAO"), ColunasAnalitico(), somas, false);
        });
}

ReportDefinition TdmRelatoriosRelacaoTitulosPagar::PorFornecedor() {
    // The group follows the PAG_FORRAZAOSOCIAL field, but its heading prints [calcFornecedor], the
    // padded code with the name. The heading is a bracketed expression, while the field to group
    // by and the one to sum are given as bare names.
    return ListaComTotais({QStringLiteral("PorFornecedor"),
                           {},
                           false,
                           QStringLiteral("DBCPagar"),
                           {QStringLiteral("[PAG_VALOR]")},
                           60},
                          ColunasPorFornecedor(), [](platform::report::DataBand& d) {
                              GrupoParte(d, QStringLiteral("PAG_FORRAZAOSOCIAL"),
                                         QStringLiteral("[calcFornecedor]"),
                                         QStringLiteral("PAG_VALOR"));
                          });
}

// Works only on data already read and touches neither the form nor the database, which lets it
// print from fixtures. With no titles it still returns a report, whose title dataset simply has no
// rows.
framework::TRelatorioPtr TdmRelatoriosRelacaoTitulosPagar::Carregar(
    const TDadosRelacaoTitulosPagar& d, TFormatoRelacaoTitulosPagar Formato,
    const QString& Titulo) const {
    auto relatorio = std::make_shared<framework::TRelatorio>();
    // The numeric value of the format picks the layout by position, so this list must keep the
    // order of TFormatoRelacaoTitulosPagar. A value beyond it, such as 7, raises
    // EArgumentOutOfRangeException.
    relatorio->Definicao = LeiauteDoFormato(int(Formato), {&Sintetico, &Analitico, &PorFornecedor});
    auto empresa = DadosEmpresa(d.Empresa, d.Endereco, d.Numero, d.Complemento);
    // Rows are appended by position, without names. The 3 values that start linha, the 12 from
    // PAG_DTEMISSAO to PAG_VALOR that ColunasTitulo has to deliver and the 7 added afterwards make
    // up the 22 fields listed here. A field added or moved on one side needs the same change on
    // the other, or the columns after it print the wrong value.
    auto titulos = std::make_shared<ReportDataset>(
        QStringLiteral("DBCPagar"),
        QStringList{
            "PAG_IDPAGAR",        "PAG_IDFORNECEDOR",    "PAG_FORRAZAOSOCIAL", "PAG_DTEMISSAO",
            "PAG_DTVENCIMENTO",   "PAG_DTPAGAMENTO",     "PAG_DTQUITACAO",     "PAG_NTLDESCRICAO",
            "PAG_HISTORICO",      "PAG_NUMDOCUMENTO",    "PAG_TIPODOCUMENTO",  "PAG_PARCNUMERO",
            "PAG_IDBANCOEMISSAO", "PAG_IDBANCOPAGTO",    "PAG_VALOR",          "calc_VlrJuros",
            "calc_VlrDescontos",  "calc_VlrTotal",       "calcParcelas",       "calcFornecedor",
            "calcTotalNatureza",  "calcDocumentoParcela"});
    for (const TLinhaRelacaoTitulosPagar& l : d.Titulos) {
        QVector<QVariant> linha{l.Codigo, l.Fornecedor, l.NomeFornecedor};
        // A title without a settlement passes a null variant rather than an invalid date. A
        // settled one drops its time of day, as the layouts print only the date.
        linha += ColunasTitulo(l, l.Pagamento,
                               l.Quitacao.isValid() ? QVariant(l.Quitacao.date()) : QVariant());
        // Interest comes before discount, as in the field list, although the analytic layout
        // prints them the other way round. The supplier code is padded to five digits, so 12
        // becomes "00012 - DOIS LTDA", and a longer code is not cut. The name is inserted last, so
        // a percent sign in it is not taken for a placeholder.
        linha += {QVariant::fromValue(l.Juros),
                  QVariant::fromValue(l.Desconto),
                  QVariant::fromValue(l.ValorTotal),
                  TextoParcelas(l.Parcela, l.TotalParcelas),
                  QStringLiteral("%1 - %2")
                      .arg(l.Fornecedor, 5, 10, QLatin1Char('0'))
                      .arg(l.NomeFornecedor),
                  TextoTotalNatureza(l.Natureza),
                  TextoDocumentoParcela(l.Documento, l.Parcela)};
        titulos->AppendRow(linha);
    }
    relatorio->Dados.Add(empresa).Add(titulos);
    NomearRelatorio(*relatorio, Titulo, QString::fromUtf8("Relação de títulos a pagar"));
    return relatorio;
}

// Creates the widgets first and loads the options last, because DefinirConsulta fills combos that
// must already exist. Titles are not read until a report is requested.
TfrmRelacaoTitulosPagar::TfrmRelacaoTitulosPagar(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmRelacaoTitulosPagar"));
    setWindowTitle(QStringLiteral("Contas a Pagar"));
    auto* l = new QVBoxLayout(CamposFiltros);
    // LerFiltros casts the index of this combo and of the next three straight to enums, so the
    // captions must stay in the order of the enum values. "Analítico", for example, is index 1 and
    // leads to the second layout in Carregar.
    cbFormato = Lista(CamposFiltros, "cbFormato",
                      {QString::fromUtf8("Sintético"), QString::fromUtf8("Analítico"),
                       QStringLiteral("Por Fornecedor")});
    cbSituacao = Lista(CamposFiltros, "cbSituacao",
                       {QStringLiteral("Todas"), QStringLiteral("Abertas"),
                        QStringLiteral("Liquidadas"), QStringLiteral("Vencidas")});
    cbTipoData = Lista(CamposFiltros, "cbTipoData",
                       {QStringLiteral("Cadastro"), QString::fromUtf8("Emissão"),
                        QStringLiteral("Vencimento"), QStringLiteral("Pagamento")});
    cbOrdem = Lista(CamposFiltros, "cbOrdem",
                    {QString::fromUtf8("Código"), QString::fromUtf8("Data de emissão"),
                     QStringLiteral("Data de vencimento"), QStringLiteral("Fornecedor")});
    cbOrdem->setCurrentIndex(1);
    edDataInicial = EditorData(CamposFiltros, "edDataInicial");
    edDataFinal = EditorData(CamposFiltros, "edDataFinal");
    // LinhaParte creates the field and the button and fills both members, which are null until
    // then; the connect to btFornecedor below depends on that. The returned widget holds the pair,
    // so the two share one label.
    QWidget* parte = LinhaParte(CamposFiltros, "edFornecedor", edFornecedor, "btFornecedor",
                                btFornecedor, QStringLiteral("Procurar fornecedor"));
    cbNatureza = Lista(CamposFiltros, "cbNatureza", {});
    cbBanco = Lista(CamposFiltros, "cbBanco", {});
    cbTipoDocumento = Lista(CamposFiltros, "cbTipoDocumento", {});
    for (const auto& [texto, editor] : std::initializer_list<std::pair<QString, QWidget*>>{
             {QStringLiteral("Formato"), cbFormato},
             {QString::fromUtf8("Situação"), cbSituacao},
             {QStringLiteral("Data de referência"), cbTipoData},
             {QStringLiteral("Data inicial"), edDataInicial},
             {QStringLiteral("Data final"), edDataFinal},
             {QStringLiteral("Ordem"), cbOrdem},
             {QString::fromUtf8("Fornecedor (código ou CNPJ/CPF)"), parte},
             {QStringLiteral("Natureza"), cbNatureza},
             {QString::fromUtf8("Banco de emissão"), cbBanco},
             {QStringLiteral("Tipo de documento"), cbTipoDocumento}})
        Rotulo(CamposFiltros, l, texto, editor);
    l->addStretch(1);
    AjustarLarguraFiltros(CamposFiltros);
    // "Por Fornecedor" is always ordered by supplier.
    connect(cbFormato, &QComboBox::currentIndexChanged, this,
            [this](int i) { cbOrdem->setEnabled(i != 2); });
    connect(btFornecedor, &QPushButton::clicked, this, [this] { SelecionarParte(); });
    // With no definition name given, DefinicaoOuPadrao supplies the default. A failed read of the
    // options does not stop the tab from opening, since DefinirConsulta shows the error text
    // instead of passing the exception on.
    DefinirConsulta(std::make_shared<TConsultaRelacaoTitulosPagarFireDAC>());
}

// The query and the definition name belong together, because natures and banks are read through
// FDefinicao but document types through FConsulta; both should lead to the same database. Consulta
// must not be null, as it is used at once. The method can be called again, since the combos are
// emptied first.
void TfrmRelacaoTitulosPagar::DefinirConsulta(
    std::shared_ptr<IConsultaRelacaoTitulosPagar> Consulta, const QString& Definicao) {
    FConsulta = std::move(Consulta);
    FDefinicao = framework::DefinicaoOuPadrao(Definicao);
    for (QComboBox* c : {cbNatureza, cbBanco, cbTipoDocumento}) {
        c->clear();
        // The blank entry carries the value 0 and becomes the current one, as a QComboBox selects
        // the first item added to an empty list. LerFiltros relies on it: an untouched nature or
        // bank gives 0, and an untouched document type is left out of the filter.
        c->addItem(QString(), 0);
    }
    // The three reads share one handler, so a failure also skips the reads after it. If the banks
    // fail, the natures stay loaded while the document types keep just their blank entry.
    try {
        for (const TOpcaoRelacaoTitulos& o : ListarOpcoesRelacaoTitulos(FDefinicao, 0))
            cbNatureza->addItem(o.Descricao, o.Codigo);
        for (const TOpcaoRelacaoTitulos& o : ListarOpcoesRelacaoTitulos(FDefinicao, 2))
            cbBanco->addItem(o.Descricao, o.Codigo);
        cbTipoDocumento->addItems(FConsulta->ListarTiposDocumento());
    } catch (const std::exception& e) {
        lbEstado->setText(platform::db::ErrorText(e));
    }
}

// A cancelled search or a code that is not positive leaves the typed text alone. A chosen code is
// written as text, so LerFiltros looks it up the same way as a typed one.
void TfrmRelacaoTitulosPagar::SelecionarParte() {
    int codigo = 0;
    if (registrations::TfrmFornecedorBusca::Selecionar(this, FDefinicao, codigo) && codigo > 0)
        edFornecedor->setText(QString::number(codigo));
}

// Builds the title alongside the filters; with all its parts it reads "Abertas · Emissão entre
// 01/03/2026 e 31/03/2026 · Fornecedor ATACADO UM". When the supplier is unknown the exception
// comes after Titulo has been changed, so a caller must not use the text then.
TFiltrosRelacaoTitulosPagar TfrmRelacaoTitulosPagar::LerFiltros(QString& Titulo) {
    TFiltrosRelacaoTitulosPagar f;
    f.Formato = TFormatoRelacaoTitulosPagar(cbFormato->currentIndex());
    f.Situacao = TSituacaoRelacaoTitulosPagar(cbSituacao->currentIndex());
    f.TipoData = TDataRelacaoTitulosPagar(cbTipoData->currentIndex());
    // In the "Por Fornecedor" format this combo is disabled and f.Ordem keeps its default. Qt also
    // reports a widget as disabled while its parent is, so the filters have to be read with the
    // panel enabled.
    if (cbOrdem->isEnabled())
        f.Ordem = TOrdemRelacaoTitulosPagar(cbOrdem->currentIndex());
    f.Inicio = edDataInicial->Data();
    f.Fim = edDataFinal->Data();
    if (cbNatureza->isEnabled())
        f.Natureza = cbNatureza->currentData().toInt();
    if (cbBanco->isEnabled())
        f.BancoEmissao = cbBanco->currentData().toInt();
    if (cbTipoDocumento->currentIndex() > 0)
        f.TipoDocumento = cbTipoDocumento->currentText();
    Titulo = cbSituacao->currentText();
    // The period enters the title only when both dates are valid. With a single date the title
    // shows just the situation, although the filter still carries that date.
    if (f.Inicio.isValid() && f.Fim.isValid())
        Titulo = QString::fromUtf8("%1 · %2 entre %3 e %4")
                     .arg(cbSituacao->currentText(), cbTipoData->currentText(), TextoData(f.Inicio),
                          TextoData(f.Fim));
    const QString parte = edFornecedor->text().trimmed();
    if (edFornecedor->isEnabled() && !parte.isEmpty()) {
        int codigo = 0;
        QString nome;
        // The trimmed text may be a code or a CNPJ/CPF, and the query tells them apart. An unknown
        // supplier stops the report, because going on with f.Fornecedor unset would mean a list
        // not limited to that supplier.
        if (!FConsulta->LocalizarFornecedor(parte, codigo, nome))
            throw framework::EArgumentException(kMsgFornecedorNaoCadastrado);
        f.Fornecedor = codigo;
        Titulo += QString::fromUtf8(" · Fornecedor ") + nome.trimmed();
    }
    return f;
}

framework::TRelatorioPtr TfrmRelacaoTitulosPagar::CriarRelatorio() {
    QString titulo;
    // This has to run as its own step before the query, since it fills titulo as well as the
    // filters. Its supplier error is not caught here and reaches whoever asked for the report.
    const TFiltrosRelacaoTitulosPagar f = LerFiltros(titulo);
    return FRelatorio.Carregar(ConsultarRelacaoTitulosPagar(*FConsulta, f), f.Formato, titulo);
}

// ---- Reversals ----

ReportDefinition TdmRelEstornosPagar::Relatorio() {
    // The analytic layout's first eight columns, then the reversal's own.
    static const QVector<TColuna> colunas =
        ColunasAnalitico().mid(0, 8) +
        QVector<TColuna>{
            {158, 30, QString::fromUtf8("Natureza da Operação"), "[PAG_NTLDESCRICAO]", {}},
            {188, 44, QString::fromUtf8("Histórico do Lançamento"), "[PAG_HISTORICO]", {}},
            {232, 25, QStringLiteral("Estorno"), "[PAG_DTESTORNO]", "dd/mm/yyyy hh:nn"},
            {257, 20, QStringLiteral("Operador"), "[PAG_USUARIO_ESTORNO]", {}}};
    // A list without groups and with a single total. The borrowed columns end at 158, where
    // "Natureza da Operação" starts, and the last column ends at 257 + 20 = 277, like the analytic
    // table. The dataset name has to be the one used in Carregar.
    return ListaComTotais({QStringLiteral("relEstornosPagar"),
                           QString::fromUtf8("RELATÓRIO DE ESTORNOS DO CONTAS A PAGAR"),
                           true,
                           QStringLiteral("DBEstornos"),
                           {QStringLiteral("[PAG_VALOR]")}},
                          colunas);
}

framework::TRelatorioPtr TdmRelEstornosPagar::Carregar(const TDadosEstornosPagar& d,
                                                       const QString& Titulo) const {
    auto empresa = DadosEmpresa(d.Empresa, d.Endereco, d.Numero, d.Complemento);
    // The first eight fields are those printed by the columns borrowed from the analytic layout,
    // and the last four serve the reversal's own columns. Borrowing a further column would need
    // its field here too.
    auto itens = std::make_shared<ReportDataset>(
        QStringLiteral("DBEstornos"),
        QStringList{"PAG_IDPAGAR", "calcFornecedor", "PAG_DTEMISSAO", "PAG_VALOR",
                    "PAG_DTVENCIMENTO", "PAG_TIPODOCUMENTO", "PAG_NUMDOCUMENTO", "calcParcelas",
                    "PAG_NTLDESCRICAO", "PAG_HISTORICO", "PAG_DTESTORNO", "PAG_USUARIO_ESTORNO"});
    // The twelve values follow the field list by position. The installment arrives as finished
    // text such as "02/03", where the title list composes it from two numbers. The moment of the
    // reversal keeps its time of day because its column prints hours and minutes; an invalid one
    // becomes null.
    for (const TItemEstornosPagar& i : d.Itens)
        itens->AppendRow(
            {i.Codigo,
             QStringLiteral("%1 - %2")
                 .arg(i.CodigoFornecedor, 5, 10, QLatin1Char('0'))
                 .arg(i.Fornecedor),
             DataOuNulo(i.Emissao), QVariant::fromValue(i.Valor), DataOuNulo(i.Vencimento),
             i.TipoDocumento, i.Documento, i.Parcelas, i.Natureza, i.Historico,
             i.EstornadoEm.isValid() ? QVariant(i.EstornadoEm) : QVariant(), i.Operador});
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Relatorio();
    relatorio->Dados.Add(empresa).Add(itens);
    NomearRelatorio(*relatorio, Titulo, QStringLiteral("RelContaPagarEstornos"));
    return relatorio;
}

TfrmRelContaPagarEstornos::TfrmRelContaPagarEstornos(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmRelContaPagarEstornos"));
    setWindowTitle(QStringLiteral("Estornos de Contas a Pagar"));
    auto* l = new QVBoxLayout(CamposFiltros);
    edDataInicial = EditorData(CamposFiltros, "edDataInicial");
    edDataFinal = EditorData(CamposFiltros, "edDataFinal");
    // Both combos reach the query as plain positions, and they do not number alike: "Estorno" is 4
    // here but 3 in cbOrdem, where 4 is "Fornecedor".
    cbTipoData = Lista(
        CamposFiltros, "cbTipoData",
        {QStringLiteral("Cadastro"), QString::fromUtf8("Emissão"), QStringLiteral("Vencimento"),
         QStringLiteral("Pagamento"), QStringLiteral("Estorno")});
    cbOrdem = Lista(
        CamposFiltros, "cbOrdem",
        {QString::fromUtf8("Código"), QString::fromUtf8("Emissão"), QStringLiteral("Vencimento"),
         QStringLiteral("Estorno"), QStringLiteral("Fornecedor")});
    cbOrdem->setCurrentIndex(1);
    Rotulo(CamposFiltros, l, QStringLiteral("Data inicial"), edDataInicial);
    Rotulo(CamposFiltros, l, QStringLiteral("Data final"), edDataFinal);
    Rotulo(CamposFiltros, l, QString::fromUtf8("Data de referência"), cbTipoData);
    Rotulo(CamposFiltros, l, QString::fromUtf8("Ordenação"), cbOrdem);
    l->addStretch(1);
    AjustarLarguraFiltros(CamposFiltros);
    // A query is in place from the start, so the tab can produce a report without a call to
    // DefinirConsulta.
    FConsulta = std::make_shared<TConsultaEstornosPagarFireDAC>();
}

// Takes effect at the next CriarRelatorio, which dereferences the pointer, so it must not be null.
void TfrmRelContaPagarEstornos::DefinirConsulta(std::shared_ptr<IConsultaEstornosPagar> Consulta) {
    FConsulta = std::move(Consulta);
}

framework::TRelatorioPtr TfrmRelContaPagarEstornos::CriarRelatorio() {
    TPeriodoEstornosPagar p;
    p.Inicio = edDataInicial->Data();
    p.Fim = edDataFinal->Data();
    p.TipoData = cbTipoData->currentIndex();
    p.Ordem = cbOrdem->currentIndex();
    const TDadosEstornosPagar d = ConsultarEstornosPagar(*FConsulta, p);
    // The period text needs both dates; otherwise the title is empty. The dates themselves have
    // gone to the query unchanged, valid or not.
    const QString titulo =
        p.Inicio.isValid() && p.Fim.isValid()
            ? QStringLiteral("Período de %1 a %2").arg(TextoData(p.Inicio), TextoData(p.Fim))
            : QString();
    return FRelatorio.Carregar(d, titulo);
}

}  // namespace finance
