#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "tax/cfop/core/fluxo_cfop.h"

#include <QPointer>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform::db {
class Connection;
}

namespace tax {

class TRepositorioCFOP;

inline const QString kMenuCFOP = QStringLiteral("btnCadCFOP");

// The CFOP register tab: "Dados gerais" and the correspondences of the other scopes and of
// returns. The save button reads "Consultar" and the cancel button "Encerrar sem confirmar"
// while the last save is pending.
class TfrmCFOPCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCFOPCadastro(QWidget* parent = nullptr);

    void Abrir(const TDadosCFOP& Dados, bool Insercao);
    // The twenty fields as the editors hold them (empty = absent).
    void LerRascunho(TDadosCFOP& Dados) const;
    // The accounts and the CFOPs of the correspondence lists.
    void CarregarSeletores(TRepositorioCFOP& Repositorio);
    void OperacaoPendente(bool Pendente);

    QTabWidget* pgcPrincipal = nullptr;
    QTabWidget* pgcCFOP = nullptr;
    QLineEdit* edCodigo = nullptr;
    QLineEdit* edResumo = nullptr;
    QPlainTextEdit* edDescricao = nullptr;
    QRadioButton* rbEntrada = nullptr;
    QRadioButton* rbSaida = nullptr;
    QRadioButton* rbDentro = nullptr;
    QRadioButton* rbFora = nullptr;
    QRadioButton* rbExterior = nullptr;
    QRadioButton* rbIndiferente = nullptr;
    QCheckBox* ckEstoque = nullptr;
    QCheckBox* ckIPI = nullptr;
    QCheckBox* ckContribuicoes = nullptr;
    QCheckBox* ckFiscal = nullptr;
    QCheckBox* ckComissao = nullptr;
    QCheckBox* ckVenda = nullptr;
    QComboBox* cbConta = nullptr;
    // The correspondences by column index of TBCFOP (10 to 17).
    QComboBox* cbCorrespondencia[8] = {};

private:
    void CarregarCombo(QComboBox* Combo, const QVariant& Valor);
    void LimitarDescricao();

    struct TOpcao {
        int Codigo;
        QString Texto;
        QString Tipo;
    };
    QVector<TOpcao> FCFOPs;
    int FLimiteDescricao = kLimiteDescricaoCFOP;
};

// The CFOP list ("Manutenção de CFOP") with the register tab embedded over it; a delete is
// confirmed in the bottom panel.
class TfrmCFOPManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmCFOPManutencao(QWidget* parent = nullptr);
    ~TfrmCFOPManutencao() override;

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmCFOPManutencao* AbrirPeloMenu(QWidget* AOwner);

    void NovoClick();
    void EditarClick();
    void ExcluirClick();
    void ConfirmarExclusaoClick();
    void CancelarExclusaoClick();
    void ApurarClick();
    void AtualizarClick();
    void AtualizarAcoes();
    bool PodeFechar() const override;
    QString OrientacaoFechamento() const override;

    TFluxoCFOP* Fluxo() const { return FFluxo.get(); }
    TfrmCFOPCadastro* Cadastro() const { return FCadastro.data(); }

    QWidget* pnConfirmacao = nullptr;
    QPushButton* btApurar = nullptr;
    QPushButton* btConfirmarExclusao = nullptr;
    QPushButton* btCancelarExclusao = nullptr;

protected:
    // The repository on the window's connection (a test may watch its commit).
    virtual std::shared_ptr<TRepositorioCFOP> CriarRepositorio(platform::db::Connection& Conexao);

private:
    void CarregarLista(int Codigo);
    int CodigoSelecionado() const;
    void IniciarCadastro(TAcaoCFOP Acao);
    void SalvarCadastro();
    void ExibirResultado(const TResultadoCFOP& Resultado);
    void EncerrarCadastroCFOP();

    std::unique_ptr<platform::db::Connection> Conexao;
    std::shared_ptr<TRepositorioCFOP> FRepositorio;
    std::unique_ptr<TFluxoCFOP> FFluxo;
    QPointer<TfrmCFOPCadastro> FCadastro;
    TDadosCFOP FDados;
    int FUltimoGravado = 0;
};

}  // namespace tax
