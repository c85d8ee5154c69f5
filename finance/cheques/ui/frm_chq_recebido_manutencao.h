#pragma once

#include "finance/cheques/store/filtro_cheques_recebidos.h"
#include "finance/cheques/ui/frm_chq_recebido_cadastro.h"
#include "finance/receivables/ui/frm_lancamentos_manutencao.h"
#include "finance/settlement/ui/frm_titulo_baixa.h"
#include "framework/forms/ui/frm_basica_manutencao.h"

#include <QColor>
#include <QPointer>

class QAction;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace platform::ui {
class TEditorData;
}

namespace finance {

inline const QString kMenuChequesRecebidos = QStringLiteral("btnFinChequeRec");
inline const QString kMsgExcluirCheque = QString::fromUtf8("Deseja excluir o cheque selecionado?");
inline const QString kMsgChequeSelecionadoNaoAberto =
    QString::fromUtf8("O cheque selecionado não está aberto.");

// "Cheques recebidos": the received cheques of a filter with their interest, discount and
// total, settled ones green and overdue ones red, the totals of the selected open cheques, the
// editor, the deletion of an open cheque and the settlement of the selected open cheques (F9).
class TfrmChqRecebidoManutencao : public TfrmLancamentosManutencao {
    Q_OBJECT
public:
    explicit TfrmChqRecebidoManutencao(QWidget* parent = nullptr);
    ~TfrmChqRecebidoManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    void NovoClick();
    void EditarClick();
    void ExcluirClick();
    void AtualizarAcoes() override;
    bool PodeFechar() const override;
    void cad_BaixarClick();
    void btnProcuraClienteClick();
    void AplicarPeriodo() override;
    void Recarregar(qint64 Posicionar = 0) override;
    TFiltroChequesRecebidos FiltroDosControles() const;
    const TFiltroChequesRecebidos& FiltroAplicado() const { return FFiltroAplicado; }
    // The selection totals: the open cheques among the selected rows.
    void DBGridSelectionChanged();
    const TSelecaoCheques& Selecao() const { return FSelecao; }
    TfrmChqRecebidoCadastro* Ficha() const { return FFicha.data(); }
    TfrmTituloBaixa* Baixa() const { return FBaixa.data(); }

    QAction* cad_Baixar = nullptr;
    QRadioButton* rbTodas = nullptr;
    QRadioButton* rbAbertas = nullptr;
    QRadioButton* rbLiquidadas = nullptr;
    QRadioButton* rbVencidas = nullptr;
    QComboBox* cbTipoData = nullptr;
    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    QComboBox* cbxCliente = nullptr;
    QToolButton* btnProcuraCliente = nullptr;
    QLineEdit* edNumDocumento = nullptr;
    QLineEdit* edVlrPrincipal = nullptr;
    QLineEdit* edVlrJuro = nullptr;
    QLineEdit* edVlrDesconto = nullptr;
    QLineEdit* edVlrTotal = nullptr;
    platform::db::MemoryTable ClientesFiltro;

    // The applied filter back into the panel's controls.
    void ExibirPeriodoAplicado() override;

protected:
    // Due before today red.
    QColor CorOutraSituacao(int Posicao, const QString& Situacao) const override;
    void LimparControles() override;

private:
    void AbrirFicha(qint64 Codigo);
    QPointer<TfrmChqRecebidoCadastro> FFicha;
    QPointer<TfrmTituloBaixa> FBaixa;
    TFiltroChequesRecebidos FFiltroAplicado;
    TSelecaoCheques FSelecao;
};

}  // namespace finance
