/*
 * Drives a record form from its first showing to its saving. A new record is started by
 * NovoRegistro when the dialog first appears, and confirming stores it through Gravar, whose key
 * becomes the result. Depending on FCadRapido the dialog then closes or starts another record.
 */
#include "tools/nfeimport/dialogs/ui/frm_basica_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/base/erro.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tools::nfeimport {

namespace t = textos_cadastro;

TfrmBasicaCadastro::TfrmBasicaCadastro(const QString& tituloTela, QWidget* parent, bool cadRapido,
                                       bool cadNovo, const QVariant& chave)
    : TfrmBasicaBranco(parent),
      FTituloTela(tituloTela),
      FCadNovo(cadNovo),
      FCadRapido(cadRapido),
      FChave(chave) {
    lbDescTela->setText(tituloTela);
    auto* layout = new QVBoxLayout(pnCorpo);
    lbCodigo = new QLabel(pnCorpo);
    lbCodigo->setObjectName(QStringLiteral("lbCodigo"));
    layout->addWidget(lbCodigo);
    pgDados = new QWidget(pnCorpo);
    layout->addWidget(pgDados, 1);
    lbObrigatorios = new QLabel(t::kObrigatorios, pnCorpo);
    layout->addWidget(lbObrigatorios);
}

void TfrmBasicaCadastro::showEvent(QShowEvent* evento) {
    if (!FMostrado) {
        FMostrado = true;
        setWindowTitle(FTituloTela + (FCadNovo ? t::kNovoCadastro : t::kAlteracao));
        // Only a new record is edited here: without one there is nothing to confirm.
        btConfirma->setEnabled(FCadNovo);
        if (FCadNovo)
            NovoRegistro();
    }
    TfrmBasicaBranco::showEvent(evento);
}

void TfrmBasicaCadastro::btConfirmaClick() {
    // Without a new record nothing is saved, and the caller sees a cancelled dialog.
    if (!FCadNovo) {
        FecharCom(QDialog::Rejected);
        return;
    }
    int chave = 0;
    try {
        chave = Gravar();
    } catch (const std::exception& e) {
        const auto* erro = dynamic_cast<const platform::base::EErro*>(&e);
        const QString texto = erro ? erro->Mensagem() : QString::fromUtf8(e.what());
        // An aborted operation is passed over in silence. Either way the dialog stays open and no
        // result is set, so the user can try again.
        if (!texto.toUpper().contains(QStringLiteral("OPERATION ABORTED")))
            framework::TMensagemControl::ShowErro(texto);
        return;
    }
    // When several records are entered in a row, the last key saved is the one returned.
    FRetorno = chave;
    lbCodigo->setText(QString::number(chave));
    FHouveCadastro = true;
    AtualizarControles();
    if (FCadNovo && !FCadRapido) {
        NovoRegistro();
        return;
    }
    TfrmBasicaBranco::btConfirmaClick();
}

}  // namespace tools::nfeimport
