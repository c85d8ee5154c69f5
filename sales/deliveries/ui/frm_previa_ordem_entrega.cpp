/*
 * Shows delivery orders in preview tabs, prints them without a printer dialog, and offers the list
 * of deliveries of a period. A preview has to be given its order by Configurar, which also reads
 * the layout and printer of its origin; CriarRelatorio then builds the report from those fields,
 * and the print button sends the report on show to the chosen printer. The Exibir methods make
 * that Configurar call while opening the tab. The list tab works from its controls instead: Filtro
 * turns them into a query filter each time CriarRelatorio runs.
 */
#include "sales/deliveries/ui/frm_previa_ordem_entrega.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/report/ui/report_preview.h"
#include "platform/report/ui/report_printing.h"
#include "platform/ui/editor_data.h"
#include "sales/deliveries/store/ordem_entrega_firedac.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QKeyEvent>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolButton>

namespace sales {

namespace {

// One replacement is shared by all the preview tabs and is created on first use. While it is
// empty, ImprimirNaImpressora prints through QPrinter.
TfrmPreviaOrdemEntrega::TImpressaoDireta& ImpressaoDireta() {
    static TfrmPreviaOrdemEntrega::TImpressaoDireta f;
    return f;
}

}  // namespace

// Passing an empty function brings back the printing through QPrinter.
void TfrmPreviaOrdemEntrega::DefinirImpressaoDireta(TImpressaoDireta Imprimir) {
    ImpressaoDireta() = std::move(Imprimir);
}

// The null slot in disconnect drops whatever the base class tied from this button's click to this
// object; otherwise one click could run that action as well as ImprimirNaImpressora.
TfrmPreviaOrdemEntrega::TfrmPreviaOrdemEntrega(TOrigemEntrega Origem, QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent), FOrigem(Origem) {
    setWindowTitle(QStringLiteral("Ordem de Entrega"));
    // The print button goes to the printer of the origin's settings.
    disconnect(btImprimir, &QToolButton::clicked, this, nullptr);
    connect(btImprimir, &QToolButton::clicked, this, [this] { ImprimirNaImpressora(); });
}

// If LASER is configured but no longer installed, printerInfo gives a null entry and the default
// printer is used. The result is empty when the system has no default printer either.
QString TfrmPreviaOrdemEntrega::ImpressoraDestino() const {
    const QString nome = FImpressora.trimmed();
    if (!nome.isEmpty() && !QPrinterInfo::printerInfo(nome).isNull())
        return nome;
    return QPrinterInfo::defaultPrinterName();
}

void TfrmPreviaOrdemEntrega::ImprimirNaImpressora() {
    // The method is public and can be called without a click, so it checks the button state
    // itself; the report is dereferenced below and must exist.
    if (!btImprimir->isEnabled() || !Previa->Report())
        return;
    try {
        const QString destino = ImpressoraDestino();
        // The replacement receives the name even when it is empty and takes over before a QPrinter
        // is created.
        if (ImpressaoDireta()) {
            ImpressaoDireta()(*Previa->Report(), destino);
            return;
        }
        QPrinter impressora(QPrinter::HighResolution);
        // An empty name is not passed on, because QPrinter answers it by switching to PDF output
        // instead of using a printer.
        if (!destino.isEmpty())
            impressora.setPrinterName(destino);
        impressora.setDocName(Previa->Report()->Name());
        platform::report::PrintReport(*Previa->Report(), impressora);
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowAviso(QString::fromUtf8("Impressão"),
                                               platform::db::ErrorText(e));
    }
}

// The settings are copied at this moment, so a later change in the configuration does not reach an
// open preview until this is called again. It must run before CriarRelatorio, which would
// otherwise ask for order 0.
void TfrmPreviaOrdemEntrega::Configurar(qint64 Codigo, const QString& Definicao) {
    FCodigo = Codigo;
    FDefinicao = Definicao;
    const TConfiguracaoImpressaoOrdem c = LerConfiguracaoImpressaoOrdem(FOrigem);
    FBobina = c.Bobina;
    FImpressora = c.Impressora;
}

// The models object can be local because the report is returned through a shared pointer that does
// not depend on it.
framework::TRelatorioPtr TfrmPreviaOrdemEntrega::CriarRelatorio() {
    TdmModelosOrdemEntrega modelos(FOrigem, FDefinicao);
    return modelos.Carregar(FBobina, FImpressora, FCodigo);
}

TfrmPreviaOrdemEntregaPedido::TfrmPreviaOrdemEntregaPedido(QWidget* parent)
    : TfrmPreviaOrdemEntrega(TOrigemEntrega::oePedido, parent) {
    setObjectName(QStringLiteral("frmPreviaOrdemEntregaPedido"));
}

// The last function tells whether an open tab can be reused; answering false gives each order its
// own preview.
TfrmPreviaOrdemEntregaPedido* TfrmPreviaOrdemEntregaPedido::Exibir(qint64 Codigo) {
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmPreviaOrdemEntregaPedido>(
        QApplication::activeWindow(), framework::UsuarioSessao(), QStringLiteral("btnPedido"),
        [Codigo](TfrmPreviaOrdemEntregaPedido& aba) { aba.Configurar(Codigo); },
        [](QWidget*) { return false; });
}

TfrmPreviaOrdemEntregaCondicional::TfrmPreviaOrdemEntregaCondicional(QWidget* parent)
    : TfrmPreviaOrdemEntrega(TOrigemEntrega::oeCondicional, parent) {
    setObjectName(QStringLiteral("frmPreviaOrdemEntregaCondicional"));
}

// As for sales orders, no open tab is accepted for reuse, so two consignments can be previewed
// side by side.
TfrmPreviaOrdemEntregaCondicional* TfrmPreviaOrdemEntregaCondicional::Exibir(qint64 Codigo) {
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmPreviaOrdemEntregaCondicional>(
        QApplication::activeWindow(), framework::UsuarioSessao(),
        QStringLiteral("btnMovCondicional"),
        [Codigo](TfrmPreviaOrdemEntregaCondicional& aba) { aba.Configurar(Codigo); },
        [](QWidget*) { return false; });
}

TfrmRelacaoEntregas::TfrmRelacaoEntregas(QWidget* parent, const QString& Definicao,
                                         const QDate& Hoje)
    : framework::TfrmBasicaRelatorioAba(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmRelacaoEntregas"));
    setWindowTitle(QString::fromUtf8("Relação de Entregas"));
    auto* fl = new QFormLayout(CamposFiltros);
    // The period covers the whole month of Hoje: 17/02/2026 gives 01/02/2026 to 28/02/2026, and
    // daysInMonth takes care of leap years.
    edInicio = new platform::ui::TEditorData(QDate(Hoje.year(), Hoje.month(), 1), CamposFiltros);
    edInicio->setObjectName(QStringLiteral("edInicio"));
    edInicio->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edInicio->setCalendarPopup(true);
    fl->addRow(QStringLiteral("Data inicial"), edInicio);
    edFim = new platform::ui::TEditorData(QDate(Hoje.year(), Hoje.month(), Hoje.daysInMonth()),
                                          CamposFiltros);
    edFim->setObjectName(QStringLiteral("edFim"));
    edFim->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edFim->setCalendarPopup(true);
    fl->addRow(QStringLiteral("Data final"), edFim);
    cbCliente = new QComboBox(CamposFiltros);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    // This blank entry must stay at index 0: Esc returns to it, and its null data is what Filtro
    // reads as no customer chosen.
    cbCliente->addItem(QString(), QVariant());
    fl->addRow(QStringLiteral("Cliente"), cbCliente);
    cbCliente->installEventFilter(this);
    // The customers by name, as the sales reports offer them.
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    {
        // The inner block ends the query's life before the connection is closed below.
        platform::db::Query q(*conexao);
        q.Open(
            QStringLiteral("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL from TBCLIENTE order by "
                           "CLI_RAZAOSOCIAL"));
        for (; !q.Eof(); q.Next())
            cbCliente->addItem(q.Fields(1).AsString().trimmed(), q.Fields(0).AsInteger());
        q.Close();
    }
    conexao->Close();
}

// Esc is consumed only while a customer is selected. On the blank entry it goes on to the base
// class and keeps whatever meaning it has there.
bool TfrmRelacaoEntregas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == cbCliente && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape && cbCliente->currentIndex() > 0) {
        cbCliente->setCurrentIndex(0);
        return true;
    }
    return framework::TfrmBasicaRelatorioAba::eventFilter(objeto, evento);
}

