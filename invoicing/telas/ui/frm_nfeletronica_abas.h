#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The small dialog tabs the outgoing-note list embeds for its commands.
namespace dfe::nfe {
class TFxNFeDANFeRL;
}

namespace invoicing {

// "Tipo de impressão da NF-e": the DANFE's format (portrait, landscape, simplified, label),
// the configured orientation proposed ("R" or "P" exactly).
class TfrmNFeTipoImpressaoDFe : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmNFeTipoImpressaoDFe(QWidget* parent = nullptr, const QString& Orientacao = {});
    void AplicarFormato(dfe::nfe::TFxNFeDANFeRL& DANFE) const;
    // The dialog for other screens: shown modally, its choice applied to the DANFE on
    // "Confirmar"; a cancel raises framework::EInvalidOpException "Cancelado pelo usuário!".
    static void EscolherFormatoImpressaoNFe(dfe::nfe::TFxNFeDANFeRL& DANFE,
                                            const QString& Orientacao);

    QRadioButton* rbRetrato = nullptr;
    QRadioButton* rbPaisagem = nullptr;
    QRadioButton* rbSimplificado = nullptr;
    QRadioButton* rbEtiqueta = nullptr;
};

// "Resultado do envio de NF-e": the notes of a send by outcome, one page each, only the pages
// with text shown; "Fechar" (also Esc) closes it.
class TfrmNFEletronicaConfirmacaoEnvio : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmNFEletronicaConfirmacaoEnvio(QWidget* parent = nullptr);
    void DefinirResultado(const QString& Autorizadas, const QString& NaoAutorizadas,
                          const QString& Denegadas);

    QTabWidget* pgResultado = nullptr;
    QPlainTextEdit* memAutorizadas = nullptr;
    QPlainTextEdit* memNaoAutorizadas = nullptr;
    QPlainTextEdit* memDenegadas = nullptr;

protected:
    bool FormKeyDown(QKeyEvent& tecla) override;
};

// "Imprimir faturamento": the billing of a note printed as duplicates or as a payment book.
class TfrmNFSaidaImprimirCarneDuplicata : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmNFSaidaImprimirCarneDuplicata(QWidget* parent = nullptr);
    void DefinirNota(int Numero, int Serie);
    int IDNFSaida() const { return FNumero; }
    int Serie() const { return FSerie; }
    bool Duplicata() const;

    QLineEdit* edNumero = nullptr;
    QLineEdit* edSerie = nullptr;
    QRadioButton* rbDuplicata = nullptr;
    QRadioButton* rbCarne = nullptr;
    QPushButton* btVisualizar = nullptr;

private:
    int FNumero = 0, FSerie = 0;
};

}  // namespace invoicing
