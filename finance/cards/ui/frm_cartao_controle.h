#pragma once

#include "finance/cards/store/filtro_controle_cartao.h"
#include "finance/cards/store/opcoes_baixa_cartao.h"
#include "finance/receivables/ui/frm_lancamentos_manutencao.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"

#include <QColor>
#include <QPointer>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace platform::ui {
class TEditorData;
}
namespace registrations {
class TEditorMoeda;
class TGrupoOpcoes;
}  // namespace registrations

namespace finance {

inline const QString kMenuControleCartao = QStringLiteral("btnFinCartao");

// "A" "Aberto", "L" "Liquidado", "C" "Cancelado", any other value as stored.
QString ExibirSituacaoCartao(const QString& Situacao);

// The read-only fields of an entry that the editor and the single liquidation share.
class TCamposLancamentoCartao {
public:
    void Montar(QWidget* Pai, bool SomenteLeitura);
    void Exibir(const platform::db::MemoryTable& Lancamento,
                const platform::db::MemoryTable& Cartoes);

    QLineEdit* edCliente = nullptr;
    QToolButton* btProcCliente = nullptr;
    QLabel* lbNomeCliente = nullptr;
    QLineEdit* edNSU = nullptr;
    QComboBox* cbCartao = nullptr;
    registrations::TEditorMoeda* edValor = nullptr;
    QLineEdit* edAutorizacao = nullptr;
    QLineEdit* edParcelamento = nullptr;
    QLineEdit* edEcf = nullptr;
    QLineEdit* edCupom = nullptr;
    platform::ui::TEditorData* edEmissao = nullptr;
    QLineEdit* edHora = nullptr;
    platform::ui::TEditorData* edVencimento = nullptr;
    QLineEdit* edCancelamento = nullptr;
    QLineEdit* edLiquidacaoData = nullptr;
    QLabel* lbSituacao = nullptr;
};

// "Lançamento de cartão": the editor of one entry, open entries only.
class TfrmCartaoControleCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCartaoControleCadastro(QWidget* parent = nullptr);
    void Abrir(qint64 Codigo);
    // False when the tab is blocked; the rules' and the database's errors go to the caller.
    bool SalvarRascunho();
    // The customer typed as a code or a CPF/CNPJ, replaced by its code.
    bool REC_IDCLIENTEPropertiesValidate();
    void btProcClienteClick();

    TCamposLancamentoCartao Campos;
    platform::db::MemoryTable Lancamento;
    platform::db::MemoryTable Cartoes;
    qint64 FCodigoGravado = 0;
    bool FGravacaoIncerta = false;
    int FCliente = 0;
};

// "Liquidar cartão": one open entry into a bank account.
class TfrmCartaoControleLiquidacao : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCartaoControleLiquidacao(QWidget* parent = nullptr);
    void Abrir(qint64 Codigo);
    bool Confirmar();

    TCamposLancamentoCartao Campos;
    platform::ui::TEditorData* edDataLiquidacao = nullptr;
    QComboBox* cbxNatureza = nullptr;
    QComboBox* lcbBanco = nullptr;
    platform::db::MemoryTable Lancamento;
    platform::db::MemoryTable Cartoes;
    TNaturezasContasCartao Naturezas;
    qint64 FCodigo = 0;
    bool FLiquidacaoIncerta = false;
};

// "Liquidação em lote": several entries into a bank account.
class TfrmCartaoLiquidacaoML : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCartaoLiquidacaoML(QWidget* parent = nullptr);
    void Abrir(const QVector<qint64>& Codigos);
    bool Confirmar();

    QLineEdit* edValorTotal = nullptr;
    platform::ui::TEditorData* edDataLiquidacao = nullptr;
    QComboBox* cbxNatureza = nullptr;
    QComboBox* lcbBanco = nullptr;
    TNaturezasContasCartao Naturezas;
    QVector<qint64> FCodigos;
    bool FLiquidacaoIncerta = false;
};

// "Controle de cartão": the card receivables of a filter, coloured by situation, with their
// editor, deletion, single or batch liquidation, cancellation and the liquidation options.
class TfrmCartaoControleManutencao : public TfrmLancamentosManutencao {
    Q_OBJECT
public:
    explicit TfrmCartaoControleManutencao(QWidget* parent = nullptr);
    ~TfrmCartaoControleManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    // Opens the window from the menu item unless the user lacks its rights or keeps the open
    // tab; the two procedures come from the main window.
    static void AbrirComNavegacao(QWidget* Dono, const QString& Menu,
                                  std::function<void()> AbrirCartoes,
                                  std::function<void()> AbrirTerminais);

    void NovoClick();
    void EditarClick();
    void ExcluirClick();
    void AtualizarAcoes() override;
    bool PodeFechar() const override;
    void Cad_LiquidacaoClick();
    void Cad_CancelamentoClick();
    void ConfiguraOpcoesClick();
    // The filter panel's controls applied (a refused filter keeps the one applied).
    void AplicarPeriodo() override;
    // Reloads with the applied filter, on the code (0: where it was).
    void Recarregar(qint64 Posicionar = 0) override;
    TFiltroControleCartao FiltroDosControles() const;
    const TFiltroControleCartao& FiltroAplicado() const { return FFiltroAplicado; }
    QVector<qint64> CodigosSelecionados() const;
    framework::TfrmBasicaCadastroAba* OperacaoExibida() const { return FOperacao.data(); }

    QAction* Cad_Liquidacao = nullptr;
    QAction* Cad_Cancelamento = nullptr;
    QAction* ConfiguraOpcoes = nullptr;
    registrations::TGrupoOpcoes* rdgSituacao = nullptr;
    registrations::TGrupoOpcoes* rdgTipo = nullptr;
    QComboBox* cbxTipoData = nullptr;
    platform::ui::TEditorData* edtDataIni = nullptr;
    platform::ui::TEditorData* edtDataFim = nullptr;
    QLineEdit* edtNSU = nullptr;
    QComboBox* cboCartaoFiltro = nullptr;
    std::function<void()> FAbrirCartoes;
    std::function<void()> FAbrirTerminais;

protected:
    void AplicarFiltrosClick() override;
    void ExibirPeriodoAplicado() override;
    // Cancelled red.
    QColor CorOutraSituacao(int Posicao, const QString& Situacao) const override;
    void LimparControles() override;

private:
    void MostrarOperacao(framework::TfrmBasicaCadastroAba* Aba, std::function<bool()> Confirmar,
                         std::function<qint64()> Posicionar);
    QPointer<framework::TfrmBasicaCadastroAba> FOperacao;
    TFiltroControleCartao FFiltroAplicado;
    bool FCancelamentoIncerto = false;
};

}  // namespace finance
