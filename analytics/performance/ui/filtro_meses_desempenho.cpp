/*
 * Builds the row of month and year fields of the performance windows and turns their values into a
 * period. The constructor fills the fields from today's date, and Periodo() reads them at the
 * moment of the call, with nothing stored in between. The buttons are only created here;
 * connecting them is left to the window around the row, which can run its commands through
 * ExecutarDesempenho.
 */
#include "analytics/performance/ui/filtro_meses_desempenho.h"

#include "framework/messages/core/mensagem_control.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace analytics {

TFiltroMesesDesempenho::TFiltroMesesDesempenho(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnFiltro"));
    Linha = new QHBoxLayout(this);
    Linha->setContentsMargins(0, 0, 0, 0);
    const QDate hoje = QDate::currentDate();
    const auto mes = [this, &hoje](const char* nome) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nome));
        c->addItems(MesesDesempenho());
        // The list index starts at 0 and months at 1: July is index 6, and Periodo() adds the 1
        // back.
        c->setCurrentIndex(hoje.month() - 1);
        return c;
    };
    const auto ano = [this](const char* nome, int valor) {
        auto* e = new QSpinBox(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setRange(1900, 9999);
        e->setValue(valor);
        return e;
    };
    cbxMesInicial = mes("cbxMesInicial");
    edtAnoInicial = ano("edtAnoInicial", hoje.year() - 1);
    cbxMesFinal = mes("cbxMesFinal");
    edtAnoFinal = ano("edtAnoFinal", hoje.year());
    btnAplicar = new QPushButton(QStringLiteral("Aplicar"), this);
    btnAplicar->setObjectName(QStringLiteral("btnAplicar"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    Linha->addWidget(new QLabel(QString::fromUtf8("Mês inicial"), this));
    Linha->addWidget(cbxMesInicial);
    Linha->addWidget(edtAnoInicial);
    Linha->addWidget(new QLabel(QString::fromUtf8("Mês final"), this));
    Linha->addWidget(cbxMesFinal);
    Linha->addWidget(edtAnoFinal);
    Linha->addStretch(1);
    Linha->addWidget(btnAplicar);
    Linha->addWidget(btnFechar);
    // The filter's fields are chained in reading order, whatever a window later inserts into
    // Linha.
    setTabOrder(cbxMesInicial, edtAnoInicial);
    setTabOrder(edtAnoInicial, cbxMesFinal);
    setTabOrder(cbxMesFinal, edtAnoFinal);
}

TPeriodoDesempenho TFiltroMesesDesempenho::Periodo() const {
    return PeriodoDesempenho(cbxMesInicial->currentIndex() + 1, edtAnoInicial->value(),
                             cbxMesFinal->currentIndex() + 1, edtAnoFinal->value());
}

// Meant for the body of a slot, since an exception must not leave a slot and pass through Qt's
// event loop. The catch takes any type, and std::current_exception() has to be called inside it,
// where the exception is still being handled.
void ExecutarDesempenho(QObject* Janela, const std::function<void()>& Comando) {
    try {
        Comando();
    } catch (...) {
        framework::TMensagemControl::TratarExcecao(Janela, std::current_exception());
    }
}

}  // namespace analytics