// Changes the origin and the title only; a report already on show is not rebuilt here.
void TfrmRelacaoEntregas::DefinirOrigem(TOrigemEntrega Origem) {
    FOrigem = Origem;
    setWindowTitle(Origem == TOrigemEntrega::oePedido ? QStringLiteral("Entregas de Pedidos")
                                                      : QStringLiteral("Entregas de Condicionais"));
}

TfrmRelacaoEntregas* TfrmRelacaoEntregas::AbrirPeloMenu(QWidget* Owner, TOrigemEntrega Origem) {
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelacaoEntregas>(
        Owner, framework::UsuarioSessao(),
        Origem == TOrigemEntrega::oePedido ? QStringLiteral("btnPedido")
                                           : QStringLiteral("btnMovCondicional"),
        [Origem](TfrmRelacaoEntregas& aba) { aba.DefinirOrigem(Origem); },
        [Origem](QWidget* w) {
            // The cast gives null for tabs of other types. Comparing the origin lets the list of
            // sales orders and the list of consignments stay open together.
            const auto* aba = qobject_cast<TfrmRelacaoEntregas*>(w);
            return aba && aba->Origem() == Origem;
        });
}

TFiltroRelacaoEntregas TfrmRelacaoEntregas::Filtro() const {
    TFiltroRelacaoEntregas f;
    f.Origem = FOrigem;
    f.Inicio = edInicio->date();
    f.Fim = edFim->date();
    bool numero = false;
    // The blank entry has no number, so the conversion fails and the filter gets -1 rather than 0,
    // which keeps "no customer" apart from a customer coded 0.
    const int cliente = cbCliente->currentData().toInt(&numero);
    f.Cliente = numero && !cbCliente->currentData().isNull() ? cliente : -1;
    return f;
}

// Queries again on each call, so the rows follow the current controls; the period line repeats the
// dates as the editors display them.
framework::TRelatorioPtr TfrmRelacaoEntregas::CriarRelatorio() {
    TConsultaRelacaoEntregasFireDAC consulta(FDefinicao);
    QVector<TItemRelacaoEntregas> itens;
    ConsultarRelacaoEntregas(consulta, Filtro(), itens);
    return FModelos.Carregar(
        FOrigem, itens,
        QString::fromUtf8("Período de %1 a %2").arg(edInicio->text(), edFim->text()));
}

}  // namespace sales
