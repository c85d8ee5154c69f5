#pragma once

#include "framework/forms/ui/frm_basico.h"

#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace nfse {

// What the user chose: the reason code (1, 2 or 3) and the justification as typed.
struct TNFSeCancelamentoRetorno {
    int Motivo = 0;
    QString Justificativa;
};

// The national layout's justification (xMotivo) holds 15 to 255 characters, counted as they
// are sent: trimmed, each line break (CR LF or LF) as one ";".
int TamanhoJustificativaEnviada(const QString& justificativa);

inline const QString kMotivoNaoInformado =
    QString::fromUtf8("Código do motivo de cancelamento não informado!");
inline const QString kJustificativaForaDoTamanho =
    QString::fromUtf8("Motivo do cancelamento deve ter de 15 a 255 Caracteres!");

// "NFCE - Cancelamento": the reason and the justification of cancelling one authorised NFS-e,
// asked before the cancellation event is sent.
class TfrmNFSEcancelamento : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmNFSEcancelamento(QWidget* AOwner);

    // Shows the dialog for the NFS-e Numero; on "Confirmar" fills Retorno and returns true,
    // otherwise leaves Retorno as it was and returns false.
    static bool CancelarNFSe(QWidget* AOwner, const QString& Numero,
                             TNFSeCancelamentoRetorno& Retorno);

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label25 = nullptr;
    QLineEdit* EdtNumero = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* EdtMotivo = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPlainTextEdit* MemJustificativa = nullptr;

    const TNFSeCancelamentoRetorno& RetornoCancelamento() const { return FRetorno; }

protected:
    void btConfirmaClick() override;
    void showEvent(QShowEvent* evento) override;

private:
    TNFSeCancelamentoRetorno FRetorno;
};

}  // namespace nfse
