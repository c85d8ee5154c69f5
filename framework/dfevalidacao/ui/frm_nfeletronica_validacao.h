#pragma once

#include "framework/forms/ui/frm_basico.h"

#include <QString>

class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace framework {

// Kind of fiscal document whose schema validation failed.
enum class TMsgValidacaoDFeTipo { tpCTe, tpNFe };

// Modal dialog with the schema-validation errors of a fiscal document before it is sent: the
// short text on the page "Erro" and the complete one on "Erro completo". Only "Cancelar"
// closes it.
class TfrmNFEletronicaValidacao : public TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmNFEletronicaValidacao(QWidget* parent = nullptr);
    ~TfrmNFEletronicaValidacao() override;

    // Creates the dialog without an owner window, shows both texts modally and frees it.
    static void MostrarMensagem(const QString& AErroValidacao,
                                const QString& AErroValidacaoCompleto,
                                TMsgValidacaoDFeTipo ATipoMsg);
    // The dialog MostrarMensagem is showing; null when none is.
    static TfrmNFEletronicaValidacao* Atual();

    QTabWidget* cxPageControl1 = nullptr;
    QWidget* cxTabSheet1 = nullptr;
    QWidget* cxTabSheet2 = nullptr;
    QPlainTextEdit* memErroNormal = nullptr;
    QPlainTextEdit* memErroCompleto = nullptr;

    void DefinirMensagem(const QString& erro, const QString& erroCompleto,
                         TMsgValidacaoDFeTipo tipo);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QString FErroValidacaoCompleto;
    QString FErroValidacao;
    TMsgValidacaoDFeTipo FTipoMensagem = TMsgValidacaoDFeTipo::tpNFe;
};

}  // namespace framework
