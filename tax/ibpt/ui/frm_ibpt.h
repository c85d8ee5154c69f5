#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "platform/db/memory_table.h"
#include "tax/ibpt/core/ibpt.h"
#include "tax/ibpt/store/repositorio_ibpt.h"

#include <QPointer>
#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace platform::db {
class Connection;
}

namespace tax {

// The edit tab of a row of the IBPT table: the general data and the ten CFOPs of its
// operations. NCM and exception are typed only for a new row.
class TfrmIBPTCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmIBPTCadastroAba(QWidget* parent = nullptr);

    void Abrir(const TDadosCadastroIBPT& Registro, bool Novo,
               const platform::db::MemoryTable& Saidas, const platform::db::MemoryTable& Entradas,
               const platform::db::MemoryTable& Devolucoes);
    // The row as typed: the key as loaded (a new row takes the NCM and exception typed), the
    // percentages in four decimals, an empty CFOP as 0.
    TDadosCadastroIBPT Ler() const;

    QTabWidget* pgcIBPT = nullptr;
    QLineEdit* edNCM = nullptr;
    QLineEdit* edExcecao = nullptr;
    QLineEdit* edCEST = nullptr;
    QPlainTextEdit* edDescricao = nullptr;
    QDoubleSpinBox* edNacional = nullptr;
    QDoubleSpinBox* edImportado = nullptr;
    QDoubleSpinBox* edEstadual = nullptr;
    QDoubleSpinBox* edMunicipal = nullptr;
    QCheckBox* ckAtivo = nullptr;
    QCheckBox* ckIncideFCP = nullptr;
    // The CFOP lookups in the order of the table's columns.
    std::array<QComboBox*, kQuantidadeCFOPsIBPT> cbCFOP{};

private:
    TDadosCadastroIBPT FRegistro;
    bool FNovo = false;
};

// "Tabela IBPT": the NCM rows of the approximate-tax table with their validity line, their
// maintenance and the import of the published table of the company's state.
class TfrmIBPTManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmIBPTManutencaoAba(QWidget* parent = nullptr);
    ~TfrmIBPTManutencaoAba() override;

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmIBPTManutencaoAba* AbrirPeloMenu(QWidget* AOwner);

    void NovoClick();
    void EditarClick();
    void ExcluirClick();
    void AtualizarClick();
    void AtualizarAcoes();
    void ImportarClick();
    bool PodeFechar() const override;
    QString OrientacaoFechamento() const override;

    // Whether an import runs in any tab of the program.
    static bool ImportacaoEmAndamento();

    TfrmIBPTCadastroAba* Editor() const { return FEditor.data(); }
    bool Importando() const { return FImportando; }
    bool ExclusaoIndeterminada() const { return FExclusaoIndeterminada; }

    QAction* cad_ImportarIBPT = nullptr;
    QLabel* lbVigencia = nullptr;
    platform::db::MemoryTable Saidas;
    platform::db::MemoryTable Entradas;
    platform::db::MemoryTable Devolucoes;

protected:
    // The repository on the tab's connection (a test may cut its commit).
    virtual std::unique_ptr<TRepositorioCadastroIBPT> CriarRepositorio(
        platform::db::Connection& Conexao);
    // The update itself (a test runs it against its own service and folder).
    virtual void ExecutarAtualizacao(const TEtapaAtualizacaoIBPT& Etapa);

private:
    // Loads the list, the CFOP lists and the validity, positions on the key (when given) and
    // shows the message; an error is shown after it.
    void Atualizar(const QString& Mensagem, const TChaveCadastroIBPT* Posicao = nullptr);
    bool LinhaAtual() const;
    void IniciarCadastro(framework::TAcaoCadastroSimples Acao);
    void SalvarCadastro();
    void EncerrarCadastroIBPT();

    std::unique_ptr<platform::db::Connection> Conexao;
    std::unique_ptr<TRepositorioCadastroIBPT> FRepositorio;
    framework::TPermissoesCadastroSimples FPermissoes;
    TDadosCadastroIBPT FOriginal;
    framework::TAcaoCadastroSimples FAcao = framework::TAcaoCadastroSimples::csIncluir;
    QPointer<TfrmIBPTCadastroAba> FEditor;
    bool FImportando = false;
    bool FExclusaoIndeterminada = false;
    bool FCFOPsCarregados = false;
};

}  // namespace tax
