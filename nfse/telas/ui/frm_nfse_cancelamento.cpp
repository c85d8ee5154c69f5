/*
 * Asks for the reason and the justification of an NFS-e cancellation and hands them back to the
 * caller. CancelarNFSe is the way in: it shows the dialog modally and copies the answer out only
 * when it was accepted. The confirm button validates first and fills FRetorno only when both
 * checks pass, so an accepted dialog carries a complete answer. Nothing is sent or stored here.
 */
#include "nfse/telas/ui/frm_nfse_cancelamento.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/base/recusa.h"
#include "platform/ui/teclas_formulario.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <exception>

namespace nfse {

// Counts the text after trimming and with each line break turned into one semicolon. The pair CR
// LF must be replaced first: "a", CR LF, "b" gives "a;b" with 3 characters, while replacing the
// single characters first would give 4.
int TamanhoJustificativaEnviada(const QString& justificativa) {
    QString enviada = justificativa.trimmed();
    enviada.replace(QStringLiteral("\r\n"), QStringLiteral(";"));
    enviada.replace(QLatin1Char('\n'), QLatin1Char(';'));
    enviada.replace(QLatin1Char('\r'), QLatin1Char(';'));
    return static_cast<int>(enviada.size());
}

TfrmNFSEcancelamento::TfrmNFSEcancelamento(QWidget* AOwner) : framework::TfrmBasicaBranco(AOwner) {
    setObjectName(QStringLiteral("frmNFSEcancelamento"));
    setWindowTitle(QStringLiteral("NFCE - Cancelamento"));
    lbDescTela->setText(QStringLiteral("Motivo do Cancelamento"));
    resize(612, 367);

    auto* corpo = new QVBoxLayout(pnCorpo);
    GroupBox1 = new QGroupBox(pnCorpo);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grade = new QGridLayout(GroupBox1);
    Label25 = new QLabel(QString::fromUtf8("Número NFS-e"), GroupBox1);
    EdtNumero = new QLineEdit(GroupBox1);
    EdtNumero->setObjectName(QStringLiteral("EdtNumero"));
    // Disabled: the number comes from the caller through CancelarNFSe.
    EdtNumero->setEnabled(false);
    EdtNumero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1 = new QLabel(QStringLiteral("Motivo do Cancelamento"), GroupBox1);
    EdtMotivo = new QComboBox(GroupBox1);
    EdtMotivo->setObjectName(QStringLiteral("EdtMotivo"));
    // The order is part of the result, because the code returned is the position in this list plus
    // one. A new entry in the middle would shift the codes after it.
    EdtMotivo->addItems({QString::fromUtf8("1 - Erro na emissão"),
                         QString::fromUtf8("2 - Serviço não prestado"),
                         QStringLiteral("3 - Duplicidade")});
    // Nothing is preselected, so the text is empty until the user chooses and the confirm check
    // can detect that.
    EdtMotivo->setCurrentIndex(-1);
    Label25->setBuddy(EdtNumero);
    Label1->setBuddy(EdtMotivo);
    grade->addWidget(Label25, 0, 0);
    grade->addWidget(Label1, 0, 1);
    grade->addWidget(EdtNumero, 1, 0);
    grade->addWidget(EdtMotivo, 1, 1);
    grade->setColumnStretch(1, 1);
    corpo->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(QStringLiteral("Motivo"), pnCorpo);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* memo = new QVBoxLayout(GroupBox2);
    MemJustificativa = new QPlainTextEdit(GroupBox2);
    MemJustificativa->setObjectName(QStringLiteral("MemJustificativa"));
    // Tab leaves the memo for the buttons instead of typing a tab into the text.
    MemJustificativa->setTabChangesFocus(true);
    // Enter breaks the line inside the justification instead of moving to the next control.
    MemJustificativa->setProperty(platform::ui::TFiltroTeclasFormulario::kPropriedadeEnterProprio,
                                  true);
    memo->addWidget(MemJustificativa);
    corpo->addWidget(GroupBox2, 1);
}

void TfrmNFSEcancelamento::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaBranco::showEvent(evento);
    // The number cannot be typed in: the dialog starts on the reason.
    EdtMotivo->setFocus();
}

void TfrmNFSEcancelamento::btConfirmaClick() {
    try {
        if (EdtMotivo->currentText().trimmed().isEmpty())
            throw platform::base::ERecusa(kMotivoNaoInformado);
        // Counted as the service will receive it, so that a text it would refuse never
        // leaves the dialog.
        const QString justificativa = MemJustificativa->toPlainText();
        const int tamanho = TamanhoJustificativaEnviada(justificativa);
        // Both limits are allowed. Blanks at the ends do not help: 14 letters followed by spaces
        // still count as 14.
        if (tamanho < 15 || tamanho > 255)
            throw platform::base::ERecusa(kJustificativaForaDoTamanho);
        // The first entry has index 0 and gives 1, matching the number shown in its text.
        FRetorno.Motivo = EdtMotivo->currentIndex() + 1;
        // The text is returned as typed; trimming and semicolons were applied only to the copy
        // that was counted.
        FRetorno.Justificativa = justificativa;
    } catch (...) {
        // As every button's error: the program's handler shows it and the dialog stays open.
        framework::TMensagemControl::TratarExcecao(this, std::current_exception());
        return;
    }
    // Reached only after both checks, since the error path returns earlier.
    framework::TfrmBasicaBranco::btConfirmaClick();
}

bool TfrmNFSEcancelamento::CancelarNFSe(QWidget* AOwner, const QString& Numero,
                                        TNFSeCancelamentoRetorno& Retorno) {
    TfrmNFSEcancelamento dialogo(AOwner);
    dialogo.EdtNumero->setText(Numero);
    // On any other ending Retorno keeps what the caller had in it.
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // Copied before the local dialog is destroyed together with its fields.
    Retorno = dialogo.FRetorno;
    return true;
}

}  // namespace nfse
