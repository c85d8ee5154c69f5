#pragma once

#include "transport/cte/emission/core/eventos_cte.h"

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basico.h"

#include <QDateTime>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

// The tabs the CT-e list embeds for an authorised CT-e (cancellation, correction letter,
// e-mail) and the DACTE's paper dialog; each tab's confirm action (F12) runs its Confirmar or
// Enviar and, when it returns true, emits Concluido so that the list closes it.
namespace transport {

// Declared apart: the component's headers are more than the meta-object compiler reads.
class TdCTe;
namespace cte {
enum class TModeloCTe : std::uint8_t;
}

// The emission module of a tab, created on first use (a plain one of the program unless a
// caller gives its own factory).
using TCriarModuloCTe = std::function<std::unique_ptr<TdCTe>()>;

// The base of the event tabs: F12 runs the tab's confirm action (its errors shown) and a true
// result emits Concluido; Esc closes the tab.
class TfrmCTeAbaEvento : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCTeAbaEvento(QWidget* parent = nullptr);

    // The CT-e of the tab's event and its model (the CT-e, 57, unless set).
    TDocumentoEventoCTe CTe;
    cte::TModeloCTe Modelo{};

signals:
    void Concluido();

protected:
    void ConfigurarConfirmacao(std::function<bool()> Confirmar);
};

// An event tab that sends through its own emission module, made by CriarModulo at first use.
class TfrmCTeAbaEventoModulo : public TfrmCTeAbaEvento {
    Q_OBJECT
public:
    explicit TfrmCTeAbaEventoModulo(QWidget* parent = nullptr);
    ~TfrmCTeAbaEventoModulo() override;

    TCriarModuloCTe CriarModulo;

protected:
    TdCTe& Sessao();

private:
    std::unique_ptr<TdCTe> FSessaoFiscal;
};

// "Cancelar CT-e".
class TfrmCTeCancelamento : public TfrmCTeAbaEvento {
    Q_OBJECT
public:
    explicit TfrmCTeCancelamento(QWidget* parent = nullptr);

    QString FProtocolo;
    // The transmitter of the cancellation (TransmitirCancelamentoCTe with Modelo unless set).
    TTransmitirCancelamentoCTe Transmitir;

    void PrepararCampos();
    // True when the CT-e was cancelled.
    bool Confirmar();

    QGroupBox* gbConhecimento = nullptr;
    QLineEdit* edNumero = nullptr;
    QLineEdit* edSerie = nullptr;
    QLineEdit* edProtocolo = nullptr;
    QLineEdit* edChave = nullptr;
    QGroupBox* gbJustificativa = nullptr;
    QPlainTextEdit* mmJustificativa = nullptr;
};

// "Carta de correção".
class TfrmCTeCartaCorrecao : public TfrmCTeAbaEventoModulo {
    Q_OBJECT
public:
    explicit TfrmCTeCartaCorrecao(QWidget* parent = nullptr);

    void PrepararCampos();
    void btAdicionarClick();
    // Removes the row after the user confirms.
    void ExcluirCorrecao(int Linha);
    bool Confirmar();

    const std::vector<TCampoCartaCorrecaoCTe>& CamposMOC() const { return FCampos; }
    const TCorrecoesCTe& ItensCorrecao() const { return FItens; }

    QPlainTextEdit* mmObservacoes = nullptr;
    QSpinBox* edSequencia = nullptr;
    QDateTimeEdit* edDataHora = nullptr;
    QComboBox* cbCampo = nullptr;
    QPlainTextEdit* mmConteudo = nullptr;
    QPushButton* btAdicionar = nullptr;
    QTableWidget* grdCorrecoes = nullptr;
    QPushButton* btExcluir = nullptr;

private:
    void AtualizarGrade();

    std::vector<TCampoCartaCorrecaoCTe> FCampos;
    TCorrecoesCTe FItens;
};

// "Enviar CT-e por e-mail".
class TfrmCTeEnviarEmail : public TfrmCTeAbaEventoModulo {
    Q_OBJECT
public:
    explicit TfrmCTeEnviarEmail(QWidget* parent = nullptr);

    void PrepararEnvio(const QString& XML, cte::TModeloCTe Modelo);
    // True when sent; a failure of the send itself is shown and gives false.
    bool Enviar();

    QLineEdit* edDestinatario = nullptr;
    QCheckBox* chkAnexarPDF = nullptr;
    QCheckBox* chkConfirmarLeitura = nullptr;
    QLineEdit* edTransportadora = nullptr;
};

// "Tipo de impressão do CT-e": A4 portrait or A5 landscape before a DACTE is printed.
class TfrmCTeTipoImpressaoDACTe : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmCTeTipoImpressaoDACTe(QWidget* parent = nullptr);

    // Shows the dialog for the module (Exibir runs it; exec by default); a cancelled dialog
    // raises "Cancelado pelo usuário!" and leaves the module as it was.
    static void EscolherFormatoImpressaoDACTe(
        TdCTe& Sessao, const std::function<int(TfrmCTeTipoImpressaoDACTe&)>& Exibir = {});
    // The dialog being shown, null otherwise.
    static TfrmCTeTipoImpressaoDACTe* Atual();

    TdCTe* FSessao = nullptr;
    QRadioButton* rbA4 = nullptr;
    QRadioButton* rbA5 = nullptr;

protected:
    void btConfirmaClick() override;
};

}  // namespace transport
