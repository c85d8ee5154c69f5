/*
 * Runs the print dialog from its first showing to its closing. The check box sets the mode, which
 * decides what the printer and model boxes list and which of the two printing paths Imprimir
 * takes. An error while printing is shown and leaves the dialog open for another try, while
 * success closes it as accepted. Closing by either route stores the choices and closes the
 * temporary label table.
 */
#include "tools/utilities/labels/ui/frm_imprimir.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "tools/utilities/labels/core/erro_impressao.h"
#include "tools/utilities/labels/core/modelo_etiqueta.h"
#include "tools/utilities/labels/ui/impressao_relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>

namespace tools::labels {

using framework::TMensagemControl;

TfrmImprimir::TfrmImprimir(TBD& bd, framework::TConfigINI& config, TCongelarLista congelar,
                           QWidget* parent)
    : TfrmBasicaBranco(parent), FBD(bd), FConfig(config), FCongelar(std::move(congelar)) {
    setObjectName(QStringLiteral("frmImprimir"));
    setWindowTitle(QStringLiteral("Imprimir"));
    lbDescTela->setText(QStringLiteral("Imprimir etiquetas"));
    btConfirma->setText(QStringLiteral("Imprimir [F12]"));
    resize(520, 240);

    auto* corpo = new QGridLayout(pnCorpo);
    corpo->setContentsMargins(14, 12, 14, 8);
    auto* rotuloImpressora = new QLabel(QStringLiteral("Impressora *"), pnCorpo);
    cbxImpressora = new QComboBox(pnCorpo);
    cbxImpressora->setObjectName(QStringLiteral("cbxImpressora"));
    rotuloImpressora->setBuddy(cbxImpressora);
    auto* rotuloModelo = new QLabel(QStringLiteral("Modelo de Etiqueta *"), pnCorpo);
    cbxModeloEtiqueta = new QComboBox(pnCorpo);
    cbxModeloEtiqueta->setObjectName(QStringLiteral("cbxModeloEtiqueta"));
    rotuloModelo->setBuddy(cbxModeloEtiqueta);
    ckTipoEmpressora = new QCheckBox(QStringLiteral("Impressora Jato de tinta ou laser"), pnCorpo);
    ckTipoEmpressora->setObjectName(QStringLiteral("ckTipoEmpressora"));
    corpo->addWidget(rotuloImpressora, 0, 0);
    corpo->addWidget(cbxImpressora, 1, 0);
    corpo->addWidget(rotuloModelo, 2, 0);
    corpo->addWidget(cbxModeloEtiqueta, 3, 0);
    corpo->addWidget(ckTipoEmpressora, 4, 0);
    corpo->setRowStretch(5, 1);
    setTabOrder(cbxImpressora, cbxModeloEtiqueta);
    setTabOrder(cbxModeloEtiqueta, ckTipoEmpressora);
    setTabOrder(ckTipoEmpressora, btCancela);
    setTabOrder(btCancela, btConfirma);

    // These four members get their working defaults here and are first used from Iniciar on, so
    // they can be replaced between construction and the first showing.
    PastaModelos = PastaEtiquetas();
    // The namespace is spelled out because the plain name would mean the member being assigned.
    CriarImpressora = [] { return tools::labels::CriarImpressora(); };
    ImpressorasSistema = [] { return QPrinterInfo::availablePrinterNames(); };
    ImprimirRelatorio = [this](const QString& leiaute, const QString& impressora) {
        ImprimirLeiauteEtiquetas(FBD, leiaute, impressora);
    };

    // FormClose: whichever button closed the dialog.
    connect(this, &QDialog::finished, this, [this] { FormClose(); });
    // A click changes the mode: the model box is emptied and the models of the mode listed.
    connect(ckTipoEmpressora, &QCheckBox::clicked, this, [this] {
        // This slot is on clicked, which comes only from the user, so setting the box from code
        // does not discard the chosen model. On a click toggled is emitted first, so the printers
        // are reloaded before the models.
        cbxModeloEtiqueta->setCurrentIndex(-1);
        CarregarModelos();
    });
    // Any change of the box lists the printers of the mode.
    connect(ckTipoEmpressora, &QCheckBox::toggled, this, [this] {
        // Before Iniciar the lists are not loaded yet, and loading them here would call the
        // printer functions before they could be replaced.
        if (FIniciado) {
            CarregarImpressoras();
        }
    });
}

TfrmImprimir::~TfrmImprimir() = default;

void TfrmImprimir::showEvent(QShowEvent* evento) {
    // A window can be shown more than once, or Iniciar called beforehand. The flag keeps a later
    // showing from putting the stored settings over what the user has chosen.
    if (!FIniciado) {
        Iniciar();
    }
    TfrmBasicaBranco::showEvent(evento);
}

// Creates the device layer on first need and keeps it, so listing the ports and printing use the
// same object. A dialog that stays in report mode never creates it.
IImpressora& TfrmImprimir::ObterImpressora() {
    if (!FImpressora) {
        FImpressora = CriarImpressora();
    }
    return *FImpressora;
}

void TfrmImprimir::Iniciar() {
    FIniciado = true;
    framework::TConfigINIEtiqueta& etiqueta = FConfig.Etiqueta();
    {
        // FIniciado is already true, so without the blocker a changed check box would load the
        // printers through its slot and again below. The inner braces end the blocking before the
        // user can click.
        const QSignalBlocker bloqueio(ckTipoEmpressora);
        ckTipoEmpressora->setChecked(etiqueta.ImpressoraNormal());
    }
    CarregarModelos();
    CarregarImpressoras();
    // A stored name that is not in its list leaves the box empty.
    cbxImpressora->setCurrentIndex(cbxImpressora->findText(etiqueta.Impressora()));
    cbxModeloEtiqueta->setCurrentIndex(cbxModeloEtiqueta->findText(etiqueta.Modelo()));
}

// The models arrive as one text with a CRLF between names. Empty parts are skipped so that a
// trailing break does not become a blank entry.
void TfrmImprimir::CarregarModelos() {
    cbxModeloEtiqueta->clear();
    cbxModeloEtiqueta->addItems(ListarModelosEtiqueta(PastaModelos, ckTipoEmpressora->isChecked())
                                    .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
    // Filling an empty combo box selects its first item. Clearing the selection makes the user
    // choose, and Imprimir refuses an empty box.
    cbxModeloEtiqueta->setCurrentIndex(-1);
}

void TfrmImprimir::CarregarImpressoras() {
    // Remembered by name because the reload changes the positions. If the new mode's list lacks
    // that printer, findText gives -1 and the box is left empty.
    const QString anterior = cbxImpressora->currentText();
    cbxImpressora->clear();
    cbxImpressora->addItems(ckTipoEmpressora->isChecked()
                                ? ImpressorasSistema()
                                : ObterImpressora().ImpressoraInstaladas());
    cbxImpressora->setCurrentIndex(cbxImpressora->findText(anterior));
}

void TfrmImprimir::btConfirmaClick() {
    try {
        Imprimir();
    } catch (const platform::base::EErro& e) {
        // The exception skipped FecharCom, so the dialog remains open with its choices intact.
        TMensagemControl::ShowErro(e.Mensagem());
    }
}

void TfrmImprimir::Imprimir() {
    // Both choices are checked before anything is prepared or opened, and the focus goes to the
    // box that needs an answer.
    if (cbxImpressora->currentText().isEmpty()) {
        cbxImpressora->setFocus();
        throw EImpressoraErro(kMensagemInformeImpressora);
    }
    if (cbxModeloEtiqueta->currentText().isEmpty()) {
        cbxModeloEtiqueta->setFocus();
        throw EImpressoraErro(kMensagemInformeModelo);
    }
    const QString impressora = cbxImpressora->currentText();
    const QString modelo = cbxModeloEtiqueta->currentText();
    if (ckTipoEmpressora->isChecked()) {
        const QString leiaute = CaminhoModeloEtiqueta(PastaModelos, modelo, true);
        // Checked before the label table is filled, so a missing layout costs no preparation and
        // gets its own message.
        if (!QFile::exists(leiaute)) {
            throw EImpressoraErro(kMensagemLeiauteNaoEncontrado);
        }
        // Has to come before ImprimirRelatorio, because the report layout is filled from the table
        // prepared here.
        PrepararEtiquetasRelatorio(FBD, FCongelar);
        ImprimirRelatorio(leiaute, impressora);
    } else {
        ImprimirEtiquetasTexto(FBD, ObterImpressora(), PastaModelos, impressora, modelo, FCongelar);
    }
    // Only what was sent ends with OK.
    FecharCom(QDialog::Accepted);
}

// Runs on cancel as well, so a changed printer, model or mode is kept even if nothing was printed.
// A box with no selection is stored as empty text. The temporary table is closed in both modes,
// although only report mode fills it.
void TfrmImprimir::FormClose() {
    framework::TConfigINIEtiqueta& etiqueta = FConfig.Etiqueta();
    etiqueta.SetImpressora(cbxImpressora->currentText());
    etiqueta.SetModelo(cbxModeloEtiqueta->currentText());
    etiqueta.SetImpressoraNormal(ckTipoEmpressora->isChecked());
    FBD.tmpEtiqueta().Close();
}

bool ImprimirEtiquetas(TBD& bd, framework::TConfigINI& config, QWidget* parent,
                       const TCongelarLista& congelar) {
    // The dialog lives only for this call: exec blocks until it is closed, and FormClose has
    // stored the settings by the time the result is compared.
    TfrmImprimir janela(bd, config, congelar, parent);
    return janela.exec() == QDialog::Accepted;
}

}  // namespace tools::labels
