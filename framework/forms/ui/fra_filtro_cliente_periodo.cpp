/*
 * Builds a customer-and-period panel inside a list window's filter panel and keeps that panel's
 * generic field filter hidden. Exibir and Valores carry the filter between a plain struct and the
 * three editors, using the code box helpers for the customer. The search button runs the function
 * given in the options and selects the code it returns. The panel applies nothing itself: the list
 * reads Valores when it needs the filter.
 */
#include "framework/forms/ui/fra_filtro_cliente_periodo.h"

#include "framework/forms/ui/caixa_codigo.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

namespace framework {

TfraFiltroClientePeriodo::TfraFiltroClientePeriodo(TfrmBasicaManutencao& Lista,
                                                   TOpcoesFiltroClientePeriodo Opcoes)
    : QWidget(Lista.pnFiltros), FOpcoes(std::move(Opcoes)) {
    setObjectName(FOpcoes.Nome);
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    // The factory gets this panel as the parent; the name and sizes below are set on its box as
    // well.
    cbxCliente = FOpcoes.CriarCliente ? FOpcoes.CriarCliente(this) : new QComboBox(this);
    cbxCliente->setObjectName(QStringLiteral("cbxCliente"));
    cbxCliente->setMinimumWidth(360);
    cbxCliente->setMaxVisibleItems(20);
    btProcuraCliente = new QPushButton(QStringLiteral("..."), this);
    btProcuraCliente->setObjectName(QStringLiteral("btProcuraCliente"));
    // Keeps Enter in a dialog from pressing the search button just because it has the focus.
    btProcuraCliente->setAutoDefault(false);
    if (!FOpcoes.DicaProcuraCliente.isEmpty())
        btProcuraCliente->setToolTip(FOpcoes.DicaProcuraCliente);
    if (!FOpcoes.NomeProcuraCliente.isEmpty())
        btProcuraCliente->setAccessibleName(FOpcoes.NomeProcuraCliente);
    auto* rotuloCliente = new QLabel(QStringLiteral("Cliente"), this);
    rotuloCliente->setBuddy(cbxCliente);
    grade->addWidget(rotuloCliente, 0, 0);
    grade->addWidget(cbxCliente, 0, 1, 1, 3);
    grade->addWidget(btProcuraCliente, 0, 4);
    edDataInicial = new platform::ui::TEditorData(this);
    edDataInicial->setObjectName(QStringLiteral("edDataInicial"));
    edDataFinal = new platform::ui::TEditorData(this);
    edDataFinal->setObjectName(QStringLiteral("edDataFinal"));
    lbPeriodo = new QLabel(FOpcoes.RotuloPeriodo, this);
    grade->addWidget(lbPeriodo, 1, 0);
    grade->addWidget(edDataInicial, 1, 1);
    grade->addWidget(new QLabel(QString::fromUtf8("até"), this), 1, 2);
    grade->addWidget(edDataFinal, 1, 3);
    if (auto* layout = qobject_cast<QVBoxLayout*>(Lista.pnFiltros->layout()))
        layout->insertWidget(0, this);
    // The base panel's generic field filter is not used by these lists: it stays hidden, also
    // when the list configures its search afterwards (which lays that filter out again).
    for (QWidget* w :
         std::initializer_list<QWidget*>{Lista.pnFiltrosDiretos, Lista.lbCampo, Lista.lbValor,
                                         Lista.cbCampoFiltro, Lista.edValorFiltro, Lista.lsFiltros})
        if (w) {
            // Hidden before the event filter goes in; from then on eventFilter undoes each later
            // show.
            w->hide();
            w->installEventFilter(this);
            FFiltroGenerico << w;
        }
    connect(btProcuraCliente, &QPushButton::clicked, this, [this] { btProcuraClienteClick(); });
}

// Qt sends ShowToParent when a child is explicitly shown, even while its parent is still hidden,
// so a generic filter widget is hidden again before the panel opens. The event itself is passed
// on, not swallowed.
bool TfraFiltroClientePeriodo::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() == QEvent::ShowToParent)
        if (auto* w = qobject_cast<QWidget*>(Objeto); w && FFiltroGenerico.contains(w))
            w->hide();
    return QWidget::eventFilter(Objeto, Evento);
}

void TfraFiltroClientePeriodo::Exibir(const TFiltroClientePeriodo& Valores) {
    // A customer of 0 becomes a null variant, whose text is empty, and so ends on the empty
    // choice.
    SelecionarCodigo(*cbxCliente, Valores.Cliente > 0 ? QVariant(Valores.Cliente) : QVariant());
    edDataInicial->DefinirData(Valores.Inicio);
    edDataFinal->DefinirData(Valores.Fim);
}

void TfraFiltroClientePeriodo::Limpar() {
    Exibir({});
}

TFiltroClientePeriodo TfraFiltroClientePeriodo::Valores() const {
    // A negative code in the box also reads as 0, "any customer".
    return {std::max(0, CodigoInteiro(*cbxCliente)), edDataInicial->Data(), edDataFinal->Data()};
}

void TfraFiltroClientePeriodo::btProcuraClienteClick() {
    // EAbort ends the search silently and so must be caught ahead of the general handler. Other
    // standard exceptions become a message here, because Qt does not support exceptions leaving a
    // slot.
    try {
        // With no search function the click counts as a cancelled search and the box keeps its
        // customer.
        const int codigo = FOpcoes.ProcurarCliente ? FOpcoes.ProcurarCliente() : 0;
        if (codigo < 1)
            return;
        SelecionarCodigo(*cbxCliente, codigo);
        if (FOpcoes.FocarClienteAposProcura)
            cbxCliente->setFocus();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

}  // namespace framework
