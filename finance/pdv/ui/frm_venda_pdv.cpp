/*
 * Shows the point-of-sale coupons of a period, their items and the sales accumulated by product or
 * payment method, and builds the printed NFC-e list. Abrir creates the connections and loads the
 * coupons; the items load on request and the accumulations when their page is entered, an inner
 * page changes or the button is pressed. FInicio and FFim hold the last coupon period that loaded,
 * which both refreshing and the NFC-e list use. For the print, TfrmRelacaoNFCePDV must get its
 * period before CriarRelatorio, which has TdmRelatorioRelacaoNFCe query the data and pair it with
 * a band layout whose field names must match the datasets.
 */
#include "finance/pdv/ui/frm_venda_pdv.h"

#include "finance/reports/ui/leiaute_relatorios.h"
#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/report/display_format.h"
#include "platform/report/report_dataset.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

namespace finance {

using namespace leiaute;
using framework::TCampoBusca;
using framework::TMensagemControl;
using framework::TModoBusca;
using platform::report::DataBand;
using platform::report::ReportDataset;
using platform::ui::TColunaGrade;
using platform::ui::TResumoColuna;

namespace {

// The framework works out the default start as a TDateTime, so the date is converted there and
// back.
QDate InicioPadrao(const QDate& hoje) {
    return platform::base::TDateTimeToDate(
        framework::InicioPeriodoPadrao(platform::base::DateToTDateTime(hoje)));
}

// Absent columns are skipped, which lets one list of names serve tables with different fields.
void FormatarMoeda(platform::db::MemoryTable& t, std::initializer_list<const char*> campos) {
    for (const char* c : campos) {
        const int i = t.FieldIndex(QLatin1String(c));
        if (i >= 0)
            t.FieldDefRef(i).displayFormat = QStringLiteral(",#0.00");
    }
}

// The red text of a row whose field holds "S".
void VermelhoQuandoCancelado(platform::ui::TGradeDados& Grade, platform::db::MemoryTable& Tabela,
                             const QString& Campo) {
    // The table is captured by reference and must outlive the grid's model; the field name is
    // copied.
    Grade.Modelo()->DefinirCorRegistro([&Tabela, Campo](int Posicao) {
        const int i = Tabela.FieldIndex(Campo);
        // The value is trimmed because a fixed-width text column may come back padded with blanks.
        // A null value or other text keeps the normal colour.
        if (i >= 0 && Tabela.ValueAt(Posicao, i).toString().trimmed() == QLatin1String("S"))
            return QColor(Qt::red);
        return QColor();
    });
}

// Builds a row with two date editors and a button and hands them back through the pointer
// references. The callers pass window members, which are unset until this has run, so signals can
// only be connected afterwards. Qt's parent ownership frees the widgets.
QWidget* LinhaDatas(QWidget* pai, platform::ui::TEditorData*& inicio,
                    platform::ui::TEditorData*& fim, QPushButton*& botao, const char* nomeInicio,
                    const char* nomeFim, const char* nomeBotao) {
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(4, 4, 4, 4);
    inicio = new platform::ui::TEditorData(w);
    inicio->setObjectName(QLatin1String(nomeInicio));
    fim = new platform::ui::TEditorData(w);
    fim->setObjectName(QLatin1String(nomeFim));
    botao = new QPushButton(QStringLiteral("Mostrar Dados"), w);
    botao->setObjectName(QLatin1String(nomeBotao));
    botao->setAutoDefault(false);
    l->addWidget(new QLabel(QStringLiteral("Data da venda :"), w));
    l->addWidget(inicio);
    l->addWidget(new QLabel(QString::fromUtf8("até"), w));
    l->addWidget(fim);
    l->addWidget(botao);
    l->addStretch(1);
    return w;
}

}  // namespace

QString TextoValorPDV(const QVariant& Valor) {
    // The exact type is tested rather than whether the value converts, because integers convert
    // too and coupon number 40 would read "40,00". For other types the empty string leaves the
    // text to the grid.
    if (Valor.metaType() != QMetaType::fromType<platform::base::Currency>() &&
        Valor.typeId() != QMetaType::Double)
        return QString();
    return platform::report::FormatDisplayValue(Valor, QStringLiteral(",0.00"), {},
                                                platform::base::TFormatSettings::Brazilian());
}

// ---- NFC-e list ----

TdmRelatorioRelacaoNFCe::TdmRelatorioRelacaoNFCe(const QString& Definicao)
    : FDefinicao(Definicao) {}

// Lays out a band of coupons with a nested band of payments, then the grand total. The bracketed
// names refer to dataset fields and aggregates, so a field renamed here must be renamed in
// Carregar as well.
ReportDefinition TdmRelatorioRelacaoNFCe::RelNFCE() {
    ReportDefinition r;
    r.name = QStringLiteral("relNFCE");
    Cabecalho(r, 190, QStringLiteral("NOTA FISCAL DE CONSUMIDOR MODELO 65"));
    // The first two values of each entry are the left edge and the width. The last column ends at
    // 151 + 39 = 190, the full width given to the heading, so widening one column means narrowing
    // another.
    static const QVector<TColuna> colunas{
        {0, 20, QStringLiteral("Dt. Emiss."), "[CUF_DTEMISSAO]", "dd/mm/yyyy"},
        {20, 9, QStringLiteral("Pdv"), "[calcECF]", {}},
        {29, 22, QStringLiteral("VL. Total R$"), "[CUF_VLRTOTAL]", kMoeda, true},
        {53, 9, QStringLiteral("Ser."), "[calcSerie]", {}},
        {62, 17, QString::fromUtf8("Número"), "[calcNumero]", {}},
        {79, 72, QStringLiteral("Chave"), "[DFE_CHAVE]", {}},
        {151, 39, QStringLiteral("Cliente"), "[CUF_CLIRAZAOSOCIAL]", {}}};
    DataBand notas = Linhas(QStringLiteral("dbNFCE"), colunas, 190, 7);
    DataBand pagamentos;
    pagamentos.dataset = QStringLiteral("dbqryNFCEpagamento");
    // Ties each payment to its coupon. Both datasets carry this field, and Carregar writes the
    // same code to both.
    pagamentos.masterField = QStringLiteral("CUF_IDCPFISCAL");
    pagamentos.detailField = QStringLiteral("CUF_IDCPFISCAL");
    pagamentos.header.height = 5;
    pagamentos.header.Add(
        Element::Text(30, 0, 50, 5, QString::fromUtf8("Espécie"), Estilo(7, true)));
    pagamentos.header.Add(
        Element::Text(80, 0, 30, 5, QStringLiteral("Valor PG R$"), Estilo(7, true))
            .Align(HAlign::Right));
    pagamentos.detail.height = 4.5;
    pagamentos.detail.Add(
        Element::Text(30, 0, 50, 4.5, QStringLiteral("[FIN_DESCRICAO]"), Estilo(7)));
    pagamentos.detail.Add(Element::Text(80, 0, 30, 4.5, QStringLiteral("[VL_PAGO]"), Estilo(7))
                              .Format(kMoeda)
                              .Align(HAlign::Right));
    pagamentos.aggregates.push_back(
        {QStringLiteral("TotalDoc"), AggregateKind::Sum, QStringLiteral("VL_PAGO"), {}});
    pagamentos.footer.height = 6;
    pagamentos.footer.Add(Element::Line(30, 0.3, 110, 0.3, 0.2));
    pagamentos.footer.Add(
        Element::Text(30, 0.8, 50, 4.5, QStringLiteral("Total Doc. R$"), Estilo(7, true)));
    pagamentos.footer.Add(
        Element::Text(80, 0.8, 30, 4.5, QStringLiteral("[TotalDoc]"), Estilo(7, true))
            .Format(kMoeda)
            .Align(HAlign::Right));
    // The payments band has to be complete before it is moved into the coupon band, and that one
    // before it moves into the report; neither local variable holds its content afterwards.
    notas.details.push_back(std::move(pagamentos));
    r.masters.push_back(std::move(notas));
    // Adds up the coupon dataset, not the payments, so a coupon paid in two ways is counted once.
    r.aggregates.push_back({QStringLiteral("TotalRelatorio"), AggregateKind::Sum,
                            QStringLiteral("CUF_VLRTOTAL"), QStringLiteral("dbNFCE")});
    r.summary.height = 8;
    r.summary.Add(Element::Line(0, 1, 190, 1, 0.4));
    r.summary.Add(
        Element::Text(0, 2, 40, 5, QStringLiteral("Total Relatório. R$"), Estilo(8, true)));
    // Uses the same left edge and width as the "VL. Total R$" column, which places the total under
    // the values it adds up.
    r.summary.Add(Element::Text(29, 2, 22, 5, QStringLiteral("[TotalRelatorio]"), Estilo(8, true))
                      .Format(kMoeda)
                      .Align(HAlign::Right));
    Rodape(r, 190);
    return r;
}

framework::TRelatorioPtr TdmRelatorioRelacaoNFCe::Carregar(const QDate& Inicio,
                                                           const QDate& Fim) const {
    // Runs first because it throws when the period has no coupons, and then no report is built.
    const TDadosRelacaoNFCe d = ConsultarRelacaoNFCe(FDefinicao, Inicio, Fim);
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = RelNFCE();
    auto empresa = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    empresa->AppendRow({d.RazaoSocial, d.Endereco, d.Numero, d.Complemento});
    auto notas = std::make_shared<ReportDataset>(
        QStringLiteral("dbNFCE"),
        QStringList{"CUF_IDCPFISCAL", "CUF_DTEMISSAO", "calcECF", "CUF_VLRTOTAL", "calcSerie",
                    "calcNumero", "DFE_CHAVE", "CUF_CLIRAZAOSOCIAL"});
    auto pagamentos =
        std::make_shared<ReportDataset>(QStringLiteral("dbqryNFCEpagamento"),
                                        QStringList{"CUF_IDCPFISCAL", "FIN_DESCRICAO", "VL_PAGO"});
    // The values must follow the order of the field names given above. Terminal and series are
    // padded to three digits and the number to nine, so 2 reads "002" and 1100 reads "000001100".
    for (const TNFCeRelacao& n : d.Notas) {
        notas->AppendRow({n.Codigo, n.Emissao.date(),
                          QStringLiteral("%1").arg(n.Terminal, 3, 10, QLatin1Char('0')),
                          QVariant::fromValue(n.Total),
                          QStringLiteral("%1").arg(n.Serie, 3, 10, QLatin1Char('0')),
                          QStringLiteral("%1").arg(n.Numero, 9, 10, QLatin1Char('0')), n.Chave,
                          n.Cliente});
        // Repeats the coupon's code on each payment row, which is what the nested band matches on.
        // A coupon without payments simply adds no rows here.
        for (const TPagamentoNFCe& p : n.Pagamentos)
            pagamentos->AppendRow({n.Codigo, p.Especie, QVariant::fromValue(p.Valor)});
    }
    r->Dados.Add(empresa);
    r->Dados.Add(notas);
    r->Dados.Add(pagamentos);
    r->Dados.variables.insert(QStringLiteral("Titulo"),
                              QString::fromUtf8("Período de emissão: de %1 até %2")
                                  .arg(TextoData(Inicio), TextoData(Fim)));
    r->Dados.variables.insert(QStringLiteral("NomeArquivo"), QStringLiteral("RelNFCe"));
    return r;
}

TfrmRelacaoNFCePDV::TfrmRelacaoNFCePDV(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmRelacaoNFCePDV"));
    setWindowTitle(QString::fromUtf8("Relação de NFC-e"));
}

// Only stores the period; the query waits until CriarRelatorio runs.
void TfrmRelacaoNFCePDV::DefinirPeriodo(const QDate& Inicio, const QDate& Fim) {
    FInicio = Inicio;
    FFim = Fim;
}

TfrmRelacaoNFCePDV* TfrmRelacaoNFCePDV::Exibir(QWidget* AOwner, const QDate& Inicio,
                                               const QDate& Fim) {
    // The callback receives the tab and gives it its period. It holds copies of the dates, so it
    // does not depend on the caller's variables.
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelacaoNFCePDV>(
        AOwner, framework::UsuarioSessao(), kMenuVendaPDV,
        [Inicio, Fim](TfrmRelacaoNFCePDV& aba) { aba.DefinirPeriodo(Inicio, Fim); });
}

// Queries the database at each call, so a report created again shows the current data. An empty
// period leaves this method as an exception.
framework::TRelatorioPtr TfrmRelacaoNFCePDV::CriarRelatorio() {
    return FRelatorio.Carregar(FInicio, FFim);
}

// ---- "Vendas do PDV" ----

TfrmVendaPDVManutencao::TfrmVendaPDVManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmVendaPDVManutencao"));
    setWindowTitle(QStringLiteral("Vendas do PDV"));
    cad_Novo->setVisible(false);
    cad_Editar->setVisible(false);
    cad_Excluir->setVisible(false);

