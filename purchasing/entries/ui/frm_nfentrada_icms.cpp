/*
 * Shows four check boxes that choose which amounts enter the ICMS base and keeps them in row 0 of
 * the header table. The constructor builds the boxes and loads them, and confirming writes them
 * back before the base window finishes. One table of box and column pairs drives both directions.
 * The header is held by reference, so it must outlive the window.
 */
#include "purchasing/entries/ui/frm_nfentrada_icms.h"

#include "platform/db/cached_updates.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace purchasing {

namespace {

// The box is a pointer to member, so one constant table serves any instance of the window.
struct TMarca {
    QCheckBox* TfrmNFEntradaICMS::*caixa;
    const char* coluna;
};

// A new flag needs a row here to be both loaded and saved.
const TMarca kMarcas[] = {{&TfrmNFEntradaICMS::chkDespesas, "NFE_BSICMSDESPESAS"},
                          {&TfrmNFEntradaICMS::chkFrete, "NFE_BSICMSFRETE"},
                          {&TfrmNFEntradaICMS::chkIPI, "NFE_BSICMSIPI"},
                          {&TfrmNFEntradaICMS::chkSeguro, "NFE_BSICMSSEGURO"}};

}  // namespace

TfrmNFEntradaICMS::TfrmNFEntradaICMS(QWidget* AOwner, platform::db::CachedTable& Cabecalho)
    : TfrmBasicaBranco(AOwner), FCabecalho(Cabecalho) {
    setObjectName(QStringLiteral("frmNFEntradaICMS"));
    setWindowTitle(QString::fromUtf8("Cálculo do ICMS"));
    lbDescTela->setText(QString::fromUtf8("Cálculo do ICMS"));
    auto* corpo = new QVBoxLayout(pnCorpo);
    grpComposicao =
        new QGroupBox(QString::fromUtf8("Composição da Base de Cálculo do ICMS"), pnCorpo);
    auto* grade = new QGridLayout(grpComposicao);
    chkDespesas = new QCheckBox(QStringLiteral("Despesas"), grpComposicao);
    chkFrete = new QCheckBox(QStringLiteral("Frete"), grpComposicao);
    chkIPI = new QCheckBox(QStringLiteral("IPI"), grpComposicao);
    chkSeguro = new QCheckBox(QStringLiteral("Seguro"), grpComposicao);
    chkDespesas->setObjectName(QStringLiteral("chkDespesas"));
    chkFrete->setObjectName(QStringLiteral("chkFrete"));
    chkIPI->setObjectName(QStringLiteral("chkIPI"));
    chkSeguro->setObjectName(QStringLiteral("chkSeguro"));
    grade->addWidget(chkDespesas, 0, 0);
    grade->addWidget(chkFrete, 0, 1);
    grade->addWidget(chkIPI, 1, 0);
    grade->addWidget(chkSeguro, 1, 1);
    corpo->addWidget(grpComposicao);
    corpo->addStretch(1);
    // Without a header row the boxes all start clear.
    const bool temLinha = FCabecalho.RowCount() > 0;
    for (const TMarca& m : kMarcas) {
        QCheckBox* caixa = this->*m.caixa;
        // A null or any value other than "S" shows as clear, and confirming then stores it as "N".
        caixa->setChecked(temLinha &&
                          FCabecalho.Value(0, QString::fromLatin1(m.coluna)).toString().trimmed() ==
                              QLatin1String("S"));
    }
    resize(420, 220);
}

bool TfrmNFEntradaICMS::Editar(QWidget* AOwner, platform::db::CachedTable& Cabecalho) {
    TfrmNFEntradaICMS janela(AOwner, Cabecalho);
    return janela.exec() == QDialog::Accepted;
}

void TfrmNFEntradaICMS::btConfirmaClick() {
    // With no header row nothing is written, but the window still confirms.
    if (FCabecalho.RowCount() > 0) {
        for (const TMarca& m : kMarcas)
            FCabecalho.SetValue(
                0, QString::fromLatin1(m.coluna),
                (this->*m.caixa)->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    }
    TfrmBasicaBranco::btConfirmaClick();
}

}  // namespace purchasing
