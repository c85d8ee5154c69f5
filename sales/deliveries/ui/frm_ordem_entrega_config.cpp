/*
 * Builds the two screens that choose the delivery-order printers and the roll option, both from
 * one shared group of controls. Grupo creates the controls already filled with the stored values
 * and hands them back through reference parameters, which are the fields of the form. From there
 * the forms differ: the sales order dialog connects the change signals to the configuration
 * setters, while the consignment tab leaves the configuration alone until Salvar reads the
 * controls. The signals are connected after the controls are filled, so opening the dialog does
 * not write back what it has just read.
 */
#include "sales/deliveries/ui/frm_ordem_entrega_config.h"

#include "framework/startup/core/config_ini.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace sales {

namespace {

// The printers list, showing the stored name even when that printer is not installed.
QComboBox* Impressoras(QWidget* pai, const char* nome, const QStringList& lista,
                       const QString& atual) {
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItem(QString());
    c->addItems(lista);
    // With LASER and TERMICA in the list and ANTIGA stored, the entries are blank, LASER, TERMICA,
    // ANTIGA, and the last one is selected. Without this step findText would give -1, nothing
    // would be selected, and Salvar would replace the stored name with an empty text.
    if (!atual.isEmpty() && c->findText(atual) < 0)
        c->addItem(atual);
    c->setCurrentIndex(c->findText(atual));
    return c;
}

// Assigns the caller's three pointers, which are null until this has run; the widgets belong to
// their Qt parents.
QGroupBox* Grupo(QWidget* pai, QComboBox*& bobina, QComboBox*& a4, QCheckBox*& ck,
                 const QStringList& lista, const QString& atualBobina, const QString& atualA4,
                 bool emBobina) {
    auto* g = new QGroupBox(QString::fromUtf8("Impressão da Ordem de Entrega"), pai);
    auto* v = new QVBoxLayout(g);
    auto* padrao = new QGroupBox(QString::fromUtf8("Impressoras padrão"), g);
    auto* fl = new QFormLayout(padrao);
    bobina = Impressoras(padrao, "cbBobina", lista, atualBobina);
    fl->addRow(QStringLiteral("Impressora para Bobina"), bobina);
    a4 = Impressoras(padrao, "cbA4", lista, atualA4);
    fl->addRow(QStringLiteral("Impressora para A4"), a4);
    v->addWidget(padrao);
    ck = new QCheckBox(QStringLiteral("Imprimir bobina"), g);
    ck->setObjectName(QStringLiteral("ckBobina"));
    ck->setChecked(emBobina);
    v->addWidget(ck);
    return g;
}

}  // namespace

QStringList ImpressorasInstaladas() {
    return QPrinterInfo::availablePrinterNames();
}

TfrmPedidoOrdemEntregaConfig::TfrmPedidoOrdemEntregaConfig(QWidget* parent,
                                                           const QStringList& Lista)
    : framework::TfrmBasicaBranco(parent) {
    setObjectName(QStringLiteral("frmPedidoOrdemEntregaConfig"));
    setWindowTitle(QStringLiteral("Ordem de Entrega do Pedido - Config"));
    framework::TConfigINIPedido& ini = framework::ConfigINI().Pedido();
    auto* v = new QVBoxLayout(pnCorpo);
    // An empty list counts as no list given and is replaced by the installed printers.
    v->addWidget(Grupo(pnCorpo, cbBobina, cbA4, ckBobina,
                       Lista.isEmpty() ? ImpressorasInstaladas() : Lista,
                       ini.OrdemDeEntregaImpressoraParaBobina(),
                       ini.OrdemDeEntregaImpressoraParaA4(), ini.EmitirOrdemDeEntregaEmBobina()));
    // Changes are stored as they happen, so there is nothing to confirm or undo: one button just
    // closes and the other is hidden.
    btConfirma->setText(QStringLiteral("Fechar"));
    btCancela->hide();
    connect(cbBobina, &QComboBox::currentTextChanged, this, [](const QString& t) {
        framework::ConfigINI().Pedido().SetOrdemDeEntregaImpressoraParaBobina(t);
    });
    connect(cbA4, &QComboBox::currentTextChanged, this, [](const QString& t) {
        framework::ConfigINI().Pedido().SetOrdemDeEntregaImpressoraParaA4(t);
    });
    connect(ckBobina, &QCheckBox::toggled, this,
            [](bool b) { framework::ConfigINI().Pedido().SetEmitirOrdemDeEntregaEmBobina(b); });
    connect(btConfirma, &QPushButton::clicked, this, &QDialog::accept);
}

// The result of exec is ignored because the setters have already run by the time the dialog
// closes.
void TfrmPedidoOrdemEntregaConfig::ShowConfig(QWidget* parent) {
    TfrmPedidoOrdemEntregaConfig dialogo(parent);
    dialogo.exec();
}

TfrmCondicionalOrdemEntregaConfig::TfrmCondicionalOrdemEntregaConfig(QWidget* parent,
                                                                     const QStringList& Lista)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmCondicionalOrdemEntregaConfig"));
    setWindowTitle(QStringLiteral("Configuração da Ordem de Entrega"));
    DefinirTitulo(QStringLiteral("Ordem de Entrega da Condicional - Config"), false);
    framework::TConfigINICondicional& ini = framework::ConfigINI().Condicional();
    auto* v = new QVBoxLayout(tbsDados);
    v->addWidget(Grupo(tbsDados, cbBobina, cbA4, ckBobina,
                       Lista.isEmpty() ? ImpressorasInstaladas() : Lista,
                       ini.OrdemDeEntregaImpressoraParaBobina(),
                       ini.OrdemDeEntregaImpressoraParaA4(), ini.EmitirOrdemDeEntregaEmBobina()));
    v->addStretch();
    ConfigurarAcoes([this] { Salvar(); }, [this] { close(); });
}

// Stores the controls as they stand, the blank printer entry as an empty name, and does not close
// the tab itself.
void TfrmCondicionalOrdemEntregaConfig::Salvar() {
    framework::TConfigINICondicional& ini = framework::ConfigINI().Condicional();
    ini.SetOrdemDeEntregaImpressoraParaBobina(cbBobina->currentText());
    ini.SetOrdemDeEntregaImpressoraParaA4(cbA4->currentText());
    ini.SetEmitirOrdemDeEntregaEmBobina(ckBobina->isChecked());
}

}  // namespace sales
