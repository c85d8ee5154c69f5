#pragma once

#include "finance/banks/core/movimento_bancario.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "platform/db/memory_table.h"

#include <QPointer>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace platform::ui {
class TEditorData;
}
namespace framework {
class TfraAcoesSeletor;
}
namespace registrations {
class TEditorMoeda;
class TGrupoOpcoes;
class TLookupCodigo;
}  // namespace registrations

namespace finance {

// The editor of one movement: a new one, an open one to change, or a reconciled one shown
// read-only ("Consultar movimento bancário").
class TfrmBancoContaMovCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmBancoContaMovCadastro(QWidget* parent = nullptr);

    registrations::TLookupCodigo* edConta = nullptr;
    framework::TfraAcoesSeletor* AcoesConta = nullptr;
    platform::ui::TEditorData* edEmissao = nullptr;
    platform::ui::TEditorData* edVencimento = nullptr;
    QLineEdit* edDocumento = nullptr;
    QPlainTextEdit* edHistorico = nullptr;
    registrations::TEditorMoeda* edValor = nullptr;
    platform::ui::TEditorData* edDataConciliacao = nullptr;
    registrations::TLookupCodigo* CXA_IDNATLANCAMENTO = nullptr;
    registrations::TGrupoOpcoes* ID_OPERACAO = nullptr;

    platform::db::MemoryTable Contas;
    platform::db::MemoryTable Naturezas;

    // 0 for a new movement; DbError when the movement is gone.
    void Carregar(int Codigo);
    // False in the read-only view, after an indeterminate save or when the save failed (the
    // warning shown); true with the saved code.
    bool Salvar(int& Codigo);
    void AtualizarAoAtivarAba() override;
    void AtualizarAcoesConta();
    void rdbTipoOperacaoPropertiesEditValueChanged();
    bool Consulta() const { return FConsulta; }
    bool Indeterminado() const { return FIndeterminado; }
    TMovimentoBancario Ler() const;

private:
    void CarregarContas();
    void CarregarNaturezas();
    bool FCarregando = false;
    bool FConsulta = false;
    bool FIndeterminado = false;
    TMovimentoBancario FMovimento;
};

// The reconciliation of one open movement on a date.
class TfrmBancoContaMovConcilia : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmBancoContaMovConcilia(QWidget* parent = nullptr);
    platform::ui::TEditorData* edDataConciliacao = nullptr;
    registrations::TGrupoOpcoes* rgOperacao = nullptr;
    QLineEdit* edBanco = nullptr;
    QLineEdit* edDocumento = nullptr;
    platform::ui::TEditorData* edEmissao = nullptr;
    platform::ui::TEditorData* edVencimento = nullptr;
    registrations::TEditorMoeda* edValor = nullptr;
    QPlainTextEdit* edHistorico = nullptr;
    platform::db::MemoryTable DadosMovimento;

    void Carregar(int Conta, int Movimento);
    bool Confirmar();
    bool Indeterminada() const { return FIndeterminada; }

private:
    int FConta = 0;
    int FMovimento = 0;
    bool FIndeterminada = false;
};

// "Movimentos Bancários": the statement of one account over a period with its running
// balance; movements added, edited, deleted, reconciled and printed from here.
class TfrmBancoContaMovManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmBancoContaMovManutencao(QWidget* parent = nullptr);
    ~TfrmBancoContaMovManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmBancoContaMovManutencao* AbrirPeloMenu(QWidget* AOwner);

    registrations::TLookupCodigo* clkBanco = nullptr;
    platform::ui::TEditorData* edtDataInicial = nullptr;
    platform::ui::TEditorData* edtDataFinal = nullptr;
    QAction* cad_Imprimir = nullptr;
    QAction* cad_Conciliar = nullptr;
    platform::db::MemoryTable Contas;

    const TFiltroExtratoBancario& FiltroAplicado() const { return FFiltroAplicado; }
    TfrmBancoContaMovCadastro* Ficha() const { return FFicha; }
    TfrmBancoContaMovConcilia* Conciliacao() const { return FConciliacao; }
    bool ExclusaoIndeterminada() const { return FExclusaoIndeterminada; }

    void FormCreate();
    void LimparFiltrosClick() override;
    void LiberarControles();
    void NovoMovimentoClick();
    void EditarMovimentoClick();
    void ExcluirMovimentoClick();
    void AtualizarMovimentosClick();
    void cad_ConciliarClick();
    void cad_ImprimirClick();
    // The applied filter, as the filter panel's apply sets it.
    void AplicarFiltro(int Conta, const QDate& Inicio, const QDate& Fim);
    // "Nao" navy, "Sim" green.
    static QColor CorSituacao(const QString& Situacao);

protected:
    void ExibirPeriodoAplicado() override;
    void AplicarPeriodo() override;
    bool RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const override;
    void showEvent(QShowEvent* Evento) override;

private:
    void CarregarExtrato(const TFiltroExtratoBancario& Filtro);
    int MovimentoAtual() const;
    void AbrirFicha(int Codigo);
    TFiltroExtratoBancario FFiltroAplicado;
    QPointer<TfrmBancoContaMovCadastro> FFicha;
    QPointer<TfrmBancoContaMovConcilia> FConciliacao;
    bool FExclusaoIndeterminada = false;
};

}  // namespace finance
