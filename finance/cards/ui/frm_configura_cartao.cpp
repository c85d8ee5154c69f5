/*
 * Lets the user choose the nature, the account and the instalment option that a card liquidation
 * starts with, and keeps them in the shared INI object. Showing the dialog loads FDados, copies it
 * into the two combos and ticks the check box; confirming writes the current state back. What is
 * stored for the lists is a position, not a code, so it points to the same entry only while the
 * lists keep their order.
 */
#include "finance/cards/ui/frm_configura_cartao.h"

#include "framework/startup/core/config_ini.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

// The three-argument call goes to the other overload, which works on d alone; this one then copies
// d into the combos. Both are cleared first, so a repeated call does not double the items.
void PrepararNaturezasContas(TNaturezasContasCartao& d, QComboBox& Natureza, QComboBox& Conta) {
    const framework::TConfigINICartaoRecebe& c = framework::ConfigINI().CartaoRecebe();
    PrepararNaturezasContas(d, c.ExibirNatureza(), c.ExibirBanco());
    Natureza.clear();
    for (const TNaturezaBaixaCartao& n : d.Itens)
        Natureza.addItem(n.Descricao, n.Codigo);
    // Set after the items exist, because Qt selects the first item by itself when a combo stops
    // being empty; a position of -1 then takes that selection away again.
    Natureza.setCurrentIndex(d.Natureza);
    Conta.clear();
    // A negative index means that the column is absent, and the loop below then ends before its
    // first pass, leaving the account list empty.
    const int codigo = d.Contas.FieldIndex(QStringLiteral("ID_BANCO_CONTA"));
    const int texto = d.Contas.FieldIndex(QStringLiteral("BANCO"));
    for (int i = 0; codigo >= 0 && i < d.Contas.RecordCount(); ++i)
        Conta.addItem(d.Contas.ValueAt(i, texto).toString(), d.Contas.ValueAt(i, codigo));
    Conta.setCurrentIndex(d.Conta);
}

TfrmConfiguraCartao::TfrmConfiguraCartao(QWidget* parent) : framework::TfrmBasicaBranco(parent) {
    setObjectName(QStringLiteral("frmConfiguraCartao"));
    setWindowTitle(QString::fromUtf8("Opções de Baixa do Cartão"));
    lbDescTela->setText(QString::fromUtf8("Opções de Baixa do Cartão"));
    auto* corpo = new QVBoxLayout(pnCorpo);
    auto* baixa = new QGroupBox(QString::fromUtf8("Baixa de Títulos"), pnCorpo);
    auto* f = new QFormLayout(baixa);
    lcbBanco = new QComboBox(baixa);
    lcbBanco->setObjectName(QStringLiteral("lcbBanco"));
    lcbBanco->setMinimumWidth(320);
    cbxNatureza = new QComboBox(baixa);
    cbxNatureza->setObjectName(QStringLiteral("cbxNatureza"));
    f->addRow(QString::fromUtf8("Banco Crédito"), lcbBanco);
    f->addRow(new QLabel(QString::fromUtf8("Natureza do Lançamento"), baixa));
    f->addRow(QString::fromUtf8("Natureza :"), cbxNatureza);
    corpo->addWidget(baixa);
    auto* criacao = new QGroupBox(QString::fromUtf8("Criação de Títulos"), pnCorpo);
    auto* c = new QVBoxLayout(criacao);
    ckbParcelamento = new QCheckBox(QString::fromUtf8("Gerar Parcelamento Cartão"), criacao);
    ckbParcelamento->setObjectName(QStringLiteral("ckbParcelamento"));
    c->addWidget(ckbParcelamento);
    corpo->addWidget(criacao);
    btConfirma->setText(QStringLiteral("Salvar"));
}

void TfrmConfiguraCartao::FormShow() {
    PrepararNaturezasContas(FDados, *cbxNatureza, *lcbBanco);
    ckbParcelamento->setChecked(framework::ConfigINI().CartaoRecebe().ExibirParcela());
    FPreparado = true;
}

// Qt sends a show event again after each hide, so FPreparado keeps a second show from reloading
// the lists over what the user has picked.
void TfrmConfiguraCartao::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaBranco::showEvent(evento);
    if (!FPreparado)
        FormShow();
}

void TfrmConfiguraCartao::btConfirmaClick() {
    framework::TConfigINICartaoRecebe& c = framework::ConfigINI().CartaoRecebe();
    // Positions in the lists; -1 when nothing is chosen.
    c.SetExibirNatureza(cbxNatureza->currentIndex());
    c.SetExibirBanco(lcbBanco->currentIndex());
    c.SetExibirParcela(ckbParcelamento->isChecked());
    framework::TfrmBasicaBranco::btConfirmaClick();
}

}  // namespace finance