    // The coupon grid moves into the first of three pages.
    pgPrincipal = new QTabWidget(this);
    pgPrincipal->setObjectName(QStringLiteral("pgPrincipal"));
    // The layout item returned by replaceWidget belongs to the caller and is deleted. The swap
    // must happen while gridDados still has its original parent, before the layout of tbsCupons
    // takes it over.
    if (QLayout* raiz = gridDados->parentWidget()->layout())
        delete raiz->replaceWidget(gridDados, pgPrincipal);
    tbsCupons = new QWidget(pgPrincipal);
    auto* lc = new QVBoxLayout(tbsCupons);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(gridDados);
    pgPrincipal->addTab(tbsCupons, QStringLiteral("&Cupons Fiscais"));
    gridDados->DefinirColunas(
        {{"CUF_CANCELADO", QString::fromUtf8("Situação"), 60},
         {"CUF_DTEMISSAO", QString::fromUtf8("Emissão"), 130},
         {"CUF_ECF", QStringLiteral("Terminal"), 60},
         {"CUF_COOCUPOM", QStringLiteral("Cupom"), 70},
         {"CUF_VLRDESCONTO", QStringLiteral("Desconto"), 80},
         {"CUF_VLRACRESCIMO", QString::fromUtf8("Acréscimo"), 80},
         {"CUF_VLRPRODUTOS", QStringLiteral("Produtos"), 80},
         {"CUF_VLRTOTAL", QStringLiteral("Valor total"), 90, TResumoColuna::rcSoma},
         {"CUF_IDCLIENTE", QString::fromUtf8("Cód. cliente"), 80},
         {"CUF_CLIRAZAOSOCIAL", QStringLiteral("Cliente"), 200},
         {"CUF_CLICNPJCPF", QStringLiteral("CPF / CNPJ"), 130},
         {"CUF_VENDEDOR", QStringLiteral("Vendedor"), 120},
         {"DFE_MODELO", QStringLiteral("Modelo DFE"), 80},
         {"DFE_NUMERO", QString::fromUtf8("Número DFE"), 80},
         {"DFE_SERIE", QString::fromUtf8("Série DFE"), 60},
         {"DFE_CHAVE", QStringLiteral("Chave DFE"), 300},
         {"DFE_STATUS", QStringLiteral("Status"), 60},
         {"DFE_STATUS_MSG", QStringLiteral("Mensagem"), 200},
         {"DFE_PROTOCOLO", QStringLiteral("Protocolo"), 120},
         {"DFE_DTHRPROTOCOLO", QStringLiteral("Data do protocolo"), 130}});
    // Campo is a field position in Lista, so special fields are found by name. The model code
    // becomes its description, and a client document such as 12345678909 becomes 123.456.789-09.
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) {
        const QString nome = Lista.FieldDef(Campo).name;
        if (nome == QLatin1String("DFE_MODELO"))
            return DescreverModeloDFE(v);
        if (nome == QLatin1String("CUF_CLICNPJCPF"))
            return v.isNull() ? QString() : framework::FormatarDocumentoCadastro(v.toString());
        return TextoValorPDV(v);
    });
    VermelhoQuandoCancelado(*gridDados, Lista, QStringLiteral("CUF_CANCELADO"));

    tbsAcumulados = new QWidget(pgPrincipal);
    auto* la = new QVBoxLayout(tbsAcumulados);
    la->setContentsMargins(0, 0, 0, 0);
    la->addWidget(LinhaDatas(tbsAcumulados, edtDataAcuInicial, edtDataAcuFinal, btnAcumuladoFiltrar,
                             "edtDataAcuInicial", "edtDataAcuFinal", "btnAcumuladoFiltrar"));
    pgAcumulados = new QTabWidget(tbsAcumulados);
    pgAcumulados->setObjectName(QStringLiteral("pgAcumulados"));
    DBAcumuladoProduto = new platform::ui::TGradeDados(AcumuladoProduto, pgAcumulados);
    DBAcumuladoProduto->setObjectName(QStringLiteral("DBAcumuladoProduto"));
    DBAcumuladoProduto->DefinirColunas(
        {{"CFI_IDPRODUTO", QString::fromUtf8("Código"), 80},
         {"CFI_PRODUTO", QString::fromUtf8("Descrição"), 360},
         {"CFI_VLRTOTAL", QStringLiteral("Valor total"), 110, TResumoColuna::rcSoma}});
    DBAcumuladoFinalizadora = new platform::ui::TGradeDados(AcumuladoFinalizadora, pgAcumulados);
    DBAcumuladoFinalizadora->setObjectName(QStringLiteral("DBAcumuladoFinalizadora"));
    DBAcumuladoFinalizadora->DefinirColunas(
        {{"CFF_IDFINALIZADORA", QString::fromUtf8("Código"), 80},
         {"CFF_FINALIZADORA", QStringLiteral("Finalizadora"), 260},
         {"CFF_VALOR", QStringLiteral("Valor"), 110, TResumoColuna::rcSoma}});
    // The product page must stay at position 0: btnAcumuladoFiltrarClick chooses its query by that
    // number, and tbsAcumuladosEnter returns to it.
    pgAcumulados->addTab(DBAcumuladoProduto, QStringLiteral("Acumulado por Produto"));
    pgAcumulados->addTab(DBAcumuladoFinalizadora, QStringLiteral("Acumulado por Finalizadora"));
    la->addWidget(pgAcumulados, 1);
    pgPrincipal->addTab(tbsAcumulados, QStringLiteral("&Acumulado de Vendas"));

    tbsItens = new QWidget(pgPrincipal);
    auto* li = new QVBoxLayout(tbsItens);
    li->setContentsMargins(0, 0, 0, 0);
    li->addWidget(LinhaDatas(tbsItens, edtItemDtIni, edtItemDtFim, btnItensFiltrar, "edtItemDtIni",
                             "edtItemDtFim", "btnItensFiltrar"));
    DBItensVendidos = new platform::ui::TGradeDados(ItensVendidos, tbsItens);
    DBItensVendidos->setObjectName(QStringLiteral("DBItensVendidos"));
    DBItensVendidos->DefinirColunas(
        {{"CUF_DTEMISSAO", QStringLiteral("Data"), 130},
         {"CUF_ECF", QStringLiteral("Terminal"), 60},
         {"CUF_COOCUPOM", QStringLiteral("Cupom"), 70},
         {"CFI_IDITEM", QStringLiteral("Item"), 50},
         {"PROD_DESCRICAO", QString::fromUtf8("Descrição"), 260},
         {"CFI_SITTRIBUTARIA", QString::fromUtf8("Sit. tributária"), 80},
         {"CFI_QUANTIDADE", QStringLiteral("Quantidade"), 80},
         {"CFI_VLRUNITARIO", QString::fromUtf8("Valor unitário"), 90},
         {"CFI_VLRTOTAL", QStringLiteral("Valor total"), 90, TResumoColuna::rcSoma},
         {"CFI_VLRACRESCIMO", QString::fromUtf8("Acréscimos"), 80},
         {"CFI_VLRDESCONTO", QStringLiteral("Descontos"), 80},
         {"CFI_IDCPFISCAL", QString::fromUtf8("Cód. cupom"), 80},
         {"CUF_CANCELADO", QStringLiteral("Cupom cancelado"), 90},
         {"CFI_CANCELADO", QStringLiteral("Item cancelado"), 90},
         {"CFI_IDPRODUTO", QString::fromUtf8("Cód. produto"), 80}});
    // The colour follows the item's own cancellation. A normal item of a cancelled coupon keeps
    // the normal colour, and the "Cupom cancelado" column tells the difference.
    VermelhoQuandoCancelado(*DBItensVendidos, ItensVendidos, QStringLiteral("CFI_CANCELADO"));
    for (platform::ui::TGradeDados* g :
         {DBItensVendidos, DBAcumuladoProduto, DBAcumuladoFinalizadora})
        g->Modelo()->DefinirTextoCampo(
            [](int, int, const QVariant& v) { return TextoValorPDV(v); });
    li->addWidget(DBItensVendidos, 1);
    pgPrincipal->addTab(tbsItens, QStringLiteral("&Itens vendidos"));

    // These are the base window's own period editors under new names, not additional widgets, so
    // changing one changes the base's filter too.
    edtDataVendaInicial = edPeriodoInicio;
    edtDataVendaFinal = edPeriodoFim;
    edtDataVendaInicial->setObjectName(QStringLiteral("edtDataVendaInicial"));
    edtDataVendaFinal->setObjectName(QStringLiteral("edtDataVendaFinal"));
    // The base's labels are recognised by their current text, so a change of wording there would
    // leave them as they are.
    for (QLabel* l : pnPeriodo->findChildren<QLabel*>()) {
        if (l->text() == QString::fromUtf8("Período"))
            l->setText(QString::fromUtf8("Emissão inicial"));
        else if (l->text() == QLatin1String("a"))
            l->setText(QString::fromUtf8("Emissão final"));
    }

    cad_RelacaoNFCe = new QAction(QString::fromUtf8("Relação de NFC-e"), this);
    cad_RelacaoNFCe->setObjectName(QStringLiteral("cad_RelacaoNFCe"));
    cad_RelacaoNFCe->setToolTip(QString::fromUtf8("Relação de NFC-e"));
    cad_RelacaoNFCe->setStatusTip(
        QString::fromUtf8("Abre a relação de notas de consumidor das vendas do PDV."));
    BarraFerramenta->addAction(cad_RelacaoNFCe);
    men_Manutencao->addAction(cad_RelacaoNFCe);

    // The common boundary for the handlers below: they throw freely and the user sees a message,
    // because an exception must not pass through Qt's event loop. The connections copy this
    // lambda, which as a local variable ends with the constructor.
    const auto executar = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            TMensagemControl::ShowAviso(QStringLiteral("Vendas do PDV"),
                                        platform::db::ErrorText(e));
        }
    };
    connect(cad_RelacaoNFCe, &QAction::triggered, this,
            [=, this] { executar([this] { cad_RelacaoNFCeClick(); }); });
    connect(btnItensFiltrar, &QPushButton::clicked, this,
            [=, this] { executar([this] { btnItensFiltrarClick(); }); });
    connect(btnAcumuladoFiltrar, &QPushButton::clicked, this,
            [=, this] { executar([this] { btnAcumuladoFiltrarClick(); }); });
    // Connected only after the pages were added. Adding the first page already changes the current
    // index, which would run the query before Abrir has created the connection.
    connect(pgAcumulados, &QTabWidget::currentChanged, this,
            [=, this] { executar([this] { btnAcumuladoFiltrarClick(); }); });
    connect(pgPrincipal, &QTabWidget::currentChanged, this, [=, this](int i) {
        // Compares the page itself rather than its number, so the check survives a change in the
        // order of the tabs.
        if (pgPrincipal->widget(i) == tbsAcumulados)
            executar([this] { tbsAcumuladosEnter(); });
    });

    // The legend of the row colours.
    if (QStatusBar* barra = findChild<QStatusBar*>()) {
        // The red matches the colour VermelhoQuandoCancelado gives to cancelled rows, so the two
        // must change together.
        for (const auto& [texto, cor] :
             {std::pair{QStringLiteral("Normal"), QStringLiteral("#000000")},
              std::pair{QStringLiteral("Canceladas"), QStringLiteral("#FF0000")}}) {
            auto* l = new QLabel(
                QStringLiteral("<span style=\"color:%1\">&#9632;</span> %2").arg(cor, texto),
                barra);
            barra->addPermanentWidget(l);
        }
    }
}

TfrmVendaPDVManutencao::~TfrmVendaPDVManutencao() {
    // Releases the controller, which refers to this window, before the derived members are
    // destroyed; by the time the base destructor runs they no longer exist.
    AdotarControleCadastro(nullptr);
}

TfrmVendaPDVManutencao* TfrmVendaPDVManutencao::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmVendaPDVManutencao>(AOwner,
                                                                                  kMenuVendaPDV);
}

void TfrmVendaPDVManutencao::Abrir(framework::TPermissoesCadastroSimples /*Permissoes*/,
                                   bool PodeExportar) {
    // Read only: the register rights of the user do not apply.
    framework::TfrmBasicaManutencao::Abrir({}, PodeExportar);
    // The coupon list has a connection of its own; the items and the accumulations share the other
    // one.
    FConexaoCupons = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    FConexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmVendaPDVManutencao>>(*this));
    ConfigurarExportacao(QStringLiteral("Vendas do PDV"), PodeExportar);
    // Coupon and terminal numbers must match exactly, while client and key are found by any part
    // of their text.
    ConfigurarBusca(
        QStringLiteral("Buscar por cupom, cliente ou chave"),
        {TCampoBusca::Criar("CUF_COOCUPOM", QStringLiteral("Cupom"), TModoBusca::bmInteiroExato, {},
                            true)
             .EmDestaque(),
         TCampoBusca::Criar("CUF_CLIRAZAOSOCIAL", QStringLiteral("Cliente"), TModoBusca::bmContem,
                            {}, true)
             .EmDestaque(),
         TCampoBusca::Criar("DFE_CHAVE", QStringLiteral("Chave"), TModoBusca::bmContem, {}, true)
             .EmDestaque(),
         TCampoBusca::Criar("CUF_ECF", QStringLiteral("Terminal"), TModoBusca::bmInteiroExato, {},
                            false),
         TCampoBusca::Escolha("CUF_CANCELADO", QString::fromUtf8("Situação"),
                              {{QStringLiteral("N"), QStringLiteral("Normal")},
                               {QStringLiteral("S"), QStringLiteral("Cancelado")}},
                              {}, false)},
        true, true, {});
    // Today is read once, so the three date ranges and the first load agree even if midnight
    // passes while the window opens.
    const QDate hoje = QDate::currentDate();
    const QDate inicio = InicioPadrao(hoje);
    // The callback receives start and end, but CarregarCuponsPDV takes the end first, hence the
    // swap. With both being dates, the compiler would not notice a mix-up.
    ConfigurarPeriodo(
        edtDataVendaInicial, edtDataVendaFinal, inicio, hoje, nullptr,
        {QStringLiteral("CUF_DTEMISSAO")}, 0,
        [this](const QDate& Inicio, const QDate& Fim) { CarregarCuponsPDV(Fim, Inicio); });
    // Only fills in the dates of the other two pages; their queries run later, so opening the
    // window costs a single load of coupons.
    for (auto* e : {edtDataAcuInicial, edtItemDtIni})
        e->DefinirData(inicio);
    for (auto* e : {edtDataAcuFinal, edtItemDtFim})
        e->DefinirData(hoje);
    // An error in the first load is shown as the window's status and does not stop it from
    // opening.
    try {
        CarregarCuponsPDV(hoje, inicio);
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

void TfrmVendaPDVManutencao::CarregarCuponsPDV(const QDate& Fim, const QDate& Inicio) {
    // The namespace avoids the member of the same name, which would otherwise be found first. As
    // in the member, the end comes before the start.
    finance::CarregarCuponsPDV(*FConexaoCupons, Fim, Inicio, Lista);
    FormatarMoeda(Lista,
                  {"CUF_VLRDESCONTO", "CUF_VLRACRESCIMO", "CUF_VLRPRODUTOS", "CUF_VLRTOTAL"});
    // Pads the terminal to three digits and, below, the coupon and client numbers to six, so
    // coupon 40 reads "000040". Fields missing from the table are skipped.
    for (const char* c : {"CUF_ECF"})
        if (Lista.FieldIndex(QLatin1String(c)) >= 0)
            Lista.FieldDefRef(QLatin1String(c)).displayFormat = QStringLiteral("000");
    for (const char* c : {"CUF_COOCUPOM", "CUF_IDCLIENTE"})
        if (Lista.FieldIndex(QLatin1String(c)) >= 0)
            Lista.FieldDefRef(QLatin1String(c)).displayFormat = QStringLiteral("000000");
    // Reached only when the load did not throw, so after a failure the refresh and the NFC-e list
    // keep the last period that worked.
    FInicio = Inicio;
    FFim = Fim;
    IndicarPeriodoAplicado(Inicio, Fim);
    ReaplicarBusca();
}

void TfrmVendaPDVManutencao::AtualizarClick() {
    try {
        // Repeats the applied period and ignores dates typed but not yet applied. Success clears
        // an earlier error from the status.
        CarregarCuponsPDV(FFim, FInicio);
        ExibirEstado(QString());
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

// Checks the start before the end, and puts the focus on the empty editor before throwing so the
// user can type at once. The button's handler turns the exception into a message.
void TfrmVendaPDVManutencao::btnItensFiltrarClick() {
    if (edtItemDtIni->Vazio()) {
        edtItemDtIni->setFocus();
        throw framework::EArgumentException(mensagens_pdv::kDataInicial);
    }
    if (edtItemDtFim->Vazio()) {
        edtItemDtFim->setFocus();
        throw framework::EArgumentException(mensagens_pdv::kDataFinal);
    }
    // The result is kept instead of being acted on at once, because the grid is reloaded in both
    // cases and an empty answer needs the extra steps below.
    const bool algum = ConsultarItensVendidos(*FConexao, edtItemDtIni->Data(), edtItemDtFim->Data(),
                                              ItensVendidos);
    FormatarMoeda(ItensVendidos,
                  {"CFI_VLRUNITARIO", "CFI_VLRTOTAL", "CFI_VLRACRESCIMO", "CFI_VLRDESCONTO"});
    DBItensVendidos->Recarregar();
    if (!algum) {
        // The table is closed and the grid reloaded before the message appears, so no earlier
        // result stays visible behind it.
        ItensVendidos.Close();
        DBItensVendidos->Recarregar();
        TMensagemControl::ShowInformacao(QString::fromUtf8("Informação"),
                                         mensagens_pdv::kNenhumItem);
    }
}

// Either branch runs the query once. Moving from the second inner page to the first already starts
// it through the page change, so calling it there as well would query twice.
void TfrmVendaPDVManutencao::tbsAcumuladosEnter() {
    if (pgAcumulados->currentIndex() != 0)
        pgAcumulados->setCurrentIndex(0);  // runs the filter through the page change
    else
        btnAcumuladoFiltrarClick();
}

// Loads only the inner page in view, chosen by its position, with the dates both pages share. It
// serves the button, the inner page change and entering the outer page.
void TfrmVendaPDVManutencao::btnAcumuladoFiltrarClick() {
    // Qt keeps override cursors on a stack, so this call needs exactly one restore on each way
    // out, after an error as well as after success.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const bool produto = pgAcumulados->currentIndex() == 0;
        platform::db::MemoryTable& t = produto ? AcumuladoProduto : AcumuladoFinalizadora;
        const bool algum =
            produto ? ConsultarAcumuladoProduto(*FConexao, edtDataAcuInicial->Data(),
                                                edtDataAcuFinal->Data(), t)
                    : ConsultarAcumuladoFinalizadora(*FConexao, edtDataAcuInicial->Data(),
                                                     edtDataAcuFinal->Data(), t);
        if (!algum)
            t.Close();
        // Both names are passed for either table; the one the table lacks is skipped.
        FormatarMoeda(t, {"CFI_VLRTOTAL", "CFF_VALOR"});
        (produto ? DBAcumuladoProduto : DBAcumuladoFinalizadora)->Recarregar();
    } catch (...) {
        // The cursor is restored before the exception goes on, so the message shown by the caller
        // does not appear under a wait cursor.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

void TfrmVendaPDVManutencao::cad_RelacaoNFCeClick() {
    // Prints the period of the last successful load, so the list covers the same days as the
    // coupon grid even if the editors have been changed since.
    TfrmRelacaoNFCePDV::Exibir(this, FInicio, FFim);
}

}  // namespace finance
